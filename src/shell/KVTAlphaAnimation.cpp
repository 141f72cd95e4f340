/*
 * Fades the object in through a tween component that is reused or added on demand, and on closing
 * resets its labels' colour before optionally hiding it.
 */
#include "shell/KVTAlphaAnimation.h"

#include "engine/SceneObject.h"
#include "engine/ui/FadeTween.h"
#include "engine/ui/TextLabel.h"

void KVTAlphaAnimation::open() {
  engine::SceneObject* obj = sceneObject();
  auto* tween = obj->GetComponent<engine::ui::FadeTween>();
  if (!tween) tween = obj->AddComponent<engine::ui::FadeTween>();
  tween->delay = startDelay;
  tween = engine::ui::FadeTween::Begin(obj, duration, 1.0f);
  tween->method = engine::ui::TweenEase::EaseIn;
}

void KVTAlphaAnimation::setDisable() {
  engine::SceneObject* obj = sceneObject();
  for (auto* label : obj->GetComponentsBelow<engine::ui::TextLabel>(false)) label->color = engine::Color::White();
  // Created hidden: the object's own labels still take the reset.
  if (!obj->IsShown())
    for (auto* label : obj->GetComponents<engine::ui::TextLabel>()) label->color = engine::Color::White();
  // Hiding comes last: the label walk above covers shown objects only, so descendants hidden first
  // would keep their colour.
  if (constrolActive) obj->SetActive(false);
}
