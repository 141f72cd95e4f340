#pragma once
// KVTPanelMatch: the match-mode hub (screen Match). So far the base screen; its contents come with its own work.
#include "shell/KVTPanel.h"

class KVTPanelMatch : public KVTPanel {};
