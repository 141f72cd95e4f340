#pragma once
// KVTPanelMission: the mission screen (screen Mission). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMissionReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMission : public KVTPanel, public KVTPanelMissionReceiver {};
