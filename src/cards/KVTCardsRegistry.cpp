#include "cards/KVTCardsRegistry.h"

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::cards {

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Player, "PanelPlayer", Kavetor::eKVTBGM::RANDOM, &KVTPanelPlayer::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupDetail, &KVTCtrlPopupDetail::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCardGet, &KVTCtrlPopupCardGet::Build);
}

}  // namespace kvt::cards
