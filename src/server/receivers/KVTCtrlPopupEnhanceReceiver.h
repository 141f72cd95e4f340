#pragma once
// KVTCtrlPopupEnhanceReceiver: the grown card, for the reinforce dialog that the card screen (screen
// Player) holds, while that screen is the shown one; the dialog is found below the screen.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupEnhanceReceiver {
 public:
  virtual void OnSuccessEnhance(const CPlayer& /*player*/) {}

 protected:
  ~KVTCtrlPopupEnhanceReceiver() = default;
};
