#include "shell/KVTListBuilder.h"

#include "engine/World.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollBar.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTGridExtention.h"

namespace kvt::shell {

namespace ui = engine::ui;

KVTCtrlList* BuildList(engine::GameObject* parent, const std::string& name, const ListLayout& layout) {
  engine::World& world = parent ? parent->world() : *engine::World::Current();
  engine::GameObject* root = world.CreateObject(name, parent);
  auto* list = root->AddComponent<KVTCtrlList>();
  engine::GameObject* viewObj = world.CreateObject("View", root);
  auto* panel = viewObj->AddComponent<ui::UIPanel>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->clipSize = layout.viewSize;
  auto* view = viewObj->AddComponent<ui::UIScrollView>();
  view->movement = layout.movement;
  view->dragEffect = ui::UIScrollView::DragEffect::Momentum;
  const bool vertical = layout.movement == ui::UIScrollView::Movement::Vertical;
  engine::GameObject* gridObj = world.CreateObject("Grid", viewObj);
  // The first cell's corner at the view's top left corner.
  gridObj->transform().localPosition = {(layout.cellSize.x - layout.viewSize.x) * 0.5f,
                                        (layout.viewSize.y - layout.cellSize.y) * 0.5f, 0};
  auto* grid = gridObj->AddComponent<ui::UIGrid>();
  grid->arrangement = vertical ? ui::UIGrid::Arrangement::Horizontal : ui::UIGrid::Arrangement::Vertical;
  grid->maxPerLine = layout.maxPerLine;
  grid->cellWidth = layout.cellSize.x;
  grid->cellHeight = layout.cellSize.y;
  gridObj->AddComponent<KVTGridExtention>();
  gridObj->AddComponent<KVTCheckbox>();
  list->m_grid = grid;
  if (layout.scrollBar) {
    auto* bar = world.CreateObject("Bar", root)->AddComponent<ui::UIScrollBar>();
    if (vertical)
      view->SetVerticalScrollBar(bar);
    else
      view->SetHorizontalScrollBar(bar);
  }
  return list;
}

}  // namespace kvt::shell
