#include "engine/ui/EventDelegate.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine::ui {

void EventDelegate::Execute() const {
  if (fn) {
    fn();
  } else if (GameObject* t = target.Get(); t && !method.empty()) {
    t->SendMessage(method, {}, false);
  }
}

void EventDelegateList::Execute() {
  if (list_.empty()) return;
  std::vector<EventDelegate> copy = list_;
  // One-shot delegates leave the list before they run, so a callback that re-adds itself stays.
  std::erase_if(list_, [](const EventDelegate& d) { return d.oneShot; });
  World* world = World::Current();
  for (const EventDelegate& d : copy) {
    if (!d.IsValid()) continue;
    if (world) {
      world->Guard("event delegate", d.target.Get(), [&d] { d.Execute(); });
    } else {
      d.Execute();
    }
  }
}

}  // namespace engine::ui
