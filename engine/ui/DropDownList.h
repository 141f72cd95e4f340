#pragma once
// DropDownList: a drop-down list of text items with one selected value. A click opens or
// closes it; picking an item (Select) sets the value and closes it. onChange runs once per
// change of the value (also when set by code), with DropDownList::current set.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Callback.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLabel.h"

namespace engine::ui {

class DropDownList : public Component {
 public:
  DropDownList();

  std::vector<std::u16string> items;
  Font* customFont = nullptr;    // font of the items; null: Font::Default()
  int fontSize = 16;
  Ref<TextLabel> textLabel;      // shows the value when set
  CallbackList onChange;

  const std::u16string& value() const { return value_; }
  void SetValue(std::u16string v, bool notify = true);

  void AddItem(std::u16string text) { items.push_back(std::move(text)); }
  void RemoveItem(std::u16string_view text);  // every item with that text
  void Clear() { items.clear(); }

  bool isOpen() const { return open_; }
  void Show();                               // opens it (a shown list only)
  void Close();
  bool Select(size_t index);                 // picks items[index] (open or not); false when out of range

  static inline Ref<DropDownList> current;   // set during onChange

  void OnHide() override { open_ = false; }

 private:
  void OnClick();
  std::u16string value_;
  bool open_ = false;
};

}  // namespace engine::ui
