// Opening the squad screen for a club of 500 cards (the card list filled, the 18 squad cards
// put on the pitch, both arranged) beside making the same number of card widgets bare from
// their templates, in one run; and one idle frame of the game scene with the squad screen
// open. Goals: the opening within 5x the bare widgets; the idle frame under 1% of a 60 Hz
// frame (0.17 ms). Then the client's own 60 Hz loop with the squad screen open for 500 and for
// 2,000 cards, a fresh process per sample, beside the same loop over an empty world, as % of
// one core (goal: under 2%).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BenchGameScene.h"
#include "BenchPaced.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTPanelSquad.h"
#include "engine/World.h"
#include "shell/KVTPanelManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCards = 500;
constexpr int kSquad = kvt::bench::kRosterSquad;
constexpr double kGoalRatio = 5.0;
constexpr double kGoalIdleUs = 170.0;
constexpr double kGoalIdlePercent = 2.0;

std::map<std::string, double> g_figures;

// The game scene with the squad screen current and filled for a roster of `cards` cards.
class SquadScene : public kvt::bench::GameScene {
 public:
  explicit SquadScene(int cards = kCards)
      : GameScene("squad", kvt::bench::Roster(cards, 5), eKVTPanel::Squad), cards_(cards) {
    squad_ = KVTPanelManager::inst()->GetEnablePanel<KVTPanelSquad>(eKVTPanel::Squad);
  }
  KVTPanelSquad* squad() const { return squad_; }
  bool Ready() const {
    return squad_ && squad_->m_ctrlView->GetVisibleChildCount() == cards_ - kSquad && squad_->GetPitchCard(0);
  }

 private:
  int cards_;
  KVTPanelSquad* squad_ = nullptr;
};

void BM_BareCardWidgets(benchmark::State& state) {
  SquadScene scene;
  KVTCardManager* cards = KVTCardManager::inst();
  engine::SceneObject* parent = scene.world().CreateObject("Parent");
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCards; ++i) cards->MakeCard(eDisplayCardType::List, parent);
    for (int i = 0; i < kSquad; ++i) cards->MakeCard(eDisplayCardType::Slot, parent);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    for (size_t i = 0; i < parent->ChildCount(); ++i) scene.world().Destroy(parent->Child(i));
    scene.world().RunFrame(kFrame);
    state.ResumeTiming();
  }
  g_figures["bare"] = total / static_cast<double>(state.iterations()) * 1e3;
}

void BM_OpenSquadScreen(benchmark::State& state) {
  SquadScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("the squad screen did not fill");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    KVTCardManager::InitialSort();
    scene.squad()->OnUpdateCard();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    scene.world().RunFrame(kFrame);  // destroys the rows the fill replaced
    state.ResumeTiming();
  }
  if (!scene.Ready()) state.SkipWithError("the squad screen lost its cards");
  g_figures["open"] = total / static_cast<double>(state.iterations()) * 1e3;
}

void BM_SquadScreenIdleFrame(benchmark::State& state) {
  SquadScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("the squad screen did not fill");
    return;
  }
  for (int i = 0; i < 60; ++i) scene.world().RunFrame(kFrame);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.world().RunFrame(kFrame);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  g_figures["idle"] = total / static_cast<double>(state.iterations()) * 1e6;
}

BENCHMARK(BM_BareCardWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenSquadScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SquadScreenIdleFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

int PacedChild(const std::string& kind) {
  if (kind == "empty") {
    engine::World world;
    world.RunFrame(kFrame);
    return kvt::bench::RunPacedChild(world, true);
  }
  SquadScene scene(kind == "squad2000" ? 2000 : kCards);
  return kvt::bench::RunPacedChild(scene.world(), scene.Ready());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--paced") return PacedChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_figures.count("bare") && g_figures.count("open") && g_figures["bare"] > 0)
    std::printf("squad screen opening, 500 cards: %.2f ms; %d bare card widgets: %.2f ms; ratio %.2fx (goal: within %.0fx)\n",
                g_figures["open"], kCards + kSquad, g_figures["bare"], g_figures["open"] / g_figures["bare"], kGoalRatio);
  if (g_figures.count("idle"))
    std::printf("squad screen idle, 500 cards, one frame: %.2f us (goal: under %.0f us, 1%% of a 60 Hz frame) %s\n",
                g_figures["idle"], kGoalIdleUs, g_figures["idle"] < kGoalIdleUs ? "met" : "MISSED");
  const auto paced = kvt::bench::RunPacedChildren({"empty", "squad500", "squad2000"});
  std::printf("client loop at 60 Hz, %d fresh processes of %.0f s each, median %% of one core:\n", kvt::bench::PacedRuns(),
              kvt::bench::PacedSeconds());
  std::printf("  empty world: %.3f %%\n", paced.at("empty"));
  for (const char* kind : {"squad500", "squad2000"}) {
    const double pct = paced.at(kind);
    std::printf("  squad screen open, %s cards: %.3f %% (goal: under %.1f %%) %s\n", kind + 5, pct, kGoalIdlePercent,
                pct >= 0 && pct < kGoalIdlePercent ? "met" : "MISSED");
  }
  return 0;
}
