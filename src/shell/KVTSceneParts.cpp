/*
 * Provides the building blocks for scene layouts, each function creating one object under a given
 * parent. Label and Sprite build on Child, and Button builds on Sprite, adding touch and a click
 * message. Label and Sprite return the component, so that callers can adjust it, while Child and
 * Button return the object.
 */
#include "shell/KVTSceneParts.h"

#include "engine/World.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"

namespace kvt::shell::parts {

using engine::SceneObject;
namespace ui = engine::ui;

SceneObject* Child(SceneObject* parent, const std::string& name, engine::Vector3 pos) {
  SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

ui::TextLabel* Label(SceneObject* parent, const std::string& name, engine::Vector3 pos, int width, ui::Pivot pivot) {
  auto* label = Child(parent, name, pos)->AddComponent<ui::TextLabel>();
  label->width = width;
  // The height is the same for all labels made here; a caller that needs another sets it on the
  // returned label.
  label->height = 40;
  label->pivot = pivot;
  return label;
}

ui::SheetImage* Sprite(SceneObject* parent, const std::string& name, ui::SpriteSheet* atlas, const std::string& sprite,
                       engine::Vector3 pos, int width, int height) {
  auto* s = Child(parent, name, pos)->AddComponent<ui::SheetImage>();
  s->atlas = atlas;
  s->spriteName = sprite;
  s->width = width;
  s->height = height;
  return s;
}

SceneObject* Button(SceneObject* parent, const std::string& name, ui::SpriteSheet* atlas, const std::string& sprite,
                    engine::Vector3 pos, int width, int height, SceneObject* target, const std::string& operation) {
  SceneObject* o = Sprite(parent, name, atlas, sprite, pos, width, height)->sceneObject();
  // The hit box takes the sprite's size as it is now; changing the sprite's width or height later
  // does not resize it.
  o->AddComponent<ui::HitBox>()->size = {static_cast<float>(width), static_cast<float>(height), 0};
  auto* relay = o->AddComponent<ui::ClickRelay>();
  relay->target = target;
  // The operation is a plain name, so a misspelling is not caught when compiling; it must match
  // one the target handles.
  relay->functionName = operation;
  return o;
}

}  // namespace kvt::shell::parts
