#pragma once
// KVTCtrlPopupEnhance: the reinforce dialog: the target gains one reinforce step by consuming a
// card of its license or a joker.
#include "cards/growth/KVTCtrlPopupCardPair.h"
#include "server/receivers/KVTCtrlPopupEnhanceReceiver.h"

class KVTCtrlPopupEnhance : public KVTCtrlPopupCardPair, public KVTCtrlPopupEnhanceReceiver {
 public:
  KVTCtrlPopupEnhance();
  void Reset() override;
  void SetTargetCard(int targetIdx) override;
  void SetSourceCard(KVTCtrlCard* card) override;
  void Disable() override;
  void OnClickApply();
  void OnPopupOK(int handle);
  void OnSuccessEnhance(const CPlayer& player) override;
};
