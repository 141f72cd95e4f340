/*
 * Adds and removes rows while keeping the grid, its panel and its scroll view in step. AddItem and
 * Relayout do their layout work within one call, while Begin, Add and End spread it over a batch
 * so that many rows cost one layout. New rows come from MakeRow, and deletions go through Remove.
 */
#include "shell/KVTGridExtention.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/SpringSlide.h"

using engine::SceneObject;

void KVTGridExtention::Bind() {
  // Only empty references are looked up, so ones set beforehand are kept.
  SceneObject* self = sceneObject();
  if (!grid) grid = self->GetComponent<engine::ui::CellGrid>();
  if (!panel) panel = self->GetComponentAbove<engine::ui::WidgetLayer>();
  if (!draggablePanel) draggablePanel = self->GetComponentAbove<engine::ui::ScrollArea>();
}

SceneObject* KVTGridExtention::MakeRow(const KVTRowTemplate& rowTemplate) {
  if (!rowTemplate) {
    engine::Log::Warning("KVTGridExtention: no row template (" + sceneObject()->Path() + ")");
    return nullptr;
  }
  SceneObject* self = sceneObject();
  // The template builds the row under a hidden holder, so that the row's components start
  // once it is whole, when it moves under the grid (and only its own components are visited).
  if (!m_staging) {
    // The lookup by name comes before the creation so that the extensions of one world share a
    // single holder; the kept reference spares later rows the search.
    m_staging = world().FindObject(kStagingName);
    if (!m_staging) m_staging = world().CreateObject(kStagingName, nullptr, false);
  }
  SceneObject* row = rowTemplate(m_staging.Get());
  if (row) {
    // The row is marked active while the hidden holder still covers it, so it comes alive only
    // with the move to the grid.
    row->SetActive(true);
    row->SetParent(self);
  }
  if (!row) engine::Log::Warning("KVTGridExtention: the row template made no row (" + self->Path() + ")");
  return row;
}

bool KVTGridExtention::SaveAndClearStatic() {
  engine::ui::WidgetLayer* p = panel.Get();
  if (!p) return false;
  const bool saved = p->staticWidgets;
  p->staticWidgets = false;
  return saved;
}

void KVTGridExtention::SetStatic(bool value) {
  if (engine::ui::WidgetLayer* p = panel.Get()) p->staticWidgets = value;
}

void KVTGridExtention::RestrictNow() {
  if (engine::ui::ScrollArea* sv = draggablePanel.Get()) sv->RestrictToView(true);
}

void KVTGridExtention::ResetSpring() {
  engine::ui::WidgetLayer* p = panel.Get();
  if (!p) return;
  if (auto* spring = p->sceneObject()->GetComponent<engine::ui::SpringSlide>()) spring->target = {};
}

void KVTGridExtention::Remove(SceneObject* row) {
  if (!row) return;
  row->SetName(kRemovedName);
  row->SetActive(false);
  row->world().Destroy(row);
}

void KVTGridExtention::RemoveAllChildren() {
  SceneObject* self = sceneObject();
  // Walking from the last child down keeps the remaining indices valid whether or not a removal
  // shortens the list.
  for (size_t i = self->ChildCount(); i-- > 0;) Remove(self->Child(i));
}

SceneObject* KVTGridExtention::AddItem(const KVTRowTemplate& rowTemplate) {
  Bind();
  const bool saved = SaveAndClearStatic();
  SceneObject* row = MakeRow(rowTemplate);
  if (engine::ui::CellGrid* g = grid.Get()) g->Reposition();
  if (engine::ui::WidgetLayer* p = panel.Get()) p->Refresh();
  SetStatic(saved);
  if (row) row->SetActive(true);
  return row;
}

void KVTGridExtention::Begin() {
  Bind();
  if (sceneObject()->ChildCount() == 0) return;
  if (panel) m_widgetsAreStatic = SaveAndClearStatic();
  RemoveAllChildren();
}

SceneObject* KVTGridExtention::Add(const KVTRowTemplate& rowTemplate) { return MakeRow(rowTemplate); }

void KVTGridExtention::End() {
  Bind();
  if (engine::ui::CellGrid* g = grid.Get()) g->Reposition();
  if (engine::ui::WidgetLayer* p = panel.Get()) p->Refresh();
  // The view is restricted after the layout and refresh so that it works on the new row positions.
  // The spring's target is then reset, as it dates from the old content.
  RestrictNow();
  ResetSpring();
  SetStatic(m_widgetsAreStatic);
}

void KVTGridExtention::Relayout() {
  Bind();
  const bool saved = SaveAndClearStatic();
  if (engine::ui::CellGrid* g = grid.Get()) g->Reposition();
  if (engine::ui::WidgetLayer* p = panel.Get()) p->Refresh();
  SetStatic(saved);
}

void KVTGridExtention::DeleteAllItem() {
  Bind();
  if (sceneObject()->ChildCount() == 0) return;
  const bool saved = SaveAndClearStatic();
  RemoveAllChildren();
  RestrictNow();
  ResetSpring();
  SetStatic(saved);
}

void KVTGridExtention::DeleteItem(int index) {
  if (index < 0 || static_cast<size_t>(index) >= sceneObject()->ChildCount()) return;
  Remove(sceneObject()->Child(static_cast<size_t>(index)));
  RestrictNow();
}

void KVTGridExtention::DeleteItem(SceneObject* row) {
  Remove(row);
  RestrictNow();
}

void KVTGridExtention::DeleteFirstItem(int limitCount) {
  SceneObject* self = sceneObject();
  const int n = static_cast<int>(self->ChildCount());
  if (n < limitCount) return;
  // With 10 rows and limitCount 8, i runs from 0 to 2: three rows go and seven stay. Counting
  // upwards works because a removed row keeps its index until the end of the frame. The test i < n
  // stops the loop at the last row when limitCount is 0 or less.
  for (int i = 0; i <= n - limitCount && i < n; ++i) Remove(self->Child(static_cast<size_t>(i)));
  RestrictNow();
}
