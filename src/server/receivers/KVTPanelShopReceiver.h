#pragma once
// KVTPanelShopReceiver: what the replies hand to the shop screen (screen Shop). The shop list
// itself arrives through KVTPanel::SetList.
#include <any>
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelShopReceiver {
 public:
  // ShopList, while shown: the purchase cool-downs, then the shop event's seconds left.
  virtual void SetBuyCool(const CShopBuyCoolList& /*list*/) {}
  virtual void SetEventCool(int32_t /*remainSec*/) {}
  // BuyPlayerCard without the description popup (the free card), shown or not: the new cards
  // as a CPlayerList in the typed holder of shell/KVTReplyList.h.
  virtual void OnSuccessBuy(int32_t /*iResult*/, const std::any& /*records*/) {}
  // MailList while the mail screen is not the shown one.
  virtual void SetMailList(const CMailList& /*list*/) {}

 protected:
  ~KVTPanelShopReceiver() = default;
};
