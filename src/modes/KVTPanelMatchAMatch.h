#pragma once
// KVTPanelMatchAMatch: the national-team mode screen (screen MatchAMatch). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMatchAMatchReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchAMatch : public KVTPanel, public KVTPanelMatchAMatchReceiver {};
