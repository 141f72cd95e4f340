/*
 * Eases an object to a local position over several ticks. Begin arms one reusable component per
 * object, so a second call redirects the running motion.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace engine::ui {

SpringPanel* SpringPanel::Begin(GameObject* obj, Vector3 pos, float strength, std::function<void()> onFinished) {
  if (!obj) return nullptr;
  SpringPanel* sp = obj->GetComponent<SpringPanel>();
  if (!sp) sp = obj->AddComponent<SpringPanel>();
  sp->target = pos;
  sp->strength = strength;
  sp->onFinished.Clear();
  if (onFinished) sp->onFinished.Add(std::move(onFinished));
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::Tick() {
  float dt = world().time().deltaTime;
  Vector3 cur = transform().localPosition;
  // The exponential makes the pace independent of the frame rate: with strength 10, one tick of
  // 0.1 s or two of 0.05 s close about 63% of the gap.
  float k = 1.0f - std::exp(-strength * dt);
  Vector3 next = cur + (target - cur) * k;
  bool done = (target - next).Magnitude() < 0.01f;
  if (done) next = target;
  Vector3 d = next - cur;
  if (auto* sv = gameObject()->GetComponent<UIScrollView>()) {
    sv->MoveRelative({d.x, d.y});
    // MoveRelative carries only x and y, so z is written here.
    transform().localPosition.z = next.z;
  } else {
    transform().localPosition = next;
    if (auto* p = gameObject()->GetComponent<UIPanel>()) p->clipOffset = p->clipOffset - Vector2{d.x, d.y};
  }
  if (!done) return;
  SetEnabled(false);
  onFinished.Execute();
}

}  // namespace engine::ui
