#pragma once
// KVTTweenCamera: the camera works of a follow camera: an actor carrying a camera, flown along one
// of a set of named paths. The match's follow cameras select the works by index.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/MotionPath.h"
#include "engine/ui/NamedTween.h"

enum class eTweenCameraworks { Init = 0, Intro = 1, Home_GoalKick = 2, Away_GoalKick = 3, Around = 4, Num = 5 };

class KVTTweenCamera : public engine::Component {
 public:
  enum class NextPathMethod { StartNextPath = 0, StartClosestPath = 1, StartSelected = 2 };

  engine::Ref<engine::SceneObject> actor;
  engine::Ref<engine::ui::NamedTween> actorTween;
  std::vector<engine::Ref<engine::ui::MotionPath>> actorPaths;
  float actorSpeed = 1000;
  NextPathMethod nextPathMethod = NextPathMethod::StartSelected;
  int32_t m_nextPathIndex = 0;
  int32_t m_prePathIndex = -1;

  void OnCreate() override;
  void Start() override { StartPath(); }
  void StartPath();
  void StartNextPath();
  void StartClosestPath();
  void StartSelected(eTweenCameraworks index);
  void StopSelected();
  void InitSelected();
  void oncomplete() {}

 private:
  void Fly(size_t index);
};
