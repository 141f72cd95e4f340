#pragma once
// KVTPanelMissionReceiver: what the mission replies hand to the mission screen (screen
// Mission), only while it is the shown one.
#include <any>
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelMissionReceiver {
 public:
  // MyMissionList: the three lists at once.
  virtual void SetMissionListAll(const CMissionDailyList& /*daily*/, const CMissionList& /*achieve*/,
                                 const CMissionTutorialList& /*tutorial*/) {}
  // One tab's list (MissionDailyList, MissionList, MissionTutorialList, MissionTutorialClear),
  // in the typed holder of shell/KVTReplyList.h.
  virtual void SetMissionList(const std::any& /*list*/) {}
  // A reward taken (its tab's list is asked again first).
  virtual void OnSuccessReward(int32_t /*iResult*/) {}

 protected:
  ~KVTPanelMissionReceiver() = default;
};
