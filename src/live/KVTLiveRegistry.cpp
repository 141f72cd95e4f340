/*
 * Enters the live match's three screens and three popups in the shell's scene registry, which then
 * holds what it needs to make each one by its enum value. Two screens and the popups pass a Build
 * function, while the Live screen passes its type as a template argument.
 */
#include "live/KVTLiveRegistry.h"

#include "live/KVTCtrlPopupLiveOption.h"
#include "live/KVTCtrlPopupLiveResult.h"
#include "live/KVTCtrlPopupScorer.h"
#include "live/KVTPanelLive.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/KVTPanelLiveReward.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::live {

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::LivePrevious, "PanelLivePrevious", Kavetor::eKVTBGM::MATCHPREV, &KVTPanelLivePrevious::Build);
  KVTSceneRegistry::AddScreen<KVTPanelLive>(eKVTPanel::Live, "PanelLive", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen(eKVTPanel::LiveReward, "PanelLiveReward", Kavetor::eKVTBGM::REWARD, &KVTPanelLiveReward::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupLiveResult, &KVTCtrlPopupLiveResult::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupScorer, &KVTCtrlPopupScorer::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupLiveOption, &KVTCtrlPopupLiveOption::Build);
}

}  // namespace kvt::live
