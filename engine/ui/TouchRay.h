#pragma once
// TouchRay: the ray of the UI camera through a point of UI space. The UI is flat and looked at
// straight on, so the ray meets every shown object with an enabled HitBox whose rectangle
// (centre and size under the object's world position and scale) contains the point. The first
// hit is the one nearest the camera: the lowest world z; among equal z, the object deepest in
// the tree (a card before the slot it stands on), then the one created last.
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class TouchRay {
 public:
  TouchRay() = delete;
  static SceneObject* FirstHit(Vector2 point);
  // The ray through the current touch position (InputRouter::touchPosition).
  static SceneObject* FirstHitUnderTouch();
};

}  // namespace engine::ui
