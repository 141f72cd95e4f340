#pragma once
// Guards the game scene: started by itself (its object at the top and no object named "Root",
// which the opening scene leaves behind), it hides its object and loads scene 0 instead.
#include "engine/Component.h"

class KVTScenePartialRun : public engine::Component {
 public:
  static constexpr const char* kRootName = "Root";
  static constexpr int kOpeningScene = 0;

  void OnCreate() override;
};
