#pragma once
// Calls on the buff notice overlay (slot PopupBuffDisplay) by name, so that a screen raises its
// notices whatever control the slot holds; with an empty slot, or a control that takes no such
// call, nothing happens. The overlay is reached shown or hidden; a notice shows it first.
//   "SetPopupEventBuff"       std::pair<int, float>{kind, delay}
//   "SetPopupAssosiationBuff" std::tuple<int, int, float>{index, level, delay}
//   "CheckNewPlayer"          no argument
//   "OnSetDisableAll"         no argument
#include <any>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "club/KVTClubManager.h"
#include "engine/CallArg.h"
#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::shell {

// `show` makes the overlay active before the call when it takes the call.
inline void CallBuffOverlay(std::string_view name, const engine::CallArg& arg, bool show) {
  if (!KVTCtrlManager::HasInstance()) return;
  KVTCtrl* overlay = KVTCtrlManager::inst()->GetCtrl(eCtrl::PopupBuffDisplay);
  if (!overlay) return;
  engine::SceneObject* object = overlay->sceneObject();
  std::vector<engine::Component::Handler> handlers;
  for (const auto& component : object->components())
    if (const engine::Component::Handler* handler = component->FindHandler(name)) handlers.push_back(*handler);
  if (handlers.empty()) return;
  if (show) object->SetActive(true);
  for (const auto& handler : handlers) handler(arg);
}

// The club manager's event buff of that kind runs.
inline bool IsBuffActive(int kind) {
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  return club && club->IsEnableBuff(static_cast<eKVTBuffEventID>(kind));
}

inline void ShowEventBuff(int kind, float delay) {
  CallBuffOverlay("SetPopupEventBuff", std::any(std::pair<int, float>{kind, delay}), true);
}

// The same, only while the event buff of that kind runs.
inline void ShowEventBuffIfActive(int kind, float delay) {
  if (IsBuffActive(kind)) ShowEventBuff(kind, delay);
}

inline void ShowAssosiationBuff(int index, int level, float delay) {
  CallBuffOverlay("SetPopupAssosiationBuff", std::any(std::tuple<int, int, float>{index, level, delay}), true);
}

// Asks the overlay to look for newly got cards.
inline void CheckNewPlayerBuff() { CallBuffOverlay("CheckNewPlayer", {}, true); }

inline void HideAllBuffs() { CallBuffOverlay("OnSetDisableAll", {}, false); }

}  // namespace kvt::shell
