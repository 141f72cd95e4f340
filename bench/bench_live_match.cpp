// A whole live match, headless: the client's live loop (the live-match manager's fixed step, the
// 36 player models' reads, the game-state reader and the match sounds, frame by frame at 60 Hz)
// over the match engine library loaded as the client loads it, from kick-off to GameOver, beside
// the same number of frames of the same world with no match running (the floor). Prints the
// match's length in game time beside its wall time.
// Goal: the whole match at least 200 times faster than real time.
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
constexpr double kGoal = 200.0;

double g_gameSeconds = 0;  // game time of the last whole match
long g_frames = 0;         // frames of the last whole match

struct LiveClient : BenchLiveClient {
  LiveClient() : BenchLiveClient("live-match") {}

  // One arcade match against a computer-made opponent, from the upload to the end.
  long PlayOne() {
    if (!StartArcade()) return -1;
    long frames = 0;
    do {  // the first frame reads the new match's first state
      world.RunFrame(kFrame);
      ++frames;
    } while (!KVTLiveState::m_bEndMatch && frames < 200000);
    live->EndLiveMode();
    world.RunFrame(kFrame);
    return KVTLiveState::m_bEndMatch ? frames : -1;
  }
};

LiveClient& Client() {
  static LiveClient client;
  return client;
}

void BM_WholeLiveMatch(benchmark::State& state) {
  LiveClient& c = Client();
  for (auto _ : state) {
    const long frames = c.PlayOne();
    if (frames < 0) {
      state.SkipWithError("the match did not reach GameOver");
      return;
    }
    g_frames = frames;
    g_gameSeconds = static_cast<double>(frames) * kFrame;
  }
  state.counters["game_s"] = g_gameSeconds;
}

// The same number of frames of the same world, the live root shown, no match running.
void BM_SameFramesWithoutAMatch(benchmark::State& state) {
  LiveClient& c = Client();
  if (g_frames <= 0) {
    state.SkipWithError("no whole match ran before");
    return;
  }
  c.live->m_LiveRoot->sceneObject()->SetActive(true);
  for (auto _ : state)
    for (long i = 0; i < g_frames; ++i) c.world.RunFrame(kFrame);
  c.live->m_LiveRoot->sceneObject()->SetActive(false);
}

BENCHMARK(BM_WholeLiveMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_SameFramesWithoutAMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    auto find = [&r](const std::string& prefix) {
      for (const auto& [name, ms] : r.perIteration)
        if (name.rfind(prefix, 0) == 0) return ms;
      return 0.0;
    };
    const double matchMs = find("BM_WholeLiveMatch"), floorMs = find("BM_SameFramesWithoutAMatch");
    if (matchMs <= 0) return;
    const double wallSeconds = matchMs / 1e3;  // the benchmarks report milliseconds
    std::printf("whole live match: %.1f s of game time (%ld frames at 60 Hz) in %.3f s of wall time: %.0fx real time "
                "(goal: at least %.0fx)\n",
                g_gameSeconds, g_frames, wallSeconds, g_gameSeconds / wallSeconds, kGoal);
    if (floorMs > 0) std::printf("the same frames with no match running: %.3f s\n", floorMs / 1e3);
  });
}
