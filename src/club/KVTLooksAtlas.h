#pragma once
// The atlases of the uniform previews and emblems: every sprite that the "UniformParts" and
// "Emblem" tables name, registered when first asked for once the tables hold rows.
#include "engine/ui/SpriteSheet.h"

namespace kvt::club {

engine::ui::SpriteSheet* UniformAtlas();
engine::ui::SpriteSheet* EmblemAtlas();

}  // namespace kvt::club
