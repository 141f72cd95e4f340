/*
 * Connects the shop, cabinet, equipment and event screens to the shell, so that they are built
 * through the scene registry instead of being called directly. Register is the entry point: it
 * stores builder functions under their panel or control ids, wraps the club-manage screen's
 * builder to swap in the inventory view, and fills the hook variables that the club, live and buff
 * code call. The hooks look up their manager or view at the moment they are called, so they hold
 * no pointer to a screen between calls. The club-manage screen has to be registered before
 * Register runs, because its entry is read there.
 */
#include "economy/KVTEconomyRegistry.h"

#include "cards/collection/KVTIllustratedManager.h"
#include "club/KVTClubHooks.h"
#include "club/KVTPanelClub.h"
#include "economy/KVTPanelCabinet.h"
#include "economy/shop/KVTCtrlPopupPriceGP.h"
#include "economy/shop/KVTCtrlPopupShopDesc.h"
#include "economy/shop/KVTCtrlPopupVIP.h"
#include "economy/shop/KVTPanelShop.h"
#include "economy/equipment/KVTCtrlPopupEquipGet.h"
#include "economy/equipment/KVTCtrlPopupEquipUpgrade.h"
#include "economy/events/KVTCtrlInventory.h"
#include "economy/events/KVTCtrlPopupEvent.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "economy/events/KVTCtrlPopupEventMyRank.h"
#include "shell/KVTPanelManager.h"
#include "economy/equipment/KVTCtrlPopupCabinet.h"
#include "economy/equipment/KVTCtrlPopupCabinetSelectItem.h"
#include "economy/equipment/KVTCtrlPopupCabinetSell.h"
#include "economy/equipment/KVTCtrlPopupItemCombine.h"
#include "economy/equipment/KVTCtrlPopupItemDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"
#include "economy/events/KVTCtrlRewardItem.h"
#include "live/KVTLiveRewardHooks.h"
#include "shell/KVTCtrlManager.h"
#include "economy/events/KVTHomeSideList.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::economy {

namespace {

// The club-manage screen's inventory tab, when the screen carries this subsystem's view.
KVTCtrlInventory* Inventory() {
  // HasInstance is asked first, so inst() is reached only when a manager exists; otherwise the
  // result is null.
  KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr;
  auto* screen = pm ? pm->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage) : nullptr;
  // The cast gives null when the tab holds some other control, and callers take null as nothing to
  // refresh.
  return screen ? dynamic_cast<KVTCtrlInventory*>(screen->m_ctrlInven.Get()) : nullptr;
}

// The club-manage screen as its own subsystem builds it, with the inventory view on its
// "ctrlInven" tab object.
void AddInventoryToClubScreen() {
  // Without a registered club-manage screen this returns early, and neither the wrapped builder
  // nor the two club hooks below are set.
  const KVTSceneRegistry::ScreenEntry* entry = KVTSceneRegistry::Screen(eKVTPanel::ClubManage);
  if (!entry) return;
  // Copied by value because AddScreen is about to register the same id again, while the pointer
  // refers to the registry's own entry. The lambda then keeps its own copy of the earlier builder.
  KVTSceneRegistry::ScreenEntry base = *entry;
  KVTSceneRegistry::AddScreen(eKVTPanel::ClubManage, base.objectName, base.music, [prefab = base.prefab](engine::SceneObject* root) {
    // The earlier builder must run first, since it creates the tab object that the inventory view
    // is built on. A tab that is already a KVTCtrlInventory is left as it is.
    KVTPanel* panel = prefab(root);
    if (auto* screen = dynamic_cast<KVTPanelClub*>(panel))
      if (KVTCtrl* tab = screen->m_ctrlInven.Get(); tab && !dynamic_cast<KVTCtrlInventory*>(tab))
        screen->m_ctrlInven = KVTCtrlInventory::Build(tab->sceneObject());
    // The panel goes back to the caller whether or not the tab was replaced.
    return panel;
  });
  // The list passed in is ignored; the hook only tells the inventory view, if there is one, that
  // event items have arrived.
  KVTClubHooks::OnClubEventItem = [](const std::vector<CEvent>&) {
    if (KVTCtrlInventory* inventory = Inventory()) inventory->OnSetEventItem();
  };
  KVTClubHooks::OnClubInvenItem = [](const std::vector<CInventory>&) {
    if (KVTCtrlInventory* inventory = Inventory()) inventory->OnSetInvenItem();
  };
}

// The reward pick screen's reward views and its GP price confirmation.
void SetLiveRewardHooks() {
  // The view is handed out as a plain KVTCtrl, so the two setters below cast it back and skip a
  // null or a different control.
  KVTLiveRewardHooks::MakeRewardItem = [](engine::SceneObject* parent, const std::string& name) -> KVTCtrl* {
    return KVTCtrlRewardItem::Build(parent, name);
  };
  KVTLiveRewardHooks::SetPreviewItem = [](KVTCtrl* view, int iItemType, const KVTLiveRewardHooks::Materials& materials) {
    if (auto* item = dynamic_cast<KVTCtrlRewardItem*>(view)) item->SetPreviewItem(iItemType, materials);
  };
  KVTLiveRewardHooks::SetReceiveItem = [](KVTCtrl* view, const CReceiveItem& received) {
    if (auto* item = dynamic_cast<KVTCtrlRewardItem*>(view)) item->SetReceiveItem(eKVTReceiveItemType::eMatchReward, received);
  };
  KVTLiveRewardHooks::OpenPriceGP = [](KVTPanel* opener, const std::u16string& title, const std::u16string& desc, int price,
                                       const std::string& method) {
    // With no control manager, or no price popup in its slot, the request ends here and nothing
    // opens. A null opener is allowed and reaches the popup as a null scene object.
    KVTCtrlManager* cm = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr;
    if (auto* popup = cm ? cm->GetCtrl<KVTCtrlPopupPriceGP>(eCtrl::PopupPriceGP) : nullptr)
      popup->SetPopup(opener ? opener->sceneObject() : nullptr, title, desc, price, method);
  };
}

}  // namespace

// Only builder addresses are stored here; the screens and dialogs themselves are created later,
// when a builder is called.
void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Shop, "PanelShop", Kavetor::eKVTBGM::RANDOM, &KVTPanelShop::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupVIP, &KVTCtrlPopupVIP::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupShopDesc, &KVTCtrlPopupShopDesc::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupPriceGP, &KVTCtrlPopupPriceGP::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::Cabinet, "PanelCabinet", Kavetor::eKVTBGM::RANDOM, &KVTPanelCabinet::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupEquipUpgrade, &KVTCtrlPopupEquipUpgrade::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupEquipGet, &KVTCtrlPopupEquipGet::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupEvent, &KVTCtrlPopupEvent::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupEventMyRank, &KVTCtrlPopupEventMyRank::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupEventBox3D, &KVTCtrlPopupEventBox::Build);
  AddInventoryToClubScreen();
  // Equipment
  KVTSceneRegistry::AddCtrl(eCtrl::PopupItemDesc, &KVTCtrlPopupItemDesc::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCabinet, &KVTCtrlPopupCabinet::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCabinetSell, &KVTCtrlPopupCabinetSell::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupItemCombine, &KVTCtrlPopupItemCombine::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCabinetSelectItem, &KVTCtrlPopupCabinetSelectItem::Build);
  // Buffs
  KVTSceneRegistry::AddCtrl(eCtrl::PopupBuffDisplay, &KVTCtrlPopupBuffDisplay::Build);
  // The match reward pick
  SetLiveRewardHooks();
  // The new-collectible notice asks the collection book.
  KVTCtrlPopupBuffDisplay::m_checkCurrentEnable = &KVTIllustratedManager::CheckCurrent;
  KVTCtrlPopupBuffDisplay::m_canRegister = &KVTIllustratedManager::CanRegister;
  RegisterHomeSideList();
}

}  // namespace kvt::economy
