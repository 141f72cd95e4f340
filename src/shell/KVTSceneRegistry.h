#pragma once
// KVTSceneRegistry: the screens and overlay controls that the subsystems above the shell put
// into the game scene. Each subsystem registers its builders from its own folder (one register
// function per subsystem, called by the application before the game scene is built); the
// shell's scene builders then make one object per registered slot and hand it to the builder,
// which attaches the screen or control class and its child objects. A slot nobody registered
// stays empty, and the shell copes with every empty slot.
#include <functional>
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "shell/eCtrl.h"
#include "shell/eKVTPanel.h"

class KVTPanel;
class KVTCtrl;

class KVTSceneRegistry {
 public:
  KVTSceneRegistry() = delete;

  // Attaches the screen (or control) to its freshly made root object, which already carries
  // its UI panel, and builds the children; returns the attached component.
  using ScreenPrefab = std::function<KVTPanel*(engine::SceneObject* root)>;
  using CtrlPrefab = std::function<KVTCtrl*(engine::SceneObject* root)>;

  struct ScreenEntry {
    std::string objectName;  // "Panel<Name>": the class name without "KVT"
    ScreenPrefab prefab;
  };

  // A later registration of the same slot replaces the earlier one.
  static void AddScreen(eKVTPanel slot, std::string objectName, ScreenPrefab prefab);
  static void AddCtrl(eCtrl slot, CtrlPrefab prefab);  // the object is named after the slot
  template <class T>
  static void AddScreen(eKVTPanel slot, std::string objectName) {
    AddScreen(slot, std::move(objectName), [](engine::SceneObject* root) -> KVTPanel* { return root->AddComponent<T>(); });
  }

  static const ScreenEntry* Screen(eKVTPanel slot);  // null when nothing is registered there
  static const CtrlPrefab* Ctrl(eCtrl slot);
  // Forgets every registration (a world built next gets no subsystem's screens or controls).
  static void Clear();
};
