#pragma once
// MotionPath: a named list of points (world positions) for moves along a path. Put one on any
// object (usually under the UI root); moves find it by name among the shown paths of the
// current world.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class MotionPath : public Component {
 public:
  std::string pathName;
  std::vector<Vector3> nodes;

  float Length() const;  // sum of the segment lengths

  // The first shown path with that name in the current world, or nullptr.
  static MotionPath* Find(std::string_view name);
  // Creates an object `name` under parent (a root when null) carrying a path of that name.
  static MotionPath* Create(SceneObject* parent, std::string name, std::vector<Vector3> nodes);
};

}  // namespace engine::ui
