#pragma once
// KVTCtrlPopupLiveResultReceiver: the steps of the result chain as the live result popup
// (control PopupLiveResult) takes them, each called only while the popup is shown.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupLiveResultReceiver {
 public:
  virtual void OnSetMatchResult(int32_t /*nParam*/) {}  // the match-result time
  virtual void OnSetMatchClubExp(const CClubInfo& /*newClubInfo*/, const CMatchExp& /*cMatchExp*/) {}
  virtual void OnSetMatchPlayerExp(const CPlayerList& /*newPlayerList*/, const CMatchExp& /*cMatchExp*/) {}
  virtual void OnSetMatchRewardList() {}

 protected:
  ~KVTCtrlPopupLiveResultReceiver() = default;
};
