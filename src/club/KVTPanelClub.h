#pragma once
// KVTPanelClub: the club-manage screen (screen ClubManage). So far the base screen; its contents come with its own work.
#include "shell/KVTPanel.h"

class KVTPanelClub : public KVTPanel {};
