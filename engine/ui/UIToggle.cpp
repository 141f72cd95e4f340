/*
 * Keeps an on/off state and lets toggles with the same non-zero group switch each other off. A
 * static list holds toggles from OnShow until OnHide, and only those in it are considered when one
 * turns on.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

namespace engine::ui {

namespace {
std::vector<Ref<UIToggle>>& Enabled() {
  static std::vector<Ref<UIToggle>> list;
  return list;
}
}  // namespace

UIToggle::UIToggle() { Handle("OnClick", &UIToggle::OnClick); }

std::vector<UIToggle*> UIToggle::list() {
  auto& l = Enabled();
  // Dead references go first, so the result holds no null pointers.
  std::erase_if(l, [](const Ref<UIToggle>& r) { return !r; });
  std::vector<UIToggle*> out;
  out.reserve(l.size());
  for (auto& r : l) out.push_back(r.Get());
  return out;
}

UIToggle* UIToggle::GetActiveToggle(int group) {
  for (UIToggle* t : list())
    if (t->group == group && t->value_) return t;
  return nullptr;
}

void UIToggle::OnShow() {
  auto& l = Enabled();
  if (std::find(l.begin(), l.end(), this) == l.end()) l.emplace_back(this);
  ApplyLook();
}

void UIToggle::OnHide() {
  std::erase_if(Enabled(), [this](const Ref<UIToggle>& r) { return !r || r.Get() == this; });
}

void UIToggle::OnDestroy() { OnHide(); }

void UIToggle::OnClick() {
  if (enabled()) SetValue(!value_);
}

void UIToggle::SetValue(bool state) {
  // A grouped toggle can't be turned off directly unless optionCanBeNone is set. Set skips this
  // test, which lets a newly chosen toggle turn the old one off.
  if (!state && group != 0 && !optionCanBeNone) return;
  Set(state, true);
}

void UIToggle::Set(bool state, bool notify) {
  if (state == value_) return;
  // Handlers of the other toggles may destroy this one, so self is tested before value_ is
  // written.
  Ref<UIToggle> self(this);
  if (state && group != 0) {
    std::vector<Ref<UIToggle>> snapshot = Enabled();  // callbacks may change the list
    for (auto& r : snapshot) {
      UIToggle* other = r.Get();
      // The others turn off and notify first, while this toggle still reads as off.
      if (other && other != this && other->group == group && other->value_) other->Set(false, true);
    }
    if (!self) return;
  }
  value_ = state;
  ApplyLook();
  if (!notify) return;
  Ref<UIToggle> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

void UIToggle::ApplyLook() {
  if (UIWidget* w = activeSprite.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace engine::ui
