#pragma once
// MoveTween: tweens the local position of its object.
#include "engine/ui/Tween.h"

namespace engine::ui {

class MoveTween : public Tween {
 public:
  Vector3 from{};
  Vector3 to{};

  Vector3 value() const;
  void SetValue(Vector3 p);

  // Takes or adds the tween on obj and plays it from the current position to `pos`.
  static MoveTween* Begin(SceneObject* obj, float duration, Vector3 pos);

 protected:
  void OnUpdate(float v, bool isFinished) override;
};

}  // namespace engine::ui
