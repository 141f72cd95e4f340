#include "shell/KVTScaleAnimation.h"

#include "engine/GameObject.h"
#include "engine/ui/TweenScale.h"

void KVTScaleAnimation::open() {
  engine::GameObject* obj = gameObject();
  auto* tween = obj->GetComponent<engine::ui::TweenScale>();
  if (!tween) tween = obj->AddComponent<engine::ui::TweenScale>();
  tween->from = obj->transform().localScale;
  tween->to = scaleTo;
  tween->duration = duration;
  tween->delay = startDelay;
  tween->animationCurve = animationCurve;
  tween->ResetToBeginning();
  tween->PlayForward();
}

void KVTScaleAnimation::setDisable() {
  engine::GameObject* obj = gameObject();
  if (auto* tween = obj->GetComponent<engine::ui::TweenScale>()) tween->SetEnabled(false);
  obj->transform().localScale = engine::Vector3{0, 0, 0};
  if (constrolActive) obj->SetActive(false);
}
