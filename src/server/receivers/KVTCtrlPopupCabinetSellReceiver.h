#pragma once
// KVTCtrlPopupCabinetSellReceiver: the sell-by-grade popup (control PopupCabinetSell), while it
// is shown.
#include <cstdint>

class KVTCtrlPopupCabinetSellReceiver {
 public:
  virtual void OnSuccessSell(int32_t /*nParam*/) {}

 protected:
  ~KVTCtrlPopupCabinetSellReceiver() = default;
};
