/*
 * Turns waiting icons from a coroutine that keeps just its clock and reaches the overlay through
 * callables.
 */
#include "shell/KVTTurningIcon.h"

#include <utility>

#include "engine/SceneObject.h"

namespace KVTTurningIcon {

float NextAngle(float angle, int degree) {
  const float next = angle + static_cast<float>(degree);
  // The excess is dropped: 350 plus 30 gives 0, not 20.
  return next >= 360.0f ? 0.0f : next;
}

void Apply(std::span<const engine::Ref<engine::ui::SheetImage>> icons, float angle) {
  for (const auto& ref : icons)
    if (engine::ui::SheetImage* icon = ref.Get()) icon->sceneObject()->transform().localAngles = {0, 0, -angle};
}

Steps OnClock(engine::World& world, const float& interval, std::function<void()> rotate) {
  // keepGoing stays empty here, and the caller must set it because Turn calls it unchecked.
  Steps steps;
  engine::World* w = &world;
  const float* seconds = &interval;
  steps.frameTime = [w] { return w->time().deltaTime; };
  steps.interval = [seconds] { return *seconds; };
  steps.rotate = std::move(rotate);
  return steps;
}

engine::Routine Turn(eClock order, Steps steps) {
  float clock = 0;
  while (steps.keepGoing()) {
    const float dt = steps.frameTime();
    // With an interval of 0.5 and frames of 0.25, AddThenCheck rotates on the second frame and
    // CheckThenAdd on the third.
    if (order == eClock::AddThenCheck) {
      clock += dt;
      if (clock >= steps.interval()) {
        steps.rotate();
        clock = 0;
      }
    } else if (clock >= steps.interval()) {
      steps.rotate();
      clock = 0;
    } else {
      clock += dt;
    }
    if (steps.afterTurn) steps.afterTurn();
    co_await engine::WaitFrame{};
  }
}

}  // namespace KVTTurningIcon
