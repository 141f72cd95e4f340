#pragma once
// KVTCtrlPopupCabinetReceiver: the choose-equipment popup (control PopupCabinet), whenever it
// exists.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupCabinetReceiver {
 public:
  virtual void SetList(const CCabinetList& /*list*/) {}
  virtual void OnSuccessEquip() {}

 protected:
  ~KVTCtrlPopupCabinetReceiver() = default;
};
