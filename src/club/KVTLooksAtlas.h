#pragma once
// The atlases of the uniform previews and emblems: every sprite that the current world's
// "UniformParts" and "Emblem" tables name. The atlas follows the table: asked for after the
// table was read again (another world, another data set), it holds the new table's sprites.
#include "engine/ui/SpriteSheet.h"

namespace kvt::club {

engine::ui::SpriteSheet* UniformAtlas();
engine::ui::SpriteSheet* EmblemAtlas();

}  // namespace kvt::club
