// One rendered frame of a live match in open play, headless: the live-match manager's fixed
// step with the engine tick, the 36 player models (reading, smoothing, name cards, animator
// drivers), the ball and the current one of the three follow cameras, over the match engine
// library loaded as the client loads it, beside one frame of the same world with the live root
// shown and no match running (the floor).
// Goal: the match adds less than 1% of a 60 Hz frame (167 us) to a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchLiveClient.h"
#include "BenchRatio.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"

namespace {

constexpr float kFrame = BenchLiveClient::kFrame;
constexpr double kGoalUs = 167.0;

struct LiveClient : BenchLiveClient {
  LiveClient() : BenchLiveClient("live-frame") {}

  // A match against a computer-made opponent, run into open play.
  void Begin() {
    if (!StartArcade()) return;
    for (int i = 0; i < 600 && !KVTLiveState::m_bEndMatch; ++i) world.RunFrame(kFrame);
  }
  void End() {
    live->EndLiveMode();
    world.RunFrame(kFrame);
  }
};

LiveClient& Client() {
  static LiveClient client;
  return client;
}

void BM_LiveFrame(benchmark::State& state) {
  LiveClient& c = Client();
  c.Begin();
  if (!KVTLiveManager::m_bEnableMatch) {
    state.SkipWithError("the match did not start");
    return;
  }
  for (auto _ : state) {
    c.world.RunFrame(kFrame);
    if (KVTLiveState::m_bEndMatch) {
      state.PauseTiming();
      c.End();
      c.Begin();
      state.ResumeTiming();
    }
  }
  c.End();
}

// The same world, the live root and its 36 models shown, no match running.
void BM_EmptyFrame(benchmark::State& state) {
  LiveClient& c = Client();
  c.live->m_LiveRoot->sceneObject()->SetActive(true);
  for (auto _ : state) c.world.RunFrame(kFrame);
  c.live->m_LiveRoot->sceneObject()->SetActive(false);
}

BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    auto find = [&r](const std::string& prefix) {
      for (const auto& [name, us] : r.perIteration)
        if (name.rfind(prefix, 0) == 0) return us;
      return 0.0;
    };
    const double frameUs = find("BM_LiveFrame"), emptyUs = find("BM_EmptyFrame");
    if (frameUs <= 0) return;
    std::printf("live frame: %.1f us, empty frame of the same world: %.1f us; the match adds %.1f us (goal: under %.0f us)\n",
                frameUs, emptyUs, frameUs - emptyUs, kGoalUs);
  });
}
