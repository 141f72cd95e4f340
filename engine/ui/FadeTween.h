#pragma once
// FadeTween: tweens the alpha of the panel on its object, else of the widget on it.
#include "engine/ui/Tween.h"

namespace engine::ui {

class FadeTween : public Tween {
 public:
  float from = 1;
  float to = 1;

  float value() const;          // the target's alpha now (1 without a target)
  void SetValue(float a);

  // Takes or adds the tween on obj and plays it from the current alpha to `alpha`.
  static FadeTween* Begin(SceneObject* obj, float duration, float alpha);

 protected:
  void OnUpdate(float v, bool isFinished) override;
};

}  // namespace engine::ui
