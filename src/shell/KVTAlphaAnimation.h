#pragma once
// KVTAlphaAnimation: the fade-in of a popup: an alpha tween towards 1 over `duration`, eased
// in. Closed: every label on the object and its shown descendants turns white (alpha 1).
#include "engine/ui/KeyframeCurve.h"
#include "shell/KVTPopupAnimation.h"

class KVTAlphaAnimation : public KVTPopupAnimation {
 public:
  // Kept with the component; the fade does not use it.
  engine::ui::KeyframeCurve animationCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {0.7f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};

  void open() override;
  void setDisable() override;
};
