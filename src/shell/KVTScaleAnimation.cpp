/*
 * Opens a popup by running a scale tween on its object, and closes it at once by stopping the
 * tween and setting the scale to zero.
 */
#include "shell/KVTScaleAnimation.h"

#include "engine/SceneObject.h"
#include "engine/ui/ScaleTween.h"

void KVTScaleAnimation::open() {
  engine::SceneObject* obj = sceneObject();
  auto* tween = obj->GetComponent<engine::ui::ScaleTween>();
  if (!tween) tween = obj->AddComponent<engine::ui::ScaleTween>();
  // Starts from the present scale, which is 0 after setDisable.
  tween->from = obj->transform().localScale;
  tween->to = scaleTo;
  tween->duration = duration;
  tween->delay = startDelay;
  tween->animationCurve = animationCurve;
  tween->Rewind();
  tween->PlayForward();
}

void KVTScaleAnimation::setDisable() {
  engine::SceneObject* obj = sceneObject();
  // Stopped first, so a tween still running cannot overwrite the zero scale.
  if (auto* tween = obj->GetComponent<engine::ui::ScaleTween>()) tween->SetEnabled(false);
  obj->transform().localScale = engine::Vector3{0, 0, 0};
  if (constrolActive) obj->SetActive(false);
}
