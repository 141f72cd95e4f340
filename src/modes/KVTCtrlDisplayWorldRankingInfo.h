#pragma once
// KVTCtrlDisplayWorldRankingInfo: the home screen's world-ranking summary: the club's rank, its
// points with the change since the last season (or since the starting points), the matches left
// today, and the new-season mark while the season is closed.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlDisplayWorldRankingInfo : public KVTCtrl {
 public:
  static constexpr int kDailyMatches = 15;
  static constexpr int kStartingPoints = 1000;  // a club's points before its first season

  engine::Ref<engine::ui::TextLabel> m_lblRank, m_lblPoint, m_lblMatchCount;
  engine::Ref<engine::SceneObject> m_newSeason, m_btnShotcut;

  void SetData(const CHomeWorldRankingInfo& info);
};
