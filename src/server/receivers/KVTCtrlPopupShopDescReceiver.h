#pragma once
// KVTCtrlPopupShopDescReceiver: the purchase replies handed to the shop description popup
// (slot PopupShopDesc).
#include <any>
#include <cstdint>

class KVTCtrlPopupShopDescReceiver {
 public:
  // What was bought, in the typed holder of shell/KVTReplyList.h: a CPlayerList (BuyPlayerCard),
  // a CCabinetList (BuyEquipment), a CReceiveItemList (BuyETC), or empty (BuySP).
  virtual void OnSuccessBuy(int32_t /*iResult*/, const std::any& /*records*/) {}

 protected:
  ~KVTCtrlPopupShopDescReceiver() = default;
};
