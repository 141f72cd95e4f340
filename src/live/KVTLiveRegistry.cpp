#include "live/KVTLiveRegistry.h"

#include "live/KVTPanelLive.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/KVTPanelLiveReward.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::live {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelLivePrevious>(eKVTPanel::LivePrevious, "PanelLivePrevious");
  KVTSceneRegistry::AddScreen<KVTPanelLive>(eKVTPanel::Live, "PanelLive");
  KVTSceneRegistry::AddScreen<KVTPanelLiveReward>(eKVTPanel::LiveReward, "PanelLiveReward");
}

}  // namespace kvt::live
