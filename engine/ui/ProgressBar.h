#pragma once
// ProgressBar: a value from 0 to 1 shown by a foreground widget; base of the slider and the
// scroll bar. Setting the value by code notifies like a user change: onChange runs once per
// change, with ProgressBar::current set.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Callback.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class ProgressFill { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressBar : public Component {
 public:
  Ref<Widget> fillWidget;          // a filled sprite takes the value as its fill amount
  ProgressFill fillDirection = ProgressFill::LeftToRight;
  int stepCount = 0;               // 0: continuous; n >= 2: the value snaps to n steps
  CallbackList onChange;

  float value() const { return value_; }
  void SetValue(float v);          // clamped to 0..1 and snapped; notifies when it changes
  void SetValueSilently(float v);  // the same without onChange (scroll views syncing bars)

  static inline Ref<ProgressBar> current;    // set during onChange

 protected:
  virtual void UpdateVisuals();
  float value_ = 1;
};

}  // namespace engine::ui
