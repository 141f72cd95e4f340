/*
 * Keeps the fed cards of a growth dialog in a field of kMaxSlots places. The scene objects are the
 * storage: no separate list is kept, and Cards reads the field anew for Ids, Holds, Clear and
 * DropGone. Add makes a new slot card from a list card, and the other changes destroy slot cards,
 * so pointers to them must not be kept.
 */
#include "cards/growth/KVTGrowthSlots.h"

#include <algorithm>

#include "club/KVTCardManager.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTGridExtention.h"

using engine::SceneObject;

KVTCtrlField* KVTGrowthSlots::BuildField(SceneObject* parent, const std::string& name) {
  SceneObject* root = parent->world().CreateObject(name, parent);
  auto* field = root->AddComponent<KVTCtrlField>();
  SceneObject* gridObj = root->world().CreateObject("Grid", root);
  auto* grid = gridObj->AddComponent<engine::ui::CellGrid>();
  grid->arrangement = engine::ui::CellGrid::Arrangement::Horizontal;
  grid->cellsPerLine = 5;
  grid->cellWidth = 124;
  grid->cellHeight = 154;
  gridObj->AddComponent<KVTGridExtention>();
  gridObj->AddComponent<KVTCheckbox>();
  field->m_grid = grid;
  // Names count from 1 and slot indexes from 0, so Slot1 is index 0.
  for (int n = 1; n <= kMaxSlots; ++n)
    if (SceneObject* item = field->AddItem(kvt::club::BuildFieldItem)) item->SetName("Slot" + std::to_string(n));
  return field;
}

namespace {

// Null stands for a missing place as well as an empty one; Add tests GetFieldItem first to tell
// them apart.
KVTCtrlCard* CardOf(const KVTCtrlField& field, int slot) {
  const KVTCtrlFieldItem* item = field.GetFieldItem(slot);
  return item ? item->GetCard() : nullptr;
}

// Hiding takes the card out of Cards and detaching makes IsSlotCard fail, so it no longer counts
// as fed before it is destroyed. The pointer is dead afterwards.
void Destroy(KVTCtrlCard* card) {
  SceneObject* obj = card->sceneObject();
  obj->SetActive(false);
  obj->SetParent(nullptr);
  obj->world().DestroyAtOnce(obj);
}

}  // namespace

KVTCtrlCard* KVTGrowthSlots::Add(const KVTCtrlCard& listCard, SceneObject* screenRoot, KVTCtrl* checkRoot) {
  KVTCtrlField* field = m_field.Get();
  KVTCardManager* manager = KVTCardManager::inst();
  // A player already in a slot is refused, so one card cannot be fed twice.
  if (!field || !manager || Holds(listCard.GetID())) return nullptr;
  for (int n = 0; n < kMaxSlots; ++n) {
    // The lowest free place is used. After slot 1 of 0, 1 and 2 is emptied, the next card goes
    // there and comes second in Ids.
    if (!field->GetFieldItem(n) || CardOf(*field, n)) continue;
    KVTCtrlCard* card = manager->MakeCard(eDisplayCardType::Slot, field->GetGridRoot());
    if (!card) return nullptr;
    if (auto* msg = card->sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) msg->functionName = "OnClickCard";
    field->Attach(card->sceneObject(), n);
    card->SetPlayerData(eDisplayCardType::Slot, listCard.GetIndex(), screenRoot, checkRoot);
    // Activation comes last; until then Cards does not count the new card.
    card->sceneObject()->SetActive(true);
    return card;
  }
  return nullptr;
}

bool KVTGrowthSlots::Remove(KVTCtrlCard* slotCard) {
  if (!slotCard || !IsSlotCard(slotCard)) return false;
  Destroy(slotCard);
  return true;
}

void KVTGrowthSlots::Clear() {
  // Cards returns its own vector, so destroying cards does not disturb the loop.
  for (KVTCtrlCard* card : Cards()) Destroy(card);
}

bool KVTGrowthSlots::DropGone() {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club) return false;
  const auto& players = club->m_cMyPlayerList.cPlayer;
  bool dropped = false;
  for (KVTCtrlCard* card : Cards()) {
    const int id = card->GetID();
    // Null entries in the club list match nothing. With slots 5, 8 and 9 and a list of 5 and 9,
    // card 8 is destroyed and the result is true.
    const bool present = std::any_of(players.begin(), players.end(),
                                     [id](const auto& p) { return p && p->GetInt(eKVTMSGPlayer::ID) == id; });
    if (present) continue;
    Destroy(card);
    dropped = true;
  }
  return dropped;
}

std::vector<KVTCtrlCard*> KVTGrowthSlots::Cards() const {
  std::vector<KVTCtrlCard*> out;
  const KVTCtrlField* field = m_field.Get();
  if (!field) return out;
  for (int n = 0; n < kMaxSlots; ++n)
    if (KVTCtrlCard* card = CardOf(*field, n); card && card->sceneObject()->IsActive()) out.push_back(card);
  return out;
}

std::vector<int> KVTGrowthSlots::Ids() const {
  std::vector<int> out;
  for (const KVTCtrlCard* card : Cards()) out.push_back(card->GetID());
  return out;
}

bool KVTGrowthSlots::Holds(int playerID) const {
  const std::vector<int> ids = Ids();
  return std::find(ids.begin(), ids.end(), playerID) != ids.end();
}

bool KVTGrowthSlots::IsSlotCard(const KVTCtrlCard* card) const {
  const KVTCtrlField* field = m_field.Get();
  if (!card || !field) return false;
  // A slot card sits three levels below the grid root, so the third parent is compared. A shorter
  // chain ends in null and gives false, as does a card from the list.
  const SceneObject* a = card->sceneObject()->parent();
  if (a) a = a->parent();
  if (a) a = a->parent();
  return a && a == field->GetGridRoot();
}
