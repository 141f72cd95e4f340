/*
 * Keeps the selected text and the open state of a drop-down. Clicks toggle the state, and Select
 * goes through SetValue, which updates the label before it runs onChange.
 */
#include "engine/ui/DropDownList.h"

#include <algorithm>

namespace engine::ui {

DropDownList::DropDownList() { Handle("OnClick", &DropDownList::OnClick); }

void DropDownList::SetValue(std::u16string v, bool notify) {
  if (v == value_) return;
  value_ = std::move(v);
  if (TextLabel* l = textLabel.Get()) l->text = value_;
  if (!notify) return;
  // Restored afterwards, so a handler that changes another list gets its own current back.
  Ref<DropDownList> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

void DropDownList::RemoveItem(std::u16string_view text) {
  std::erase_if(items, [text](const std::u16string& s) { return s == text; });
}

void DropDownList::Show() {
  if (IsShown()) open_ = true;
}

void DropDownList::Close() { open_ = false; }

bool DropDownList::Select(size_t index) {
  if (index >= items.size()) return false;
  // Closed first, so onChange handlers already see a closed list.
  Close();
  SetValue(items[index]);
  return true;
}

void DropDownList::OnClick() {
  if (!enabled()) return;
  if (open_) {
    Close();
  } else {
    Show();
  }
}

}  // namespace engine::ui
