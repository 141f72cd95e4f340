#pragma once
// KVTPanelAssosiation: the association screen (screen Assosiation). So far the base screen; its contents come with its own work.
#include "server/receivers/KVTPanelAssosiationReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelAssosiation : public KVTPanel, public KVTPanelAssosiationReceiver {};
