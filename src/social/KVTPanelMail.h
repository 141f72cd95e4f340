#pragma once
// KVTPanelMail: the mail screen (screen Mail). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelMailReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMail : public KVTPanel, public KVTPanelMailReceiver {};
