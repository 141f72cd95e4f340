/*
 * Enters the card screen and its popups in the scene registry and connects the collection book to
 * the club and home hooks. Register does the direct entries first, then RegisterCollection extends
 * the club screen's existing builder. What is stored are builders and callbacks, which run later
 * when a screen, popup or event calls for them.
 */
#include "cards/KVTCardsRegistry.h"

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/KVTPanelPlayer.h"
#include "cards/collection/KVTCtrlIllustrated.h"
#include "cards/collection/KVTIllustratedManager.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "cards/growth/KVTCtrlPopupExchangeConfirm.h"
#include "cards/growth/KVTCtrlPopupTrade.h"
#include "cards/slots/KVTCtrlPopupSkillDesc.h"
#include "cards/slots/KVTCtrlPopupSocketInfo.h"
#include "cards/slots/KVTCtrlPopupTraining.h"
#include "cards/slots/KVTDetailSlotHooks.h"
#include "club/KVTClubHooks.h"
#include "club/KVTPanelClub.h"
#include "live/KVTCtrlPopupLiveSquad.h"
#include "modes/KVTHomeHooks.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::cards {

namespace {

// The collection book: the club screen's collection tab and the owned-card map after every
// player list.
void RegisterCollection() {
  // The club screen has to be registered before this runs; otherwise its collection tab is not
  // added.
  if (const KVTSceneRegistry::ScreenEntry* club = KVTSceneRegistry::Screen(eKVTPanel::ClubManage)) {
    // Copied because the pointer refers to the registry's entry and AddScreen below registers the
    // same panel again.
    const KVTSceneRegistry::ScreenEntry entry = *club;
    KVTSceneRegistry::AddScreen(eKVTPanel::ClubManage, entry.objectName, entry.music,
                                [prefab = entry.prefab](engine::SceneObject* root) -> KVTPanel* {
                                  // The earlier builder runs first, since the tab is added to what
                                  // it made; a panel of another type passes through unchanged.
                                  KVTPanel* panel = prefab(root);
                                  if (auto* screen = dynamic_cast<KVTPanelClub*>(panel)) {
                                    engine::SceneObject* tab = root->FindChild("ctrlIllust");
                                    // A child of this name that is already there is reused, so a
                                    // new one is made just when it is absent.
                                    if (!tab) tab = root->world().CreateObject("ctrlIllust", root);
                                    screen->m_ctrlIllust = KVTCtrlIllustrated::Build(tab);
                                  }
                                  return panel;
                                });
  }
  KVTClubHooks::OnSetIllustratedList = [](const CPlayerList& list) {
    // The book is looked up at the time of the call, so a list that comes while there is none is
    // ignored.
    if (KVTIllustratedManager* book = KVTIllustratedManager::inst()) book->OnSetList(list);
  };
  // The home screen's arrival asks the book whether a card can be registered.
  KVTHomeHooks::CheckCurrentEnable = &KVTIllustratedManager::CheckCurrent;
  KVTHomeHooks::CanRegister = &KVTIllustratedManager::CanRegister;
}

}  // namespace

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Player, "PanelPlayer", Kavetor::eKVTBGM::RANDOM, &KVTPanelPlayer::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupDetail, [](engine::SceneObject* root) -> KVTCtrl* {
    KVTCtrl* ctrl = KVTCtrlPopupDetail::Build(root);
    // The tactics page is attached here, after the popup is built, because Build leaves its
    // "Tactics" node empty.
    if (auto* detail = dynamic_cast<KVTCtrlPopupDetail*>(ctrl)) AttachTacticsPage(*detail);
    return ctrl;
  });
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCardGet, &KVTCtrlPopupCardGet::Build);
  // The in-match squad popup's detail button: the private tactics page.
  KVTCtrlPopupLiveSquad::m_showDetail = [](const KVTCtrlCard* card) {
    if (!KVTCtrlManager::HasInstance()) return;
    // Kind 2 makes SetDetailData show the tactics page in place of the detail page and return
    // before filling the latter.
    if (auto* detail = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupDetail>(eCtrl::PopupDetail)) detail->SetDetailData(card, 2);
  };
  KVTSceneRegistry::AddCtrl(eCtrl::PopupExchangeConfirm, &KVTCtrlPopupExchangeConfirm::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTrade, &KVTCtrlPopupTrade::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupSkillDesc, &KVTCtrlPopupSkillDesc::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupSocketInfo, &KVTCtrlPopupSocketInfo::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTraining, &KVTCtrlPopupTraining::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTrainingDesc, &KVTCtrlPopupTrainingDesc::Build);
  RegisterCollection();
}

}  // namespace kvt::cards
