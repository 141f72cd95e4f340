#include "shell/KVTAlphaAnimation.h"

#include "engine/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"

void KVTAlphaAnimation::open() {
  engine::GameObject* obj = gameObject();
  auto* tween = obj->GetComponent<engine::ui::TweenAlpha>();
  if (!tween) tween = obj->AddComponent<engine::ui::TweenAlpha>();
  tween->delay = startDelay;
  tween = engine::ui::TweenAlpha::Begin(obj, duration, 1.0f);
  tween->method = engine::ui::TweenMethod::EaseIn;
}

void KVTAlphaAnimation::setDisable() {
  engine::GameObject* obj = gameObject();
  for (auto* label : obj->GetComponentsInChildren<engine::ui::UILabel>(false)) label->color = engine::Color::White();
  // Created hidden: the object's own labels still take the reset.
  if (!obj->IsShown())
    for (auto* label : obj->GetComponents<engine::ui::UILabel>()) label->color = engine::Color::White();
  if (constrolActive) obj->SetActive(false);
}
