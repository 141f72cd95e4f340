#include "shell/KVTGridController.h"

#include "data/KVTGlobal.h"
#include "engine/ui/UIPanel.h"
#include "shell/KVTCtrlList.h"

namespace Kavetor {

using engine::GameObject;
using engine::ui::UIGrid;
using engine::ui::UIPanel;
using engine::ui::UIScrollView;

namespace {
UIPanel* ParentPanel(const GameObject* node) {
  GameObject* parent = node ? node->parent() : nullptr;
  return parent ? parent->GetComponent<UIPanel>() : nullptr;
}
}  // namespace

void KVTGridController::Reposition(UIGrid* grid) {
  if (!grid) return;
  if (!ParentPanel(grid->gameObject())) {
    grid->Reposition();
    return;
  }
  const bool flag = LockPanel(grid->gameObject());
  grid->Reposition();
  UnlockPanel(grid->gameObject(), flag);
}

UIScrollView* KVTGridController::GetDraggablePanel(UIGrid* grid) {
  GameObject* parent = grid ? grid->gameObject()->parent() : nullptr;
  return parent ? parent->GetComponent<UIScrollView>() : nullptr;
}

bool KVTGridController::LockPanel(GameObject* node) {
  UIPanel* panel = ParentPanel(node);
  if (!panel) return false;
  const bool flag = panel->widgetsAreStatic;
  panel->widgetsAreStatic = false;
  return flag;
}

void KVTGridController::UnlockPanel(GameObject* node, bool flag) {
  UIPanel* panel = ParentPanel(node);
  if (!panel) return;
  panel->Refresh();
  panel->widgetsAreStatic = flag;
}

void KVTGridController::ArrangeGrid(UIGrid* grid, bool bInitPos) {
  if (!grid) return;
  Reposition(grid);
  UIScrollView* drag = GetDraggablePanel(grid);
  if (!drag) return;
  float x = 0, y = 0;
  if (!bInitPos) {
    if (auto* bar = drag->horizontalScrollBar()) x = bar->value();
    if (auto* bar = drag->verticalScrollBar()) y = bar->value();
  }
  engine::Vector3& pos = drag->gameObject()->transform().localPosition;
  if (drag->horizontalScrollBar()) pos = {pos.x, 0, 0};
  if (drag->verticalScrollBar()) pos = {0, pos.y, 0};
  m_listGrid.push_back({drag, x, y});
}

void KVTGridController::ArrangeGrid(UIGrid* grid, float x, float y, float fThreshold) {
  if (!grid) return;
  Reposition(grid);
  UIScrollView* drag = GetDraggablePanel(grid);
  if (!drag) return;
  if (y < fThreshold) y = 0;
  if (y > 1 - fThreshold) y = 1;
  if (x < fThreshold) x = 0;
  if (x > 1 - fThreshold) x = 1;
  m_listGrid.push_back({drag, x, y});
}

void KVTGridController::ArrangeAndPositioningGrid(KVTCtrlList* ctrlView, GameObject* target, float fThreshold) {
  if (!ctrlView) return;
  UIGrid* grid = ctrlView->m_grid.Get();
  if (!target || !grid) {
    ArrangeGrid(grid, true);
    return;
  }
  int count = 0;
  for (const auto& child : grid->gameObject()->children()) {
    if (child->activeSelf()) ++count;
    if (child.get() == target) {
      if (!target->activeSelf()) count = 0;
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
  std::vector<sGrid> pending;
  pending.swap(m_listGrid);
  for (const sGrid& entry : pending)
    if (UIScrollView* drag = entry.drag.Get()) drag->SetDragAmount(entry.x, entry.y, false);
}

}  // namespace Kavetor
