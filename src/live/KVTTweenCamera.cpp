/*
 * Moves an actor along one of actorPaths by giving the path's name to a single MoveTo tween.
 * nextPathMethod decides who chooses: the next and closest modes fly from Start, while
 * StartSelected mode waits for calls by index. All of them end in Fly, and m_prePathIndex
 * remembers the selected work.
 */
#include "live/KVTTweenCamera.h"

#include "engine/Quaternion.h"

void KVTTweenCamera::OnCreate() {
  // References already set are kept; otherwise the actor is this object and its tween is found or
  // added.
  if (!actor) actor = sceneObject();
  if (!actorTween) actorTween = actor->GetComponent<engine::ui::NamedTween>();
  if (!actorTween) actorTween = actor->AddComponent<engine::ui::NamedTween>();
  actorTween->type = engine::ui::NamedTween::Type::MoveTo;
  actorTween->speed = actorSpeed;
  actorTween->travelToPathStart = false;
  actorTween->faceAlongPath = true;
  actorTween->ease = engine::ui::TweenEase::Linear;
  actorTween->completeCall.clear();
  actorTween->completeTarget = sceneObject();
  actorTween->playAtStart = false;
  // A separate actor stays hidden until a flight begins; this object itself must stay active.
  if (actor.Get() != sceneObject()) actor->SetActive(false);
}

void KVTTweenCamera::StartPath() {
  if (nextPathMethod == NextPathMethod::StartNextPath) StartNextPath();
  else if (nextPathMethod == NextPathMethod::StartClosestPath) StartClosestPath();
}

void KVTTweenCamera::Fly(size_t index) {
  actor->SetActive(true);
  if (!actorTween || index >= actorPaths.size() || !actorPaths[index]) return;
  actorTween->path = actorPaths[index]->pathName;
  actorTween->Play();
}

void KVTTweenCamera::StartNextPath() {
  if (actorPaths.empty()) return;
  Fly(static_cast<size_t>(m_nextPathIndex));
  // Wraps round: three paths give 0, 1, 2, 0.
  m_nextPathIndex = (m_nextPathIndex + 1) % static_cast<int32_t>(actorPaths.size());
}

void KVTTweenCamera::StartClosestPath() {
  actor->SetActive(true);
  const engine::Vector3 at = actor->Position();
  int best = -1;
  float bestD = 0;
  for (size_t i = 0; i < actorPaths.size(); ++i) {
    if (!actorPaths[i] || actorPaths[i]->nodes.empty()) continue;
    // Distance is measured to a path's first node only, and a tie keeps the earlier path.
    const float d = engine::SqrDistance(actorPaths[i]->nodes.front(), at);
    if (best < 0 || d < bestD) {
      best = static_cast<int>(i);
      bestD = d;
    }
  }
  if (best >= 0) Fly(static_cast<size_t>(best));
}

void KVTTweenCamera::StartSelected(eTweenCameraworks index) {
  const int i = static_cast<int>(index);
  // Selecting the current work again is ignored, so repeated calls don't restart its flight.
  if (nextPathMethod != NextPathMethod::StartSelected || i == m_prePathIndex) return;
  Fly(static_cast<size_t>(i));
  m_prePathIndex = i;
}

void KVTTweenCamera::StopSelected() {
  if (nextPathMethod != NextPathMethod::StartSelected || m_prePathIndex < 0) return;
  if (actorTween) actorTween->Stop();
  if (actor.Get() != sceneObject()) actor->SetActive(false);
  // Lets the same work be selected again after a stop.
  m_prePathIndex = -1;
}

void KVTTweenCamera::InitSelected() {
  if (nextPathMethod != NextPathMethod::StartSelected || m_prePathIndex == 0) return;
  Fly(0);
}
