/*
 * Runs a card field: a grid whose children are the slots, with an anchor in a slot's item where
 * its card stands. AddItem creates slots through the grid extension, Attach puts a card on one,
 * and DeleteAllItem removes the cards but keeps the slots. A slot number is the child's position
 * in the grid, so reordering the children renumbers the field.
 */
#include "club/KVTCtrlField.h"

#include <vector>

#include "club/KVTCtrlFieldItem.h"
#include "engine/World.h"
#include "engine/ui/DragToScroll.h"
#include "engine/ui/ScrollArea.h"

using engine::SceneObject;

// Finds the grid's helpers on first use and keeps them; without a grid both stay unset and AddItem
// returns null.
void KVTCtrlField::Lookup() {
  engine::ui::CellGrid* grid = m_grid.Get();
  if (!grid) return;
  if (!m_gridEx) m_gridEx = grid->sceneObject()->GetComponent<KVTGridExtention>();
  if (!m_checkbox) m_checkbox = grid->sceneObject()->GetComponent<KVTCheckbox>();
}

SceneObject* KVTCtrlField::GetGridRoot() const {
  engine::ui::CellGrid* grid = m_grid.Get();
  return grid ? grid->sceneObject() : nullptr;
}

SceneObject* KVTCtrlField::GetChild(int slot) const {
  SceneObject* root = GetGridRoot();
  if (!root || slot < 0 || static_cast<size_t>(slot) >= root->ChildCount()) return nullptr;
  return root->Child(static_cast<size_t>(slot));
}

KVTCtrlFieldItem* KVTCtrlField::GetFieldItem(int slot) const {
  SceneObject* item = GetChild(slot);
  return item ? item->GetComponent<KVTCtrlFieldItem>() : nullptr;
}

SceneObject* KVTCtrlField::AddItem(const KVTRowTemplate& itemTemplate) {
  Lookup();
  KVTGridExtention* ex = m_gridEx.Get();
  if (!ex) return nullptr;
  // A new item's drag is aimed at the scroll area on the grid's parent, so dragging the item can
  // scroll the field.
  SceneObject* item = ex->AddItem(itemTemplate);
  if (item)
    if (auto* dragger = item->GetComponent<engine::ui::DragToScroll>())
      if (SceneObject* parent = ex->sceneObject()->parent())
        dragger->scrollView = parent->GetComponent<engine::ui::ScrollArea>();
  return item;
}

void KVTCtrlField::Attach(SceneObject* obj, int slot) {
  KVTCtrlFieldItem* item = GetFieldItem(slot);
  SceneObject* anchor = item ? item->m_trmCardPos.Get() : nullptr;
  if (!obj || !anchor) return;
  obj->SetParent(anchor);
  obj->transform().localScale = engine::Vector3::One();
  obj->transform().localPosition = {};
}

void KVTCtrlField::DeleteAllItem() {
  SceneObject* root = GetGridRoot();
  if (!root) return;
  // Cards are collected first, because detaching them in the loop would change the child lists
  // being walked.
  std::vector<SceneObject*> cards;
  for (const auto& child : root->children())
    if (auto* item = child->GetComponent<KVTCtrlFieldItem>())
      if (SceneObject* anchor = item->m_trmCardPos.Get())
        for (const auto& card : anchor->children()) cards.push_back(card.get());
  // Hidden and taken off the anchor first: a destroy asked from inside a card's own callback
  // (a drop that rebuilds the field) waits for the end of the frame.
  for (SceneObject* card : cards) {
    card->SetActive(false);
    card->SetParent(nullptr);
    world().DestroyAtOnce(card);
  }
}

SceneObject* KVTCtrlField::GetListItem(const std::string& name) const {
  SceneObject* root = GetGridRoot();
  return root ? root->FindChild(name) : nullptr;
}
