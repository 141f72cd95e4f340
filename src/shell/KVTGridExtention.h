#pragma once
// KVTGridExtention: on a grid's own object, adds rows (copies of a row template) as the grid's
// last children and removes them. A removed row is renamed "remove", hidden at once and
// destroyed at the end of the frame; until then it keeps its place among the children, and
// every count and lookup of the list treats it as gone.
//
// Around every re-layout the panel's static-widgets flag is cleared and restored, so that a
// panel whose widgets are normally static picks up the moved rows.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/WidgetLayer.h"

// A row template: builds one row under `parent` and returns it (a scene asset of each list).
using KVTRowTemplate = std::function<engine::SceneObject*(engine::SceneObject* parent)>;

class KVTGridExtention : public engine::Component {
 public:
  static constexpr const char* kRemovedName = "remove";
  static constexpr const char* kStagingName = "KVTGridExtention.Staging";  // hidden root, one per world

  engine::Ref<engine::ui::CellGrid> grid;                // on the same object
  engine::Ref<engine::ui::WidgetLayer> panel;            // the first on the object or above it
  engine::Ref<engine::ui::ScrollArea> draggablePanel;    // the first on the object or above it
  bool m_widgetsAreStatic = false;                       // the panel's flag as Begin saved it

  void OnCreate() override { Bind(); }
  // Takes grid, panel and scroll view from the object (again when they were missing).
  void Bind();

  // One row outside a batch: added, shown, the grid re-laid out and the panel refreshed.
  engine::SceneObject* AddItem(const KVTRowTemplate& rowTemplate);
  // A batch: Begin empties the grid, Add appends without re-layout, End re-lays out once.
  void Begin();
  engine::SceneObject* Add(const KVTRowTemplate& rowTemplate);
  void End();
  // After rows appended with Add outside a batch: the grid re-laid out and the panel refreshed once.
  void Relayout();

  void DeleteAllItem();
  void DeleteItem(int index);  // a position at or beyond the child count is ignored
  void DeleteItem(engine::SceneObject* row);
  // Removes the oldest rows so that fewer than limitCount stay (nothing while fewer are there).
  void DeleteFirstItem(int limitCount);

  // Marks a row as gone now and has it destroyed at the end of the frame.
  static void Remove(engine::SceneObject* row);
  static bool IsRemoved(const engine::SceneObject* row) { return row && row->name() == kRemovedName; }

 private:
  engine::SceneObject* MakeRow(const KVTRowTemplate& rowTemplate);
  bool SaveAndClearStatic();  // false without a panel
  void SetStatic(bool value);
  void RemoveAllChildren();
  void RestrictNow();
  void ResetSpring();
  engine::Ref<engine::SceneObject> m_staging;  // the hidden holder the templates build rows under
};
