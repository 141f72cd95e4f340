#include "live/KVTLiveRegistry.h"

#include "live/KVTCtrlPopupLiveOption.h"
#include "live/KVTPanelLive.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/KVTPanelLiveReward.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::live {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelLivePrevious>(eKVTPanel::LivePrevious, "PanelLivePrevious", Kavetor::eKVTBGM::MATCHPREV);
  KVTSceneRegistry::AddScreen<KVTPanelLive>(eKVTPanel::Live, "PanelLive", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelLiveReward>(eKVTPanel::LiveReward, "PanelLiveReward", Kavetor::eKVTBGM::REWARD);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupLiveOption, &KVTCtrlPopupLiveOption::Build);
}

}  // namespace kvt::live
