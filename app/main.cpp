// kvt-client: builds the opening and game scenes and runs frames in real time until the
// application quits, --seconds have passed or the --script has run to its end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "RoadScript.h"
#include "ServerAddress.h"
#include "Scenes.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"
#include "shell/KVTShellTrace.h"

namespace {

// Parse fills this over the defaults. An empty dataDir is replaced by DefaultDataDir in main, and
// an empty script path means none is run.
struct Options {
  double seconds = -1;  // run until quit when negative
  std::filesystem::path dataDir;
  std::filesystem::path assets = KVT_DEFAULT_ASSETS;
  bool trace = false;
  std::string server;  // the game server's base address for this run; "" for the build settings'
  std::filesystem::path script;
};

void Usage() {
  std::fprintf(stderr,
               "usage: kvt-client [--seconds N] [--data-dir DIR] [--assets DIR] [--trace] [--server URL] [--script FILE]\n");
}

// Stops at the first unknown option, missing value or malformed number, and may have written
// earlier options by then; main exits without using them. When an option is repeated, the last
// value wins.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument and moves i past it, so the loop does not read the value as an
    // option. It does not look at the text: "--data-dir --trace" names a folder "--trace".
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seconds") {
      const char* v = next();
      if (!v) return false;
      char* end = nullptr;
      o.seconds = std::strtod(v, &end);
      // end == v means no number was found, *end that something follows it, as in "5s". A negative
      // number passes and means no time limit.
      if (end == v || *end) return false;
    } else if (a == "--data-dir") {
      const char* v = next();
      if (!v) return false;
      o.dataDir = v;
    } else if (a == "--assets") {
      const char* v = next();
      if (!v) return false;
      o.assets = v;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--server") {
      const char* v = next();
      if (!v) return false;
      o.server = v;
    } else if (a == "--script") {
      const char* v = next();
      if (!v) return false;
      o.script = v;
    } else {
      return false;
    }
  }
  return true;
}

std::filesystem::path DefaultDataDir() {
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".kvt-client";
  return std::filesystem::temp_directory_path() / "kvt-client";
}

// Rows held per table, in start-up order, then the string tables.
std::string RowCounts(const KVTDataManager& dm) {
  // Three ways to get a size: count for tables with Count(), size for plain containers, and opt
  // for tables held by a pointer that may be null, which then report 0.
  auto count = [](const auto& c) { return static_cast<size_t>(c.Count()); };
  auto size = [](const auto& v) { return v.size(); };
  auto opt = [](const auto& o) { return o ? static_cast<size_t>(o->Count()) : size_t{0}; };
  const std::pair<const char*, size_t> rows[] = {
      {"Player", count(dm.m_mapPlayer)},
      {"Mission", count(dm.m_mapMission)},
      {"Training", count(dm.m_mapTaining)},
      {"Arcade", count(dm.m_mapArcade)},
      {"ArcadeMission", count(dm.m_mapArcadeMission)},
      {"Infinity", count(dm.m_mapInfinity)},
      {"Item", count(dm.m_mapItem)},
      {"PackageItem", count(dm.m_mapPackageItem)},
      {"ShopItem", count(dm.m_mapShopItem)},
      {"Reward_VIP", count(dm.m_mapVIP)},
      {"Reward_Event", count(dm.m_mapEvent)},
      {"Reward_TalvoLeague", size(dm.m_listTalvoLeague)},
      {"Reward_WorldRanking", size(dm.m_listWorldRanking)},
      {"Reward_Tournament", size(dm.m_listTour)},
      {"Reward_Infinity", size(dm.m_listInfinityReward)},
      {"ClubLevel", count(dm.m_mapClubLevel)},
      {"Social", count(dm.m_mapSocial)},
      {"PlayerLevel", count(dm.m_mapPlayerLevel)},
      {"PlayerSkill", count(dm.m_mapPlayerSkill)},
      {"Reward_Daily", count(dm.m_mapDaily)},
      {"StarterDeck", count(dm.m_mapStarter)},
      {"PlayerCostume", count(dm.m_mapPlayerCustume)},
      {"Emblem", count(dm.m_mapEmblem)},
      {"UniformSet", count(dm.m_mapUniformSet)},
      {"UniformParts", count(dm.m_mapUniformParts)},
      {"NationCode", count(dm.m_mapNationCode)},
      {"AMatch_Player", count(dm.m_mapAMatchPlayer)},
      {"AMatch_Coach", count(dm.m_mapAMatchCoach)},
      {"AssociationLevel", count(dm.m_mapAssociationLevel)},
      {"AssociationBuildingLevel", count(dm.m_mapAssociationBuildingLevel)},
      {"AssociationBuildingBuffFund", count(dm.m_mapAssociationBuildingBuffFund)},
      {"String", opt(dm.m_mapString)},
      {"String_Name", opt(dm.m_mapString_Name)},
      {"ChatFilter", dm.m_listFilter ? dm.m_listFilter->size() : size_t{0}},
  };
  std::string out;
  // Each entry brings its own leading space, so the list can follow "rows:" directly in the
  // report.
  for (const auto& [name, n] : rows) out += std::string(" ") + name + "=" + std::to_string(n);
  return out;
}

}  // namespace

// Returns 2 for a bad command line, 1 for a script that cannot be loaded or fails, and 0
// otherwise, including when --seconds runs out without a script.
int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    Usage();
    return 2;
  }
  std::optional<std::string> serverBase;
  if (!opt.server.empty() && !(serverBase = kvt::app::GameServerBaseUrl(opt.server))) {
    std::fprintf(stderr, "kvt-client: --server %s: not a game-server address (give an http:// or https:// address, "
                 "such as http://127.0.0.1:8080/KVT/)\n", opt.server.c_str());
    return 2;
  }
  std::optional<kvt::app::RoadScript> script;
  if (!opt.script.empty()) {
    std::string error;
    // Loaded before the world exists, so a mistake in the script is reported without starting the
    // client.
    script = kvt::app::RoadScript::Load(opt.script, &error);
    if (!script) {
      std::fprintf(stderr, "kvt-client: script %s\n", error.c_str());
      return 1;
    }
  }
  if (opt.dataDir.empty()) opt.dataDir = DefaultDataDir();
  std::error_code ec;
  std::filesystem::create_directories(opt.dataDir / "app", ec);

  using Clock = std::chrono::steady_clock;
  // Taken before the world is made, so the reported start-up time includes building it and loading
  // the scenes. Script times and --seconds count from here too.
  const auto begin = Clock::now();

  engine::World world;
  engine::Log::SetEcho(opt.trace);
  if (opt.trace) {
    KVTShellTrace::hook = [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      // Flushed line by line so that the trace is current even when the output goes to a pipe.
      std::fflush(stdout);
    };
  }
  if (serverBase) {
    // Set before any scene loads, because the web server is built along with the game scene.
    KVTWebServer::m_serverSettings.runBaseUrl = engine::text::FromUtf8(*serverBase);
    if (opt.trace) std::printf("server %s\n", serverBase->c_str());
  }
  world.assets().SetRoot(opt.assets);
  // On a desktop the data folder is the parent of the application's data folder.
  world.app().appDataDir = opt.dataDir / "app";
  world.app().persistentDataDir = opt.dataDir / "app";
  // Registration comes first, since LoadScene picks a scene by its registered index.
  kvt::app::RegisterScenes(world);
  world.scenes().LoadScene(kvt::app::kOpeningScene);

  constexpr auto kFrame = std::chrono::microseconds(16667);
  bool reported = false;
  // Read again after the opening scene is loaded, so that loading does not count into the first
  // frame's dt.
  auto last = Clock::now();
  while (!world.app().HasQuit()) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // After a stall the world moves on by at most a quarter of a second: a 2 s hang gives a step
    // of 0.25. The elapsed time below still counts the full 2 s.
    world.RunFrame(dt > 0.25f ? 0.25f : dt);

    // Reported once, after the first frame that ends with the game scene active, when its data
    // manager has been built.
    if (!reported && world.scenes().ActiveSceneIndex() == kvt::app::kGameScene) {
      KVTDataManager* dm = KVTDataManager::inst();
      double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
      std::printf("KVTDataManager loaded=%s start-up=%.1f ms rows:%s\n", dm->binitial ? "true" : "false", ms,
                  RowCounts(*dm).c_str());
      std::fflush(stdout);
      reported = true;
    }
    double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
    if (script) {
      // Runs after the frame so that the script judges what that frame produced; input it queues
      // is seen by the next one.
      const auto state = script->Step(world, elapsed);
      if (state == kvt::app::RoadScript::State::Failed) break;
      if (state == kvt::app::RoadScript::State::Done) {
        std::printf("script done\n");
        std::fflush(stdout);
        break;
      }
    }
    // Checked after the script, so a script finishing in this same frame counts as done. With
    // --seconds 0 one frame still runs.
    if (opt.seconds >= 0 && elapsed >= opt.seconds) {
      if (script) script->Stop("the run ended after " + std::to_string(static_cast<int>(opt.seconds)) + " s");
      break;
    }
    // Sleeps only for what is left of about 1/60 s since the frame began. A frame that took longer
    // is followed at once by the next, with no attempt to catch up.
    auto spent = Clock::now() - now;
    if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
  }
  if (script && world.app().HasQuit()) script->Stop("the application quit");
  if (script && script->state() == kvt::app::RoadScript::State::Failed) {
    std::fprintf(stderr, "kvt-client: script stopped at %s\n", script->error().c_str());
    return 1;
  }
  return 0;
}
