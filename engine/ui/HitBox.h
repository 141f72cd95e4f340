#pragma once
// HitBox: the hit area of an object. An object takes touches only while it is shown and
// carries a HitBox whose component is enabled (Component::SetEnabled).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class HitBox : public Component {
 public:
  Vector3 center{};
  Vector3 size{100, 100, 0};
};

}  // namespace engine::ui
