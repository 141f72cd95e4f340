#pragma once
// KVTPanelMatchInfinityReceiver: the infinity-ladder replies, for the infinity screen (screen
// MatchInfinity) while it is the shown one.
#include "server/records/KVTReplyRecords.h"

class KVTPanelMatchInfinityReceiver {
 public:
  virtual void OnSetAreaInfo(const CInfinityInfo& /*info*/, const CInfinityAreaInfoList& /*areas*/) {}
  virtual void OnSetRankerList(const CInfinityRankerList& /*list*/) {}
  // A club of another user was found.
  virtual void SetOpponentTeam(const CMatchAddStatsList& /*stats*/, const CClubInfo& /*club*/,
                               const CPlayerList& /*players*/) {}
  // No club was found: the screen makes the opponent itself.
  virtual void SetOpponentTeam(const CMatchAddStatsList& /*stats*/) {}

 protected:
  ~KVTPanelMatchInfinityReceiver() = default;
};
