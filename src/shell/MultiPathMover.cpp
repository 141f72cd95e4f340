/*
 * Keeps an actor moving by letting the end of one tween start the next. OnCreate finds or adds the
 * tween on the actor and gives it the name of the handler to call on completion, and Start then
 * plays the first path. Both choosers end in PlayPath, which hands the tween a path name and plays
 * it. The completion call comes back to this component's object, so creation must precede the
 * first play.
 */
#include "shell/MultiPathMover.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

MultiPathMover::MultiPathMover() {
  // These strings must match the completeCall names set in OnCreate, or a finished move would not
  // start another.
  Handle("StartNextPath", &MultiPathMover::StartNextPath);
  Handle("StartClosestPath", &MultiPathMover::StartClosestPath);
}

void MultiPathMover::OnCreate() {
  if (!actor) actor = sceneObject();
  engine::SceneObject* a = actor.Get();
  nextPathDistance *= nextPathDistance;
  if (!a) return;
  engine::ui::NamedTween* move = a->GetComponent<engine::ui::NamedTween>();
  if (!move) move = a->AddComponent<engine::ui::NamedTween>();
  move->type = engine::ui::NamedTween::Type::MoveTo;
  move->speed = actorSpeed;
  move->travelToPathStart = false;
  move->faceAlongPath = true;
  move->ease = engine::ui::TweenEase::Linear;
  move->completeCall = nextPathMethod == NextPathMethod::StartClosestPath ? "StartClosestPath" : "StartNextPath";
  move->completeTarget = sceneObject();
  actorTween = move;
}

void MultiPathMover::StartPath() {
  if (nextPathMethod == NextPathMethod::StartClosestPath) {
    StartClosestPath();
  } else {
    StartNextPath();
  }
}

void MultiPathMover::PlayPath(const engine::ui::MotionPath& path) {
  engine::ui::NamedTween* move = actorTween.Get();
  if (!move) return;
  move->path = path.pathName;
  move->Play();
}

void MultiPathMover::StartNextPath() {
  if (actorPaths.empty()) {
    engine::Log::Warning("MultiPathMover: no path on " + sceneObject()->Path());
    return;
  }
  const size_t count = actorPaths.size();
  // With 3 paths and a stored index of 2, path 2 plays and 0 is stored. The modulo also keeps the
  // index in range if the array has shrunk.
  const auto index = static_cast<size_t>(m_nextPathIndex) % count;
  m_nextPathIndex = static_cast<int>((index + 1) % count);
  if (const engine::ui::MotionPath* path = actorPaths[index].Get()) PlayPath(*path);
}

void MultiPathMover::StartClosestPath() {
  engine::SceneObject* a = actor.Get();
  if (!a) return;
  const engine::Vector3 at = a->Position();
  const engine::ui::MotionPath* best = nullptr;
  float bestDistance = 0;
  for (const auto& ref : actorPaths) {
    const engine::ui::MotionPath* path = ref.Get();
    if (!path || path->nodes.empty()) continue;
    const engine::Vector3 d = path->nodes.front() - at;
    // Squared distances rank the same as real ones, so no root is needed. On a tie the earlier
    // path wins.
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!best || distance < bestDistance) {
      best = path;
      bestDistance = distance;
    }
  }
  if (best) PlayPath(*best);
}
