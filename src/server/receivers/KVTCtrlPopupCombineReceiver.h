#pragma once
// KVTCtrlPopupCombineReceiver: the grown card, for the combine dialog that the card screen (screen
// Player) holds, while that screen is the shown one; the dialog is found below the screen.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupCombineReceiver {
 public:
  virtual void OnSuccessCombine(const CPlayer& /*player*/) {}

 protected:
  ~KVTCtrlPopupCombineReceiver() = default;
};
