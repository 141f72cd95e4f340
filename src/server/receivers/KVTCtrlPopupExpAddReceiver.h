#pragma once
// KVTCtrlPopupExpAddReceiver: the grown card, for the experience-transfer dialog that the card screen (screen
// Player) holds, while that screen is the shown one; the dialog is found below the screen.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupExpAddReceiver {
 public:
  virtual void OnSuccessExpAdd(const CPlayer& /*player*/) {}

 protected:
  ~KVTCtrlPopupExpAddReceiver() = default;
};
