#pragma once
// KVTPanelMailReceiver: what the mail replies hand to the mail screen (screen Mail), only while
// it is the shown one. The mail list arrives through KVTPanel::SetList.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelMailReceiver {
 public:
  // ReceiveMail (bReceive true, the items received) and DeleteMail (false, no items), whatever
  // the result; a reply without an item list hands an empty one.
  virtual void OnSuccessMail(int32_t /*result*/, bool /*bReceive*/, const CReceiveItemList& /*items*/) {}

 protected:
  ~KVTPanelMailReceiver() = default;
};
