/*
 * Splits a grid update in two: the layout runs inside the call, while the scroll target is queued
 * in the static m_listGrid for Tick. Both ArrangeGrid overloads queue one entry per call, and
 * ArrangeAndPositioningGrid turns a target row into a fraction for them. A grid whose parent has
 * no scroll area is laid out but queues nothing.
 */
#include "shell/KVTGridController.h"

#include "data/KVTGlobal.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTCtrlList.h"

namespace Kavetor {

using engine::SceneObject;
using engine::ui::CellGrid;
using engine::ui::WidgetLayer;
using engine::ui::ScrollArea;

namespace {
WidgetLayer* ParentPanel(const SceneObject* node) {
  SceneObject* parent = node ? node->parent() : nullptr;
  return parent ? parent->GetComponent<WidgetLayer>() : nullptr;
}
}  // namespace

void KVTGridController::Reposition(CellGrid* grid) {
  if (!grid) return;
  if (!ParentPanel(grid->sceneObject())) {
    grid->Reposition();
    return;
  }
  // UnlockPanel refreshes while the flag is still cleared and only then restores it, so the value
  // returned here must reach it unchanged.
  const bool flag = LockPanel(grid->sceneObject());
  grid->Reposition();
  UnlockPanel(grid->sceneObject(), flag);
}

ScrollArea* KVTGridController::GetDraggablePanel(CellGrid* grid) {
  SceneObject* parent = grid ? grid->sceneObject()->parent() : nullptr;
  return parent ? parent->GetComponent<ScrollArea>() : nullptr;
}

bool KVTGridController::LockPanel(SceneObject* node) {
  WidgetLayer* panel = ParentPanel(node);
  if (!panel) return false;
  const bool flag = panel->staticWidgets;
  panel->staticWidgets = false;
  return flag;
}

void KVTGridController::UnlockPanel(SceneObject* node, bool flag) {
  WidgetLayer* panel = ParentPanel(node);
  if (!panel) return;
  panel->Refresh();
  panel->staticWidgets = flag;
}

void KVTGridController::ArrangeGrid(CellGrid* grid, bool bInitPos) {
  if (!grid) return;
  Reposition(grid);
  ScrollArea* drag = GetDraggablePanel(grid);
  if (!drag) return;
  float x = 0, y = 0;
  // The bars are read before the view's position is reset below; an axis without a bar stays at 0.
  if (!bInitPos) {
    if (auto* bar = drag->horizontalScrollBar()) x = bar->value();
    if (auto* bar = drag->verticalScrollBar()) y = bar->value();
  }
  engine::Vector3& pos = drag->sceneObject()->transform().localPosition;
  if (drag->horizontalScrollBar()) pos = {pos.x, 0, 0};
  if (drag->verticalScrollBar()) pos = {0, pos.y, 0};
  m_listGrid.push_back({drag, x, y});
}

void KVTGridController::ArrangeGrid(CellGrid* grid, float x, float y, float fThreshold) {
  if (!grid) return;
  Reposition(grid);
  ScrollArea* drag = GetDraggablePanel(grid);
  if (!drag) return;
  // With fThreshold 0.1, a y of 0.05 becomes 0, 0.95 becomes 1 and 0.5 stays as it is.
  if (y < fThreshold) y = 0;
  if (y > 1 - fThreshold) y = 1;
  if (x < fThreshold) x = 0;
  if (x > 1 - fThreshold) x = 1;
  m_listGrid.push_back({drag, x, y});
}

void KVTGridController::ArrangeAndPositioningGrid(KVTCtrlList* ctrlView, SceneObject* target, float fThreshold) {
  if (!ctrlView) return;
  CellGrid* grid = ctrlView->m_grid.Get();
  if (!target || !grid) {
    ArrangeGrid(grid, true);
    return;
  }
  // Counts the active rows up to and including the target: the third active row with n = 10 gives
  // 3 / 10 = 0.3. A hidden target resets the count, which scrolls to the start.
  int count = 0;
  for (const auto& child : grid->sceneObject()->children()) {
    if (child->IsActive()) ++count;
    if (child.get() == target) {
      if (!target->IsActive()) count = 0;
      break;
    }
  }
  const int n = ctrlView->GetVisibleChildCount();
  if (n > 0 && !KVTGlobal::IsGridAreaCompareListCount(grid, n))
    ArrangeGrid(grid, 0, static_cast<float>(count) / static_cast<float>(n), fThreshold);
  else
    ArrangeGrid(grid, true);
}

void KVTGridController::Tick() {
  if (m_listGrid.empty()) return;
  // The queue is swapped out first, so an entry recorded during the loop waits for the next step
  // instead of changing the vector being walked.
  std::vector<sGrid> pending;
  pending.swap(m_listGrid);
  for (const sGrid& entry : pending)
    if (ScrollArea* drag = entry.drag.Get()) drag->SetNormalizedPosition(entry.x, entry.y, false);
}

}  // namespace Kavetor
