#pragma once
// Kavetor::KVTGridController: re-lays out grids at once and applies their scroll positions on
// its own next per-frame step, when the grid's new size is known to the scroll view. One
// object stands in the game scene; without it the recorded positions are never applied.
#include <vector>

#include "data/KVTSingleton.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/ScrollArea.h"

class KVTCtrlList;

namespace Kavetor {

class KVTGridController : public KVTSingleton<KVTGridController> {
 public:
  static constexpr const char* kTypeName = "Kavetor.KVTGridController";

  struct sGrid {
    engine::Ref<engine::ui::ScrollArea> drag;
    float x = 0;
    float y = 0;
  };
  static inline std::vector<sGrid> m_listGrid;  // pending scroll positions, in record order

  // Re-lays out the grid, with the static-widgets flag of the panel on its parent cleared.
  static void Reposition(engine::ui::CellGrid* grid);
  // Re-lays out now; the next step puts the scroll position back to the start (bInitPos) or
  // keeps the bars' current values.
  static void ArrangeGrid(engine::ui::CellGrid* grid, bool bInitPos);
  // Re-lays out now; the next step scrolls to (x, y), each snapped to 0 below fThreshold and
  // to 1 above 1 - fThreshold.
  static void ArrangeGrid(engine::ui::CellGrid* grid, float x, float y, float fThreshold);
  // Re-lays out a list and scrolls it so that the target row is in view.
  static void ArrangeAndPositioningGrid(KVTCtrlList* ctrlView, engine::SceneObject* target, float fThreshold);

  static engine::ui::ScrollArea* GetDraggablePanel(engine::ui::CellGrid* grid);
  // The static-widgets flag of the panel on the node's parent, cleared (false without one).
  static bool LockPanel(engine::SceneObject* node);
  // Refreshes the panel on the node's parent and sets its static-widgets flag.
  static void UnlockPanel(engine::SceneObject* node, bool flag);

  void Tick() override;  // applies and empties m_listGrid
};

}  // namespace Kavetor
