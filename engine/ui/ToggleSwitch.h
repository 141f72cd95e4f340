#pragma once
// ToggleSwitch: an on/off switch (check box, tab, radio option). Toggles with the same non-zero
// group form a radio group: switching one on switches the others of the group off.
//
// - The toolkit keeps the list of enabled toggles (shown and component enabled), in the order
//   they became enabled; radio behaviour and FindOnInGroup look only at that list.
// - onChange runs once per actual change, with ToggleSwitch::current set to the toggle that
//   changed (restored afterwards). Switching one on in a group first switches the others off
//   (their onChange runs first), then switches it on.
// - A click flips the value; in a group without allowAllOff a click on the toggle that is
//   on changes nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Callback.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ToggleSwitch : public Component {
 public:
  ToggleSwitch();

  int group = 0;                   // 0: no group
  bool allowAllOff = false;        // a group may end with no toggle on
  Ref<Widget> checkMark;           // check mark: alpha 1 when on, 0 when off
  CallbackList onChange;

  bool value() const { return value_; }
  // Property-style set: turning the toggle off is refused in a group without allowAllOff.
  void SetValue(bool state);
  // Sets the state unconditionally (radio behaviour applies when turning on); `notify` false
  // skips this toggle's onChange (the others of the group still notify).
  void Set(bool state, bool notify = true);

  // ---- the toolkit's shared state ----
  static std::vector<ToggleSwitch*> list();          // enabled toggles, in enable order
  static ToggleSwitch* FindOnInGroup(int group);     // first enabled toggle of the group that is on
  static inline Ref<ToggleSwitch> current;           // set during onChange; client code may set it

  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void ApplyLook();
  bool value_ = false;
};

}  // namespace engine::ui
