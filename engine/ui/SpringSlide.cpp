/*
 * Moves an object a share of the remaining way per tick until it arrives, then switches itself
 * off. Begin can be called in mid-motion: it replaces target, strength and callback, and the
 * earlier callback is dropped without running.
 */
#include "engine/ui/SpringSlide.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/WidgetLayer.h"

namespace engine::ui {

SpringSlide* SpringSlide::Begin(SceneObject* obj, Vector3 pos, float strength, std::function<void()> onFinished) {
  if (!obj) return nullptr;
  SpringSlide* sp = obj->GetComponent<SpringSlide>();
  if (!sp) sp = obj->AddComponent<SpringSlide>();
  sp->target = pos;
  sp->strength = strength;
  sp->onFinished.Clear();
  if (onFinished) sp->onFinished.Add(std::move(onFinished));
  sp->SetEnabled(true);
  return sp;
}

void SpringSlide::Tick() {
  float dt = world().time().deltaTime;
  Vector3 cur = transform().localPosition;
  float k = 1.0f - std::exp(-strength * dt);
  Vector3 next = cur + (target - cur) * k;
  // The gap shrinks by a share and would not close by itself, so the last bit is jumped.
  bool done = (target - next).Magnitude() < 0.01f;
  if (done) next = target;
  Vector3 d = next - cur;
  if (auto* sv = sceneObject()->GetComponent<ScrollArea>()) {
    sv->MoveRelative({d.x, d.y});
    transform().localPosition.z = next.z;
  } else {
    transform().localPosition = next;
    if (auto* p = sceneObject()->GetComponent<WidgetLayer>()) p->clipOffset = p->clipOffset - Vector2{d.x, d.y};
  }
  if (!done) return;
  // Disabling comes first, so a callback that calls Begin again leaves the component enabled.
  SetEnabled(false);
  onFinished.Execute();
}

}  // namespace engine::ui
