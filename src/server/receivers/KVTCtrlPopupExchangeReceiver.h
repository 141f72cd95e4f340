#pragma once
// KVTCtrlPopupExchangeReceiver: the exchange state, for the exchange dialog that the card
// screen (screen Player) holds, while that screen is the shown one; the dialog is found below
// the screen. The exchange name is spelled as the dialog declares it.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupExchangeReceiver {
 public:
  virtual void OnReciveExchange(const CExchangeInfo& /*info*/) {}
  virtual void SetVirtualTargetCard(const CPlayer& /*player*/) {}

 protected:
  ~KVTCtrlPopupExchangeReceiver() = default;
};
