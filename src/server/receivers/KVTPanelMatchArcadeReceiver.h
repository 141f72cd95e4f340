#pragma once
// KVTPanelMatchArcadeReceiver: the arcade replies, for the arcade screen (screen MatchArcade)
// while it is the shown one.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelMatchArcadeReceiver {
 public:
  virtual void SetArcadeData(int32_t /*nEventTime*/, const CArcadeList& /*list*/) {}  // seconds left of the event
  virtual void SetArcadeMission(const CArcadeMissionList& /*list*/) {}
  virtual void OnSuccessGetReward(int32_t /*nResult*/, int32_t /*nParam*/) {}  // nParam: the kind of reward
  virtual void SetOpponentTeam(const CMatchAddStatsList& /*stats*/) {}          // the stage club is made here

 protected:
  ~KVTPanelMatchArcadeReceiver() = default;
};
