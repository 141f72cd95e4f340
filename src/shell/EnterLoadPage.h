#pragma once
// The loading page: loads the scene "SceneGame" once, showing the progress on a bar and as a
// whole percentage, while an activity bar fills once a second and starts again.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

class EnterLoadPage : public engine::Component {
 public:
  static constexpr const char* kGameSceneName = "SceneGame";

  engine::Ref<engine::ui::Slider> Script;         // the activity bar
  engine::Ref<engine::ui::Slider> ScriptPercent;  // the load progress
  engine::Ref<engine::ui::TextLabel> textScript;  // the progress in percent, without the sign
  bool IsLoadGame = false;
  float fTime = 0;

  void Start() override;
  void Tick() override;

  // The load routine; a second start ends at once.
  engine::Routine StartLoad(std::string strSceneName);
  // Shows a load progress (0 to 1): the bar, and the percentage to the nearest whole number
  // (halves to the even one).
  void ShowProgress(float progress);
};
