#pragma once
// MultiPathMover: moves an object along named paths one after the other, for as long as the
// object exists. StartNextPath plays the paths in array order, over and over; StartClosestPath
// plays the path whose first node is nearest to the actor. Each finished move starts the next
// choice again. Without any path (or, for the closest choice, without a path with nodes) the
// actor does not move.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/MotionPath.h"
#include "engine/ui/NamedTween.h"

class MultiPathMover : public engine::Component {
 public:
  enum class NextPathMethod { StartNextPath = 0, StartClosestPath = 1 };

  engine::Ref<engine::SceneObject> actor;                   // none: the mover's own object
  engine::Ref<engine::ui::NamedTween> actorTween;           // the move on the actor
  std::vector<engine::Ref<engine::ui::MotionPath>> actorPaths;
  float actorSpeed = 1000;
  float nextPathDistance = 10;                              // squared at creation; not used
  NextPathMethod nextPathMethod = NextPathMethod::StartNextPath;
  int m_nextPathIndex = 0;

  MultiPathMover();

  void StartPath();
  void StartNextPath();
  void StartClosestPath();

  void OnCreate() override;
  void Start() override { StartPath(); }

 private:
  void PlayPath(const engine::ui::MotionPath& path);
};
