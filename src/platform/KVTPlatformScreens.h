#pragma once
// The screen that a bridge's answer goes to, shown or not; null when the screen manager or the
// screen does not exist.
#include "engine/World.h"
#include "shell/KVTPanelManager.h"

namespace kvt::platform {

template <class T>
T* Screen(eKVTPanel panel) {
  engine::World* world = engine::World::Current();
  KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst()
                        : world                        ? world->FindFirstShown<KVTPanelManager>()
                                                       : nullptr;
  return pm ? pm->GetPanel<T>(panel) : nullptr;
}

}  // namespace kvt::platform
