#pragma once
// CellGrid: lays out the children of its object in cells of a fixed size, line by line.
//
// - Reposition() lays out now; layoutRequested = true asks for a layout in the grid's next Tick
//   (request vs force, like every deferred UI work). The grid also lays out once at Start.
// - With skipHidden (default) hidden children take no cell; children marked for
//   destruction never do.
// - Cells: the first child sits at the grid's origin; a Horizontal grid fills rows left to
//   right (cellsPerLine cells per row, 0 = one row), going down one cellHeight per row; a
//   Vertical grid fills columns top to bottom, going right one cellWidth per column. The
//   pivot shifts the whole block (TopLeft: no shift). Children keep their z.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine::ui {

class CellGrid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;   // Alphabetic: by object name; Horizontal/Vertical: by position
  Pivot pivot = Pivot::TopLeft;
  int cellsPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  bool skipHidden = true;
  bool restrictAfterLayout = false;  // restrict the scroll view above at once after a layout
  bool layoutRequested = false;      // request a layout in the next Tick
  std::function<bool(const SceneObject*, const SceneObject*)> onCustomSort;  // Sorting::Custom: less-than
  std::function<void()> onReposition;  // after every layout

  void Reposition();
  std::vector<SceneObject*> LaidOutChildren() const;  // the children that take cells, in layout order
  int repositionCount() const { return repositionCount_; }

  void Start() override;
  void Tick() override;

 private:
  int repositionCount_ = 0;
};

}  // namespace engine::ui
