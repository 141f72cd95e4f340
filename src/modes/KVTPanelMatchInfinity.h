#pragma once
// KVTPanelMatchInfinity: the infinity ladder screen (screen MatchInfinity). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMatchInfinityReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchInfinity : public KVTPanel, public KVTPanelMatchInfinityReceiver {};
