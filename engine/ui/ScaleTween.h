#pragma once
// ScaleTween: tweens the local scale of its object.
#include "engine/ui/Tween.h"

namespace engine::ui {

class ScaleTween : public Tween {
 public:
  Vector3 from = Vector3::One();
  Vector3 to = Vector3::One();

  Vector3 value() const;
  void SetValue(Vector3 s);

  // Takes or adds the tween on obj and plays it from the current scale to `scale`.
  static ScaleTween* Begin(SceneObject* obj, float duration, Vector3 scale);

 protected:
  void OnUpdate(float v, bool isFinished) override;
};

}  // namespace engine::ui
