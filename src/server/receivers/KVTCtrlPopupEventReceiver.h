#pragma once
// KVTCtrlPopupEventReceiver: the item-collection event popup (slot PopupEvent).
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupEventReceiver {
 public:
  // EventItemExchange: what the exchange gave (the club manager holds the new event list).
  virtual void OnSuccessEventItemExchange(const CReceiveItemList& /*list*/) {}
  // EventItemRankList.
  virtual void OnReciveRank(const CEventRankerList& /*list*/) {}
  // EventItemRankReward (the event list is asked again first).
  virtual void OnReciveRankReward() {}

 protected:
  ~KVTCtrlPopupEventReceiver() = default;
};
