#pragma once
// KVTCtrlStatisticSlider: a two-sided bar comparing a value of the user's side (element 0) with
// the opponent's: team ratings with condition bonuses, or match statistics.
#include <array>

#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlStatisticSlider : public KVTCtrl {
 public:
  engine::Ref<engine::ui::Slider> m_sliderBase;
  engine::Ref<engine::SceneObject> m_sprOver;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblStats, m_lblCondition;

  void SetStatistic(float homeStat, float awayStat, float homeCondi, float awayCondi);
  void SetReaultStatistic(int home, int away, bool bIsPercent);

  static KVTCtrlStatisticSlider* Build(engine::SceneObject* root);
};
