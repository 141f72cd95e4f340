/*
 * Asks the current world's app; with no world, answers false.
 */
#include "data/Debug.h"

#include "engine/World.h"

bool Debug::isDebugBuild() {
  engine::World* w = engine::World::Current();
  return w && w->app().isDebugBuild;
}
