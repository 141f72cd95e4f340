/*
 * Finds the object under a UI point by testing the rectangle of each enabled HitBox and keeping
 * the best candidate so far. Nothing is sorted: one pass compares z, then tree depth, then
 * registry order.
 */
#include "engine/ui/TouchRay.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/InputRouter.h"

namespace engine::ui {
namespace {

// Number of ancestors: 0 for a root, 2 for a grandchild.
int Depth(const SceneObject* obj) {
  int d = 0;
  for (const SceneObject* o = obj->parent(); o; o = o->parent()) ++d;
  return d;
}

}  // namespace

SceneObject* TouchRay::FirstHit(Vector2 point) {
  World* world = World::Current();
  if (!world) return nullptr;
  SceneObject* best = nullptr;
  float bestZ = 0;
  int bestDepth = 0;
  for (HitBox* box : world->FindAllOfType<HitBox>()) {
    if (!box->enabled()) continue;
    SceneObject* obj = box->sceneObject();
    const Vector3 pos = obj->Position();
    const Vector3 scale = obj->WorldScale();
    // With position 100, centre 10, scale 2 and size 40, cx is 120 and hw is 40, so x from 80 to
    // 160 hits, both edges included.
    const float cx = pos.x + box->center.x * scale.x;
    const float cy = pos.y + box->center.y * scale.y;
    const float hw = box->size.x * scale.x * 0.5f;
    const float hh = box->size.y * scale.y * 0.5f;
    if (point.x < cx - hw || point.x > cx + hw || point.y < cy - hh || point.y > cy + hh) continue;
    const float z = pos.z + box->center.z * scale.z;
    const int depth = Depth(obj);
    // Creation order is the registry's order: a later one of equal z and depth wins.
    if (!best || z < bestZ || (z == bestZ && depth >= bestDepth)) {
      best = obj;
      bestZ = z;
      bestDepth = depth;
    }
  }
  return best;
}

SceneObject* TouchRay::FirstHitUnderTouch() { return FirstHit(InputRouter::touchPosition()); }

}  // namespace engine::ui
