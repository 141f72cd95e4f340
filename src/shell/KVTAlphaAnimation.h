#pragma once
// KVTAlphaAnimation: the fade-in of a popup. Shown (or `open`): an alpha tween towards 1 over
// `duration` after `startDelay`, eased in. Created, hidden or `close`: every label on the
// object and its shown descendants turns white (alpha 1), and the object is hidden when
// constrolActive.
#include "engine/Component.h"
#include "engine/ui/AnimationCurve.h"

class KVTAlphaAnimation : public engine::Component {
 public:
  bool constrolActive = false;  // also hide the object when closing
  float duration = 0.2f;
  float startDelay = 0.2f;
  // Kept with the component; the fade does not use it.
  engine::ui::AnimationCurve animationCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {0.7f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};

  void open();
  void close() { setDisable(); }
  void setDisable();

  void OnCreate() override { setDisable(); }
  void OnShow() override { open(); }
  void OnHide() override { setDisable(); }
};
