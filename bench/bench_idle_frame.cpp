// One frame of the game scene with every screen and control built and idle on the login
// screen, beside one frame of an empty world in the same run; prints the goal and the figures.
// Goal: the idle frame under 1% of a 60 Hz frame (0.17 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>
#include <string>

#include "BenchDataDir.h"
#include "Scenes.h"
#include "engine/World.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTScenePartialRun.h"

namespace {


constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalMs = 0.17;

std::map<std::string, double> g_ms;  // milliseconds per frame, by benchmark

using DataDir = BenchDataDir;

void RunFrames(benchmark::State& state, engine::World& world) {
  for (auto _ : state) world.RunFrame(kFrame);
}

void BM_EmptyWorldFrame(benchmark::State& state) {
  engine::World world;
  world.RunFrame(kFrame);
  RunFrames(state, world);
}

void BM_GameSceneIdleOnLogin(benchmark::State& state) {
  DataDir data{"idle"};
  engine::World world;
  world.assets().SetRoot(KVT_BENCH_ASSETS);
  world.app().appDataDir = data.app();
  world.app().persistentDataDir = data.app();
  kvt::app::RegisterScenes(world);
  // The root the opening leaves behind, so that the game scene may start on its own.
  world.KeepAcrossLoads(world.CreateObject(KVTScenePartialRun::kRootName));
  world.scenes().LoadScene(kvt::app::kGameScene);
  for (int i = 0; i < 120; ++i) world.RunFrame(kFrame);  // two seconds: start-up settles
  KVTPanelManager* pm = KVTPanelManager::inst();
  if (!pm || pm->GetCurPanel() != eKVTPanel::Login) {
    state.SkipWithError("the game scene is not on the login screen");
    return;
  }
  for (int i = 0; i < kPanelCount; ++i)
    if (!pm->GetPanel(static_cast<eKVTPanel>(i))) {
      state.SkipWithError("a screen slot is empty");
      return;
    }
  RunFrames(state, world);
}

// Reports the mean frame time of each benchmark as it ends.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred && run.iterations > 0)
        g_ms[run.benchmark_name()] = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

BENCHMARK(BM_EmptyWorldFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GameSceneIdleOnLogin)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto empty = g_ms.find("BM_EmptyWorldFrame/real_time");
  const auto scene = g_ms.find("BM_GameSceneIdleOnLogin/real_time");
  if (empty != g_ms.end()) std::printf("empty world frame: %.2f us\n", empty->second * 1e3);
  if (scene != g_ms.end())
    std::printf("game scene idle on login, one frame: %.2f us (goal: under %.0f us, 1%% of a 60 Hz frame)\n",
                scene->second * 1e3, kGoalMs * 1e3);
  return 0;
}
