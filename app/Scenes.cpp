#include "Scenes.h"

#include "KVTSubsystems.h"

#include "KVTBuildInfo.h"

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "live/KVTLiveScene.h"
#include "platform/KVTPlatformScene.h"
#include "server/KVTServerScene.h"
#include "shell/KVTOpeningScene.h"
#include "shell/KVTShellScene.h"
#include "shell/KVTTutorialManager.h"

namespace kvt::app {
namespace {

void BuildOpening(engine::World& world) { kvt::shell::BuildOpeningScene(world); }

// Creation order is the scene's: the guard against a start without the opening first, the
// tutorial and club managers before the data manager, which reads the tutorial progress and
// the chat colour into them, and the data manager before the audio manager, which takes the
// volumes it read.
void BuildGame(engine::World& world) {
  kvt::shell::BuildPartialRunGuard(world);
  world.CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
  world.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
  auto* data = world.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
  data->Build_IsDevelopMode = kvt::BuildIsDevelopMode();  // off in a release build
  world.CreateObject(KVTCardManager::kTypeName)->AddComponent<KVTCardManager>();
  kvt::shell::BuildGameSceneShell(world);
  kvt::server::BuildWebServer(world);  // after the data manager, whose build settings it reads
  kvt::platform::BuildPlatform(world);  // after the web server, whose version the analytics start reports
  kvt::shell::BuildGameCamera(world);
  kvt::live::BuildLive(world);  // the live-match manager and the live root, hidden until a match
}

}  // namespace

void RegisterScenes(engine::World& world) {
  RegisterSubsystems();
  world.scenes().Register(kOpeningScene, "Opening", BuildOpening);
  world.scenes().Register(kGameScene, "SceneGame", BuildGame);
}

}  // namespace kvt::app
