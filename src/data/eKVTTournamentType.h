#pragma once
// The knock-out tournaments, as the server numbers them.
enum class eKVTTournamentType { Tournament512 = 0, Tournament1024 = 1 };
