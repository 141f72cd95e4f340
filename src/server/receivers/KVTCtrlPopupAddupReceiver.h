#pragma once
// KVTCtrlPopupAddupReceiver: the grown card, for the grade-up dialog that the card screen (screen
// Player) holds, while that screen is the shown one; the dialog is found below the screen.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupAddupReceiver {
 public:
  virtual void OnSuccessAddup(const CPlayer& /*player*/) {}

 protected:
  ~KVTCtrlPopupAddupReceiver() = default;
};
