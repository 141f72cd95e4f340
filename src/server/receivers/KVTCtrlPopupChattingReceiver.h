#pragma once
// KVTCtrlPopupChattingReceiver: the chat window popup (slot PopupChatting).
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupChattingReceiver {
 public:
  // ChatClubInfo while the chat window is shown: the club looked up.
  virtual void OnClubInfoSuccess(const CChatClubInfo& /*info*/) {}

 protected:
  ~KVTCtrlPopupChattingReceiver() = default;
};
