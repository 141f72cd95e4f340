#pragma once
// Component: behaviour attached to a SceneObject. The lifecycle virtuals are empty hooks; the
// engine keeps its own bookkeeping, so an override never needs to call the base.
//
// Order (fixed in World): OnCreate once, inside the call that first shows the object, enabled
// or not (after a scene or prefab build: in creation order); OnShow each time it becomes shown,
// i.e. object shown and component enabled (right after OnCreate the first time, and only if
// OnCreate left it shown); Start once before its first FixedTick or Tick; Tick per frame while
// shown; FixedTick per fixed step; OnOverlay per frame after the routines while shown (for
// the components registered with World::AddOverlayDrawer); OnHide when it stops being shown
// (when its object is hidden, its routines end first; disabling the component leaves them
// running); OnDestroy once, if it was created; OnQuit when the application quits. Inside any
// of them (and inside routine steps, calls by name and UI events), destroying the object or an
// ancestor at once is deferred to the end of the frame.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/CallArg.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;
class World;
struct Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject* sceneObject() const { return object_; }
  World& world() const;
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsShown() const;  // object shown and component enabled
  bool IsCreated() const { return created_; }

  // ---- lifecycle hooks ----
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void Start() {}
  // The base steps do nothing. A type that does not override a step never enters that step's
  // frame list (SceneObject::AddComponent knows the type); should a base step run anyway, it
  // marks the component as one without that step, and the frame passes it by from then on
  // (an override that calls the base step is not supported).
  virtual void Tick() { noTick_ = true; }
  virtual void FixedTick() { noFixedTick_ = true; }
  virtual void OnHide() {}
  virtual void OnDestroy() {}
  virtual void OnQuit() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnOverlay() {}  // immediate-mode labels (World::AddOverlayDrawer)

  // Type name used in logs, one per type; managers override it with their full name.
  virtual std::string TypeName() const;

  // ---- routines hosted by this component ----
  RoutineHandle StartRoutine(Routine routine, std::string name = {});  // refused (error log) unless the object is shown
  void StopRoutine(std::string_view name);  // every routine of this host with that name
  void StopAllRoutines();

  // ---- calls by name ----
  using Handler = std::function<void(const CallArg&)>;
  void SetHandler(std::string name, Handler handler);
  const Handler* FindHandler(std::string_view name) const;

  // Registers a member function as the handler of `name`; its one parameter (if any) is
  // taken from the call's argument: int, float, bool, text (by value or const&) or any other
  // type carried in std::any.
  template <class C>
  void Handle(std::string name, void (C::*fn)()) {
    C* self = static_cast<C*>(this);
    SetHandler(std::move(name), [self, fn](const CallArg&) { (self->*fn)(); });
  }
  template <class C, class A>
  void Handle(std::string name, void (C::*fn)(A)) {
    C* self = static_cast<C*>(this);
    std::string label = name;
    SetHandler(std::move(name), [self, fn, label](const CallArg& arg) {
      using T = std::remove_cvref_t<A>;
      if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                    std::is_same_v<T, std::u16string>) {
        if (const T* v = std::get_if<T>(&arg)) {
          (self->*fn)(*v);
        } else if (std::holds_alternative<std::monostate>(arg)) {
          (self->*fn)(T{});
        } else {
          BadArgument(label);
        }
      } else {
        const std::any* a = std::get_if<std::any>(&arg);
        if (a && a->type() == typeid(T)) {
          (self->*fn)(std::any_cast<const T&>(*a));
        } else {
          BadArgument(label);
        }
      }
    });
  }

 private:
  friend class World;
  friend class SceneObject;
  [[noreturn]] static void BadArgument(const std::string& name);

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;   // OnCreate has run
  bool shownState_ = false;  // OnShow delivered, OnHide pending
  bool started_ = false;
  bool destroyed_ = false;
  bool noTick_ = false;       // its type has no Tick of its own
  bool noFixedTick_ = false;  // its type has no FixedTick of its own
  uint64_t order_ = 0;     // creation order
  static constexpr uint32_t kUnlisted = UINT32_MAX;
  uint32_t stepIndex_[3] = {kUnlisted, kUnlisted, kUnlisted};  // its entries in the world's step lists
  mutable const std::string* typeName_ = nullptr;  // TypeName, kept per type on first use
  const std::string& CachedTypeName() const;
  std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace engine
