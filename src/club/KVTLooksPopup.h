#pragma once
// What the uniform and emblem editors share: their rows (a toggle per list group, a drag
// handler on the list's scroll view, a message button that sends the row's number), their
// buttons, and showing and closing them over the modal blocker.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridController.h"

namespace kvt::club {

// Names the row by `number` and binds it: toggle in `group` (switched on when selected),
// drag handler on the list's scroll view, button message `function` with `number` to `target`.
void BindLooksRow(engine::SceneObject* row, const KVTCtrlList* list, engine::SceneObject* target, int group,
                  const std::string& function, int number, bool isSelected);
// Refills the list in one batch, one row per entry of `rows` made from the template and handed
// to fill(row object, entry), then lays the grid out again from the top.
template <class Rows, class Fill>
void FillLooksList(KVTCtrlList* list, const KVTRowTemplate& rowTemplate, const Rows& rows, Fill fill) {
  list->DeleteAllItem();
  list->BeginAdd();
  for (const auto& entry : rows)
    if (engine::SceneObject* row = list->Adding(rowTemplate)) fill(row, entry);
  list->EndAdd();
  Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
}

// A row's toggle, drag handler and message button, for a row template.
void AddLooksRowParts(engine::SceneObject* row);
// The list's rows in raw order, rows being destroyed left out.
std::vector<engine::SceneObject*> LiveRows(const KVTCtrlList* list);
int RowNumber(const engine::SceneObject* row);  // the row's name read as a number
void SwitchRowOn(const KVTCtrlList* list, int number);
// A button `name` under `root` that sends `function` to root when tapped.
void AddPopupButton(engine::SceneObject* root, const char* name, const char* function, engine::Vector3 pos);
void ShowPopup(engine::SceneObject* popup);   // shown, with the modal blocker under it
void ClosePopup(engine::SceneObject* popup);  // hidden, the blocker released

}  // namespace kvt::club
