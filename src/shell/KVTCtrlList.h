#pragma once
// KVTCtrlList: the list control of every scrolling list and grid of rows: a grid (whose
// object is the grid root, every row a direct child) inside a scroll view. Screens fill it in
// a batch (DeleteAllItem, BeginAdd, Adding per row, EndAdd, then
// Kavetor::KVTGridController::ArrangeGrid), name each row by a position or a record id and
// find rows again by name. A row named "remove" is being destroyed: it still counts in
// GetChildCount until the frame ends, and in nothing else.
//
// Its show and per-frame steps replace the base ones, so UpdateControl never runs. The
// per-frame step (only while shown) handles a pending scroll-bar check: bars shown exactly
// when the shown rows do not fit, and a pending re-arrange that resets the scroll position
// when they fit and keeps it otherwise.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/CellGrid.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlList : public KVTCtrl {
 public:
  engine::Ref<engine::ui::CellGrid> m_grid;      // set in the scene
  engine::Ref<KVTGridExtention> m_gridEx;        // on the grid's object
  engine::Ref<KVTCheckbox> m_checkbox;           // the radio group on the grid's object, or none
  bool m_bInitPos = false;                       // re-arrange request
  bool m_bScrollLock = false;                    // scroll-bar check request

  void OnCreate() override { Lookup(); }
  void Start() override { Lookup(); }
  void OnShow() override { Lookup(); }
  void Tick() override;

  engine::SceneObject* GetGridRoot() const;
  int GetChildCount() const;                      // every child, removed and hidden ones too
  engine::SceneObject* GetChild(int index) const;  // raw order; none out of range
  int GetVisibleChildCount() const;               // shown and not removed
  // The first child at index or later that is not removed; the last child when all from
  // index on are; none out of range.
  engine::SceneObject* GetVisibleChild(int id) const;
  engine::SceneObject* GetListItem(int idx) const;  // the row named by the decimal text
  engine::SceneObject* GetListItem(const std::string& itemName) const;

  engine::SceneObject* AddItem(const KVTRowTemplate& rowTemplate);  // outside a batch
  void BeginAdd();
  engine::SceneObject* Adding(const KVTRowTemplate& rowTemplate);
  void EndAdd();
  void DeleteAllItem();
  void DeleteItem(int idx);
  void HideListItem(int idx);
  void RefreshAllItem();

 private:
  void Lookup();
};
