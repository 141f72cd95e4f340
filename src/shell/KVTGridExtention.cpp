#include "shell/KVTGridExtention.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/SpringPanel.h"

using engine::GameObject;

void KVTGridExtention::Bind() {
  GameObject* self = gameObject();
  if (!grid) grid = self->GetComponent<engine::ui::UIGrid>();
  if (!panel) panel = self->GetComponentInParent<engine::ui::UIPanel>();
  if (!draggablePanel) draggablePanel = self->GetComponentInParent<engine::ui::UIScrollView>();
}

GameObject* KVTGridExtention::MakeRow(const KVTRowTemplate& rowTemplate) {
  if (!rowTemplate) {
    engine::Log::Warning("KVTGridExtention: no row template (" + gameObject()->Path() + ")");
    return nullptr;
  }
  GameObject* self = gameObject();
  // The template builds the row under a hidden holder, so that the row's components start
  // once it is whole, when it moves under the grid (and only its own components are visited).
  if (!m_staging) {
    m_staging = world().FindObject(kStagingName);
    if (!m_staging) m_staging = world().CreateObject(kStagingName, nullptr, false);
  }
  GameObject* row = rowTemplate(m_staging.Get());
  if (row) {
    row->SetActive(true);
    row->SetParent(self);
  }
  if (!row) engine::Log::Warning("KVTGridExtention: the row template made no row (" + self->Path() + ")");
  return row;
}

bool KVTGridExtention::SaveAndClearStatic() {
  engine::ui::UIPanel* p = panel.Get();
  if (!p) return false;
  const bool saved = p->widgetsAreStatic;
  p->widgetsAreStatic = false;
  return saved;
}

void KVTGridExtention::SetStatic(bool value) {
  if (engine::ui::UIPanel* p = panel.Get()) p->widgetsAreStatic = value;
}

void KVTGridExtention::RestrictNow() {
  if (engine::ui::UIScrollView* sv = draggablePanel.Get()) sv->RestrictWithinBounds(true);
}

void KVTGridExtention::ResetSpring() {
  engine::ui::UIPanel* p = panel.Get();
  if (!p) return;
  if (auto* spring = p->gameObject()->GetComponent<engine::ui::SpringPanel>()) spring->target = {};
}

void KVTGridExtention::Remove(GameObject* row) {
  if (!row) return;
  row->SetName(kRemovedName);
  row->SetActive(false);
  row->world().Destroy(row);
}

void KVTGridExtention::RemoveAllChildren() {
  GameObject* self = gameObject();
  for (size_t i = self->ChildCount(); i-- > 0;) Remove(self->Child(i));
}

GameObject* KVTGridExtention::AddItem(const KVTRowTemplate& rowTemplate) {
  Bind();
  const bool saved = SaveAndClearStatic();
  GameObject* row = MakeRow(rowTemplate);
  if (engine::ui::UIGrid* g = grid.Get()) g->Reposition();
  if (engine::ui::UIPanel* p = panel.Get()) p->Refresh();
  SetStatic(saved);
  if (row) row->SetActive(true);
  return row;
}

void KVTGridExtention::Begin() {
  Bind();
  if (gameObject()->ChildCount() == 0) return;
  if (panel) m_widgetsAreStatic = SaveAndClearStatic();
  RemoveAllChildren();
}

GameObject* KVTGridExtention::Add(const KVTRowTemplate& rowTemplate) { return MakeRow(rowTemplate); }

void KVTGridExtention::End() {
  Bind();
  if (engine::ui::UIGrid* g = grid.Get()) g->Reposition();
  if (engine::ui::UIPanel* p = panel.Get()) p->Refresh();
  RestrictNow();
  ResetSpring();
  SetStatic(m_widgetsAreStatic);
}

void KVTGridExtention::DeleteAllItem() {
  Bind();
  if (gameObject()->ChildCount() == 0) return;
  const bool saved = SaveAndClearStatic();
  RemoveAllChildren();
  RestrictNow();
  ResetSpring();
  SetStatic(saved);
}

void KVTGridExtention::DeleteItem(int index) {
  if (index < 0 || static_cast<size_t>(index) >= gameObject()->ChildCount()) return;
  Remove(gameObject()->Child(static_cast<size_t>(index)));
  RestrictNow();
}

void KVTGridExtention::DeleteItem(GameObject* row) {
  Remove(row);
  RestrictNow();
}

void KVTGridExtention::DeleteFirstItem(int limitCount) {
  GameObject* self = gameObject();
  const int n = static_cast<int>(self->ChildCount());
  if (n < limitCount) return;
  for (int i = 0; i <= n - limitCount && i < n; ++i) Remove(self->Child(static_cast<size_t>(i)));
  RestrictNow();
}
