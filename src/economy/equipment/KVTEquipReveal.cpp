#include "economy/equipment/KVTEquipReveal.h"

#include <any>

#include "shell/KVTCtrlManager.h"

namespace kvt::economy {

namespace {

void Call(eCtrl slot, const char* name, engine::CallArg arg) {
  if (!KVTCtrlManager::HasInstance()) return;
  if (KVTCtrl* ctrl = KVTCtrlManager::inst()->GetCtrl(slot)) ctrl->sceneObject()->Send(name, arg, false);
}

}  // namespace

void ShowCombineReveal(const sEquipCombineReveal& reveal) { Call(eCtrl::PopupEquipGet, "SetPopupByCombine", std::any(reveal)); }
void ShowUpgradeReveal(const sEquipUpgradeReveal& reveal) { Call(eCtrl::PopupEquipUpgrade, "SetPopup", std::any(reveal)); }
void ShowSocketInfo(const sSocketInfoRequest& request) { Call(eCtrl::PopupSocketInfo, "SetSocketInfo", std::any(request)); }
void CloseSocketInfo() { Call(eCtrl::PopupSocketInfo, "OnClickExit", {}); }

}  // namespace kvt::economy
