/*
 * Scales an object by blending its local scale from the one it has at Begin to a target.
 */
#include "engine/ui/ScaleTween.h"

namespace engine::ui {

Vector3 ScaleTween::value() const { return transform().localScale; }
void ScaleTween::SetValue(Vector3 s) { transform().localScale = s; }

ScaleTween* ScaleTween::Begin(SceneObject* obj, float duration, Vector3 scale) {
  ScaleTween* t = BeginTween<ScaleTween>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = scale;
  // Without a duration the end value is applied before Begin returns.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void ScaleTween::OnUpdate(float v, bool) { SetValue(from + (to - from) * v); }

}  // namespace engine::ui
