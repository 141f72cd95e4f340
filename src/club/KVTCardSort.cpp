// The card manager's handlers of the card screens' filter and order drop-down lists.
#include <algorithm>

#include "club/KVTCardManager.h"
#include "engine/ui/DropDownList.h"

namespace {

// Position of the changed drop-down's value among its entries; -1 when there is none.
int PickedEntry() {
  const engine::ui::DropDownList* list = engine::ui::DropDownList::current.Get();
  if (!list) return -1;
  const auto it = std::find(list->items.begin(), list->items.end(), list->value());
  return it == list->items.end() ? -1 : static_cast<int>(it - list->items.begin());
}

}  // namespace

void KVTCardManager::OnChangeSort1() {
  const int picked = PickedEntry();
  if (picked < 0 || picked > static_cast<int>(eCardSortPos::ExceptJoker)) return;
  SetSort1(static_cast<eCardSortPos>(picked));
}

void KVTCardManager::OnChangeSort2() {
  const int picked = PickedEntry();
  if (picked < 0 || picked > static_cast<int>(eCardSortType::LevelLow)) return;
  SetSort2(static_cast<eCardSortType>(picked));
}
