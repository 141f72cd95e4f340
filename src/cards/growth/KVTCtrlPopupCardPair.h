#pragma once
// KVTCtrlPopupCardPair: what the reinforce and combine dialogs share: the target's large card,
// the consumed card chosen from the list and the ready flag that lets list taps through.
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;

class KVTCtrlPopupCardPair : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlCard> m_detailPlayerScr1;  // the target
  engine::Ref<KVTCtrlCard> m_detailPlayerScr2;  // the consumed card (bound or not)
  bool m_bReady = false;
  int m_targetIdx = -1;

  virtual void SetTargetCard(int targetIdx);
  virtual void SetSourceCard(KVTCtrlCard* card);
  // The consumed card's player id, or 0 while none is chosen.
  int SourceID() const;
};
