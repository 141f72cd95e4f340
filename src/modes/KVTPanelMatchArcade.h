#pragma once
// KVTPanelMatchArcade: the arcade mode screen (screen MatchArcade). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMatchArcadeReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchArcade : public KVTPanel, public KVTPanelMatchArcadeReceiver {};
