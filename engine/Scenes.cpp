/*
 * Splits scene loading into a request and a later switch: the load calls only record the pending
 * index, and Advance counts down, then has Activate destroy the old roots and run the builder. A
 * later request replaces one still pending. Callers follow a load through a shared progress
 * object.
 */
#include "engine/Scenes.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

void SceneLoader::Register(int index, std::string name, Builder builder) {
  // Registering an index again replaces its entry; names may repeat, and lookups by name take the
  // first.
  std::erase_if(scenes_, [index](const Entry& e) { return e.index == index; });
  scenes_.push_back({index, std::move(name), std::move(builder)});
}

const SceneLoader::Entry* SceneLoader::FindIndex(int index) const {
  for (auto& e : scenes_)
    if (e.index == index) return &e;
  return nullptr;
}

std::string SceneLoader::ActiveSceneName() const {
  const Entry* e = FindIndex(active_);
  return e ? e->name : std::string();
}

void SceneLoader::LoadScene(int index) {
  if (!FindIndex(index)) {
    Log::Error("LoadScene: no scene with index " + std::to_string(index));
    return;
  }
  pending_ = index;
  framesLeft_ = 0;
  op_ = std::make_shared<LoadProgress>();
}

void SceneLoader::LoadScene(const std::string& name) {
  for (auto& e : scenes_)
    if (e.name == name) return LoadScene(e.index);
  Log::Error("LoadScene: no scene named " + name);
}

std::shared_ptr<LoadProgress> SceneLoader::LoadSceneAsync(int index) {
  // Also joins a load begun by LoadScene, whose countdown then stays at zero.
  if (pending_ == index && op_) return op_;
  LoadScene(index);
  if (pending_ == index) framesLeft_ = kAsyncFrames;
  return op_ ? op_ : std::make_shared<LoadProgress>();
}

std::shared_ptr<LoadProgress> SceneLoader::LoadSceneAsync(const std::string& name) {
  for (auto& e : scenes_)
    if (e.name == name) return LoadSceneAsync(e.index);
  Log::Error("LoadScene: no scene named " + name);
  return std::make_shared<LoadProgress>();
}

void SceneLoader::Advance() {
  if (pending_ < 0) return;
  if (framesLeft_ > 0) {
    --framesLeft_;
    // With three frames, progress reads 0.3, 0.6 and 0.9; the fourth call activates the scene.
    op_->progress = std::min(0.9f, op_->progress + 0.9f / kAsyncFrames);
    return;
  }
  const Entry* e = FindIndex(pending_);
  auto op = op_;
  // Cleared before activation because a builder or callback may request another load, which
  // clearing afterwards would erase.
  pending_ = -1;
  op_.reset();
  if (e) Activate(*e);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

void SceneLoader::Activate(const Entry& e) {
  // Roots of the old scene die now, except those kept across loads.
  std::vector<Ref<SceneObject>> doomed;
  // Collected first, since destroying an object removes it from roots_ and its callbacks may
  // destroy others.
  for (auto& r : world_.roots_)
    if (!r->keptAcrossLoads()) doomed.emplace_back(r.get());
  for (auto& d : doomed)
    if (SceneObject* o = d.Get()) world_.DestroyNow(o);
  active_ = e.index;
  // Copied because the builder may call Register, which can move or erase the entry it is stored
  // in.
  Builder builder = e.builder;
  world_.Build([&] { builder(world_); });
}

}  // namespace engine
