#include "cards/KVTCardsRegistry.h"

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "cards/growth/KVTCtrlPopupExchangeConfirm.h"
#include "cards/growth/KVTCtrlPopupTrade.h"
#include "cards/slots/KVTCtrlPopupSkillDesc.h"
#include "cards/slots/KVTCtrlPopupSocketInfo.h"
#include "cards/slots/KVTCtrlPopupTraining.h"
#include "cards/slots/KVTDetailSlotHooks.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::cards {

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Player, "PanelPlayer", Kavetor::eKVTBGM::RANDOM, &KVTPanelPlayer::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupDetail, [](engine::SceneObject* root) -> KVTCtrl* {
    KVTCtrl* ctrl = KVTCtrlPopupDetail::Build(root);
    if (auto* detail = dynamic_cast<KVTCtrlPopupDetail*>(ctrl)) AttachSlotHandlers(*detail);
    return ctrl;
  });
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCardGet, &KVTCtrlPopupCardGet::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupExchangeConfirm, &KVTCtrlPopupExchangeConfirm::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTrade, &KVTCtrlPopupTrade::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupSkillDesc, &KVTCtrlPopupSkillDesc::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupSocketInfo, &KVTCtrlPopupSocketInfo::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTraining, &KVTCtrlPopupTraining::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTrainingDesc, &KVTCtrlPopupTrainingDesc::Build);
}

}  // namespace kvt::cards
