#pragma once
// A plain button of the login screens: a child `name` of `parent` at (x, y), of the given
// size, that sends `message` to `target` when tapped (no message for an empty one).
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/SheetImage.h"

namespace kvt::server {

inline engine::SceneObject* MakeLoginButton(engine::SceneObject* parent, engine::SceneObject* target, const char* name,
                                            const char* message, float x, float y, float width, float height) {
  engine::SceneObject* obj = parent->world().CreateObject(name, parent);
  obj->transform().localPosition = {x, y, 0};
  obj->AddComponent<engine::ui::HitBox>()->size = {width, height, 0};
  auto* look = obj->AddComponent<engine::ui::SheetImage>();
  look->width = width;
  look->height = height;
  auto* relay = obj->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return obj;
}

}  // namespace kvt::server
