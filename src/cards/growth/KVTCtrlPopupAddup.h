#pragma once
// KVTCtrlPopupAddup: the grade-up dialog: the target fed with reserve and joker cards.
#include "cards/growth/KVTCtrlPopupFeed.h"
#include "server/receivers/KVTCtrlPopupAddupReceiver.h"

class KVTCtrlPopupAddup : public KVTCtrlPopupFeed, public KVTCtrlPopupAddupReceiver {};
