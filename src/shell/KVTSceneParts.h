#pragma once
// The small pieces the scene builders share: a positioned child object and a sprite of an atlas.
#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/SpriteSheet.h"

namespace kvt::shell::parts {

inline engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  engine::SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

inline engine::ui::SheetImage* Sprite(engine::ui::SpriteSheet* atlas, engine::SceneObject* parent,
                                      const std::string& name, const std::string& sprite, engine::Vector3 pos,
                                      int width, int height) {
  auto* s = Child(parent, name, pos)->AddComponent<engine::ui::SheetImage>();
  s->atlas = atlas;
  s->spriteName = sprite;
  s->width = width;
  s->height = height;
  return s;
}

}  // namespace kvt::shell::parts
