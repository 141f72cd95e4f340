#pragma once
// UIToggle: an on/off switch (check box, tab, radio option). Toggles with the same non-zero
// group form a radio group: switching one on switches the others of the group off.
//
// - The toolkit keeps the list of enabled toggles (shown and component enabled), in the order
//   they became enabled; radio behaviour and GetActiveToggle look only at that list.
// - onChange runs once per actual change, with UIToggle::current set to the toggle that
//   changed (restored afterwards). Switching one on in a group first switches the others off
//   (their onChange runs first), then switches it on.
// - A click flips the value; in a group without optionCanBeNone a click on the toggle that is
//   on changes nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UIToggle : public Component {
 public:
  UIToggle();

  int group = 0;                   // 0: no group
  bool optionCanBeNone = false;    // a group may end with no toggle on
  Ref<UIWidget> activeSprite;      // check mark: alpha 1 when on, 0 when off
  EventDelegateList onChange;

  bool value() const { return value_; }
  // Property-style set: turning the toggle off is refused in a group without optionCanBeNone.
  void SetValue(bool state);
  // Sets the state unconditionally (radio behaviour applies when turning on); `notify` false
  // skips this toggle's onChange (the others of the group still notify).
  void Set(bool state, bool notify = true);

  // ---- the toolkit's shared state ----
  static std::vector<UIToggle*> list();              // enabled toggles, in enable order
  static UIToggle* GetActiveToggle(int group);       // first enabled toggle of the group that is on
  static inline Ref<UIToggle> current;               // set during onChange; client code may set it

  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void ApplyLook();
  bool value_ = false;
};

}  // namespace engine::ui
