#pragma once
// KVTPanelMatchTournament: the tournament mode screen (screen MatchTournament). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMatchTournamentReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchTournament : public KVTPanel, public KVTPanelMatchTournamentReceiver {};
