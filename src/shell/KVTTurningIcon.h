#pragma once
// KVTTurningIcon: the turning icon of the waiting overlays (loading indicator, auto popup).
// Each rotation step adds the step angle and starts again at 0 on reaching 360; the icons get
// minus that angle about the axis out of the screen, so they turn clockwise. One routine turns
// them on a clock and runs the overlay's own per-frame work beside it.
#include <functional>
#include <span>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/ui/SheetImage.h"

namespace KVTTurningIcon {

// When the clock is advanced relative to the check for a due step.
enum class eClock {
  AddThenCheck,  // add the frame time, then step when the clock reached the interval
  CheckThenAdd,  // step when the clock reached the interval, else add the frame time
};

// The angle after one step of `degree`: 0 once the sum reaches 360.
float NextAngle(float angle, int degree);
// Sets each present icon to -angle about the axis out of the screen.
void Apply(std::span<const engine::Ref<engine::ui::SheetImage>> icons, float angle);

struct Steps {
  std::function<bool()> keepGoing;    // checked first each frame; false ends the routine
  std::function<float()> frameTime;   // the frame's time
  std::function<float()> interval;    // seconds between rotation steps
  std::function<void()> rotate;       // one rotation step
  std::function<void()> afterTurn;    // the overlay's own work of the frame (may be empty)
};

// The clock and rotation of an overlay: the frame time of `world`, the interval read from
// `interval` at each frame (a field of the overlay, which outlives its routines).
Steps OnClock(engine::World& world, const float& interval, std::function<void()> rotate);

// Once per frame from its start: keepGoing, the clock (a rotation when due), afterTurn, then
// one frame's wait.
engine::Routine Turn(eClock order, Steps steps);

}  // namespace KVTTurningIcon
