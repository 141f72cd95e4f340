// The frame's cost as it follows what is shown:
// - one frame of the game scene with every screen and control built and idle on the login
//   screen, beside one frame of an empty world (goal: under 1% of a 60 Hz frame, 0.17 ms);
// - the client idle on the login screen in its own 60 Hz loop, a fresh process per sample,
//   beside the same loop over an empty world, as % of one core (goal: under 0.5%);
// - a world of shown components, with and without 50,000 hidden ones beside them (goal: within
//   1.2x), and the frame's cost per shown ticking component at 1,000 and 10,000 of them beside
//   a bare walk over plain C++ objects with a virtual step (goal: linear, within 1.2x per
//   component from 1,000 to 10,000).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>
#include <string>

#include "BenchDataDir.h"
#include "BenchPaced.h"
#include "BenchRatio.h"
#include "Scenes.h"
#include "engine/World.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTScenePartialRun.h"

namespace {


constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalMs = 0.17;
constexpr double kGoalIdlePercent = 0.5;
constexpr double kGoalHiddenRatio = 1.2;
constexpr double kGoalLinear = 1.2;
constexpr int kHidden = 50000;

using DataDir = BenchDataDir;

void RunFrames(benchmark::State& state, engine::World& world) {
  for (auto _ : state) world.RunFrame(kFrame);
}

void BM_EmptyWorldFrame(benchmark::State& state) {
  engine::World world;
  world.RunFrame(kFrame);
  RunFrames(state, world);
}

// The game scene idle on the login screen, every screen slot filled; false when it is not.
bool BuildLoginScene(engine::World& world, const std::filesystem::path& dataDir) {
  world.assets().SetRoot(KVT_BENCH_ASSETS);
  world.app().appDataDir = dataDir;
  world.app().persistentDataDir = dataDir;
  kvt::app::RegisterScenes(world);
  // The root the opening leaves behind, so that the game scene may start on its own.
  world.KeepAcrossLoads(world.CreateObject(KVTScenePartialRun::kRootName));
  world.scenes().LoadScene(kvt::app::kGameScene);
  for (int i = 0; i < 120; ++i) world.RunFrame(kFrame);  // two seconds: start-up settles
  KVTPanelManager* pm = KVTPanelManager::inst();
  if (!pm || pm->GetCurPanel() != eKVTPanel::Login) return false;
  for (int i = 0; i < kPanelCount; ++i)
    if (!pm->GetPanel(static_cast<eKVTPanel>(i))) return false;
  return true;
}

void BM_GameSceneIdleOnLogin(benchmark::State& state) {
  DataDir data{"idle"};
  engine::World world;
  if (!BuildLoginScene(world, data.app())) {
    state.SkipWithError("the game scene is not on the login screen with every screen built");
    return;
  }
  RunFrames(state, world);
}

// ---------------------------------------------------------------- shown and hidden components

class Ticker : public engine::Component {
 public:
  void Tick() override { ++ticks_; }

 private:
  uint64_t ticks_ = 0;
};
class Still : public engine::Component {};  // no step

// `tickers` shown ticking components and as many shown ones without a step; with `hidden`,
// that many more below inactive roots (half ticking, half without a step).
void BuildComponents(engine::World& world, int tickers, int hidden) {
  engine::SceneObject* shown = world.CreateObject("Shown");
  for (int i = 0; i < tickers; ++i) {
    engine::SceneObject* o = world.CreateObject("Row", shown);
    o->AddComponent<Ticker>();
    o->AddComponent<Still>();
  }
  for (int made = 0; made < hidden;) {
    engine::SceneObject* root = world.CreateObject("Hidden", nullptr, false);
    for (int i = 0; i < 1000 && made < hidden; ++i, made += 2) {
      engine::SceneObject* o = world.CreateObject("Row", root);
      o->AddComponent<Ticker>();
      o->AddComponent<Still>();
    }
  }
  world.RunFrame(kFrame);
}

void BM_ShownComponents(benchmark::State& state) {
  engine::World world;
  BuildComponents(world, static_cast<int>(state.range(0)), 0);
  RunFrames(state, world);
}

void BM_ShownComponentsBeside50000Hidden(benchmark::State& state) {
  engine::World world;
  BuildComponents(world, static_cast<int>(state.range(0)), kHidden);
  RunFrames(state, world);
}

// The floor: the same number of plain C++ objects, each stepped through a virtual call.
struct PlainStep {
  virtual ~PlainStep() = default;
  virtual void Step() = 0;
};
struct PlainTicker final : PlainStep {
  void Step() override { ++ticks; }
  uint64_t ticks = 0;
};

void BM_BarePointerWalk(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainStep>> objects;
  for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<PlainTicker>());
  std::vector<PlainStep*> list;
  for (auto& o : objects) list.push_back(o.get());
  for (auto _ : state) {
    for (PlainStep* o : list) o->Step();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_EmptyWorldFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GameSceneIdleOnLogin)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ShownComponents)->Arg(500)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ShownComponentsBeside50000Hidden)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BarePointerWalk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

int PacedChild(const std::string& kind) {
  DataDir data{"paced"};
  engine::World world;
  const bool ready = kind == "empty" || (kind == "login" && BuildLoginScene(world, data.app()));
  if (kind == "empty") world.RunFrame(kFrame);
  return kvt::bench::RunPacedChild(world, ready);
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--paced") return PacedChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto us = [&](const std::string& name) {
    auto it = reporter.perIteration.find(name + "/real_time");
    return it == reporter.perIteration.end() ? -1.0 : it->second;  // microseconds
  };
  const double empty = us("BM_EmptyWorldFrame"), scene = us("BM_GameSceneIdleOnLogin");
  if (empty >= 0) std::printf("empty world frame: %.2f us\n", empty);
  if (scene >= 0)
    std::printf("game scene idle on login, one frame: %.2f us (goal: under %.0f us, 1%% of a 60 Hz frame) %s\n", scene,
                kGoalMs * 1e3, Verdict(scene < kGoalMs * 1e3));
  const double with = us("BM_ShownComponentsBeside50000Hidden/500"), without = us("BM_ShownComponents/500");
  if (with > 0 && without > 0)
    std::printf("500 shown tickers beside %d hidden components: %.2f us, without them: %.2f us; ratio %.2fx "
                "(goal: within %.1fx) %s\n",
                kHidden, with, without, with / without, kGoalHiddenRatio, Verdict(with / without <= kGoalHiddenRatio));
  const double t1 = us("BM_ShownComponents/1000"), t10 = us("BM_ShownComponents/10000");
  const double b1 = us("BM_BarePointerWalk/1000"), b10 = us("BM_BarePointerWalk/10000");
  if (t1 > 0 && t10 > 0 && b1 > 0 && b10 > 0) {
    const double per1 = (t1 - empty) / 1000 * 1e3, per10 = (t10 - empty) / 10000 * 1e3;
    std::printf("frame cost per shown ticker: %.1f ns at 1,000, %.1f ns at 10,000; per-ticker growth %.2fx (goal: "
                "within %.1fx, linear) %s; bare virtual walk %.1f / %.1f ns per object (%.1fx / %.1fx of it)\n",
                per1, per10, per10 / per1, kGoalLinear, Verdict(per10 / per1 <= kGoalLinear), b1 / 1000 * 1e3,
                b10 / 10000 * 1e3, per1 / (b1 / 1000 * 1e3), per10 / (b10 / 10000 * 1e3));
  }
  const auto paced = kvt::bench::RunPacedChildren({"empty", "login"});
  std::printf("client loop at 60 Hz, %d fresh processes of %.0f s each, median %% of one core:\n", kvt::bench::PacedRuns(),
              kvt::bench::PacedSeconds());
  std::printf("  empty world: %.3f %%\n", paced.at("empty"));
  std::printf("  idle on the login screen: %.3f %% (goal: under %.1f %%) %s\n", paced.at("login"), kGoalIdlePercent,
              Verdict(paced.at("login") >= 0 && paced.at("login") < kGoalIdlePercent));
  return 0;
}
