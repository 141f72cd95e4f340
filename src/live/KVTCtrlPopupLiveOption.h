#pragma once
// KVTCtrlPopupLiveOption: the live match's options popup: what the name cards show (applied
// only by the apply button), the match-sound volume and the end-of-match vibration. It closes
// itself when the live screen is left or the match is over.
#include <array>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupLiveOption : public KVTCtrl {
 public:
  static constexpr int kNameGroup = 100;
  static constexpr int kVibrationGroup = 11;

  KVTCtrlPopupLiveOption();

  int32_t m_iSelectIndex = 0;
  engine::Ref<engine::SceneObject> m_parent;
  bool bInit = false;
  engine::Ref<engine::ui::Slider> m_sliderEffect;
  std::array<engine::Ref<engine::ui::ToggleSwitch>, 4> m_nameToggles;       // "btnTab1" to "btnTab4", group 100
  std::array<engine::Ref<engine::ui::ToggleSwitch>, 2> m_vibrationToggles;  // "btnTab1" off, "btnTab2" on, group 11

  void SetPopup(engine::SceneObject* parent);
  void OnClickOptionNameCard(int idx) { m_iSelectIndex = idx; }
  void OnClickVibrationAlarm(int index);
  void OnChangeSliderEffect();
  void OnClickApply();
  void OnClickExit();
  void UpdateControl() override;
  void Tick() override;

  static KVTCtrl* Build(engine::SceneObject* root);
};
