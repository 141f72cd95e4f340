#pragma once
// Diagnostic lines and rays of a development build, in world space. Steps draw them during a
// frame; they stay readable until the next frame begins. They change nothing in the scene.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct DebugLine {
  Vector3 from, to;
  Color color;
};

class DebugLines {
 public:
  void Line(Vector3 from, Vector3 to, Color color) { lines_.push_back({from, to, color}); }
  void Ray(Vector3 from, Vector3 direction, Color color) { Line(from, from + direction, color); }
  const std::vector<DebugLine>& Lines() const { return lines_; }

 private:
  friend class World;
  void Begin() { lines_.clear(); }
  std::vector<DebugLine> lines_;
};

}  // namespace engine
