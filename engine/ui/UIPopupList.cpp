/*
 * Keeps text items, an open flag and the chosen value. A click opens or closes the list; Select
 * closes it before setting the value, so change handlers find it closed.
 */
#include "engine/ui/UIPopupList.h"

#include <algorithm>

namespace engine::ui {

UIPopupList::UIPopupList() { Handle("OnClick", &UIPopupList::OnClick); }

void UIPopupList::SetValue(std::u16string v, bool notify) {
  if (v == value_) return;
  value_ = std::move(v);
  if (UILabel* l = textLabel.Get()) l->text = value_;
  if (!notify) return;
  // Restored afterwards, so a change made inside a handler doesn't disturb the outer notification.
  Ref<UIPopupList> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

void UIPopupList::RemoveItem(std::u16string_view text) {
  // Removes duplicates too, and leaves the chosen value alone.
  std::erase_if(items, [text](const std::u16string& s) { return s == text; });
}

void UIPopupList::Show() {
  if (IsShown()) open_ = true;
}

void UIPopupList::Close() { open_ = false; }

bool UIPopupList::Select(size_t index) {
  if (index >= items.size()) return false;
  Close();
  SetValue(items[index]);
  return true;
}

void UIPopupList::OnClick() {
  if (!enabled()) return;
  if (open_) {
    Close();
  } else {
    Show();
  }
}

}  // namespace engine::ui
