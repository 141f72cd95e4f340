#pragma once
// KVTCtrlPopupExpAdd: the experience-transfer dialog: the target fed with EXP cards.
#include "cards/growth/KVTCtrlPopupFeed.h"
#include "server/receivers/KVTCtrlPopupExpAddReceiver.h"

class KVTCtrlPopupExpAdd : public KVTCtrlPopupFeed, public KVTCtrlPopupExpAddReceiver {};
