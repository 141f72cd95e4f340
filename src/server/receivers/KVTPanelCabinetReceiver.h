#pragma once
// KVTPanelCabinetReceiver: the equipment storage screen (screen Cabinet), shown or not. Its
// storage list arrives through KVTPanel::SetList while it is the shown screen.
#include "server/records/KVTReplyRecords.h"

class KVTPanelCabinetReceiver {
 public:
  virtual void OnSuccessCombine(const CCabinetList& /*list*/) {}  // first record: the item made

 protected:
  ~KVTPanelCabinetReceiver() = default;
};
