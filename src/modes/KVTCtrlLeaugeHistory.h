#pragma once
// KVTCtrlLeaugeHistory: the world-ranking screen's recent matches, one row per match with the
// opponent, the score, the points won or lost and when it was played.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlItemLeagueHistory : public KVTCtrl {
 public:
  static constexpr int kForfeitGoals = 15;  // 0 : 15 or more is a match given up

  engine::Ref<engine::ui::TextLabel> m_lblTargetName, m_lblScore, m_lblResult, m_lblStartTime;

  void SetData(const CMatchHistory& match);
  // "y-m-d h:m:s" as "m.d h:m"; any other form as it came.
  static std::u16string ShortTime(const std::u16string& matchTime);
};

class KVTCtrlLeaugeHistory : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_pfItem;  // the row template, hidden at creation
  KVTRowTemplate m_rowTemplate;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::SceneObject> m_trmZeroHistory;
  CMatchHistoryList m_cMatchHistoryList;

  void OnCreate() override;
  void SetPopup(const CMatchHistoryList& list);

  // The control under `parent` with its template, list and "no history" node.
  static KVTCtrlLeaugeHistory* Build(engine::SceneObject* parent, const std::string& name);
};
