#include "live/KVTLiveRegistry.h"

#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTPanelLive.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/KVTPanelLiveReward.h"
#include "server/KVTReplyRoutes.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::live {
namespace {

// The live-match manager of the running world, without making one.
KVTLiveManager* RunningManager() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  const auto all = world->FindAllOfType<KVTLiveManager>(true);
  return all.empty() ? nullptr : all.front();
}

}  // namespace

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelLivePrevious>(eKVTPanel::LivePrevious, "PanelLivePrevious");
  KVTSceneRegistry::AddScreen<KVTPanelLive>(eKVTPanel::Live, "PanelLive");
  KVTSceneRegistry::AddScreen<KVTPanelLiveReward>(eKVTPanel::LiveReward, "PanelLiveReward");

  // A refused "MatchStart" shows its result as before and then takes the live match that waits
  // for it back to the screen it was begun from; an accepted one goes its usual way.
  const KVTReplyRoute accepted = KVTReplyRoutes::Get(eKVTMessage::MatchStart);
  KVTReplyRoutes::Set(eKVTMessage::MatchStart,
                      {eReplyHandling::Own, [accepted](const KVTReply& reply) {
                         if (reply.result != 0) {
                           reply.ShowStandardResult();
                           if (KVTLiveManager* live = RunningManager()) live->MatchStartRefused();
                           return;
                         }
                         if (accepted.handler) accepted.handler(reply);
                       }});
}

}  // namespace kvt::live
