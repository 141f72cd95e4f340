#pragma once
// KVTPanelMatchRanking: the world-ranking mode screen (screen MatchWorldRaking). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMatchRankingReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchRanking : public KVTPanel, public KVTPanelMatchRankingReceiver {};
