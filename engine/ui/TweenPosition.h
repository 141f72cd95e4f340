#pragma once
// TweenPosition: tweens the local position of its object.
#include "engine/ui/UITweener.h"

namespace engine::ui {

class TweenPosition : public UITweener {
 public:
  Vector3 from{};
  Vector3 to{};

  Vector3 value() const;
  void SetValue(Vector3 p);

  // Takes or adds the tween on obj and plays it from the current position to `pos`.
  static TweenPosition* Begin(GameObject* obj, float duration, Vector3 pos);

 protected:
  void OnUpdate(float v, bool isFinished) override;
};

}  // namespace engine::ui
