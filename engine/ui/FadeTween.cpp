/*
 * Animates the alpha of an object. Begin starts from the value shown now, and OnUpdate writes the
 * blend through SetValue; reading and writing both prefer a WidgetLayer to a Widget, so they
 * address the same target.
 */
#include "engine/ui/FadeTween.h"

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLayer.h"

namespace engine::ui {

float FadeTween::value() const {
  if (auto* p = sceneObject()->GetComponent<WidgetLayer>()) return p->alpha;
  if (auto* w = sceneObject()->GetComponent<Widget>()) return w->alpha();
  return 1;
}

void FadeTween::SetValue(float a) {
  if (auto* p = sceneObject()->GetComponent<WidgetLayer>()) {
    p->alpha = Clamp01(a);
  } else if (auto* w = sceneObject()->GetComponent<Widget>()) {
    w->SetAlpha(a);
  }
}

FadeTween* FadeTween::Begin(SceneObject* obj, float duration, float alpha) {
  FadeTween* t = BeginTween<FadeTween>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = alpha;
  // Without a duration the end alpha is sampled at once and the tween switched off.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void FadeTween::OnUpdate(float v, bool) { SetValue(from + (to - from) * v); }

}  // namespace engine::ui
