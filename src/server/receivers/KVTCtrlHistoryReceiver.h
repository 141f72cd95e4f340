#pragma once
// KVTCtrlHistoryReceiver: the season histories, for the history control of the club screen
// (screen ClubManage) while that screen is the shown one; the control is found below it.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlHistoryReceiver {
 public:
  virtual void SetWorldRankingSeasonList(const CWorldRankingSeasonHistoryList& /*list*/) {}
  virtual void SetTQLeagueSeasonList(const CTQLeagueSeasonHistoryList& /*list*/) {}

 protected:
  ~KVTCtrlHistoryReceiver() = default;
};
