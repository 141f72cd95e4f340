#pragma once
// KVTPanelLivePrevious: the pre-match screen (screen LivePrevious). So far the base screen; its contents come with its own work.
#include "shell/KVTPanel.h"

class KVTPanelLivePrevious : public KVTPanel {};
