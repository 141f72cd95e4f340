#pragma once
// The three club facilities, as the server numbers them.
enum class eKVTClubSocial { None = 0, Sponser = 1, Stadium = 2, Staff = 3 };
