#pragma once
// KVTCtrlPopupExchange: the exchange dialog of the card screen. So far only what the screen
// reaches: the target it shows and the count of locked candidates.
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;

class KVTCtrlPopupExchange : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlCard> m_fpCardDetail;  // the target's large card
  int lockCount = 0;

  void SetTargetCard(int targetIdx);
};
