#include "cards/KVTCardsRegistry.h"

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "live/KVTCtrlPopupLiveSquad.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::cards {

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Player, "PanelPlayer", Kavetor::eKVTBGM::RANDOM, &KVTPanelPlayer::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupDetail, &KVTCtrlPopupDetail::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCardGet, &KVTCtrlPopupCardGet::Build);
  // The in-match squad popup's detail button: the private tactics page.
  KVTCtrlPopupLiveSquad::m_showDetail = [](const KVTCtrlCard* card) {
    if (!KVTCtrlManager::HasInstance()) return;
    if (auto* detail = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupDetail>(eCtrl::PopupDetail)) detail->SetDetailData(card, 2);
  };
}

}  // namespace kvt::cards
