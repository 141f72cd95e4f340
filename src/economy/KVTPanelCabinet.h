#pragma once
// KVTPanelCabinet: the equipment storage screen (screen Cabinet). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelCabinetReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelCabinet : public KVTPanel, public KVTPanelCabinetReceiver {};
