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
#include "shell/eKVTBGM.h"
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
    Kavetor::eKVTBGM music;  // the screen's music track (its m_BGM)
    ScreenPrefab prefab;
  };

  // A later registration of the same slot replaces the earlier one. Every screen names its music.
  static void AddScreen(eKVTPanel slot, std::string objectName, Kavetor::eKVTBGM music, ScreenPrefab prefab);
  static void AddCtrl(eCtrl slot, CtrlPrefab prefab);  // the object is named after the slot
  template <class T>
  static void AddScreen(eKVTPanel slot, std::string objectName, Kavetor::eKVTBGM music) {
    AddScreen(slot, std::move(objectName), music,
              [](engine::SceneObject* root) -> KVTPanel* { return root->AddComponent<T>(); });
  }

  // The club emblem control of the shell's plates: made as a child `name` of `parent`, `size`
  // pixels square; a component that is also a KVTEmblemView.
  using EmblemPrefab = std::function<KVTCtrl*(engine::SceneObject* parent, const std::string& name, int size)>;
  static void SetEmblemPrefab(EmblemPrefab prefab);
  static const EmblemPrefab* Emblem();  // null when nothing is registered

  static const ScreenEntry* Screen(eKVTPanel slot);  // null when nothing is registered there
  static const CtrlPrefab* Ctrl(eCtrl slot);
  // Forgets every registration (a world built next gets no subsystem's screens or controls).
  static void Clear();
};
