/*
 * Finds the card standing on a slot and matches the slot's fit mark to it. GetCard walks the
 * anchor's children on every call, so no card pointer is kept that could go stale. SetAvailable
 * turns the card's position and the slot number into a percentage and colours the mark by it, and
 * SetEnable hides the mark again.
 */
#include "club/KVTCtrlFieldItem.h"

#include "club/KVTCtrlCard.h"
#include "shell/KVTCheckboxOption.h"

void KVTCtrlFieldItemFormation::SetPercent(int percent) {
  if (engine::ui::SheetImage* bg = m_sprBG.Get()) bg->color = percent < 100 ? kPoorFit : kFullFit;
}

KVTCtrlCard* KVTCtrlFieldItem::GetCard() const {
  engine::SceneObject* anchor = m_trmCardPos.Get();
  if (!anchor) return nullptr;
  // Children already marked for destruction are passed over, so a slot can read as empty before
  // they are gone.
  for (const auto& child : anchor->children())
    if (!child->IsMarkedForDestroy()) return child->GetComponent<KVTCtrlCard>();
  return nullptr;
}

int KVTCtrlFieldItem::GetSlot() const {
  if (auto* option = sceneObject()->GetComponent<KVTCheckboxOption>()) return option->m_iID;
  return sceneObject()->SiblingIndex();
}

void KVTCtrlFieldItem::ShowFit(bool shown) {
  if (KVTCtrlFieldItemFormation* fit = m_itemFormation.Get()) fit->sceneObject()->SetActive(shown);
}

void KVTCtrlFieldItem::SetEnable(bool bEnable, bool bPlayerInList) {
  if (KVTCtrlCard* card = GetCard())
    if (engine::SceneObject* swap = card->m_btnSwap.Get()) swap->SetActive(bEnable && bPlayerInList);
  ShowFit(false);
}

void KVTCtrlFieldItem::SetAvailable(const KVTCtrlCard* card, bool bPlayerInList) {
  if (!card) return;
  if (static_cast<int>(card->GetFormation()) <= static_cast<int>(eKVTFormation::LastST)) ShowFit(!bPlayerInList);
  if (KVTCtrlFieldItemFormation* fit = m_itemFormation.Get())
    fit->SetPercent(GetFitPercent(static_cast<int>(card->GetPosition()), GetSlot()));
}

// Rows overlap: slot 8 gives 100 to both DF and MF, but 90 to ST.
int KVTCtrlFieldItem::GetFitPercent(int position, int slot) {
  auto in = [slot](int first, int last) { return slot >= first && slot <= last; };
  switch (static_cast<eKVTPosition>(position)) {
    case eKVTPosition::GK: return slot == 0 ? 100 : 90;
    case eKVTPosition::DF: return in(1, 10) ? 100 : 90;
    case eKVTPosition::MF: return in(6, 20) ? 100 : 90;
    case eKVTPosition::ST: return in(16, 25) ? 100 : 90;
    default: return 0;
  }
}
