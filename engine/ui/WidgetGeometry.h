#pragma once
// Small geometry shared by the widgets: the nine pivots, 2D rectangles and the placement of a
// widget's rectangle in the space of an ancestor (usually its panel). Rotation is ignored:
// positions and scales of the transforms in between are applied, as SceneObject::Position does.
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) is the bottom-left corner of a rectangle, (1, 1) its top-right corner.
Vector2 PivotOffset(Pivot pivot);

// An axis-aligned rectangle; y grows upwards.
struct Rect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  bool IsEmpty() const { return xMax <= xMin && yMax <= yMin; }
  static Rect FromCenter(Vector2 c, Vector2 size) {
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, c.x + size.x * 0.5f, c.y + size.y * 0.5f};
  }
  Rect Union(const Rect& o) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// `obj`'s local position expressed in `ancestor`'s local space (ancestor may be obj itself:
// the origin). Returns obj's world position when ancestor is not above it.
Vector3 PositionRelativeTo(const SceneObject* obj, const SceneObject* ancestor);
// The product of the local scales from obj up to (not including) ancestor.
Vector3 ScaleRelativeTo(const SceneObject* obj, const SceneObject* ancestor);
// Puts obj at a world position (the inverse of SceneObject::Position); an axis whose parent
// scale is 0 keeps its local value.
void SetWorldPosition(SceneObject* obj, Vector3 world);

}  // namespace engine::ui
