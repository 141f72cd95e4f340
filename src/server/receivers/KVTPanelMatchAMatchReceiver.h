#pragma once
// KVTPanelMatchAMatchReceiver: the national-team replies, for the national-team screen
// (screen MatchAMatch) while it is the shown one.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelMatchAMatchReceiver {
 public:
  // nEventTime: the national-team event timer.
  virtual void SetAMatchList(const CATeamInfoList& /*teams*/, const CATeamRankerList& /*rankers*/,
                             int32_t /*nEventTime*/) {}
  virtual void SetOpponentTeam(const CMatchAddStatsList& /*stats*/) {}  // the national team is made here

 protected:
  ~KVTPanelMatchAMatchReceiver() = default;
};
