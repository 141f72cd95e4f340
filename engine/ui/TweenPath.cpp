/*
 * Stores named lists of points for moves to follow, finds them by name in the current world and
 * creates them on new objects.
 */
#include "engine/ui/TweenPath.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine::ui {

// Sums the straight distances between neighbours; fewer than two nodes give 0.
float TweenPath::Length() const {
  float len = 0;
  for (size_t i = 1; i < nodes.size(); ++i) len += (nodes[i] - nodes[i - 1]).Magnitude();
  return len;
}

TweenPath* TweenPath::Find(std::string_view name) {
  World* w = World::Current();
  if (!w) return nullptr;
  // Disabled paths are skipped, and the first match wins when names repeat.
  for (TweenPath* p : w->FindObjectsOfType<TweenPath>())
    if (p->enabled() && p->pathName == name) return p;
  return nullptr;
}

TweenPath* TweenPath::Create(GameObject* parent, std::string name, std::vector<Vector3> nodes) {
  World* w = parent ? &parent->world() : World::Current();
  if (!w) return nullptr;
  // The object takes the name before it is moved into pathName.
  GameObject* obj = w->CreateObject(name, parent);
  auto* p = obj->AddComponent<TweenPath>();
  p->pathName = std::move(name);
  p->nodes = std::move(nodes);
  return p;
}

}  // namespace engine::ui
