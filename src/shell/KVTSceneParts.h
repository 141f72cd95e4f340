#pragma once
// The small parts the scene builders of every subsystem lay out: a child at a position, a
// label, a sprite of an atlas and a touchable button that sends an operation by name.
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WidgetGeometry.h"

namespace kvt::shell::parts {

engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos = {});
engine::ui::TextLabel* Label(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos, int width,
                             engine::ui::Pivot pivot = engine::ui::Pivot::Center);
engine::ui::SheetImage* Sprite(engine::SceneObject* parent, const std::string& name, engine::ui::SpriteSheet* atlas,
                               const std::string& sprite, engine::Vector3 pos, int width, int height);
// A sprite with a hit box of its size that sends `operation` (no argument) to `target` (its
// own object when none) when clicked.
engine::SceneObject* Button(engine::SceneObject* parent, const std::string& name, engine::ui::SpriteSheet* atlas,
                            const std::string& sprite, engine::Vector3 pos, int width, int height,
                            engine::SceneObject* target, const std::string& operation);

}  // namespace kvt::shell::parts
