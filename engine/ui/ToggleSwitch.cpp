/*
 * Keeps one function-local list of the toggles being shown and lets a group's toggles switch each
 * other off through it. OnShow and OnHide maintain the list. Clicks pass through SetValue, which
 * may refuse, to Set, which changes the state, updates the check mark and runs onChange.
 */
#include "engine/ui/ToggleSwitch.h"

#include <algorithm>

namespace engine::ui {

namespace {
std::vector<Ref<ToggleSwitch>>& Enabled() {
  static std::vector<Ref<ToggleSwitch>> list;
  return list;
}
}  // namespace

ToggleSwitch::ToggleSwitch() { Handle("OnClick", &ToggleSwitch::OnClick); }

std::vector<ToggleSwitch*> ToggleSwitch::list() {
  auto& l = Enabled();
  // References whose toggle is gone are dropped first, so the pointers handed out are non-null.
  std::erase_if(l, [](const Ref<ToggleSwitch>& r) { return !r; });
  std::vector<ToggleSwitch*> out;
  out.reserve(l.size());
  for (auto& r : l) out.push_back(r.Get());
  return out;
}

ToggleSwitch* ToggleSwitch::FindOnInGroup(int group) {
  for (ToggleSwitch* t : list())
    if (t->group == group && t->value_) return t;
  return nullptr;
}

void ToggleSwitch::OnShow() {
  auto& l = Enabled();
  if (std::find(l.begin(), l.end(), this) == l.end()) l.emplace_back(this);
  ApplyLook();
}

void ToggleSwitch::OnHide() {
  std::erase_if(Enabled(), [this](const Ref<ToggleSwitch>& r) { return !r || r.Get() == this; });
}

void ToggleSwitch::OnDestroy() { OnHide(); }

void ToggleSwitch::OnClick() {
  if (enabled()) SetValue(!value_);
}

void ToggleSwitch::SetValue(bool state) {
  if (!state && group != 0 && !allowAllOff) return;
  Set(state, true);
}

void ToggleSwitch::Set(bool state, bool notify) {
  if (state == value_) return;
  // The callbacks of the other toggles may destroy this one; self is tested before any member is
  // touched again.
  Ref<ToggleSwitch> self(this);
  if (state && group != 0) {
    std::vector<Ref<ToggleSwitch>> snapshot = Enabled();  // callbacks may change the list
    for (auto& r : snapshot) {
      ToggleSwitch* other = r.Get();
      // Set is used rather than SetValue, which would refuse to switch off a grouped toggle
      // without allowAllOff.
      if (other && other != this && other->group == group && other->value_) other->Set(false, true);
    }
    if (!self) return;
  }
  value_ = state;
  ApplyLook();
  if (!notify) return;
  // Saved and restored so that nested changes inside onChange leave the outer current intact.
  Ref<ToggleSwitch> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

void ToggleSwitch::ApplyLook() {
  if (Widget* w = checkMark.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace engine::ui
