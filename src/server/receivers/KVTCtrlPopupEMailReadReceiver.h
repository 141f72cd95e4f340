#pragma once
// KVTCtrlPopupEMailReadReceiver: the memo read popup (slot PopupMemoRead).
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupEMailReadReceiver {
 public:
  // ReadMemo: the memo to show.
  virtual void SetPopup(const CMemoDetail& /*memo*/) {}

 protected:
  ~KVTCtrlPopupEMailReadReceiver() = default;
};
