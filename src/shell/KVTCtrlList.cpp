#include "shell/KVTCtrlList.h"

#include "data/KVTGlobal.h"
#include "engine/GameObject.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIScrollView.h"
#include "shell/KVTGridController.h"

using engine::GameObject;

void KVTCtrlList::Lookup() {
  engine::ui::UIGrid* grid = m_grid.Get();
  if (!grid) return;
  m_gridEx = grid->gameObject()->GetComponent<KVTGridExtention>();
  m_checkbox = grid->gameObject()->GetComponent<KVTCheckbox>();
}

void KVTCtrlList::Tick() {
  if (!m_bScrollLock) return;
  const int n = GetVisibleChildCount();
  const bool fits = KVTGlobal::IsGridAreaCompareListCount(m_grid.Get(), n);
  if (KVTGridExtention* ex = m_gridEx.Get())
    if (GameObject* parent = ex->gameObject()->parent())
      if (auto* sv = parent->GetComponent<engine::ui::UIScrollView>()) {
        if (auto* bar = sv->horizontalScrollBar()) bar->gameObject()->SetActive(!fits);
        if (auto* bar = sv->verticalScrollBar()) bar->gameObject()->SetActive(!fits);
      }
  if (m_bInitPos) {
    Kavetor::KVTGridController::ArrangeGrid(m_grid.Get(), fits);
    m_bInitPos = false;
  }
  m_bScrollLock = false;
}

GameObject* KVTCtrlList::GetGridRoot() const {
  engine::ui::UIGrid* grid = m_grid.Get();
  return grid ? grid->gameObject() : nullptr;
}

int KVTCtrlList::GetChildCount() const {
  GameObject* root = GetGridRoot();
  return root ? static_cast<int>(root->ChildCount()) : 0;
}

GameObject* KVTCtrlList::GetChild(int index) const {
  GameObject* root = GetGridRoot();
  if (!root || index < 0 || static_cast<size_t>(index) >= root->ChildCount()) return nullptr;
  return root->Child(static_cast<size_t>(index));
}

int KVTCtrlList::GetVisibleChildCount() const {
  GameObject* root = GetGridRoot();
  if (!root) return 0;
  int n = 0;
  for (const auto& child : root->children()) n += child->activeSelf() && !KVTGridExtention::IsRemoved(child.get());
  return n;
}

GameObject* KVTCtrlList::GetVisibleChild(int id) const {
  GameObject* root = GetGridRoot();
  if (!root || id < 0 || static_cast<size_t>(id) >= root->ChildCount()) return nullptr;
  for (size_t i = static_cast<size_t>(id); i < root->ChildCount(); ++i)
    if (!KVTGridExtention::IsRemoved(root->Child(i))) return root->Child(i);
  return root->Child(root->ChildCount() - 1);
}

GameObject* KVTCtrlList::GetListItem(int idx) const { return GetListItem(std::to_string(idx)); }

GameObject* KVTCtrlList::GetListItem(const std::string& itemName) const {
  GameObject* root = GetGridRoot();
  return root ? root->FindChild(itemName) : nullptr;
}

GameObject* KVTCtrlList::AddItem(const KVTRowTemplate& rowTemplate) {
  KVTGridExtention* ex = m_gridEx.Get();
  if (!ex) return nullptr;
  GameObject* row = ex->AddItem(rowTemplate);
  if (row)
    if (auto* dragger = row->GetComponent<engine::ui::UIDragScrollView>())
      if (GameObject* parent = ex->gameObject()->parent()) dragger->scrollView = parent->GetComponent<engine::ui::UIScrollView>();
  m_bScrollLock = true;
  return row;
}

void KVTCtrlList::BeginAdd() {
  if (KVTGridExtention* ex = m_gridEx.Get()) ex->Begin();
}

GameObject* KVTCtrlList::Adding(const KVTRowTemplate& rowTemplate) {
  KVTGridExtention* ex = m_gridEx.Get();
  m_bScrollLock = true;
  return ex ? ex->Add(rowTemplate) : nullptr;
}

void KVTCtrlList::EndAdd() {
  if (KVTGridExtention* ex = m_gridEx.Get()) ex->End();
}

void KVTCtrlList::DeleteAllItem() {
  if (KVTGridExtention* ex = m_gridEx.Get()) ex->DeleteAllItem();
  m_bScrollLock = true;
}

void KVTCtrlList::DeleteItem(int idx) {
  if (GameObject* row = GetListItem(idx))
    if (KVTGridExtention* ex = m_gridEx.Get()) ex->DeleteItem(row);
  m_bInitPos = true;
  m_bScrollLock = true;
}

void KVTCtrlList::HideListItem(int idx) {
  if (GameObject* row = GetListItem(idx)) row->SetActive(false);
  m_bInitPos = true;
  m_bScrollLock = true;
}

void KVTCtrlList::RefreshAllItem() {
  m_bInitPos = true;
  m_bScrollLock = true;
}
