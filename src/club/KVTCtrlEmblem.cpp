/*
 * Draws a club emblem by splitting one integer parameter into a table row for each part and
 * putting that row's sprite and colour on the matching layer. SetEmblem goes through
 * SetEmblemPreview layer by layer, while SetEmblemOther bypasses the table with a sprite name
 * given directly. The part's enum value is the index into m_sprPart, so Build has to fill the
 * array in that order.
 */
#include "club/KVTCtrlEmblem.h"

#include "club/KVTLooksAtlas.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"

namespace ui = engine::ui;

void KVTCtrlEmblem::SetEmblem(int iEmblemParam) {
  for (int layer = 0; layer < static_cast<int>(eEmblemPart::Num); ++layer) {
    const auto ePart = static_cast<eEmblemPart>(layer);
    SetEmblemPreview(ePart, KVTEmblemManager::GetEmblemPart(ePart, iEmblemParam));
  }
}

void KVTCtrlEmblem::SetEmblemPreview(eEmblemPart ePart, int index) {
  const auto layer = static_cast<size_t>(ePart);
  ui::SheetImage* sprite = layer < m_sprPart.size() ? m_sprPart[layer].Get() : nullptr;
  const KVTDataManager* dm = KVTDataManager::inst();
  // Without the sprite or the data manager the layer keeps its former look.
  if (!sprite || !dm) return;
  const sDataEmblem row = dm->GetEmblemData(static_cast<int>(layer), index);
  const KVTColorManager* colors = KVTColorManager::inst();
  sprite->atlas = kvt::club::EmblemAtlas();  // in step with the table read last
  sprite->spriteName = engine::text::ToUtf8(row.szSpriteName);
  sprite->color = colors ? colors->GetEmblemColor(row.iParam) : engine::Color::White();
}

void KVTCtrlEmblem::SetEmblemOther(eEmblemPart ePart, const std::string& spritName, bool bClearAll) {
  // Clears the sprite names alone; atlas and colour stay for the next setter.
  if (bClearAll)
    for (auto& part : m_sprPart)
      if (ui::SheetImage* sprite = part.Get()) sprite->spriteName.clear();
  const auto layer = static_cast<size_t>(ePart);
  ui::SheetImage* sprite = layer < m_sprPart.size() ? m_sprPart[layer].Get() : nullptr;
  if (!sprite) return;
  sprite->spriteName = spritName;
  sprite->color = engine::Color::White();
}

KVTCtrlEmblem* KVTCtrlEmblem::Build(engine::SceneObject* parent, const std::string& name, int size) {
  engine::World& world = parent->world();
  engine::SceneObject* root = world.CreateObject(name, parent);
  auto* ctrl = root->AddComponent<KVTCtrlEmblem>();
  const char* names[] = {"sprBG", "sprSymbol", "sprDecoFront", "sprDecoBack"};
  // Read by the same index as the names: the last entry has depth 0, which puts the back
  // decoration behind the background at depth 1.
  const int depths[] = {1, 2, 3, 0};
  for (size_t layer = 0; layer < ctrl->m_sprPart.size(); ++layer) {
    auto* sprite = world.CreateObject(names[layer], root)->AddComponent<ui::SheetImage>();
    sprite->atlas = kvt::club::EmblemAtlas();
    sprite->width = sprite->height = size;
    sprite->depth = depths[layer];
    ctrl->m_sprPart[layer] = sprite;
  }
  return ctrl;
}
