/*
 * Turns drags into value changes, scaled so that dragging the foreground widget's full length
 * covers the whole range.
 */
#include "engine/ui/UISlider.h"

namespace engine::ui {

UISlider::UISlider() { Handle("OnDrag", &UISlider::OnDrag); }

void UISlider::OnDrag(Vector2 delta) {
  if (!enabled()) return;
  bool horizontal = fillDirection == ProgressFill::LeftToRight || fillDirection == ProgressFill::RightToLeft;
  float length = 100;
  if (UIWidget* w = foregroundWidget.Get()) length = static_cast<float>(horizontal ? w->width : w->height);
  // Keeps the division below from a zero length.
  if (length <= 0) return;
  float d = 0;
  switch (fillDirection) {
    case ProgressFill::LeftToRight: d = delta.x; break;
    case ProgressFill::RightToLeft: d = -delta.x; break;
    case ProgressFill::BottomToTop: d = delta.y; break;
    case ProgressFill::TopToBottom: d = -delta.y; break;
  }
  // A drag of 50 over a length of 200 adds 0.25; SetValue clamps the sum.
  SetValue(value_ + d / length);
}

}  // namespace engine::ui
