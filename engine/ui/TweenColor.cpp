/*
 * Blends the colour of an object's UIWidget from its value at Begin to a target; without a widget,
 * reads give white and writes do nothing.
 */
#include "engine/ui/TweenColor.h"

#include "engine/ui/UIWidget.h"

namespace engine::ui {

Color TweenColor::value() const {
  auto* w = gameObject()->GetComponent<UIWidget>();
  return w ? w->color : Color::White();
}

void TweenColor::SetValue(Color c) {
  if (auto* w = gameObject()->GetComponent<UIWidget>()) w->color = c;
}

TweenColor* TweenColor::Begin(GameObject* obj, float duration, Color color) {
  TweenColor* t = BeginTween<TweenColor>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = color;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void TweenColor::OnUpdate(float v, bool) {
  // Channels blend separately and unclamped: from 0 to 0.8 with v 1.25 gives 1.0.
  auto mix = [v](float a, float b) { return a + (b - a) * v; };
  SetValue({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
}

}  // namespace engine::ui
