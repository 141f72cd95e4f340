#pragma once
// KVTPanelOption: the options screen (screen Option). So far the base screen; its contents come with its own work.
#include "shell/KVTPanel.h"

class KVTPanelOption : public KVTPanel {};
