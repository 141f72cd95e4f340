/*
 * Creates the objects of a list from the outside in and wires the references between them, so that
 * the control knows its grid and the view its bar. Sizes, axis and cell layout come from
 * ListLayout.
 */
#include "shell/KVTListBuilder.h"

#include "engine/World.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTGridExtention.h"

namespace kvt::shell {

namespace ui = engine::ui;

KVTCtrlList* BuildList(engine::SceneObject* parent, const std::string& name, const ListLayout& layout) {
  // Without a parent the list goes into the current world, which must then exist because the
  // pointer is dereferenced.
  engine::World& world = parent ? parent->world() : *engine::World::Current();
  engine::SceneObject* root = world.CreateObject(name, parent);
  auto* list = root->AddComponent<KVTCtrlList>();
  engine::SceneObject* viewObj = world.CreateObject("View", root);
  auto* panel = viewObj->AddComponent<ui::WidgetLayer>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->clipSize = layout.viewSize;
  auto* view = viewObj->AddComponent<ui::ScrollArea>();
  view->movement = layout.movement;
  view->dragEffect = ui::ScrollArea::DragEffect::Momentum;
  // Any movement other than Vertical is laid out as a horizontal list.
  const bool vertical = layout.movement == ui::ScrollArea::Movement::Vertical;
  // With the default layout the grid sits at (0, 100): a cell 100 high centred there reaches up to
  // 150, the top edge of a view 300 high.
  engine::SceneObject* gridObj = world.CreateObject("Grid", viewObj);
  // The first cell's corner at the view's top left corner.
  gridObj->transform().localPosition = {(layout.cellSize.x - layout.viewSize.x) * 0.5f,
                                        (layout.viewSize.y - layout.cellSize.y) * 0.5f, 0};
  auto* grid = gridObj->AddComponent<ui::CellGrid>();
  // Lines run across the scroll axis, so in a vertical list with cellsPerLine 2 the first two
  // cells stand side by side.
  grid->arrangement = vertical ? ui::CellGrid::Arrangement::Horizontal : ui::CellGrid::Arrangement::Vertical;
  grid->cellsPerLine = layout.cellsPerLine;
  grid->cellWidth = layout.cellSize.x;
  grid->cellHeight = layout.cellSize.y;
  gridObj->AddComponent<KVTGridExtention>();
  gridObj->AddComponent<KVTCheckbox>();
  list->m_grid = grid;
  if (layout.scrollBar) {
    auto* bar = world.CreateObject("Bar", root)->AddComponent<ui::ScrollBar>();
    if (vertical)
      view->SetVerticalScrollBar(bar);
    else
      view->SetHorizontalScrollBar(bar);
  }
  return list;
}

}  // namespace kvt::shell
