// The client idle on the home screen after its arrival (the entry requests answered by a local
// game server in the same process, the daily check-in closed, the 15 s alarm poll running), in
// the client's own 60 Hz loop, a fresh process per sample, beside the same loop idle on the
// login screen and over an empty world, as % of one core (goal: under 1%).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchDataDir.h"
#include "BenchPaced.h"
#include "Scenes.h"
#include "club/KVTClubManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "localserver/TestGameServer.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTScenePartialRun.h"

namespace {

using kvt::test::TestGameServer;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalPercent = 1.0;

bool Idle() { return KVTWebServer::IsValidRequest() && !(KVTWebServer::inst() && KVTWebServer::inst()->m_bRevMessage); }

// The game scene on the login screen, its start-up settled.
bool BuildLoginScene(engine::World& world, const std::filesystem::path& dataDir) {
  world.assets().SetRoot(KVT_BENCH_ASSETS);
  world.app().appDataDir = dataDir;
  world.app().persistentDataDir = dataDir;
  kvt::app::RegisterScenes(world);
  world.KeepAcrossLoads(world.CreateObject(KVTScenePartialRun::kRootName));
  world.scenes().LoadScene(kvt::app::kGameScene);
  for (int i = 0; i < 120; ++i) world.RunFrame(kFrame);
  const KVTPanelManager* pm = KVTPanelManager::inst();
  return pm && pm->GetCurPanel() == eKVTPanel::Login;
}

// Logged in over the local server and on the home screen after its arrival: every reply
// handled, the check-in closed, a few seconds of the poll routine run.
bool ReachHome(engine::World& world, TestGameServer& server) {
  server.AnswerCatalogue();
  server.AnswerJson("MyClubTotalData", server.TotalDataReply(18));
  KVTWebServer* ws = KVTWebServer::inst();
  if (!ws) return false;
  ws->RequestWebServerMyClubTotalData(1234);
  for (int i = 0; i < 60 * 20; ++i) {
    world.RunFrame(kFrame);
    const KVTPanelManager* pm = KVTPanelManager::inst();
    if (pm && pm->GetCurPanel() == eKVTPanel::Home && Idle() && KVTCtrlManager::inst()->IsShown(eCtrl::PopupDailyCheck)) break;
    usleep(1000);
  }
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (!cm || !cm->IsShown(eCtrl::PopupDailyCheck)) return false;
  cm->GetCtrl(eCtrl::PopupDailyCheck)->sceneObject()->Send("OnClickExit");
  for (int i = 0; i < 60 * 3; ++i) {
    world.RunFrame(kFrame);
    usleep(1000);
  }
  for (int i = 0; i < 60 * 5 && !Idle(); ++i) {
    world.RunFrame(kFrame);
    usleep(1000);
  }
  return Idle() && KVTPanelManager::inst()->GetCurPanel() == eKVTPanel::Home && !cm->IsActivePopup();
}

int PacedChild(const std::string& kind) {
  BenchDataDir data{"home-" + kind};
  std::unique_ptr<TestGameServer> server;
  if (kind == "home") {
    server = std::make_unique<TestGameServer>();
    KVTWebServer::m_serverSettings.internalDevelopmentBaseUrl = engine::text::FromUtf8(server->BaseUrl());
  }
  engine::World world;
  bool ready = true;
  if (kind == "empty") world.RunFrame(kFrame);
  else ready = BuildLoginScene(world, data.app()) && (kind != "home" || ReachHome(world, *server));
  return kvt::bench::RunPacedChild(world, ready);
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--paced") return PacedChild(argv[2]);
  const auto paced = kvt::bench::RunPacedChildren({"empty", "login", "home"});
  std::printf("client loop at 60 Hz, %d fresh processes of %.0f s each, median %% of one core:\n", kvt::bench::PacedRuns(),
              kvt::bench::PacedSeconds());
  std::printf("  empty world: %.3f %%\n", paced.at("empty"));
  std::printf("  idle on the login screen: %.3f %%\n", paced.at("login"));
  std::printf("  idle on the home screen after its arrival: %.3f %% (goal: under %.1f %%) %s\n", paced.at("home"),
              kGoalPercent, Verdict(paced.at("home") >= 0 && paced.at("home") < kGoalPercent));
  return 0;
}
