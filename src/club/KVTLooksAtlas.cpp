/*
 * Each accessor owns one static atlas and refills it when its table's sprite names differ from
 * those of the last fill. Callers ask again when they need the atlas, as SetUniform does, since
 * that call is what brings it up to date.
 */
#include "club/KVTLooksAtlas.h"

#include <string>
#include <vector>

#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

namespace kvt::club {
namespace {

// One atlas kept in step with a table's sprite names.
struct LooksAtlas {
  engine::ui::SpriteSheet* atlas = nullptr;
  std::vector<std::u16string> source;  // the sprite names it was last filled from, in table order

  template <class Rows>
  engine::ui::SpriteSheet* Follow(const char* name, const Rows* rows) {
    // Registered once and refilled in place, so pointers handed out earlier see the new sprites.
    if (!atlas) atlas = engine::ui::SpriteSheet::Register(name, {});
    if (!rows) return atlas;
    // The size test comes first and keeps source[i] in range; a mere change of row order also
    // counts as a difference.
    bool same = source.size() == rows->Count();
    size_t i = 0;
    for (auto it = rows->begin(); same && it != rows->end(); ++it, ++i) same = it->second.szSpriteName == source[i];
    if (same) return atlas;
    source.clear();
    std::vector<std::string> sprites;
    for (const auto& [key, row] : *rows) {
      source.push_back(row.szSpriteName);
      sprites.push_back(engine::text::ToUtf8(row.szSpriteName));
    }
    atlas->SetSprites(std::move(sprites));
    return atlas;
  }
};

}  // namespace

engine::ui::SpriteSheet* UniformAtlas() {
  static LooksAtlas atlas;
  const KVTDataManager* dm = KVTDataManager::inst();
  return atlas.Follow("Uniform", dm ? &dm->m_mapUniformParts : nullptr);
}

engine::ui::SpriteSheet* EmblemAtlas() {
  static LooksAtlas atlas;
  const KVTDataManager* dm = KVTDataManager::inst();
  return atlas.Follow("Emblem", dm ? &dm->m_mapEmblem : nullptr);
}

}  // namespace kvt::club
