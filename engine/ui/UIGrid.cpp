/*
 * Lays out the direct children of its object in cells of a fixed size. Reposition takes the
 * filtered, sorted list, gives each child a column and row, then shifts the whole block according
 * to the pivot. It runs at start, and again from Tick when repositionNow is set.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/UIScrollView.h"

namespace engine::ui {

std::vector<GameObject*> UIGrid::GetChildList() const {
  std::vector<GameObject*> list;
  for (auto& c : gameObject()->children()) {
    if (c->IsMarkedForDestroy() || (hideInactive && !c->activeSelf())) continue;
    list.push_back(c.get());
  }
  // The sorts are stable, so children with equal keys keep their hierarchy order. Custom without a
  // comparator keeps that order throughout.
  switch (sorting) {
    case Sorting::None:
      break;
    case Sorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
      break;
    case Sorting::Horizontal:
      std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) {
        return a->transform().localPosition.x < b->transform().localPosition.x;
      });
      break;
    case Sorting::Vertical:
      std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) {
        // Greater y comes first, so the list reads from top to bottom.
        return a->transform().localPosition.y > b->transform().localPosition.y;
      });
      break;
    case Sorting::Custom:
      if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
      break;
  }
  return list;
}

void UIGrid::Reposition() {
  std::vector<GameObject*> list = GetChildList();
  int maxCol = 0, maxRow = 0;
  std::vector<std::pair<int, int>> cells;
  cells.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    int n = static_cast<int>(i);
    // With maxPerLine 3, index 4 gives along 1 and across 1. A limit of 0 or less puts all
    // children on one line.
    int along = maxPerLine > 0 ? n % maxPerLine : n;
    int across = maxPerLine > 0 ? n / maxPerLine : 0;
    int col = arrangement == Arrangement::Horizontal ? along : across;
    int row = arrangement == Arrangement::Horizontal ? across : along;
    maxCol = std::max(maxCol, col);
    maxRow = std::max(maxRow, row);
    cells.emplace_back(col, row);
  }
  Vector2 po = PivotOffset(pivot);
  // Spans run between cell origins, not outer edges: three columns of width 100 have maxCol 2, so
  // po.x of 0.5 shifts them by -100.
  float shiftX = -maxCol * cellWidth * po.x;
  float shiftY = maxRow * cellHeight * (1 - po.y);
  for (size_t i = 0; i < list.size(); ++i) {
    Vector3& p = list[i]->transform().localPosition;
    p.x = cells[i].first * cellWidth + shiftX;
    p.y = -cells[i].second * cellHeight + shiftY;
  }
  ++repositionCount_;
  if (keepWithinPanel)
    if (GameObject* parent = gameObject()->parent())
      if (auto* sv = parent->GetComponentInParent<UIScrollView>()) sv->RestrictWithinBounds(true);
  if (onReposition) onReposition();
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Tick() {
  if (!repositionNow) return;
  // Cleared before the layout, so an onReposition callback can request another pass for the next
  // tick.
  repositionNow = false;
  Reposition();
}

}  // namespace engine::ui
