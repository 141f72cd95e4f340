// The match engine on its own, at the client's pacing.
// - League report: a season's worth of seeded matches between even sides at the default engine
//   settings, each figure per match beside the range that major European league seasons show.
// - The engine's step (one fixed step of the live loop: ball read, tick, 22 player reads) beside
//   an empty step (the same calls with a tick of 0) in the same run.
// - A whole match from the upload to GameOver at the client's step, beside the real time the
//   match lasts at speed 1 (1.2 engine seconds per second). Goal: at least 200x faster.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "MatchRunner.h"

namespace {

using talvoquorn_test::MakeTeam;
using talvoquorn_test::Team;

constexpr float kFixedStep = 0.02f;
constexpr float kTick = 1.0f * 120.0f * 0.01f * kFixedStep;  // speed 1
constexpr double kRealTimeGoal = 200.0;

std::map<std::string, double> g_seconds;
double g_engineSecondsPerMatch = 0.0;

void StartMatch(uint64_t seed) {
  talvoquorn_test::Upload(0, MakeTeam(1, 70, seed));
  talvoquorn_test::Upload(1, MakeTeam(2, 70, seed + 7919));
  TalvoquornTest_SetSeed(seed);
  Interface_CreateFootballGame();
}

// One fixed step of the live loop: the ball before the tick, the tick, the 22 players on the pitch.
bool LiveStep(float tick, sGameState& state) {
  sBallData ball;
  sPlayerData player;
  Interface_GetBallData(&ball);
  Interface_UpdateFootballGame(tick);
  for (int i = 0; i < 36; ++i)
    if (i % 18 < 11) Interface_GetPRData(i, &player);
  Interface_GetGameStateData(&state);
  benchmark::DoNotOptimize(player);
  return state.ePlayMode != static_cast<int32_t>(ePlayState::GameOver);
}

void RunStep(benchmark::State& bench, float tick) {
  TalvoquornTest_Reset();
  uint64_t seed = 1;
  StartMatch(seed);
  sGameState state{};
  // Into the match: the first half under way.
  for (int i = 0; i < 4000; ++i) LiveStep(kTick, state);
  for (auto _ : bench) {
    if (!LiveStep(tick, state)) {
      bench.PauseTiming();
      StartMatch(++seed);
      TalvoquornTest_ClearJournal();
      bench.ResumeTiming();
    }
  }
  TalvoquornTest_Reset();
}

void BM_EmptyStep(benchmark::State& bench) { RunStep(bench, 0.0f); }
void BM_EngineStep(benchmark::State& bench) { RunStep(bench, kTick); }

void BM_WholeMatch(benchmark::State& bench) {
  TalvoquornTest_Reset();
  uint64_t seed = 100;
  double engineSeconds = 0.0;
  int64_t matches = 0;
  for (auto _ : bench) {
    TalvoquornTest_ClearJournal();
    StartMatch(++seed);
    sGameState state{};
    int steps = 0;
    while (LiveStep(kTick, state) && steps < 100000) ++steps;
    engineSeconds += static_cast<double>(steps + 1) * kTick;
    ++matches;
    Interface_DestroyFootballGame();
  }
  g_engineSecondsPerMatch = engineSeconds / static_cast<double>(matches);
  TalvoquornTest_Reset();
}

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred && run.iterations > 0)
        g_seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

BENCHMARK(BM_EmptyStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The league report over `matches` seeded matches of even sides.
void LeagueReport(int matches) {
  TalvoquornTest_Reset();
  double goals = 0, shots = 0, onTarget = 0, passAll = 0, passSuccess = 0, fouls = 0, yellows = 0, reds = 0,
         corners = 0, offsides = 0, penalties = 0, draws = 0;
  for (int match = 0; match < matches; ++match) {
    StartMatch(static_cast<uint64_t>(10000 + match));
    const sGameState s = talvoquorn_test::RunToEnd(kTick * 10.0f);
    goals += s.iScore[0] + s.iScore[1];
    shots += s.iShootCount[0] + s.iShootCount[1];
    onTarget += s.iShootOnTarget[0] + s.iShootOnTarget[1];
    passAll += s.iPassAll[0] + s.iPassAll[1];
    passSuccess += s.iPassSuccess[0] + s.iPassSuccess[1];
    fouls += s.iFoulCount[0] + s.iFoulCount[1];
    corners += s.iCornerKicks[0] + s.iCornerKicks[1];
    penalties += s.iPenaltyKicks[0] + s.iPenaltyKicks[1];
    draws += s.iScore[0] == s.iScore[1];
    for (int i = 0; i < TalvoquornTest_GetEventCount(); ++i) {
      TalvoquornEvent e{};
      TalvoquornTest_GetEvent(i, &e);
      yellows += e.eKind == static_cast<int32_t>(eTalvoquornEvent::YellowCard);
      reds += e.eKind == static_cast<int32_t>(eTalvoquornEvent::RedCard);
      offsides += e.eKind == static_cast<int32_t>(eTalvoquornEvent::Offside);
    }
    Interface_DestroyFootballGame();
  }
  const double n = matches;
  struct Row {
    const char* name;
    double value;
    double lo, hi;
  };
  const Row rows[] = {
      {"goals per match", goals / n, 2.5, 3.0},
      {"shots per match", shots / n, 20, 28},
      {"shots on target per match", onTarget / n, 8, 10},
      {"pass completion %", passAll > 0 ? 100.0 * passSuccess / passAll : 0, 75, 85},
      {"fouls per match", fouls / n, 20, 25},
      {"yellow cards per match", yellows / n, 3, 4.5},
      {"corners per match", corners / n, 9, 11},
      {"draws % of matches", 100.0 * draws / n, 22, 28},
      {"red cards per match", reds / n, 0, 0},
      {"offsides per match", offsides / n, 0, 0},
      {"penalties per match", penalties / n, 0, 0},
  };
  std::printf("League report: %d seeded matches of even sides, default engine settings\n", matches);
  std::printf("  %-28s %8s   %s\n", "figure", "engine", "real league seasons");
  for (const Row& row : rows) {
    if (row.hi > 0)
      std::printf("  %-28s %8.2f   %.1f - %.1f %s\n", row.name, row.value, row.lo, row.hi,
                  row.value >= row.lo && row.value <= row.hi ? "(in range)" : "(OUT OF RANGE)");
    else
      std::printf("  %-28s %8.2f\n", row.name, row.value);
  }
  TalvoquornTest_Reset();
}

}  // namespace

int main(int argc, char** argv) {
  int matches = 380;  // one season of a 20-club league
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--league_matches=", 17) == 0) matches = std::atoi(argv[i] + 17);
    else args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  if (matches > 0) LeagueReport(matches);
  benchmark::Initialize(&count, args.data());
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto empty = g_seconds.find("BM_EmptyStep/real_time");
  const auto step = g_seconds.find("BM_EngineStep/real_time");
  const auto match = g_seconds.find("BM_WholeMatch/iterations:5/real_time");
  if (empty != g_seconds.end() && step != g_seconds.end())
    std::printf("live fixed step: engine %.2f us, empty step %.2f us\n", step->second * 1e6, empty->second * 1e6);
  if (match != g_seconds.end() && match->second > 0) {
    const double realSeconds = g_engineSecondsPerMatch / (120.0 * 0.01);
    std::printf("whole match: %.1f ms for %.0f s of engine time, %.0f s of real time at speed 1: %.0fx faster than real time "
                "(goal: at least %.0fx)\n",
                match->second * 1e3, g_engineSecondsPerMatch, realSeconds, realSeconds / match->second, kRealTimeGoal);
  }
  return 0;
}
