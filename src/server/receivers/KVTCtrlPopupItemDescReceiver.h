#pragma once
// KVTCtrlPopupItemDescReceiver: the equipment details popup (control PopupItemDesc), while it
// is shown.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupItemDescReceiver {
 public:
  virtual void OnSuccessSell() {}
  // nParam: 0 the upgrade succeeded, any other value it failed.
  virtual void OnSuccessUpgrade(const CCabinet& /*item*/, int32_t /*nParam*/) {}

 protected:
  ~KVTCtrlPopupItemDescReceiver() = default;
};
