/*
 * Keeps the registered builders in one table that lives for the whole program. The Add methods
 * check the slot and the callable before they index the arrays, and the lookups turn an unfilled
 * slot into null. A lookup returns a pointer into the table itself, so a later registration of the
 * same slot or a Clear changes what that pointer refers to.
 */
#include "shell/KVTSceneRegistry.h"

#include <array>
#include <utility>

#include "data/Debug.h"

namespace {

struct Tables {
  std::array<std::optional<KVTSceneRegistry::ScreenEntry>, kPanelCount> screens;
  std::array<KVTSceneRegistry::CtrlPrefab, kCtrlCount> ctrls;
  KVTSceneRegistry::EmblemPrefab emblem;
};

// Built on first use, so a registration that runs during static initialisation still finds a
// constructed table.
Tables& Registered() {
  static Tables tables;
  return tables;
}

}  // namespace

void KVTSceneRegistry::AddScreen(eKVTPanel slot, std::string objectName, Kavetor::eKVTBGM music, ScreenPrefab prefab) {
  if (!IsPanelSlot(slot) || !prefab) {
    Debug::LogError("AddScreen: not a screen slot");
    return;
  }
  Registered().screens[static_cast<size_t>(slot)] = ScreenEntry{std::move(objectName), music, std::move(prefab)};
}

void KVTSceneRegistry::AddCtrl(eCtrl slot, CtrlPrefab prefab) {
  if (!IsCtrlSlot(slot) || !prefab) {
    Debug::LogError("AddCtrl: not a control slot");
    return;
  }
  Registered().ctrls[static_cast<size_t>(slot)] = std::move(prefab);
}

const KVTSceneRegistry::ScreenEntry* KVTSceneRegistry::Screen(eKVTPanel slot) {
  if (!IsPanelSlot(slot)) return nullptr;
  const auto& entry = Registered().screens[static_cast<size_t>(slot)];
  return entry ? &*entry : nullptr;
}

const KVTSceneRegistry::CtrlPrefab* KVTSceneRegistry::Ctrl(eCtrl slot) {
  if (!IsCtrlSlot(slot)) return nullptr;
  const auto& prefab = Registered().ctrls[static_cast<size_t>(slot)];
  return prefab ? &prefab : nullptr;
}

void KVTSceneRegistry::SetEmblemPrefab(EmblemPrefab prefab) { Registered().emblem = std::move(prefab); }

const KVTSceneRegistry::EmblemPrefab* KVTSceneRegistry::Emblem() {
  const auto& prefab = Registered().emblem;
  return prefab ? &prefab : nullptr;
}

void KVTSceneRegistry::Clear() { Registered() = Tables{}; }
