#pragma once
// Calls on the buff notice overlay (slot PopupBuffDisplay) by name, so that a screen raises its
// notices whatever control the slot holds; with an empty slot, or a control that takes no such
// call, nothing happens. The overlay is reached shown or hidden: it shows itself for a notice.
//   "SetPopupEventBuff"       std::pair<int, float>{kind, delay}
//   "SetPopupAssosiationBuff" std::tuple<int, int, float>{index, level, delay}
//   "OnSetDisableAll"         no argument
#include <any>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/CallArg.h"
#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::shell {

inline void CallBuffOverlay(std::string_view name, const engine::CallArg& arg) {
  if (!KVTCtrlManager::HasInstance()) return;
  KVTCtrl* overlay = KVTCtrlManager::inst()->GetCtrl(eCtrl::PopupBuffDisplay);
  if (!overlay) return;
  for (const auto& component : overlay->sceneObject()->components())
    if (const engine::Component::Handler* handler = component->FindHandler(name)) (*handler)(arg);
}

inline void ShowEventBuff(int kind, float delay) {
  CallBuffOverlay("SetPopupEventBuff", std::any(std::pair<int, float>{kind, delay}));
}

inline void ShowAssosiationBuff(int index, int level, float delay) {
  CallBuffOverlay("SetPopupAssosiationBuff", std::any(std::tuple<int, int, float>{index, level, delay}));
}

inline void HideAllBuffs() { CallBuffOverlay("OnSetDisableAll", {}); }

}  // namespace kvt::shell
