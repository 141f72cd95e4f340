/*
 * SetUniform looks up a set's row, then resolves each of its parts to a sprite name and colour and
 * puts them on the sprites that Build created. Build leaves the sprites without a name, so a
 * preview needs a SetUniform call before it has anything to show.
 */
#include "club/KVTCtrlUniform.h"

#include "club/KVTLooksAtlas.h"
#include "club/KVTUniformManager.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"

namespace ui = engine::ui;

void KVTCtrlUniform::SetUniform(int iUniformSet) {
  const KVTDataManager* dm = KVTDataManager::inst();
  const sDataUniformSet* set = dm ? dm->m_mapUniformSet.Find(iUniformSet) : nullptr;
  if (!set) return;
  const KVTColorManager* colors = KVTColorManager::inst();
  for (size_t part = 0; part < m_sprPart.size(); ++part) {
    ui::SheetImage* sprite = m_sprPart[part].Get();
    if (!sprite) continue;
    // A set that lists fewer parts than there are sprites yields 0 for the rest, which hides them
    // like any part below 1.
    const int index = part < set->iPartsIndex.size() ? set->iPartsIndex[part] : 0;
    if (index < 1) {
      sprite->sceneObject()->SetActive(false);
      continue;
    }
    const sDataUniformParts row = dm->GetUniformParts(index);
    // An earlier set may have hidden this sprite, so it has to be switched on again.
    sprite->sceneObject()->SetActive(true);
    sprite->atlas = kvt::club::UniformAtlas();  // in step with the table read last
    sprite->spriteName = engine::text::ToUtf8(row.szSpriteName);
    // Without a colour manager the sprite is drawn untinted, in white.
    sprite->color = colors ? colors->GetUniformColor(row.iColorIndex) : engine::Color::White();
  }
}

KVTCtrlUniform* KVTCtrlUniform::Build(engine::SceneObject* parent, const std::string& name) {
  engine::World& world = parent->world();
  engine::SceneObject* root = world.CreateObject(name, parent);
  auto* ctrl = root->AddComponent<KVTCtrlUniform>();
  // The three tables run parallel to m_sprPart; a new part needs an entry in each.
  const char* names[] = {"sprUpper", "sprLower", "sprShoes", "sprGloves"};
  const float y[] = {20, -20, -45, 10};
  const float x[] = {0, 0, 0, 40};
  for (size_t part = 0; part < ctrl->m_sprPart.size(); ++part) {
    engine::SceneObject* o = world.CreateObject(names[part], root);
    o->transform().localPosition = {x[part], y[part], 0};
    auto* sprite = o->AddComponent<ui::SheetImage>();
    sprite->atlas = kvt::club::UniformAtlas();
    sprite->width = part == 0 ? 64 : 40;
    sprite->height = part == 0 ? 48 : 30;
    sprite->depth = static_cast<int>(part);
    ctrl->m_sprPart[part] = sprite;
  }
  return ctrl;
}
