#pragma once
// The scene content of the card widgets: the three card templates with their sub-widgets, the
// colour tables of the card manager, the slot-item template of the card fields and the atlas
// the cards draw from.
#include "engine/SceneObject.h"
#include "engine/ui/SpriteSheet.h"
#include "shell/KVTGridExtention.h"

class KVTCardManager;

namespace kvt::club {

// Templates and colour tables as the game scene sets them on the card manager.
void SetDefaultCardLooks(KVTCardManager& manager);

engine::SceneObject* BuildCardList(engine::SceneObject* parent);
engine::SceneObject* BuildCardSlot(engine::SceneObject* parent);
engine::SceneObject* BuildCardDetail(engine::SceneObject* parent);
// A slot item of a card field: card anchor "trmCardPos", fit mark "itemFormation", a radio
// option (id = the slot number, set by the field's owner) with its check mark and a hit box.
engine::SceneObject* BuildFieldItem(engine::SceneObject* parent);

// Grade marks, role icons and frames; portraits ("CardPortrait", by base player, with the
// fallback "10000") and nation flags ("Flag") have atlases of their own.
engine::ui::SpriteSheet* CardAtlas();
engine::ui::SpriteSheet* PortraitAtlas();
engine::ui::SpriteSheet* FlagAtlas();

}  // namespace kvt::club
