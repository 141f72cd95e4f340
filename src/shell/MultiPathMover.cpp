#include "shell/MultiPathMover.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

MultiPathMover::MultiPathMover() {
  Handle("StartNextPath", &MultiPathMover::StartNextPath);
  Handle("StartClosestPath", &MultiPathMover::StartClosestPath);
}

void MultiPathMover::OnCreate() {
  if (!actor) actor = gameObject();
  engine::GameObject* a = actor.Get();
  nextPathDistance *= nextPathDistance;
  if (!a) return;
  engine::ui::TweenEvent* move = a->GetComponent<engine::ui::TweenEvent>();
  if (!move) move = a->AddComponent<engine::ui::TweenEvent>();
  move->type = engine::ui::TweenEvent::Type::MoveTo;
  move->speed = actorSpeed;
  move->moveToPath = false;
  move->orientToPath = true;
  move->easeType = engine::ui::TweenMethod::Linear;
  move->onComplete = nextPathMethod == NextPathMethod::StartClosestPath ? "StartClosestPath" : "StartNextPath";
  move->onCompleteTarget = gameObject();
  actorTween = move;
}

void MultiPathMover::StartPath() {
  if (nextPathMethod == NextPathMethod::StartClosestPath) {
    StartClosestPath();
  } else {
    StartNextPath();
  }
}

void MultiPathMover::PlayPath(const engine::ui::TweenPath& path) {
  engine::ui::TweenEvent* move = actorTween.Get();
  if (!move) return;
  move->path = path.pathName;
  move->Play();
}

void MultiPathMover::StartNextPath() {
  if (actorPaths.empty()) {
    engine::Log::Warning("MultiPathMover: no path on " + gameObject()->Path());
    return;
  }
  const size_t count = actorPaths.size();
  const auto index = static_cast<size_t>(m_nextPathIndex) % count;
  m_nextPathIndex = static_cast<int>((index + 1) % count);
  if (const engine::ui::TweenPath* path = actorPaths[index].Get()) PlayPath(*path);
}

void MultiPathMover::StartClosestPath() {
  engine::GameObject* a = actor.Get();
  if (!a) return;
  const engine::Vector3 at = a->Position();
  const engine::ui::TweenPath* best = nullptr;
  float bestDistance = 0;
  for (const auto& ref : actorPaths) {
    const engine::ui::TweenPath* path = ref.Get();
    if (!path || path->nodes.empty()) continue;
    const engine::Vector3 d = path->nodes.front() - at;
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!best || distance < bestDistance) {
      best = path;
      bestDistance = distance;
    }
  }
  if (best) PlayPath(*best);
}
