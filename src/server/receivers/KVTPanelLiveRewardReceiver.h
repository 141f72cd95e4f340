#pragma once
// KVTPanelLiveRewardReceiver: the answer to a reward pick, for the reward screen (screen
// LiveReward) while it is the shown one. The success name is spelled as the screen declares it.
#include "server/records/KVTReplyRecords.h"

class KVTPanelLiveRewardReceiver {
 public:
  virtual void OnSeccessReceiveItem(const CReceiveItemList& /*cReceiveItemList*/) {}
  virtual void OnFailedReceiveItem() {}  // after the result's toast

 protected:
  ~KVTPanelLiveRewardReceiver() = default;
};
