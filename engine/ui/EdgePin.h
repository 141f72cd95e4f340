#pragma once
// EdgePin: keeps its object at a side or corner of a camera's view. The view is the screen
// (World::screen width x height, in pixels) centred on the camera object's world position.
// The position is applied at Start and, unless applyOnce, in every Tick; Apply() does it now.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine::ui {

class InputRouter;

class EdgePin : public Component {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  Ref<InputRouter> router;        // none: the first shown InputRouter; none at all: view centred at 0
  Side side = Side::Center;
  Vector2 relativeOffset{};       // share of the view size
  Vector2 pixelOffset{};
  bool applyOnce = true;

  void Apply();
  Vector3 AnchorPoint() const;    // the world position the anchor puts its object at

  void Start() override { Apply(); }
  void Tick() override {
    if (!applyOnce) Apply();
  }
};

}  // namespace engine::ui
