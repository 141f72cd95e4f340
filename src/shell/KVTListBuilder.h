#pragma once
// Builds a list control as the screens' scenes lay it out: "<name>" holding the list control,
// "<name>/View" (a clipping panel with a scroll view, moving along one axis), "<name>/View/Grid"
// (the grid with its extension and radio group) and, when asked, "<name>/Bar", the scroll bar
// beside the view. Call inside a build scope; the rows come later from the screen's template.
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollArea.h"
#include "shell/KVTCtrlList.h"

namespace kvt::shell {

struct ListLayout {
  engine::Vector2 viewSize{400, 300};  // the clip region
  engine::Vector2 cellSize{400, 100};
  engine::ui::ScrollArea::Movement movement = engine::ui::ScrollArea::Movement::Vertical;
  int cellsPerLine = 1;                // cells per line across the movement (0: one line)
  bool scrollBar = true;
};

KVTCtrlList* BuildList(engine::SceneObject* parent, const std::string& name, const ListLayout& layout = {});

}  // namespace kvt::shell
