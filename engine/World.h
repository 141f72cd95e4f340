#pragma once
// World: the engine instance. It owns the scene tree, the clock, input, the application and
// the scenes, and runs one frame per RunFrame call, in these phases:
//   1. latch input, movie, transfers     (what happened since the last frame becomes visible)
//   2. fixed steps                       (physics-like work at 0.02 s, before the frame's logic)
//   3. UI events, Start, Tick            (over the components shown when the phase began)
//   4. routines, in start order          (after every Tick, so they see this frame's state),
//      then the overlay pass              (OnOverlay of the shown overlay drawers)
//   5. destroy marked objects, scene load, quit (last: earlier phases may still use them)
// One world exists at a time; it is the current world while it lives. Tests make a fresh one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Movie.h"
#include "engine/Overlay.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();  // the live world, or nullptr

  // ---- services ----
  Time& time() { return time_; }
  Input& input() { return input_; }
  Application& app() { return app_; }
  Screen& screen() { return screen_; }
  Assets& assets() { return assets_; }
  SceneLoader& scenes() { return scenes_; }
  Http& http() { return http_; }  // pumped in phase 1
  AudioLibrary& audio() { return audio_; }
  MoviePlayer& movie() { return movie_; }  // advanced in phase 1, after the input
  Overlay& overlay() { return overlay_; }  // the labels of the last overlay pass

  // ---- objects ----
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr, bool active = true);
  void Destroy(SceneObject* obj);          // at the end of this frame
  // Now; but from inside a callback of the object or of anything below it (a lifecycle step,
  // Tick, a routine step, a call by name, a UI event) it becomes Destroy, with a warning.
  void DestroyAtOnce(SceneObject* obj);
  void KeepAcrossLoads(SceneObject* obj);  // keeps the object's root across scene loads
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  SceneObject* FindObject(std::string_view path) const;  // "root/child" from a root

  // First shown component of type T in creation order.
  template <class T>
  T* FindFirstShown() const {
    for (auto& r : registry_)
      if (Component* c = r.Get())
        if (auto* t = dynamic_cast<T*>(c); t && c->sceneObject()->IsShown()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAllOfType(bool includeHidden = false) const {
    std::vector<T*> out;
    for (auto& r : registry_)
      if (Component* c = r.Get())
        if (auto* t = dynamic_cast<T*>(c); t && (includeHidden || c->sceneObject()->IsShown())) out.push_back(t);
    return out;
  }

  // Inside a build scope, showing objects and adding components run no lifecycle steps; when
  // the outermost scope ends, creation and show steps run for every shown component in
  // creation order. Scene builders and prefabs run inside one.
  void Build(const std::function<void()>& builder);
  bool IsBuilding() const { return buildDepth_ > 0; }

  // ---- the frame ----
  void RunFrame(float dt);
  void SetPaused(bool paused);  // OnPause on every shown component
  // Makes `c` draw overlay labels: its OnOverlay runs in every frame's overlay pass while it is
  // shown, until it is destroyed. Adding it twice adds it once.
  void AddOverlayDrawer(Component* c);

  // Hooks run in phase 1 (transfers) and at the start of phase 3 (UI events).
  using HookId = int;
  HookId AddPump(std::function<void()> fn);
  HookId AddEventDelivery(std::function<void()> fn);
  void RemoveHook(HookId id);

  // The exception boundary around every callback: an exception ends that callback only and
  // is written to the engine log with `what` and the object's path and type, as they were
  // when the callback began. While it runs, `who`'s object counts as running a callback.
  // `who` is a component, an object or nullptr.
  template <class Who, class F>
  void Guard(std::string_view what, Who who, F&& fn) {
    CallbackScope scope(*this, who);
    try {
      fn();
    } catch (const std::exception& e) {
      ReportException(what, scope.Where(), e.what());
    } catch (...) {
      ReportException(what, scope.Where(), "unknown exception");
    }
  }

  // ---- routines (used through Component) ----
  RoutineHandle StartRoutine(Component* host, Routine routine, std::string name);
  void StopRoutines(Component* host, std::string_view name, bool all);
  size_t RoutineCount() const;  // routines not yet ended
  uint64_t ComponentsCreated() const { return nextOrder_; }  // components ever created in this world

 private:
  friend class SceneObject;
  friend class Component;
  friend class SceneLoader;

  struct RoutineEntry;

  // Marks `who`'s object as running a callback for the scope's life, and names `who` (path
  // and type) up front, for a report after the callback, which may have renamed or moved it.
  // The name is copied without allocating: every callback pays for it.
  class CallbackScope {
   public:
    CallbackScope(World& world, const Component* who);
    CallbackScope(World& world, const SceneObject* who);
    CallbackScope(World& world, std::nullptr_t) : world_(world) {}
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    std::string Where() const;  // "path Type" of a component, an object's path, "" for none

   private:
    static constexpr size_t kPathCapacity = 160;  // longer paths keep their end, after "..."
    World& world_;
    const std::string* type_ = nullptr;  // a component's type name (kept per type)
    size_t pathSize_ = 0;                // the path's full length
    char path_[kPathCapacity];
    bool named_ = false;
    bool marked_ = false;
  };
  bool InCallbackOf(const SceneObject* subtreeRoot) const;  // a callback of it or of a descendant is running
  void ReportException(std::string_view what, std::string_view where, std::string_view message);

  // Lifecycle bookkeeping, in one place.
  void Register(Component* c);
  void Reconcile(SceneObject* subtreeRoot);  // bring every component of the subtree to its shown state
  static bool NeedsShow(const Component* c);  // its object is shown and a creation or show step is due
  void ShowComponent(Component* c);           // the due creation and show steps
  void HideComponent(Component* c);
  void CollectComponents(SceneObject* obj, std::vector<Ref<Component>>& out, bool childrenFirst) const;
  void DestroyNow(SceneObject* obj);
  void DestroyMarked();
  void RunQuit();

  // The snapshot a frame phase runs over: the shown components that have not started yet or have
  // that phase's step (fixed: FixedTick, else Tick).
  std::vector<Ref<Component>> ShownComponents(bool fixed) const;
  void RunStarts(const std::vector<Ref<Component>>& snapshot);

  void StepRoutine(RoutineEntry& e);
  bool RoutineReady(RoutineEntry& e);
  bool WaitsForEndedRoutine(const RoutineEntry& e) const;
  void FinishRoutine(RoutineEntry& e);
  void RunRoutines();

  Time time_;
  Input input_;
  Application app_;
  Screen screen_;
  Assets assets_;
  SceneLoader scenes_;
  Http http_;
  AudioLibrary audio_{*this};
  MoviePlayer movie_{assets_};
  Overlay overlay_;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Ref<Component>> registry_;  // creation order
  uint64_t nextOrder_ = 0;
  static constexpr int64_t kRegistrySweepFrames = 64;
  std::vector<Ref<SceneObject>> destroyQueue_;
  // Objects whose callbacks are running, innermost last. None is freed while listed (their
  // immediate destroys are deferred); should one be, its destructor clears its entry.
  std::vector<const SceneObject*> inCallback_;
  int buildDepth_ = 0;
  bool destroying_ = false;
  double fixedAccumulator_ = 0;

  struct Hook {
    HookId id;
    std::function<void()> fn;
  };
  std::vector<Hook> pumps_, eventDeliveries_;
  HookId nextHook_ = 1;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<Ref<Component>> overlayDrawers_;
  uint64_t nextRoutineId_ = 1;
  uint64_t routinePhase_ = 0;  // counts the routine phases run
};

}  // namespace engine
