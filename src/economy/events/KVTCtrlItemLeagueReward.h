#pragma once
// KVTCtrlItemLeagueReward: one row of a ranking reward list: the rank, the card reward and the
// GP reward.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemLeagueReward : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblRank, m_lblReward1, m_lblReward2;

  // Reward 1 is the item text of szReward1, the "card" text and the count; reward 2 the GP
  // amount with the "GP" text, or "-" when empty.
  void SetData(const std::u16string& szRank, const std::u16string& szReward1, int count, const std::u16string& szReward2);

  static engine::SceneObject* BuildRow(engine::SceneObject* parent);
};
