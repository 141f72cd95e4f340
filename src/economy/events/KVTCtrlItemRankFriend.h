#pragma once
// KVTCtrlItemRankFriend: one row of a ranking: level, nation, club name, emblem, rank (red for
// the user's own club), points and the own club's check mark.
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemRankFriend : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblLevel, m_lblName, m_lblRank, m_lblPoint;
  engine::Ref<engine::ui::SheetImage> m_sprNation;
  engine::Ref<engine::SceneObject> m_trmCheck;
  int m_iEmblem = 0;

  void SetData(const CEventRanker& ranker);

  static engine::SceneObject* BuildRow(engine::SceneObject* parent);
};
