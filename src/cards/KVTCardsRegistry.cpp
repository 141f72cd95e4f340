#include "cards/KVTCardsRegistry.h"

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/KVTPanelPlayer.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::cards {

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Player, "PanelPlayer", Kavetor::eKVTBGM::RANDOM, &KVTPanelPlayer::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupDetail, &KVTCtrlPopupDetail::Build);
}

}  // namespace kvt::cards
