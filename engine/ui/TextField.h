#pragma once
// TextField: a text field. Typing (Insert, Backspace) passes each character through the
// validation and the character limit; setting value by code does not validate. The label
// shows the value, or defaultText while the value is empty (masked for passwords).
//
// - onChange runs once per change of the value (typing or code), with TextField::current set.
// - Submit (the return key, or code) runs onSubmit with current set.
// - A click selects the field (InputRouter::SetSelectedObject); OnSelect(false) deselects it.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Callback.h"
#include "engine/ui/TextLabel.h"

namespace engine::ui {

class TextField : public Component {
 public:
  enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };
  enum class InputType { Standard, AutoCorrect, Password };
  // Called for each typed character with the text so far and the insert position; returns the
  // character to insert, or 0 to reject it. Runs after the built-in validation.
  using Validator = std::function<char16_t(const std::u16string& text, int pos, char16_t ch)>;

  TextField();

  Ref<TextLabel> label;            // none: the label on the own object or a child (at creation)
  std::u16string defaultText;      // shown while the value is empty
  int characterLimit = 0;          // 0: no limit (counts UTF-16 units)
  Validation validation = Validation::None;
  InputType inputType = InputType::Standard;
  Validator onValidate;
  CallbackList onChange;
  CallbackList onSubmit;

  const std::u16string& value() const { return value_; }
  void SetValue(std::u16string v);   // no validation, no limit; notifies when it changes
  // Types text at the end of the value, one character at a time through validation and limit.
  void Insert(std::u16string_view text);
  void Backspace();                  // removes the last UTF-16 unit
  void Submit();

  bool isSelected() const { return selected_; }
  static inline Ref<TextField> current;  // set during onChange / onSubmit

  void OnCreate() override;
  void OnShow() override { UpdateLabel(); }
  void OnHide() override;

 private:
  void OnClick();
  void OnSelect(bool selected);
  char16_t Validate(const std::u16string& text, int pos, char16_t ch) const;
  void UpdateLabel();
  void NotifyChange();
  std::u16string value_;
  bool selected_ = false;
};

}  // namespace engine::ui
