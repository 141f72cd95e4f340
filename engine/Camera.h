#pragma once
// Camera: state only (nothing is drawn): the colour it clears to, its perspective field of
// view and its orthographic size.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  Color backgroundColor = Color::Black();
  bool orthographic = false;
  float fieldOfView = 60;      // degrees, vertical
  float orthographicSize = 5;  // half the view's height in world units
};

}  // namespace engine
