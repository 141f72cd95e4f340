/*
 * Turns drags into value changes: the constructor binds the OnDrag message, and a drag is divided
 * by the bar's length before it goes to SetValue.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

Slider::Slider() { Handle("OnDrag", &Slider::OnDrag); }

void Slider::OnDrag(Vector2 delta) {
  if (!enabled()) return;
  bool horizontal = fillDirection == ProgressFill::LeftToRight || fillDirection == ProgressFill::RightToLeft;
  float length = 100;
  if (Widget* w = fillWidget.Get()) length = static_cast<float>(horizontal ? w->width : w->height);
  if (length <= 0) return;
  float d = 0;
  switch (fillDirection) {
    case ProgressFill::LeftToRight: d = delta.x; break;
    case ProgressFill::RightToLeft: d = -delta.x; break;
    case ProgressFill::BottomToTop: d = delta.y; break;
    case ProgressFill::TopToBottom: d = -delta.y; break;
  }
  // On a 200 pixel wide foreground filled left to right, a delta of x = 50 adds 0.25.
  SetValue(value_ + d / length);
}

}  // namespace engine::ui
