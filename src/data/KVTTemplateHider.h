#pragma once
// Hides its own object: a template that stays in the scene only to be copied.
#include "engine/SceneObject.h"

class KVTTemplateHider : public engine::Component {
 public:
  void OnCreate() override { sceneObject()->SetActive(false); }
};
