/*
 * Slides an object's localPosition from where it stands at Begin to a target, relative to its
 * parent.
 */
#include "engine/ui/TweenPosition.h"

namespace engine::ui {

Vector3 TweenPosition::value() const { return transform().localPosition; }
void TweenPosition::SetValue(Vector3 p) { transform().localPosition = p; }

TweenPosition* TweenPosition::Begin(GameObject* obj, float duration, Vector3 pos) {
  TweenPosition* t = BeginTween<TweenPosition>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = pos;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

// Not clamped: v above 1 carries the object past its target.
void TweenPosition::OnUpdate(float v, bool) { SetValue(from + (to - from) * v); }

}  // namespace engine::ui
