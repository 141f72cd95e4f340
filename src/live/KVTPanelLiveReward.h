#pragma once
// KVTPanelLiveReward: the reward-pick screen (screen LiveReward). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelLiveRewardReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelLiveReward : public KVTPanel, public KVTPanelLiveRewardReceiver {};
