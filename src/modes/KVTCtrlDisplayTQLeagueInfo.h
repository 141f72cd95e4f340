#pragma once
// KVTCtrlDisplayTQLeagueInfo: the home screen's product-league summary: the league, the rank,
// the matches left this season with the record, and the new-season mark or the shortcut.
// Setting it also tells the club state whether the league is locked or not yet joined.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlDisplayTQLeagueInfo : public KVTCtrl {
 public:
  static constexpr int kSeasonMatches = 8;

  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblRank, m_lblMatchCount;
  engine::Ref<engine::SceneObject> m_newSeason, m_btnShotcut;

  void SetData(const CHomeTQLeagueInfo& info);

  // A summary `name` under `parent`: labels "lblTitle", "lblRank", "lblMatchCount", the mark
  // "newSeason" and the node "btnShotcut" (a button the home screen aims).
  static KVTCtrlDisplayTQLeagueInfo* Build(engine::SceneObject* parent, const std::string& name);
};
