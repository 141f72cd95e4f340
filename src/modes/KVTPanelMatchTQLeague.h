#pragma once
// KVTPanelMatchTQLeague: the product-named league screen (screen MatchTalvoLeague). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMatchTQLeagueReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchTQLeague : public KVTPanel, public KVTPanelMatchTQLeagueReceiver {};
