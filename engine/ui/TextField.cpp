/*
 * Holds the text of an input field and keeps its label in step. Typed text runs through Insert,
 * which asks Validate about each character, appends what passes, then refreshes the label and
 * notifies; SetValue and Backspace end in the same two steps. The label is refreshed before the
 * callbacks run, so handlers find it up to date. Selection is a flag that OnSelect sets, while
 * OnClick only asks the InputRouter for it.
 */
#include "engine/ui/TextField.h"

#include "engine/SceneObject.h"
#include "engine/ui/InputRouter.h"

namespace engine::ui {

namespace {
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }
char16_t Upper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }
}  // namespace

TextField::TextField() {
  Handle("OnClick", &TextField::OnClick);
  Handle("OnSelect", &TextField::OnSelect);
}

void TextField::OnCreate() {
  if (!label) {
    label = sceneObject()->GetComponent<TextLabel>();
    if (!label) label = sceneObject()->GetComponentBelow<TextLabel>(true);
  }
  UpdateLabel();
}

void TextField::OnHide() {
  selected_ = false;
  // Another object may hold the selection by now, so it is cleared only when it is this one.
  if (InputRouter::selectedObject() == sceneObject()) InputRouter::SetSelectedObject(nullptr);
}

void TextField::SetValue(std::u16string v) {
  if (v == value_) return;
  value_ = std::move(v);
  UpdateLabel();
  NotifyChange();
}

char16_t TextField::Validate(const std::u16string& text, int pos, char16_t ch) const {
  switch (validation) {
    case Validation::None:
      break;
    case Validation::Integer:
      if (IsDigit(ch)) break;
      // Insert passes the text length as pos, so a minus is accepted only as the first character.
      if (ch == u'-' && pos == 0 && text.find(u'-') == std::u16string::npos) break;
      return 0;
    case Validation::Float:
      if (IsDigit(ch)) break;
      if (ch == u'-' && pos == 0 && text.find(u'-') == std::u16string::npos) break;
      if (ch == u'.' && text.find(u'.') == std::u16string::npos) break;
      return 0;
    case Validation::Alphanumeric:
      if (IsDigit(ch) || IsAsciiLetter(ch)) break;
      return 0;
    case Validation::Username:
      if (IsDigit(ch) || IsAsciiLetter(ch)) {
        ch = Lower(ch);
        break;
      }
      return 0;
    case Validation::Name: {
      // The start counts as following a space, so "mary ANN" becomes "Mary Ann".
      char16_t prev = pos > 0 ? text[static_cast<size_t>(pos) - 1] : u' ';
      if (IsAsciiLetter(ch)) {
        ch = prev == u' ' ? Upper(ch) : Lower(ch);
        break;
      }
      if (ch >= 0x80) break;  // letters of other scripts pass as typed
      if ((ch == u' ' || ch == u'\'') && pos > 0 && prev != u' ' && prev != u'\'') break;
      return 0;
    }
  }
  // The custom validator gets the character after any case change, and is not asked about one
  // rejected above.
  if (onValidate) ch = onValidate(text, pos, ch);
  return ch;
}

void TextField::Insert(std::u16string_view text) {
  bool changed = false;
  for (char16_t ch : text) {
    if (ch == u'\n' || ch == u'\r') {
      // Pending changes are announced before submitting: typing 12, a line break and 3 runs
      // onChange, onSubmit, then onChange again.
      if (changed) {
        UpdateLabel();
        NotifyChange();
        changed = false;
      }
      Submit();
      continue;
    }
    // Line breaks are handled above this test, so a full field can still be submitted.
    if (characterLimit > 0 && static_cast<int>(value_.size()) >= characterLimit) break;
    char16_t c = Validate(value_, static_cast<int>(value_.size()), ch);
    if (c == 0) continue;
    value_.push_back(c);
    changed = true;
  }
  if (changed) {
    UpdateLabel();
    NotifyChange();
  }
}

void TextField::Backspace() {
  if (value_.empty()) return;
  value_.pop_back();
  UpdateLabel();
  NotifyChange();
}

void TextField::Submit() {
  // Saved and restored so that a callback which triggers another field's callback finds current
  // intact afterwards.
  Ref<TextField> previous = current;
  current = this;
  onSubmit.Execute();
  current = previous;
}

void TextField::OnClick() {
  if (enabled()) InputRouter::SetSelectedObject(sceneObject());
}

void TextField::OnSelect(bool selected) { selected_ = selected && enabled(); }

void TextField::UpdateLabel() {
  TextLabel* l = label.Get();
  if (!l) return;
  if (value_.empty()) {
    l->text = defaultText;
  } else if (inputType == InputType::Password) {
    l->text.assign(value_.size(), u'*');
  } else {
    l->text = value_;
  }
}

void TextField::NotifyChange() {
  Ref<TextField> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

}  // namespace engine::ui
