/*
 * Checks at creation whether the kept root object exists anywhere in the world, and returns to the
 * opening scene if not.
 */
#include "shell/KVTScenePartialRun.h"

#include <functional>

#include "engine/World.h"
#include "shell/KVTShellTrace.h"

namespace {
// Searches depth first, the object itself included, so the root may sit at any depth.
bool HasObjectNamed(const engine::SceneObject& obj, const std::string& name) {
  if (obj.name() == name) return true;
  for (const auto& child : obj.children())
    if (HasObjectNamed(*child, name)) return true;
  return false;
}
}  // namespace

void KVTScenePartialRun::OnCreate() {
  if (sceneObject()->parent()) return;
  for (const auto& root : world().Roots())
    if (HasObjectNamed(*root, kRootName)) return;
  sceneObject()->SetActive(false);
  KVTShellTrace::Write("game scene started without its root: back to scene 0");
  world().scenes().LoadScene(kOpeningScene);
}
