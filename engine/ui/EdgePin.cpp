/*
 * Works out a world position from the camera's centre, the screen size, a side and two offsets,
 * then moves the object there. AnchorPoint computes without moving anything; Apply writes the
 * result.
 */
#include "engine/ui/EdgePin.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine::ui {

namespace {
// Offsets are shares of the view measured from its centre, so an edge lies at half the size.
Vector2 SideOffset(EdgePin::Side side) {
  switch (side) {
    case EdgePin::Side::BottomLeft: return {-0.5f, -0.5f};
    case EdgePin::Side::Left: return {-0.5f, 0};
    case EdgePin::Side::TopLeft: return {-0.5f, 0.5f};
    case EdgePin::Side::Top: return {0, 0.5f};
    case EdgePin::Side::TopRight: return {0.5f, 0.5f};
    case EdgePin::Side::Right: return {0.5f, 0};
    case EdgePin::Side::BottomRight: return {0.5f, -0.5f};
    case EdgePin::Side::Bottom: return {0, -0.5f};
    case EdgePin::Side::Center: return {0, 0};
  }
  return {0, 0};
}
}  // namespace

Vector3 EdgePin::AnchorPoint() const {
  InputRouter* cam = router.Get();
  if (!cam) cam = world().FindFirstShown<InputRouter>();
  Vector3 center = cam ? cam->sceneObject()->Position() : Vector3{};
  float w = static_cast<float>(world().screen().width), h = static_cast<float>(world().screen().height);
  Vector2 s = SideOffset(side);
  Vector3 p = sceneObject()->Position();
  // A 1280 x 720 view centred at 0 with TopRight and pixelOffset (-10, -10) gives (630, 350). The
  // object keeps its own z.
  return {center.x + (s.x + relativeOffset.x) * w + pixelOffset.x, center.y + (s.y + relativeOffset.y) * h + pixelOffset.y,
          p.z};
}

void EdgePin::Apply() { SetWorldPosition(sceneObject(), AnchorPoint()); }

}  // namespace engine::ui
