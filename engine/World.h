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
#include "engine/DebugLines.h"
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
  DebugLines& debugLines() { return debugLines_; }  // drawn since this frame began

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
  // Components the frame phases have visited so far (due starts, fixed steps and ticks, each
  // visit counted once): a frame's cost follows what is shown and has a step.
  uint64_t ComponentVisits() const { return visits_; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class SceneLoader;

  struct RoutineEntry;

  // Marks `who`'s object as running a callback for the scope's life, and names `who` (path
  // and type) for a report after the callback. The path is written only when a report needs
  // it; should the object be renamed, moved or freed while the scope lives, the path as it was
  // is kept first (FreezePaths).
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
    friend class World;
    friend class SceneObject;
    static constexpr size_t kPathCapacity = 160;  // longer paths keep their end, after "..."
    void Freeze();                                // keeps the path as it is now
    World& world_;
    const SceneObject* object_ = nullptr;  // cleared when the object is freed
    const Component* component_ = nullptr;  // lives as long as object_
    const std::string* type_ = nullptr;     // the component's type name, looked up when needed
    std::string frozen_;                   // the path as it was, once frozen
    bool named_ = false;
    bool marked_ = false;
    bool isFrozen_ = false;
  };
  // Before `obj` is renamed, moved or freed: the scopes of it and of its descendants keep
  // their paths as they were.
  void FreezePaths(const SceneObject* obj);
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

  // The frame's step lists: the shown components whose Start is due, and the shown components
  // with a FixedTick or a Tick of their own. Entries are raw pointers: a hidden component's
  // entry is switched off (and back on, in place, should it be shown again before the next
  // phase begins); a destroyed one's is cleared. Each phase first compacts and orders its
  // list (creation order), then walks the entries present when it began.
  enum StepKind : uint8_t { kStartStep, kFixedStep, kTickStep, kStepKinds };
  struct StepEntry {
    Component* component;  // nullptr: destroyed or removed for good
    uint64_t order;
    bool on;               // shown (an off entry is dropped when the next phase begins)
  };
  struct StepList {
    std::vector<StepEntry> entries;
    size_t sorted = 0;  // entries [0, sorted) are in creation order
    bool dirty = false;  // entries to drop
  };
  void ListSteps(Component* c);              // on show: the lists its state calls for
  void UnlistSteps(Component* c, bool gone);  // on hide; `gone`: destroyed
  void Unlist(Component* c, StepKind kind);  // for good from one list
  size_t BeginPhase(StepKind kind);          // compacts and orders; returns the entries to walk
  void RunStarts(size_t count);
  void NoteShowDue(Component* c);              // inside a build: show steps due at its end
  void NoteShowDue(SceneObject* subtreeRoot);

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
  DebugLines debugLines_;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Ref<Component>> registry_;  // creation order
  size_t registryGone_ = 0;               // destroyed components still in the registry
  uint64_t nextOrder_ = 0;
  StepList steps_[kStepKinds];
  uint64_t visits_ = 0;
  std::vector<Ref<Component>> showDueComponents_;  // noted inside a build
  std::vector<Ref<SceneObject>> showDueObjects_;
  struct ShowDue {
    uint64_t order;
    Ref<Component> component;
  };
  std::vector<ShowDue> showDue_;  // a build end's due show steps, in creation order
  size_t showDueNext_ = 0;
  std::vector<Ref<SceneObject>> destroyQueue_;
  // Scopes of the callbacks of objects that are running, innermost last. None of those objects
  // is freed while listed (their immediate destroys are deferred); should one be, its
  // destructor clears the scope's object.
  std::vector<CallbackScope*> inCallback_;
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
