/*
 * Places the children of a grid object in fixed-size cells. Reposition takes the children from
 * LaidOutChildren in layout order, gives each a column and row, measures the block and then writes
 * their local x and y. Start lays out once; later layouts come from a direct call, or from Tick
 * when layoutRequested is set.
 */
#include "engine/ui/CellGrid.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/ScrollArea.h"

namespace engine::ui {

std::vector<SceneObject*> CellGrid::LaidOutChildren() const {
  std::vector<SceneObject*> list;
  for (auto& c : sceneObject()->children()) {
    if (c->IsMarkedForDestroy() || (skipHidden && !c->IsActive())) continue;
    list.push_back(c.get());
  }
  // The sorts are stable: children that compare equal keep their order from the child list.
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
        return a->transform().localPosition.y > b->transform().localPosition.y;
      });
      break;
    case Sorting::Custom:
      if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
      break;
  }
  return list;
}

void CellGrid::Reposition() {
  std::vector<SceneObject*> list = LaidOutChildren();
  int maxCol = 0, maxRow = 0;
  std::vector<std::pair<int, int>> cells;
  cells.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    int n = static_cast<int>(i);
    // Child 7 with cellsPerLine 3 gets along 1 and across 2: column 1, row 2 in a Horizontal grid,
    // column 2, row 1 in a Vertical one.
    int along = cellsPerLine > 0 ? n % cellsPerLine : n;
    int across = cellsPerLine > 0 ? n / cellsPerLine : 0;
    int col = arrangement == Arrangement::Horizontal ? along : across;
    int row = arrangement == Arrangement::Horizontal ? across : along;
    maxCol = std::max(maxCol, col);
    maxRow = std::max(maxRow, row);
    cells.emplace_back(col, row);
  }
  Vector2 po = PivotOffset(pivot);
  // The shift needs the extent of the whole block, hence the second pass. Three columns 200 wide
  // with po.x 0.5 give shiftX -200, so they sit at -200, 0 and 200.
  float shiftX = -maxCol * cellWidth * po.x;
  float shiftY = maxRow * cellHeight * (1 - po.y);
  for (size_t i = 0; i < list.size(); ++i) {
    Vector3& p = list[i]->transform().localPosition;
    p.x = cells[i].first * cellWidth + shiftX;
    p.y = -cells[i].second * cellHeight + shiftY;
  }
  ++repositionCount_;
  if (restrictAfterLayout)
    if (SceneObject* parent = sceneObject()->parent())
      if (auto* sv = parent->GetComponentAbove<ScrollArea>()) sv->RestrictToView(true);
  if (onReposition) onReposition();
}

void CellGrid::Start() { Reposition(); }

void CellGrid::Tick() {
  if (!layoutRequested) return;
  // Cleared before the layout, so a request made inside onReposition holds for the next Tick.
  layoutRequested = false;
  Reposition();
}

}  // namespace engine::ui
