#pragma once
// KVTPanelFriend: the friends screen (screen Friend). So far the base screen; its contents come with its own work.
#include "shell/KVTPanel.h"

class KVTPanelFriend : public KVTPanel {};
