/*
 * Fades an object's alpha, choosing the UIPanel before the UIWidget for both reading and writing.
 * Begin takes the present alpha as the start, and OnUpdate blends from there.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

float TweenAlpha::value() const {
  if (auto* p = gameObject()->GetComponent<UIPanel>()) return p->alpha;
  if (auto* w = gameObject()->GetComponent<UIWidget>()) return w->alpha();
  // An object with neither component counts as opaque, and SetValue leaves it unchanged.
  return 1;
}

void TweenAlpha::SetValue(float a) {
  if (auto* p = gameObject()->GetComponent<UIPanel>()) {
    p->alpha = Clamp01(a);
  } else if (auto* w = gameObject()->GetComponent<UIWidget>()) {
    w->SetAlpha(a);
  }
}

TweenAlpha* TweenAlpha::Begin(GameObject* obj, float duration, float alpha) {
  TweenAlpha* t = BeginTween<TweenAlpha>(obj, duration);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = alpha;
  // Tick is not awaited: the end alpha is applied at once and no callback runs.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void TweenAlpha::OnUpdate(float v, bool) { SetValue(from + (to - from) * v); }

}  // namespace engine::ui
