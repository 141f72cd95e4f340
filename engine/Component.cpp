/*
 * Ties a component to its object and world: shown state, type name, routines and calls by name.
 * The world keeps the step lists and runs the guarded callbacks and routines; this code decides
 * when to ask for them. object_ must be set before world, transform or the routine calls are used,
 * while IsShown and SetEnabled cope without it.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
  // Every destroy path clears the step entries first; this keeps a frame from ever reaching a
  // freed component should one be missed.
  for (uint32_t at : stepIndex_)
    if (at != kUnlisted && object_) {
      object_->world().UnlistSteps(this, true);
      break;
    }
}

World& Component::world() const { return object_->world(); }
Transform& Component::transform() const { return object_->transform(); }

bool Component::IsShown() const { return object_ && enabled_ && !destroyed_ && object_->IsShown(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !object_->IsShown() || destroyed_) return;
  // shownState_ blocks a second OnShow. During a build the show is only noted with the world, not
  // carried out here.
  if (enabled && !shownState_) {
    if (world().IsBuilding()) {
      world().NoteShowDue(this);
    } else {
      world().ShowComponent(this);
    }
  }
  if (!enabled && shownState_) {
    // Cleared before the hook runs, so an OnHide that enables the component again finds it hidden
    // and can show it.
    shownState_ = false;
    world().UnlistSteps(this, false);
    world().Guard("OnHide", this, [this] { OnHide(); });
  }
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free; a failed status falls back to the
  // mangled name.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

const std::string& Component::CachedTypeName() const {
  // Every callback names its component up front, so the name is worked out once per type.
  if (!typeName_) {
    // Map elements stay put on a rehash, so the kept pointer stays valid as further types are
    // added.
    static std::unordered_map<std::type_index, std::string> names;
    auto [it, added] = names.try_emplace(typeid(*this));
    if (added) it->second = TypeName();
    typeName_ = &it->second;
  }
  return *typeName_;
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  return world().StartRoutine(this, std::move(routine), std::move(name));
}
void Component::StopRoutine(std::string_view name) { world().StopRoutines(this, name, false); }
void Component::StopAllRoutines() { world().StopRoutines(this, {}, true); }

// A second handler under the same name replaces the first.
void Component::SetHandler(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }

const Component::Handler* Component::FindHandler(std::string_view name) const {
  auto it = handlers_.find(std::string(name));
  return it == handlers_.end() ? nullptr : &it->second;
}

void Component::BadArgument(const std::string& name) {
  throw std::invalid_argument("call by name " + name + ": argument of the wrong type");
}

}  // namespace engine
