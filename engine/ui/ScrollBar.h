#pragma once
// ScrollBar: the bar of a scroll view. value is the scroll position (0 start: left or top;
// 1 end), barSize the visible share of the content (0..1). A scroll view bound to it updates
// both as its content moves, and follows the value when it changes.
#include "engine/ui/ProgressBar.h"

namespace engine::ui {

class ScrollBar : public ProgressBar {
 public:
  ScrollBar() { value_ = 0; }

  float barSize() const { return barSize_; }
  void SetBarSize(float s) { barSize_ = Clamp01(s); }

 private:
  float barSize_ = 1;
};

}  // namespace engine::ui
