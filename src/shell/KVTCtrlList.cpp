/*
 * Adds, finds and removes the rows of a grid, handing structural changes to the KVTGridExtention
 * on the grid's object and putting off the layout work. Changing calls raise m_bScrollLock, and
 * some also m_bInitPos; the next Tick serves both, so several changes before it cost one pass.
 */
#include "shell/KVTCtrlList.h"

#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"
#include "engine/ui/DragToScroll.h"
#include "engine/ui/ScrollArea.h"
#include "shell/KVTGridController.h"

using engine::SceneObject;

void KVTCtrlList::Lookup() {
  engine::ui::CellGrid* grid = m_grid.Get();
  // Without a grid the references found earlier stay as they are.
  if (!grid) return;
  m_gridEx = grid->sceneObject()->GetComponent<KVTGridExtention>();
  m_checkbox = grid->sceneObject()->GetComponent<KVTCheckbox>();
}

void KVTCtrlList::Tick() {
  // m_bInitPos alone does nothing, because Tick leaves here unless m_bScrollLock is set; whoever
  // requests a re-arrange must raise both.
  if (!m_bScrollLock) return;
  const int n = GetVisibleChildCount();
  const bool fits = KVTGlobal::IsGridAreaCompareListCount(m_grid.Get(), n);
  if (KVTGridExtention* ex = m_gridEx.Get())
    if (SceneObject* parent = ex->sceneObject()->parent())
      if (auto* sv = parent->GetComponent<engine::ui::ScrollArea>()) {
        if (auto* bar = sv->horizontalScrollBar()) bar->sceneObject()->SetActive(!fits);
        if (auto* bar = sv->verticalScrollBar()) bar->sceneObject()->SetActive(!fits);
      }
  if (m_bInitPos) {
    // Uses the same fit result as the bars, so the bars and the scroll position agree.
    Kavetor::KVTGridController::ArrangeGrid(m_grid.Get(), fits);
    m_bInitPos = false;
  }
  m_bScrollLock = false;
}

SceneObject* KVTCtrlList::GetGridRoot() const {
  engine::ui::CellGrid* grid = m_grid.Get();
  return grid ? grid->sceneObject() : nullptr;
}

int KVTCtrlList::GetChildCount() const {
  SceneObject* root = GetGridRoot();
  return root ? static_cast<int>(root->ChildCount()) : 0;
}

SceneObject* KVTCtrlList::GetChild(int index) const {
  SceneObject* root = GetGridRoot();
  // The negative test must come before the cast, which would turn -1 into a huge index.
  if (!root || index < 0 || static_cast<size_t>(index) >= root->ChildCount()) return nullptr;
  return root->Child(static_cast<size_t>(index));
}

int KVTCtrlList::GetVisibleChildCount() const {
  SceneObject* root = GetGridRoot();
  if (!root) return 0;
  int n = 0;
  for (const auto& child : root->children()) n += child->IsActive() && !KVTGridExtention::IsRemoved(child.get());
  return n;
}

SceneObject* KVTCtrlList::GetVisibleChild(int id) const {
  SceneObject* root = GetGridRoot();
  if (!root || id < 0 || static_cast<size_t>(id) >= root->ChildCount()) return nullptr;
  // The index counts removed rows too. With five children of which 2 and 3 are removed, id 2 gives
  // child 4. Hidden rows are not skipped, and if 2 to 4 are all removed, the fallback below
  // returns child 4 although it is removed.
  for (size_t i = static_cast<size_t>(id); i < root->ChildCount(); ++i)
    if (!KVTGridExtention::IsRemoved(root->Child(i))) return root->Child(i);
  return root->Child(root->ChildCount() - 1);
}

// Looks up by name, not position: 3 finds the row called "3", wherever it stands.
SceneObject* KVTCtrlList::GetListItem(int idx) const { return GetListItem(std::to_string(idx)); }

SceneObject* KVTCtrlList::GetListItem(const std::string& itemName) const {
  SceneObject* root = GetGridRoot();
  return root ? root->FindChild(itemName) : nullptr;
}

SceneObject* KVTCtrlList::AddItem(const KVTRowTemplate& rowTemplate) {
  KVTGridExtention* ex = m_gridEx.Get();
  if (!ex) return nullptr;
  SceneObject* row = ex->AddItem(rowTemplate);
  // A row that can be dragged needs the scroll area, which sits on the parent of the grid's
  // object.
  if (row)
    if (auto* dragger = row->GetComponent<engine::ui::DragToScroll>())
      if (SceneObject* parent = ex->sceneObject()->parent()) dragger->scrollView = parent->GetComponent<engine::ui::ScrollArea>();
  m_bScrollLock = true;
  return row;
}

void KVTCtrlList::BeginAdd() {
  if (KVTGridExtention* ex = m_gridEx.Get()) ex->Begin();
}

SceneObject* KVTCtrlList::Adding(const KVTRowTemplate& rowTemplate) {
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
  if (SceneObject* row = GetListItem(idx))
    if (KVTGridExtention* ex = m_gridEx.Get()) ex->DeleteItem(row);
  // Both requests are raised even when no row has that name.
  m_bInitPos = true;
  m_bScrollLock = true;
}

void KVTCtrlList::HideListItem(int idx) {
  if (SceneObject* row = GetListItem(idx)) row->SetActive(false);
  m_bInitPos = true;
  m_bScrollLock = true;
}

void KVTCtrlList::RefreshAllItem() {
  // Only the layout is requested; the rows' contents are not touched.
  m_bInitPos = true;
  m_bScrollLock = true;
}
