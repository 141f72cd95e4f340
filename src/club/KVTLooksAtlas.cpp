#include "club/KVTLooksAtlas.h"

#include <string>
#include <vector>

#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

namespace kvt::club {
namespace {

// The atlas of that name, filled with the sprites of the table's rows while it is still empty.
template <class Rows>
engine::ui::SpriteSheet* Filled(engine::ui::SpriteSheet*& atlas, const char* name, const Rows* rows) {
  if (!atlas) atlas = engine::ui::SpriteSheet::Register(name, {});
  if (atlas->SpriteNames().empty() && rows) {
    std::vector<std::string> sprites;
    for (const auto& [key, row] : *rows) sprites.push_back(engine::text::ToUtf8(row.szSpriteName));
    atlas->SetSprites(std::move(sprites));
  }
  return atlas;
}

}  // namespace

engine::ui::SpriteSheet* UniformAtlas() {
  static engine::ui::SpriteSheet* atlas = nullptr;
  const KVTDataManager* dm = KVTDataManager::inst();
  return Filled(atlas, "Uniform", dm ? &dm->m_mapUniformParts : nullptr);
}

engine::ui::SpriteSheet* EmblemAtlas() {
  static engine::ui::SpriteSheet* atlas = nullptr;
  const KVTDataManager* dm = KVTDataManager::inst();
  return Filled(atlas, "Emblem", dm ? &dm->m_mapEmblem : nullptr);
}

}  // namespace kvt::club
