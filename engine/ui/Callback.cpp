#include "engine/ui/Callback.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine::ui {

void Callback::Execute() const {
  if (fn) {
    fn();
  } else if (SceneObject* t = target.Get(); t && !method.empty()) {
    t->Send(method, {}, false);
  }
}

void CallbackList::Execute() {
  if (list_.empty()) return;
  std::vector<Callback> copy = list_;
  // One-shot delegates leave the list before they run, so a callback that re-adds itself stays.
  std::erase_if(list_, [](const Callback& d) { return d.oneShot; });
  World* world = World::Current();
  for (const Callback& d : copy) {
    if (!d.IsValid()) continue;
    if (world) {
      world->Guard("event delegate", d.target.Get(), [&d] { d.Execute(); });
    } else {
      d.Execute();
    }
  }
}

}  // namespace engine::ui
