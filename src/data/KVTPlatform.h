#pragma once
// Shows the messenger-platform title object in place of the normal one.
#include "engine/SceneObject.h"

class KVTPlatform : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_trmNormal;  // set in the scene
  engine::Ref<engine::SceneObject> m_trmPomel;  // set in the scene

  void OnCreate() override {
    if (m_trmNormal) m_trmNormal->SetActive(false);
    if (m_trmPomel) m_trmPomel->SetActive(true);
  }
};
