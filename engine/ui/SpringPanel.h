#pragma once
// SpringPanel: moves a panel's object towards a target local position with a spring (each
// Tick closes 1 - exp(-strength x dt) of the remaining distance). On a scroll view's panel it
// moves through the scroll view, so the clip region stays put and the bars follow. Within
// 0.01 of the target it snaps there, disables itself and runs onFinished once.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventDelegate.h"

namespace engine::ui {

class SpringPanel : public Component {
 public:
  Vector3 target{};
  float strength = 10;
  EventDelegateList onFinished;  // cleared by Begin

  // Takes or adds the SpringPanel on obj, aims it at pos (local) and enables it. onFinished
  // is the one callback for this motion (may be empty).
  static SpringPanel* Begin(GameObject* obj, Vector3 pos, float strength, std::function<void()> onFinished = {});

  void Tick() override;
};

}  // namespace engine::ui
