#pragma once
// KVTCtrlLeagueInfo: the world-ranking screen's seven day bars. Each recorded day shows the
// club's points at its end, today's bar the current points; a bar spans 800 to 2100 points.
// The bars fill one after another at one full bar per second.
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlLeagueInfo : public KVTCtrl {
 public:
  static constexpr int kLowPoints = 800;    // an empty bar
  static constexpr int kHighPoints = 2100;  // a full bar
  static constexpr int kWeek = 7;

  engine::Ref<engine::ui::TextLabel> m_lblDay;
  std::vector<engine::Ref<engine::ui::Slider>> m_ctrlSlider;  // day 1 first
  std::vector<engine::Ref<engine::SceneObject>> m_ctrlForground;
  engine::Color m_Color1 = engine::Color::White(), m_Color2 = engine::Color::White();
  std::vector<float> m_destValue;  // the target fill of each bar
  int index = 0;                   // the bar being drawn

  void OnCreate() override;
  void OnHide() override;

  void SetData(const CLeagueDailyList& daily);
  engine::Routine StartDraw();

  // The fill of a bar for these points, 0..1.
  static float Fill(int points);

 private:
  void Reset();
};
