#pragma once
// Builders shared by the association screen's rows and scene: a message button that sends an
// operation name with an integer parameter to the screen.
#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/ImageSwapButton.h"
#include "shell/KVTButtonMessage.h"

namespace kvt::social {

inline Kavetor::KVTButtonMessage* MakeMessageButton(engine::SceneObject* parent, engine::SceneObject* target,
                                                    const std::string& name, const std::string& message, float x, float y) {
  engine::SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = {x, y, 0};
  o->AddComponent<engine::ui::HitBox>()->size = {80, 50, 0};
  o->AddComponent<engine::ui::ImageSwapButton>();
  auto* button = o->AddComponent<Kavetor::KVTButtonMessage>();
  button->target = target;
  button->functionName = message;
  return button;
}

// The look of a message button (disabled buttons take no tap).
inline engine::ui::ImageSwapButton* LookOf(Kavetor::KVTButtonMessage* button) {
  return button ? button->sceneObject()->GetComponent<engine::ui::ImageSwapButton>() : nullptr;
}

}  // namespace kvt::social
