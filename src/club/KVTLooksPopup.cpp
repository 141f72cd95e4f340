/*
 * Fills looks-list rows, reads them back and runs the popup around them. AddLooksRowParts gives a
 * template its three components, and BindLooksRow later binds whichever of them the row has. A
 * row's object name holds its number in decimal, which RowNumber parses back, so a renamed row
 * loses its number.
 */
#include "club/KVTLooksPopup.h"

#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;

namespace kvt::club {

void BindLooksRow(engine::SceneObject* row, const KVTCtrlList* list, engine::SceneObject* target, int group,
                  const std::string& function, int number, bool isSelected) {
  row->SetName(std::to_string(number));
  row->SetActive(true);
  if (auto* toggle = row->GetComponent<ui::ToggleSwitch>()) {
    toggle->group = group;
    // The group is set first, so the toggle is already a member of its group when it is switched
    // on.
    if (isSelected) toggle->SetValue(true);
  }
  if (auto* drag = row->GetComponent<ui::DragToScroll>()) {
    engine::SceneObject* grid = list ? list->GetGridRoot() : nullptr;
    drag->scrollView = grid ? grid->GetComponentAbove<ui::ScrollArea>() : nullptr;
  }
  if (auto* button = row->GetComponent<Kavetor::KVTButtonMessage>()) {
    button->target = target;
    button->functionName = function;
    button->parameter = number;
  }
}

void AddLooksRowParts(engine::SceneObject* row) {
  row->AddComponent<ui::ToggleSwitch>();
  row->AddComponent<ui::DragToScroll>();
  row->AddComponent<Kavetor::KVTButtonMessage>();
}

std::vector<engine::SceneObject*> LiveRows(const KVTCtrlList* list) {
  std::vector<engine::SceneObject*> rows;
  if (!list) return rows;
  // A row on its way out can still be a child of the list, so the name "remove" and the destroy
  // mark are both checked.
  for (int i = 0; i < list->GetChildCount(); ++i)
    if (engine::SceneObject* row = list->GetChild(i); row && row->name() != "remove" && !row->IsMarkedForDestroy())
      rows.push_back(row);
  return rows;
}

int RowNumber(const engine::SceneObject* row) {
  // A name that is not a number gives 0, the same result as a row numbered 0.
  return engine::text::ParseIntOr(engine::text::FromUtf8(row->name()), 0);
}

void SwitchRowOn(const KVTCtrlList* list, int number) {
  engine::SceneObject* row = list ? list->GetListItem(number) : nullptr;
  if (auto* toggle = row ? row->GetComponent<ui::ToggleSwitch>() : nullptr) toggle->SetValue(true);
}

void AddPopupButton(engine::SceneObject* root, const char* name, const char* function, engine::Vector3 pos) {
  engine::SceneObject* button = root->world().CreateObject(name, root);
  button->transform().localPosition = pos;
  button->AddComponent<ui::HitBox>()->size = {160, 60, 0};
  auto* look = button->AddComponent<ui::SheetImage>();
  look->width = 160;
  look->height = 60;
  auto* relay = button->AddComponent<ui::ClickRelay>();
  relay->target = root;
  relay->functionName = function;
}

void ShowPopup(engine::SceneObject* popup) {
  popup->SetActive(true);
  // Without a control manager the popup still shows, but no blocker is set under it.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(popup);
}

void ClosePopup(engine::SceneObject* popup) {
  popup->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(popup);
}

}  // namespace kvt::club
