/*
 * Builds the card grids of the match screens and stands slot cards on them. BuildCardField makes
 * the field, its grid and the numbered slot items. AddSlotCard needs one of those items to put a
 * card on, and CardOn reads back the card through the same item.
 */
#include "live/KVTLiveFields.h"

#include "club/KVTCardManager.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "engine/World.h"
#include "engine/ui/CellGrid.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"

namespace kvt::live {

KVTCtrlField* BuildCardField(engine::SceneObject* parent, const std::string& name, int slots, const KVTRowTemplate& item) {
  engine::World& world = parent->world();
  engine::SceneObject* root = world.CreateObject(name, parent);
  auto* field = root->AddComponent<KVTCtrlField>();
  engine::SceneObject* gridObj = world.CreateObject("Grid", root);
  auto* grid = gridObj->AddComponent<engine::ui::CellGrid>();
  grid->arrangement = engine::ui::CellGrid::Arrangement::Horizontal;
  grid->cellsPerLine = 5;
  grid->cellWidth = 124;
  grid->cellHeight = 154;
  gridObj->AddComponent<KVTGridExtention>();
  auto* group = gridObj->AddComponent<KVTCheckbox>();
  field->m_grid = grid;
  // Without a template the squad editor's item is taken; the reference keeps the chosen temporary
  // alive through the loop.
  const KVTRowTemplate& make = item ? item : KVTRowTemplate(kvt::club::BuildFieldItem);
  for (int n = 0; n < slots; ++n) {
    engine::SceneObject* obj = field->AddItem(make);
    // A slot whose item could not be made is passed over, and later items still get their own n as
    // name and id.
    if (!obj) continue;
    obj->SetName(std::to_string(n));
    if (auto* option = obj->GetComponent<KVTCheckboxOption>()) {
      option->m_iID = n;
      option->m_listRoot = group;
    }
  }
  return field;
}

KVTCtrlCard* AddSlotCard(KVTCtrlField& field, int slot, eKVTRollPos role, const CPlayer& player) {
  KVTCardManager* manager = KVTCardManager::inst();
  // Tested before MakeCard, so a missing slot does not leave a card under the grid root with
  // nowhere to stand.
  if (!manager || !field.GetFieldItem(slot)) return nullptr;
  KVTCtrlCard* card = manager->MakeCard(eDisplayCardType::Slot, field.GetGridRoot());
  if (!card) return nullptr;
  field.Attach(card->sceneObject(), slot);
  card->SetRollPosition(role);
  card->SetPlayerData(eDisplayCardType::Slot, player);
  return card;
}

KVTCtrlCard* CardOn(const KVTCtrlField& field, int slot) {
  const KVTCtrlFieldItem* item = field.GetFieldItem(slot);
  return item ? item->GetCard() : nullptr;
}

}  // namespace kvt::live
