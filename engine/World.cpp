#include "engine/World.h"

#include <algorithm>
#include <cmath>

#include "engine/TextAssets.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

struct World::RoutineEntry {
  uint64_t id = 0;
  Ref<Component> host;
  std::string name;
  std::coroutine_handle<Routine::promise_type> handle;
  std::shared_ptr<detail::RoutineState> state;
  bool running = false;
  bool stopped = false;
  int64_t suspendedFrame = 0;
  uint64_t steppedInPhase = 0;  // the routine phase of its last step
  double elapsed = 0;
};

World::World() : scenes_(*this) {
  if (g_current) Log::Error("World: a second world was created while another one lives; the new one becomes current");
  g_current = this;
  SetTextAssetSource(&assets_);
  AddPump([this] { http_.Pump(); });
}

World::~World() {
  // Routines first: their frames may refer to components.
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  while (!roots_.empty()) DestroyNow(roots_.back().get());
  if (g_current == this) {
    g_current = nullptr;
    SetTextAssetSource(nullptr);
  }
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(std::string name, SceneObject* parent, bool active) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = obj.get();
  raw->active_ = active;
  raw->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(obj));
  return raw;
}

void World::Destroy(SceneObject* obj) {
  if (!obj || obj->markedForDestroy_) return;
  obj->markedForDestroy_ = true;
  destroyQueue_.emplace_back(obj);
}

void World::DestroyAtOnce(SceneObject* obj) {
  if (!obj) return;
  // Freeing an object whose callback is still on the stack would leave that callback, and the
  // engine code around it, on freed memory.
  if (InCallbackOf(obj)) {
    Log::Warning("DestroyAtOnce: " + obj->Path() +
                 " is running a callback (its own or a child's); it is destroyed at the end of the frame "
                 "instead (use Destroy)");
    Destroy(obj);
    return;
  }
  DestroyNow(obj);
}

bool World::InCallbackOf(const SceneObject* subtreeRoot) const {
  for (const CallbackScope* scope : inCallback_)
    if (const SceneObject* o = scope->object_; o && (o == subtreeRoot || o->IsChildOf(subtreeRoot))) return true;
  return false;
}

void World::KeepAcrossLoads(SceneObject* obj) {
  if (!obj) return;
  while (obj->parent_) obj = obj->parent_;
  obj->keep_ = true;
}

SceneObject* World::FindObject(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::Build(const std::function<void()>& builder) {
  ++buildDepth_;
  Guard("build", nullptr, builder);
  if (--buildDepth_ > 0) return;
  // Creation and show steps of everything the build left shown, in creation order: the
  // components the build added, enabled or showed, merged with any still due from an enclosing
  // build end (a creation step may build a prefab), so that they run in creation order too.
  std::vector<ShowDue> fresh;
  for (auto& r : showDueComponents_)
    if (Component* c = r.Get()) fresh.push_back({c->order_, r});
  std::vector<Ref<Component>> below;
  for (auto& r : showDueObjects_)
    if (SceneObject* o = r.Get(); o && o->IsShown()) CollectComponents(o, below, false);
  for (auto& r : below) fresh.push_back({r.Get()->order_, std::move(r)});
  showDueComponents_.clear();
  showDueObjects_.clear();
  auto byOrder = [](const ShowDue& a, const ShowDue& b) { return a.order < b.order; };
  std::sort(fresh.begin(), fresh.end(), byOrder);
  showDue_.erase(showDue_.begin(), showDue_.begin() + static_cast<std::ptrdiff_t>(showDueNext_));
  showDueNext_ = 0;
  const auto mid = static_cast<std::ptrdiff_t>(showDue_.size());
  showDue_.insert(showDue_.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  std::inplace_merge(showDue_.begin(), showDue_.begin() + mid, showDue_.end(), byOrder);
  showDue_.erase(std::unique(showDue_.begin(), showDue_.end(),
                             [](const ShowDue& a, const ShowDue& b) { return a.order == b.order; }),
                 showDue_.end());
  while (showDueNext_ < showDue_.size()) {
    Ref<Component> r = showDue_[showDueNext_++].component;
    if (Component* c = r.Get(); c && NeedsShow(c)) ShowComponent(c);
  }
  showDue_.clear();
  showDueNext_ = 0;
}

void World::NoteShowDue(Component* c) { showDueComponents_.emplace_back(c); }
void World::NoteShowDue(SceneObject* subtreeRoot) { showDueObjects_.emplace_back(subtreeRoot); }

// ---------------------------------------------------------------- lifecycle

void World::Register(Component* c) {
  c->order_ = nextOrder_++;
  registry_.emplace_back(c);
}

void World::CollectComponents(SceneObject* obj, std::vector<Ref<Component>>& out, bool childrenFirst) const {
  if (!childrenFirst)
    for (auto& c : obj->components_) out.emplace_back(c.get());
  for (auto& ch : obj->children_) CollectComponents(ch.get(), out, childrenFirst);
  if (childrenFirst)
    for (auto& c : obj->components_) out.emplace_back(c.get());
}

void World::Reconcile(SceneObject* subtreeRoot) {
  // Hides run children first, shows parent first; each component is checked again right
  // before its call, since an earlier callback may have changed the tree.
  Ref<SceneObject> root(subtreeRoot);
  std::vector<Ref<Component>> list;
  // A subtree that has just become shown was hidden before: nothing in it has a hide due.
  if (!subtreeRoot->IsShown()) CollectComponents(subtreeRoot, list, true);
  for (auto& r : list) {
    Component* c = r.Get();
    if (!c || c->object_->IsShown()) continue;
    if (c->shownState_) {
      HideComponent(c);
    } else {
      StopRoutines(c, {}, true);  // a disabled component's routines end with its object's hiding too
    }
  }
  if (!root) return;
  if (IsBuilding()) {
    NoteShowDue(subtreeRoot);
    return;
  }
  list.clear();
  CollectComponents(subtreeRoot, list, false);
  for (auto& r : list)
    if (Component* c = r.Get(); c && NeedsShow(c)) ShowComponent(c);
}

bool World::NeedsShow(const Component* c) {
  if (c->destroyed_ || !c->object_->IsShown()) return false;
  return !c->created_ || (c->enabled_ && !c->shownState_);
}

void World::ShowComponent(Component* c) {
  Ref<Component> ref(c);
  if (!c->created_) {
    // Created with its object, enabled or not.
    c->created_ = true;
    Guard("OnCreate", c, [c] { c->OnCreate(); });
    if (!ref) return;
  }
  if (c->shownState_ || !c->IsShown()) return;  // disabled, or the creation step hid or showed it
  c->shownState_ = true;
  ListSteps(c);
  Guard("OnShow", c, [c] { c->OnShow(); });
}

void World::HideComponent(Component* c) {
  c->shownState_ = false;
  UnlistSteps(c, false);
  StopRoutines(c, {}, true);  // hiding the host's object ends its routines
  Guard("OnHide", c, [c] { c->OnHide(); });
}

void World::DestroyNow(SceneObject* obj) {
  Ref<SceneObject> ref(obj);
  if (obj->IsShown() && obj->active_) {
    obj->active_ = false;  // hide the subtree first
    Reconcile(obj);
    if (!ref) return;
  }
  std::vector<Ref<Component>> list;
  CollectComponents(obj, list, true);
  for (auto& r : list) {
    Component* c = r.Get();
    if (!c || c->destroyed_) continue;
    c->destroyed_ = true;
    UnlistSteps(c, true);
    ++registryGone_;
    StopRoutines(c, {}, true);
    if (c->created_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  }
  if (!ref) return;
  auto& from = obj->parent_ ? obj->parent_->children_ : roots_;
  auto it = std::find_if(from.begin(), from.end(), [obj](auto& p) { return p.get() == obj; });
  if (it == from.end()) return;
  std::unique_ptr<SceneObject> doomed = std::move(*it);
  from.erase(it);
  doomed.reset();
}

void World::DestroyMarked() {
  // Objects marked during this phase (by OnDestroy) are destroyed in the same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i)
    if (SceneObject* o = destroyQueue_[i].Get()) DestroyNow(o);
  destroyQueue_.clear();
}

void World::RunQuit() {
  app_.quitDone_ = true;
  std::vector<Ref<Component>> snapshot = registry_;
  for (auto& r : snapshot)
    if (Component* c = r.Get(); c && c->created_) Guard("OnQuit", c, [c] { c->OnQuit(); });
}

void World::SetPaused(bool paused) {
  std::vector<Ref<Component>> snapshot = registry_;
  for (auto& r : snapshot)
    if (Component* c = r.Get(); c && c->IsShown()) Guard("OnPause", c, [c, paused] { c->OnPause(paused); });
}

World::CallbackScope::CallbackScope(World& world, const Component* who)
    : CallbackScope(world, who ? who->sceneObject() : nullptr) {
  if (!who) return;
  component_ = who;
  if (!marked_) type_ = &who->CachedTypeName();  // no object to keep it alive: named now
  named_ = true;
}

World::CallbackScope::CallbackScope(World& world, const SceneObject* who) : world_(world) {
  if (!who) return;
  named_ = true;
  object_ = who;
  world_.inCallback_.push_back(this);
  marked_ = true;
}

void World::CallbackScope::Freeze() {
  if (isFrozen_ || !object_) return;
  frozen_ = object_->Path();
  if (component_ && !type_) type_ = &component_->CachedTypeName();
  isFrozen_ = true;
}

std::string World::CallbackScope::Where() const {
  if (!named_) return {};
  std::string where;
  if (!marked_) {
    where = "?";  // a component without an object
  } else {
    std::string path = isFrozen_ ? frozen_ : object_ ? object_->Path() : std::string("?");
    where = path.size() > kPathCapacity ? "..." + path.substr(path.size() - kPathCapacity) : std::move(path);
  }
  const std::string* type = type_;
  if (!type && component_ && object_) type = &component_->CachedTypeName();
  if (type) where += " " + *type;
  return where;
}

World::CallbackScope::~CallbackScope() {
  if (marked_) world_.inCallback_.pop_back();
}

void World::FreezePaths(const SceneObject* obj) {
  for (CallbackScope* scope : inCallback_)
    if (const SceneObject* o = scope->object_; o && !scope->isFrozen_ && (o == obj || o->IsChildOf(obj)))
      scope->Freeze();
}

void World::ReportException(std::string_view what, std::string_view where, std::string_view message) {
  Log::Write(LogLevel::Exception, "Exception in " + std::string(what) +
                                      (where.empty() ? "" : " (" + std::string(where) + ")") + ": " +
                                      std::string(message));
}

// ---------------------------------------------------------------- hooks

World::HookId World::AddPump(std::function<void()> fn) {
  pumps_.push_back({nextHook_, std::move(fn)});
  return nextHook_++;
}
World::HookId World::AddEventDelivery(std::function<void()> fn) {
  eventDeliveries_.push_back({nextHook_, std::move(fn)});
  return nextHook_++;
}
void World::RemoveHook(HookId id) {
  auto drop = [id](std::vector<Hook>& v) { std::erase_if(v, [id](const Hook& h) { return h.id == id; }); };
  drop(pumps_);
  drop(eventDeliveries_);
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component* host, Routine routine, std::string name) {
  auto state = std::make_shared<detail::RoutineState>();
  // The host's object must be shown; a disabled host component may still run routines.
  if (!host || host->destroyed_ || !host->sceneObject() || !host->sceneObject()->IsShown()) {
    Log::Error("Routine " + name + " couldn't be started because its host is not shown" +
               (host && host->sceneObject() ? " (" + host->sceneObject()->Path() + ")" : std::string()));
    state->done = true;
    return RoutineHandle(state);
  }
  if (!routine.IsValid()) {
    state->done = true;
    return RoutineHandle(state);
  }
  auto e = std::make_unique<RoutineEntry>();
  e->id = nextRoutineId_++;
  e->host = host;
  e->name = std::move(name);
  e->handle = routine.Release();
  e->state = state;
  RoutineEntry& ref = *e;
  routines_.push_back(std::move(e));
  StepRoutine(ref);  // the first step runs inside the start call
  return RoutineHandle(state);
}

void World::StepRoutine(RoutineEntry& e) {
  e.steppedInPhase = routinePhase_;
  CallbackScope scope(*this, e.host.Get());  // a step is a callback of its host
  e.running = true;
  e.handle.resume();
  e.running = false;
  auto& promise = e.handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& ex) {
      ReportException("routine " + e.name, scope.Where(), ex.what());
    } catch (...) {
      ReportException("routine " + e.name, scope.Where(), "unknown exception");
    }
    FinishRoutine(e);
    return;
  }
  if (e.handle.done() || e.stopped) {
    FinishRoutine(e);
    return;
  }
  e.suspendedFrame = time_.frameCount;
  e.elapsed = 0;
}

void World::FinishRoutine(RoutineEntry& e) {
  if (e.handle) {
    auto h = e.handle;
    e.handle = {};
    h.destroy();
  }
  e.state->done = true;
}

void World::StopRoutines(Component* host, std::string_view name, bool all) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.state->done || e.host.Get() != host || (!all && e.name != name)) continue;
    e.stopped = true;
    if (!e.running) FinishRoutine(e);  // a running one ends at its next wait
  }
}

bool World::RoutineReady(RoutineEntry& e) {
  bool nextFrame = time_.frameCount > e.suspendedFrame;
  auto& wait = e.handle.promise().wait;
  if (std::holds_alternative<WaitRoutine>(wait)) return !std::get<WaitRoutine>(wait).routine.IsRunning();
  if (!nextFrame) return false;
  if (std::holds_alternative<WaitSeconds>(wait)) {
    e.elapsed += time_.deltaTime;
    return e.elapsed >= std::get<WaitSeconds>(wait).seconds - 1e-6;
  }
  if (std::holds_alternative<WaitUnscaledSeconds>(wait)) {
    e.elapsed += time_.unscaledDeltaTime;
    return e.elapsed >= std::get<WaitUnscaledSeconds>(wait).seconds - 1e-6;
  }
  const std::function<bool()>* condition = nullptr;
  bool resumeWhen = true;
  if (auto* u = std::get_if<WaitUntil>(&wait)) condition = &u->condition;
  if (auto* w = std::get_if<WaitWhile>(&wait)) {
    condition = &w->condition;
    resumeWhen = false;
  }
  if (!condition) return true;          // a plain frame wait
  if (!*condition) return !resumeWhen;  // an empty condition never holds
  // A condition that throws ends its routine, logged once, instead of failing every frame.
  bool holds = false, threw = true;
  Guard("routine condition " + e.name, e.host.Get(), [&] {
    holds = (*condition)();
    threw = false;
  });
  if (threw) {
    FinishRoutine(e);
    return false;
  }
  return holds == resumeWhen;
}

bool World::WaitsForEndedRoutine(const RoutineEntry& e) const {
  auto* w = std::get_if<WaitRoutine>(&e.handle.promise().wait);
  return w && !w->routine.IsRunning();
}

void World::RunRoutines() {
  ++routinePhase_;
  const size_t count = routines_.size();  // routines started during this phase wait for the next
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.state->done) continue;
    if (!e.host) {
      FinishRoutine(e);
      continue;
    }
    if (RoutineReady(e) && !e.state->done) StepRoutine(e);
  }
  // A routine waiting for one that ended in this phase resumes in this phase too, even when it
  // came first in start order (the usual case: it started the routine it waits for). Each
  // routine steps at most once per phase.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < count; ++i) {
      RoutineEntry& e = *routines_[i];
      if (e.state->done || e.steppedInPhase == routinePhase_ || !e.host || !WaitsForEndedRoutine(e)) continue;
      StepRoutine(e);
      again = true;
    }
  }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->state->done && !e->running; });
}

size_t World::RoutineCount() const {
  size_t n = 0;
  for (auto& e : routines_) n += !e->state->done;
  return n;
}

// ---------------------------------------------------------------- the frame

void World::ListSteps(Component* c) {
  auto add = [c, this](StepKind kind) {
    StepList& list = steps_[kind];
    uint32_t& at = c->stepIndex_[kind];
    if (at != Component::kUnlisted) {  // hidden and shown again before a phase dropped it
      list.entries[at].on = true;
      return;
    }
    if (list.sorted == list.entries.size() && (list.entries.empty() || list.entries.back().order < c->order_))
      ++list.sorted;
    at = static_cast<uint32_t>(list.entries.size());
    list.entries.push_back({c, c->order_, true});
  };
  if (!c->started_) add(kStartStep);
  if (!c->noFixedTick_) add(kFixedStep);
  if (!c->noTick_) add(kTickStep);
}

void World::UnlistSteps(Component* c, bool gone) {
  for (int kind = 0; kind < kStepKinds; ++kind) {
    uint32_t& at = c->stepIndex_[kind];
    if (at == Component::kUnlisted) continue;
    StepEntry& e = steps_[kind].entries[at];
    e.on = false;
    steps_[kind].dirty = true;
    if (gone) {
      e.component = nullptr;
      at = Component::kUnlisted;
    }
  }
}

void World::Unlist(Component* c, StepKind kind) {
  uint32_t& at = c->stepIndex_[kind];
  if (at == Component::kUnlisted) return;
  StepEntry& e = steps_[kind].entries[at];
  e.on = false;
  e.component = nullptr;
  steps_[kind].dirty = true;
  at = Component::kUnlisted;
}

size_t World::BeginPhase(StepKind kind) {
  StepList& list = steps_[kind];
  auto& entries = list.entries;
  bool moved = false;
  if (list.dirty) {
    size_t out = 0, sortedOut = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      const StepEntry& e = entries[i];
      if (e.component && e.on) {
        sortedOut += i < list.sorted;
        entries[out++] = e;
      } else if (e.component) {
        e.component->stepIndex_[kind] = Component::kUnlisted;  // hidden: listed again when shown
      }
    }
    moved = out != entries.size();
    entries.resize(out);
    list.sorted = sortedOut;
    list.dirty = false;
  }
  if (list.sorted < entries.size()) {
    auto byOrder = [](const StepEntry& a, const StepEntry& b) { return a.order < b.order; };
    const auto mid = entries.begin() + static_cast<std::ptrdiff_t>(list.sorted);
    std::sort(mid, entries.end(), byOrder);
    std::inplace_merge(entries.begin(), mid, entries.end(), byOrder);
    list.sorted = entries.size();
    moved = true;
  }
  if (moved)
    for (size_t i = 0; i < entries.size(); ++i) entries[i].component->stepIndex_[kind] = static_cast<uint32_t>(i);
  return entries.size();
}

void World::RunStarts(size_t count) {
  // By index: a Start may show components, which are listed after `count`.
  for (size_t i = 0; i < count; ++i) {
    const StepEntry e = steps_[kStartStep].entries[i];
    ++visits_;
    Component* c = e.component;
    if (!c || !e.on || c->started_) continue;
    c->started_ = true;
    Unlist(c, kStartStep);
    Guard("Start", c, [c] { c->Start(); });
  }
}

void World::AddOverlayDrawer(Component* c) {
  if (!c) return;
  for (auto& r : overlayDrawers_)
    if (r.Get() == c) return;
  overlayDrawers_.emplace_back(c);
}

void World::RunFrame(float dt) {
  // 1. Time, input and transfers: what happened since the last frame becomes visible.
  if (std::isnan(dt) || dt < 0) {
    Log::Warning("RunFrame: frame time " + std::to_string(dt) + " counts as 0");
    dt = 0;
  }
  ++time_.frameCount;
  debugLines_.Begin();
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  input_.Latch();
  movie_.Advance(dt, input_.AnyInputDown());
  for (size_t i = 0; i < pumps_.size(); ++i) {
    auto fn = pumps_[i].fn;
    Guard("transfer pump", nullptr, fn);
  }

  // 2. Fixed steps, before the frame's logic, at the fixed step length. A component starts
  //    before its first fixed step as well as before its first Tick. A long frame (a device
  //    that slept) runs at most maxFixedTimePerFrame of steps and drops the rest. Inside a
  //    step deltaTime is the step's length.
  fixedAccumulator_ = std::min(fixedAccumulator_ + time_.deltaTime, static_cast<double>(time_.maxFixedTimePerFrame));
  const float frameDelta = time_.deltaTime;
  while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    const size_t starts = BeginPhase(kStartStep);
    const size_t count = BeginPhase(kFixedStep);
    RunStarts(starts);
    for (size_t i = 0; i < count; ++i) {
      const StepEntry e = steps_[kFixedStep].entries[i];
      ++visits_;
      Component* c = e.component;
      if (!c || !e.on || !c->started_) continue;
      Guard("FixedTick", c, [c] { c->FixedTick(); });
      if (steps_[kFixedStep].entries[i].component == c && c->noFixedTick_) Unlist(c, kFixedStep);
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }

  // 3. UI events, then Start and Tick over the components shown when the phase began: what is
  //    shown during the phase first ticks next frame.
  const size_t starts = BeginPhase(kStartStep);
  const size_t count = BeginPhase(kTickStep);
  for (size_t i = 0; i < eventDeliveries_.size(); ++i) {
    auto fn = eventDeliveries_[i].fn;
    Guard("UI events", nullptr, fn);
  }
  RunStarts(starts);
  for (size_t i = 0; i < count; ++i) {
    const StepEntry e = steps_[kTickStep].entries[i];
    ++visits_;
    Component* c = e.component;
    if (!c || !e.on || !c->started_) continue;
    Guard("Tick", c, [c] { c->Tick(); });
    if (steps_[kTickStep].entries[i].component == c && c->noTick_) Unlist(c, kTickStep);
  }

  // 4. Routines, after every Tick; then the overlay pass of the components that draw one.
  RunRoutines();
  overlay_.Begin();
  std::erase_if(overlayDrawers_, [](const Ref<Component>& r) { return !r; });
  for (size_t i = 0; i < overlayDrawers_.size(); ++i)  // by index: a drawer may add another
    if (Component* c = overlayDrawers_[i].Get(); c && c->started_ && c->IsShown())
      Guard("OnOverlay", c, [c] { c->OnOverlay(); });

  // 5. Deferred destruction, then a pending scene load, then quit: last, since earlier phases
  //    may still use the objects.
  DestroyMarked();
  scenes_.Advance();
  if (app_.quitRequested_ && !app_.quitDone_) RunQuit();
  // The registry drops the components that are gone once they are many (every pass skips them).
  if (registryGone_ > 256 && registryGone_ * 4 > registry_.size()) {
    std::erase_if(registry_, [](const Ref<Component>& r) { return !r; });
    registryGone_ = 0;
  }
}

}  // namespace engine
