/*
 * Animates a widget's colour. Begin takes the widget's present colour as the start, and OnUpdate
 * blends the four channels and writes them back through SetValue.
 */
#include "engine/ui/ColorTween.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

Color ColorTween::value() const {
  auto* w = sceneObject()->GetComponent<Widget>();
  return w ? w->color : Color::White();
}

void ColorTween::SetValue(Color c) {
  if (auto* w = sceneObject()->GetComponent<Widget>()) w->color = c;
}

ColorTween* ColorTween::Begin(SceneObject* obj, float duration, Color color) {
  ColorTween* t = BeginTween<ColorTween>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = color;
  // With no time to play, the end colour is sampled at once and the tween switched off.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void ColorTween::OnUpdate(float v, bool) {
  auto mix = [v](float a, float b) { return a + (b - a) * v; };
  SetValue({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
}

}  // namespace engine::ui
