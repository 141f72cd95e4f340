/*
 * Answers where a widget is and how opaque it looks by following its object's ancestors at the
 * time of the call. Alpha comes from the nearest layer, and the rectangle from size, pivot and
 * accumulated transforms.
 */
#include "engine/ui/Widget.h"

#include "engine/SceneObject.h"
#include "engine/ui/WidgetLayer.h"

namespace engine::ui {

WidgetLayer* Widget::panel() const { return WidgetLayer::Find(sceneObject()); }

float Widget::finalAlpha() const {
  WidgetLayer* p = panel();
  return color.a * (p ? p->finalAlpha() : 1.0f);
}

bool Widget::isVisible() const { return IsShown() && finalAlpha() > 0.001f; }

Rect Widget::localRect() const {
  Vector2 po = PivotOffset(pivot);
  float x0 = -po.x * static_cast<float>(width);
  float y0 = -po.y * static_cast<float>(height);
  return {x0, y0, x0 + static_cast<float>(width), y0 + static_cast<float>(height)};
}

Rect Widget::RectIn(const SceneObject* ancestor) const {
  Rect r = localRect();
  Vector3 pos = PositionRelativeTo(sceneObject(), ancestor);
  Vector3 s = ScaleRelativeTo(sceneObject(), ancestor);
  float ax = pos.x + r.xMin * s.x, bx = pos.x + r.xMax * s.x;
  float ay = pos.y + r.yMin * s.y, by = pos.y + r.yMax * s.y;
  // Mirroring reverses the edges, so minimum and maximum are chosen anew: -50..150 at scale -1
  // becomes -150..50.
  return {ax < bx ? ax : bx, ay < by ? ay : by, ax < bx ? bx : ax, ay < by ? by : ay};
}

}  // namespace engine::ui
