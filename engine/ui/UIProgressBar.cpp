/*
 * Holds a value from 0 to 1 and shows it as the fill of a foreground sprite.
 */
#include "engine/ui/UIProgressBar.h"

#include <cmath>

#include "engine/ui/UISprite.h"

namespace engine::ui {

void UIProgressBar::SetValueSilently(float v) {
  v = Clamp01(v);
  if (numberOfSteps >= 2) {
    float steps = static_cast<float>(numberOfSteps - 1);
    // Five steps allow quarters, so 0.6 becomes 0.5.
    v = std::round(v * steps) / steps;
  }
  value_ = v;
  UpdateVisuals();
}

void UIProgressBar::SetValue(float v) {
  float before = value_;
  SetValueSilently(v);
  // Compared after clamping and rounding, so input that lands on the same step notifies nobody.
  if (value_ == before) return;
  Ref<UIProgressBar> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

void UIProgressBar::UpdateVisuals() {
  if (auto* s = dynamic_cast<UISprite*>(foregroundWidget.Get()); s && s->type == SpriteType::Filled)
    s->SetFillAmount(value_);
}

}  // namespace engine::ui
