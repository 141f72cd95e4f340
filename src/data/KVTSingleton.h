#pragma once
// KVTSingleton<T>: the generic accessor of every manager. `inst` returns the held instance,
// else the first shown T in the loaded scenes, else a new object named after T's full type
// name (T::kTypeName, e.g. "KVTWebServer" or "Kavetor.KVTAudioManager") carrying a new T.
// The held instance is cleared at application quit. The accessor does not keep the object
// across scene loads; a manager that must survive one does that itself.
#include "engine/Ref.h"
#include "engine/World.h"

template <class T>
class KVTSingleton : public engine::Component {
 public:
  static T* inst() {
    if (ms_Instance) return ms_Instance.Get();
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (T* found = world->FindFirstShown<T>()) {
      ms_Instance = found;
      return found;
    }
    // Created hidden and held before it is shown, so that its creation step can already
    // reach itself through the accessor.
    engine::SceneObject* obj = world->CreateObject(T::kTypeName, nullptr, false);
    ms_Instance = obj->AddComponent<T>();
    obj->SetActive(true);
    return ms_Instance.Get();
  }

  // True while an instance is held and alive (does not search or create).
  static bool HasInstance() { return static_cast<bool>(ms_Instance); }

  std::string TypeName() const override { return T::kTypeName; }
  void OnQuit() final {
    OnApplicationQuit();
    ms_Instance.Reset();
  }

 protected:
  virtual void OnApplicationQuit() {}
  static inline engine::Ref<T> ms_Instance;
};
