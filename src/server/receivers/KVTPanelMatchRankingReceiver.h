#pragma once
// KVTPanelMatchRankingReceiver: the world-ranking replies, for the world-ranking screen
// (screen MatchWorldRaking). Its ranker list arrives through KVTPanel::SetList.
#include "server/records/KVTReplyRecords.h"

class KVTPanelMatchRankingReceiver {
 public:
  // While shown: the opponent found, with which the screen starts the match.
  virtual void SetOpponentTeam(const CMatchAddStatsList& /*stats*/, const CClubInfo& /*club*/,
                               const CPlayerList& /*players*/) {}
  // Shown or not.
  virtual void OnSetLeagueHistory(const CMatchHistoryList& /*list*/) {}
  virtual void SetLeagueInfo(const CLeagueInfo& /*info*/, const CLeagueDailyList& /*daily*/) {}

 protected:
  ~KVTPanelMatchRankingReceiver() = default;
};
