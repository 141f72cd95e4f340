/*
 * Interpolates an object's local scale in a straight line between two values, with the base tween
 * supplying the factor.
 */
#include "engine/ui/TweenScale.h"

namespace engine::ui {

Vector3 TweenScale::value() const { return transform().localScale; }
void TweenScale::SetValue(Vector3 s) { transform().localScale = s; }

TweenScale* TweenScale::Begin(GameObject* obj, float duration, Vector3 scale) {
  TweenScale* t = BeginTween<TweenScale>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = scale;
  // With no time to run, the end scale is sampled at once and the tween is left disabled.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void TweenScale::OnUpdate(float v, bool) { SetValue(from + (to - from) * v); }

}  // namespace engine::ui
