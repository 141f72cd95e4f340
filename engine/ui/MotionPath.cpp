/*
 * Measures, finds and creates named point paths; a lookup passes over disabled components and
 * returns the first match.
 */
#include "engine/ui/MotionPath.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine::ui {

float MotionPath::Length() const {
  float len = 0;
  for (size_t i = 1; i < nodes.size(); ++i) len += (nodes[i] - nodes[i - 1]).Magnitude();
  return len;
}

MotionPath* MotionPath::Find(std::string_view name) {
  World* w = World::Current();
  if (!w) return nullptr;
  for (MotionPath* p : w->FindAllOfType<MotionPath>())
    if (p->enabled() && p->pathName == name) return p;
  return nullptr;
}

MotionPath* MotionPath::Create(SceneObject* parent, std::string name, std::vector<Vector3> nodes) {
  // A given parent decides the world, which need not be the current one.
  World* w = parent ? &parent->world() : World::Current();
  if (!w) return nullptr;
  // The object takes the name before it is moved into pathName below.
  SceneObject* obj = w->CreateObject(name, parent);
  auto* p = obj->AddComponent<MotionPath>();
  p->pathName = std::move(name);
  p->nodes = std::move(nodes);
  return p;
}

}  // namespace engine::ui
