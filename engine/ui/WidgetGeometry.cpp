/*
 * Turns pivots and chains of local transforms into positions, scales and rectangles. The walks go
 * from an object towards the root and stop at the given ancestor, whose own transform is left out;
 * SetWorldPosition goes the other way, from world to local.
 */
#include "engine/ui/WidgetGeometry.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine::ui {

Vector2 PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  // A value outside the enum is treated as Center.
  return {0.5f, 0.5f};
}

Rect Rect::Union(const Rect& o) const {
  return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
}

Vector3 PositionRelativeTo(const SceneObject* obj, const SceneObject* ancestor) {
  if (!obj || obj == ancestor) return {};
  Vector3 pos = obj->transform().localPosition;
  for (const SceneObject* p = obj->parent(); p; p = p->parent()) {
    if (p == ancestor) return pos;
    // Child at x 10, parent at x 100 with scale 2: 100 + 10 * 2 = 120 in the space above the
    // parent.
    pos = p->transform().localPosition + Vector3::Scale(pos, p->transform().localScale);
  }
  return pos;  // ancestor not above: world position
}

Vector3 ScaleRelativeTo(const SceneObject* obj, const SceneObject* ancestor) {
  Vector3 s = Vector3::One();
  // With a null ancestor the product runs up to the root.
  for (const SceneObject* o = obj; o && o != ancestor; o = o->parent()) s = Vector3::Scale(s, o->transform().localScale);
  return s;
}

void SetWorldPosition(SceneObject* obj, Vector3 world) {
  if (!obj) return;
  Vector3& local = obj->transform().localPosition;
  if (!obj->parent()) {
    local = world;
    return;
  }
  Vector3 origin = obj->parent()->Position();
  Vector3 scale = obj->parent()->WorldScale();
  // Undoes the parent's offset, then its scale: world x 120, origin 100 and scale 2 give local x
  // 10.
  if (scale.x != 0) local.x = (world.x - origin.x) / scale.x;
  if (scale.y != 0) local.y = (world.y - origin.y) / scale.y;
  if (scale.z != 0) local.z = (world.z - origin.z) / scale.z;
}

}  // namespace engine::ui
