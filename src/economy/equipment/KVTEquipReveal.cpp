/*
 * Reaches the popups through their control slot and a named call, so callers need no popup class.
 * The show functions pack their record into a std::any and go through CallCtrl, while closing
 * sends directly.
 */
#include "economy/equipment/KVTEquipReveal.h"

#include <any>

#include "shell/KVTCtrlManager.h"

namespace kvt::economy {

namespace {

void Call(eCtrl slot, const char* name, engine::CallArg arg) { CallCtrl(slot, name, std::move(arg)); }

}  // namespace

bool CallCtrl(eCtrl slot, std::string_view name, engine::CallArg arg) {
  KVTCtrl* ctrl = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst()->GetCtrl(slot) : nullptr;
  if (!ctrl) return false;
  engine::SceneObject* o = ctrl->sceneObject();
  bool handled = false;
  // Handlers are looked up before activation, so a control without the call is not left open and
  // empty.
  for (const auto& c : o->components()) handled |= c->FindHandler(name) != nullptr;
  if (!handled) return false;
  o->SetActive(true);
  return o->Send(name, arg, false);
}

void ShowCombineReveal(const sEquipCombineReveal& reveal) { Call(eCtrl::PopupEquipGet, "SetPopupByCombine", std::any(reveal)); }
void ShowUpgradeReveal(const sEquipUpgradeReveal& reveal) { Call(eCtrl::PopupEquipUpgrade, "SetPopup", std::any(reveal)); }
void ShowSocketInfo(const sSocketInfoRequest& request) { Call(eCtrl::PopupSocketInfo, "SetSocketInfo", std::any(request)); }
void CloseSocketInfo() {
  // CallCtrl is avoided here because it would activate the dialog just to close it.
  if (KVTCtrl* ctrl = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst()->GetCtrl(eCtrl::PopupSocketInfo) : nullptr)
    ctrl->sceneObject()->Send("OnClickExit", {}, false);
}

}  // namespace kvt::economy
