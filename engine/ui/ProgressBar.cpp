/*
 * Stores a clamped, snapped value, shows it and notifies on a real change.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>

#include "engine/ui/SheetImage.h"

namespace engine::ui {

void ProgressBar::SetValueSilently(float v) {
  v = Clamp01(v);
  if (stepCount >= 2) {
    float steps = static_cast<float>(stepCount - 1);
    // Five steps give quarters: 0.3 * 4 = 1.2 rounds to 1, stored as 0.25.
    v = std::round(v * steps) / steps;
  }
  value_ = v;
  UpdateVisuals();
}

void ProgressBar::SetValue(float v) {
  float before = value_;
  SetValueSilently(v);
  if (value_ == before) return;
  // Restored afterwards, so nested changes keep the outer bar current.
  Ref<ProgressBar> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

void ProgressBar::UpdateVisuals() {
  if (auto* s = dynamic_cast<SheetImage*>(fillWidget.Get()); s && s->type == SpriteType::Filled)
    s->SetFillAmount(value_);
}

}  // namespace engine::ui
