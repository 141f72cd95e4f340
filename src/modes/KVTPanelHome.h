#pragma once
// KVTPanelHome: the home screen (screen Home). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelHome : public KVTPanel, public KVTPanelHomeReceiver {};
