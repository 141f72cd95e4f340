// The client idle on the home screen after its arrival (the entry requests answered by a local
// game server in a process of its own, as a real server is apart from the client; the daily
// check-in closed, the 15 s alarm poll and the 4 s chat poll running), in the client's own
// 60 Hz loop, a fresh process per sample, beside the same loop idle on the login screen and
// over an empty world, as % of one core (goal: under 1%).
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
bool ReachHome(engine::World& world) {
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

// The local game server in a process of its own, forked before the client starts: its
// threads (one per kept-alive connection, each waking every few milliseconds) are the
// server's cost, not the client's. It answers the catalogue and the club's total data, and
// ends when the client closes its end of the pipe.
class ServerProcess {
 public:
  ServerProcess() {
    int up[2], down[2];
    if (pipe(up) != 0) return;
    if (pipe(down) != 0) {
      close(up[0]);
      close(up[1]);
      return;
    }
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      int rc = 0;
      {
        TestGameServer server;
        server.AnswerCatalogue();
        server.AnswerJson("MyClubTotalData", server.TotalDataReply(18));
        const std::string url = server.BaseUrl() + "\n";
        rc = write(up[1], url.data(), url.size()) == static_cast<ssize_t>(url.size()) ? 0 : 1;
        close(up[1]);
        char byte;
        for (;;) {  // until the client's end closes
          const ssize_t n = read(down[0], &byte, 1);
          if (n == 0 || (n < 0 && errno != EINTR)) break;
        }
      }
      _exit(rc);
    }
    close(up[1]);
    close(down[0]);
    hold_ = down[1];
    if (pid_ < 0) {
      close(up[0]);
      return;
    }
    char buf[256];
    for (;;) {
      const ssize_t n = read(up[0], buf, sizeof buf);
      if (n > 0) {
        url_.append(buf, static_cast<size_t>(n));
        if (url_.back() == '\n') break;
      } else if (!(n < 0 && errno == EINTR)) {
        break;
      }
    }
    close(up[0]);
    if (!url_.empty() && url_.back() == '\n') url_.pop_back();
  }
  ~ServerProcess() {
    if (hold_ >= 0) close(hold_);
    if (pid_ > 0)
      while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
      }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  const std::string& BaseUrl() const { return url_; }  // empty when the server did not start

 private:
  pid_t pid_ = -1;
  int hold_ = -1;
  std::string url_;
};

int PacedChild(const std::string& kind) {
  std::unique_ptr<ServerProcess> server;
  if (kind == "home") {
    server = std::make_unique<ServerProcess>();
    KVTWebServer::m_serverSettings.internalDevelopmentBaseUrl = engine::text::FromUtf8(server->BaseUrl());
  }
  BenchDataDir data{"home-" + kind};
  engine::World world;
  bool ready = !server || !server->BaseUrl().empty();
  if (ready && kind == "empty") world.RunFrame(kFrame);
  else if (ready) ready = BuildLoginScene(world, data.app()) && (kind != "home" || ReachHome(world));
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
