#pragma once
// KVTCtrlPopupCombine: the combine dialog: two cards of one grade made into a new card.
#include "cards/growth/KVTCtrlPopupCardPair.h"
#include "server/receivers/KVTCtrlPopupCombineReceiver.h"

class KVTCtrlPopupCombine : public KVTCtrlPopupCardPair, public KVTCtrlPopupCombineReceiver {};
