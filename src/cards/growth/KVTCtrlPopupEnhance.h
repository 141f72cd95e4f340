#pragma once
// KVTCtrlPopupEnhance: the reinforce dialog: the target reinforced by a card of its license or a joker.
#include "cards/growth/KVTCtrlPopupCardPair.h"
#include "server/receivers/KVTCtrlPopupEnhanceReceiver.h"

class KVTCtrlPopupEnhance : public KVTCtrlPopupCardPair, public KVTCtrlPopupEnhanceReceiver {};
