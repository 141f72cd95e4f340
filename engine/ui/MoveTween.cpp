/*
 * Moves an object by blending its local position from where it stands at Begin to a target.
 */
#include "engine/ui/MoveTween.h"

namespace engine::ui {

Vector3 MoveTween::value() const { return transform().localPosition; }
void MoveTween::SetValue(Vector3 p) { transform().localPosition = p; }

MoveTween* MoveTween::Begin(SceneObject* obj, float duration, Vector3 pos) {
  MoveTween* t = BeginTween<MoveTween>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = pos;
  // Without a duration the end value is applied before Begin returns.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void MoveTween::OnUpdate(float v, bool) { SetValue(from + (to - from) * v); }

}  // namespace engine::ui
