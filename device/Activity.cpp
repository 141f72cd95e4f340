/*
 * Turns queued activity answers into named calls on scene objects, which are looked up only at
 * delivery.
 */
#include "device/Activity.h"

#include "engine/World.h"

namespace device {
void Activity::Post(std::string object, std::string callback, std::u16string text) {
  pending_.push_back({std::move(object), std::move(callback), std::move(text)});
}

void Activity::DeliverPending(engine::World& world) {
  std::deque<ActivityAnswer> now;
  // Swapping empties the queue first, so a handler that posts cannot grow the deque being looped
  // over.
  now.swap(pending_);
  for (ActivityAnswer& a : now) {
    engine::SceneObject* target = world.FindObject(a.object);
    if (!target) {
      engine::Log::Warning("activity answer " + a.callback + " has no receiver " + a.object);
      continue;
    }
    target->Send(a.callback, engine::CallArg(std::move(a.text)), false);
  }
}

}  // namespace device
