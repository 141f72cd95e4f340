/*
 * Places an object at a chosen side or corner of a screen-sized rectangle centred on the UI
 * camera. AnchorPoint computes the world position and Apply writes it.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

namespace {
Vector2 SideOffset(UIAnchor::Side side) {
  switch (side) {
    case UIAnchor::Side::BottomLeft: return {-0.5f, -0.5f};
    case UIAnchor::Side::Left: return {-0.5f, 0};
    case UIAnchor::Side::TopLeft: return {-0.5f, 0.5f};
    case UIAnchor::Side::Top: return {0, 0.5f};
    case UIAnchor::Side::TopRight: return {0.5f, 0.5f};
    case UIAnchor::Side::Right: return {0.5f, 0};
    case UIAnchor::Side::BottomRight: return {0.5f, -0.5f};
    case UIAnchor::Side::Bottom: return {0, -0.5f};
    case UIAnchor::Side::Center: return {0, 0};
  }
  return {0, 0};
}
}  // namespace

Vector3 UIAnchor::AnchorPoint() const {
  UICamera* cam = uiCamera.Get();
  // The bound camera wins over the search; with no camera at all the rectangle centres on the
  // origin.
  if (!cam) cam = world().FindObjectOfType<UICamera>();
  Vector3 center = cam ? cam->gameObject()->Position() : Vector3{};
  float w = static_cast<float>(world().screen().width), h = static_cast<float>(world().screen().height);
  Vector2 s = SideOffset(side);
  Vector3 p = gameObject()->Position();
  // relativeOffset is a fraction of the screen size. At 1280 by 720, centred on the origin,
  // TopRight without offsets gives (640, 360); z stays the object's own.
  return {center.x + (s.x + relativeOffset.x) * w + pixelOffset.x, center.y + (s.y + relativeOffset.y) * h + pixelOffset.y,
          p.z};
}

void UIAnchor::Apply() { SetWorldPosition(gameObject(), AnchorPoint()); }

}  // namespace engine::ui
