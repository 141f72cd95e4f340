#include "economy/KVTEconomyRegistry.h"

#include "economy/KVTPanelCabinet.h"
#include "economy/KVTPanelShop.h"
#include "economy/equipment/KVTCtrlPopupCabinet.h"
#include "economy/equipment/KVTCtrlPopupCabinetSelectItem.h"
#include "economy/equipment/KVTCtrlPopupCabinetSell.h"
#include "economy/equipment/KVTCtrlPopupItemCombine.h"
#include "economy/equipment/KVTCtrlPopupItemDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::economy {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelShop>(eKVTPanel::Shop, "PanelShop", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen(eKVTPanel::Cabinet, "PanelCabinet", Kavetor::eKVTBGM::RANDOM, &KVTPanelCabinet::Build);
  // Equipment
  KVTSceneRegistry::AddCtrl(eCtrl::PopupItemDesc, &KVTCtrlPopupItemDesc::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCabinet, &KVTCtrlPopupCabinet::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCabinetSell, &KVTCtrlPopupCabinetSell::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupItemCombine, &KVTCtrlPopupItemCombine::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCabinetSelectItem, &KVTCtrlPopupCabinetSelectItem::Build);
  // Buffs
  KVTSceneRegistry::AddCtrl(eCtrl::PopupBuffDisplay, &KVTCtrlPopupBuffDisplay::Build);
}

}  // namespace kvt::economy
