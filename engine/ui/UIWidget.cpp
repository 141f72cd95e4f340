/*
 * Derives a widget's panel, effective alpha and rectangle from the object tree on request, storing
 * no result here. RectIn builds on localRect, and isVisible on finalAlpha.
 */
#include "engine/ui/UIWidget.h"

#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

UIPanel* UIWidget::panel() const { return UIPanel::Find(gameObject()); }

float UIWidget::finalAlpha() const {
  UIPanel* p = panel();
  return color.a * (p ? p->finalAlpha() : 1.0f);
}

bool UIWidget::isVisible() const { return IsShown() && finalAlpha() > 0.001f; }

Rect UIWidget::localRect() const {
  Vector2 po = PivotOffset(pivot);
  float x0 = -po.x * static_cast<float>(width);
  float y0 = -po.y * static_cast<float>(height);
  return {x0, y0, x0 + static_cast<float>(width), y0 + static_cast<float>(height)};
}

Rect UIWidget::RectIn(const GameObject* ancestor) const {
  Rect r = localRect();
  Vector3 pos = PositionRelativeTo(gameObject(), ancestor);
  Vector3 s = ScaleRelativeTo(gameObject(), ancestor);
  float ax = pos.x + r.xMin * s.x, bx = pos.x + r.xMax * s.x;
  float ay = pos.y + r.yMin * s.y, by = pos.y + r.yMax * s.y;
  // A negative scale swaps the edges, so they are put in order again: 0..100 at scale -1 gives
  // -100..0.
  return {ax < bx ? ax : bx, ay < by ? ay : by, ax < bx ? bx : ax, ay < by ? by : ay};
}

}  // namespace engine::ui
