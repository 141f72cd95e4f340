#pragma once
// KVTLiveManagerReceiver: what the live-match manager takes from the match replies, and the
// match-result list of the running match that the reply handling keeps for it. The list is
// class-wide: the result reply replaces it, the reward-list reply fills its reward columns,
// and the result and reward screens read it as KVTLiveManager::cMatchResultList.
#include <optional>

#include "server/records/KVTReplyRecords.h"

class KVTLiveManagerReceiver {
 public:
  // None until the first result reply of the run.
  static inline std::optional<CMatchResultList> cMatchResultList;

  // The server accepted the match start: the pre-match screen opens.
  virtual void MatchStart() {}

 protected:
  ~KVTLiveManagerReceiver() = default;
};
