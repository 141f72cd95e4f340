#pragma once
// SpringSlide: moves a panel's object towards a target local position with a spring (each
// Tick closes 1 - exp(-strength x dt) of the remaining distance). On a scroll view's panel it
// moves through the scroll view, so the clip region stays put and the bars follow. Within
// 0.01 of the target it snaps there, disables itself and runs onFinished once.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Callback.h"

namespace engine::ui {

class SpringSlide : public Component {
 public:
  Vector3 target{};
  float strength = 10;
  CallbackList onFinished;       // cleared by Begin

  // Takes or adds the SpringSlide on obj, aims it at pos (local) and enables it. onFinished
  // is the one callback for this motion (may be empty).
  static SpringSlide* Begin(SceneObject* obj, Vector3 pos, float strength, std::function<void()> onFinished = {});

  void Tick() override;
};

}  // namespace engine::ui
