#pragma once
// TweenScale: tweens the local scale of its object.
#include "engine/ui/UITweener.h"

namespace engine::ui {

class TweenScale : public UITweener {
 public:
  Vector3 from = Vector3::One();
  Vector3 to = Vector3::One();

  Vector3 value() const;
  void SetValue(Vector3 s);

  // Takes or adds the tween on obj and plays it from the current scale to `scale`.
  static TweenScale* Begin(GameObject* obj, float duration, Vector3 scale);

 protected:
  void OnUpdate(float v, bool isFinished) override;
};

}  // namespace engine::ui
