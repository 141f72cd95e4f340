// Opening the card screen for a club of 500 cards with 10 local squad presets (the full list
// rebuild with the preset walk, the arrange and the scroll to the target) beside filling 500
// card widgets into a bare list, in one run; and one frame of the grade-up dialog with 20 fed
// cards. Goals: the opening within 3x the bare fill; the grade-up frame under 1% of a 60 Hz
// frame (0.17 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchGameScene.h"
#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupAddup.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "data/KVTDataManager.h"
#include "data/sDataSquadItem.h"
#include "engine/World.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCards = 500;
constexpr int kSquad = kvt::bench::kRosterSquad;
constexpr int kPresets = 10;
constexpr int kFed = 20;
constexpr double kGoalRatio = 3.0;
// One per cent of a 60 Hz frame: 16,667 us / 100 is about 167, rounded to 170.
constexpr double kGoalFrameUs = 170.0;

// "bare" and "open" are in milliseconds, "addup" in microseconds. The library may call a benchmark
// several times while it settles the iteration count; each call overwrites its entry, so the last
// one stays. A skipped benchmark leaves no entry.
std::map<std::string, double> g_figures;

// Ten presets of 18 cards each, spread over the club.
engine::OrderedMap<int, sDataSquadItem> Presets() {
  engine::OrderedMap<int, sDataSquadItem> presets;
  for (int s = 0; s < kPresets; ++s) {
    sDataSquadItem preset;
    // Maps a card id to a slot. Preset 9 with k = 17 gives (333 + 187) % 500 = 20, so card 1020.
    // The step of 11 shares no factor with 500, so a preset never names a card twice. The slots
    // run 0 to 10, then 26 upwards, reaching 32 for k = 17.
    for (int k = 0; k < kSquad; ++k) preset.m_mPlayer.Set(1000 + (s * 37 + k * 11) % kCards, k < 11 ? k : 26 + k - 11);
    presets.Set(s, preset);
  }
  return presets;
}

class CardScene : public kvt::bench::GameScene {
 public:
  CardScene() : GameScene("cards", kvt::bench::Roster(kCards, 4), eKVTPanel::Player) {
    // The presets go in once the base class has built the scene, and before any timed code runs.
    KVTDataManager::inst()->m_lisSquadList = Presets();
    screen_ = KVTPanelManager::inst()->GetEnablePanel<KVTPanelPlayer>(eKVTPanel::Player);
  }
  KVTPanelPlayer* screen() const { return screen_; }
  // A missing panel and a partly filled list both count as not ready; the benchmarks that use the
  // screen skip with an error then.
  bool Ready() const { return screen_ && screen_->m_ctrlView->GetVisibleChildCount() == kCards; }

 private:
  KVTPanelPlayer* screen_ = nullptr;
};

void BM_BareListFill(benchmark::State& state) {
  CardScene scene;
  KVTCardManager* cards = KVTCardManager::inst();
  KVTCtrlList* list = kvt::shell::BuildList(scene.world().CreateObject("Bare"), "List", {{540, 500}, {104, 134}});
  const int players = static_cast<int>(KVTClubManager::inst()->m_cMyPlayerList.cPlayer.size());
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    list->DeleteAllItem();
    list->BeginAdd();
    for (int i = 0; i < kCards; ++i)
      if (engine::SceneObject* row = list->Adding(cards->m_pfCardList))
        if (auto* card = row->GetComponent<KVTCtrlCard>()) card->SetPlayerData(eDisplayCardType::List, i % players, nullptr, list);
    list->EndAdd();
    // The figure comes from this sum and not from the library's clock, so the cost of pausing and
    // resuming stays out of it. Clearing the previous fill is inside the span.
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    scene.world().RunFrame(kFrame);
    state.ResumeTiming();
  }
  // Seconds over all iterations to milliseconds for one: 0.5 s in 100 iterations gives 5 ms.
  g_figures["bare"] = total / static_cast<double>(state.iterations()) * 1e3;
}

// The panel is already open and filled when the loop starts, so each iteration measures the sort
// and the refill, not the making of the panel.
void BM_OpenCardScreen(benchmark::State& state) {
  CardScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("the card screen did not fill");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    KVTCardManager::InitialSort();
    scene.screen()->OnUpdateCard();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    scene.world().RunFrame(kFrame);
    state.ResumeTiming();
  }
  g_figures["open"] = total / static_cast<double>(state.iterations()) * 1e3;
}

void BM_AddupFrame(benchmark::State& state) {
  CardScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("the card screen did not fill");
    return;
  }
  KVTPanelPlayer* screen = scene.screen();
  screen->SetMode(static_cast<int>(KVTPanelPlayer::eMode::Addup));
  // Lets the mode change run through ten frames before cards are looked up and fed.
  for (int i = 0; i < 10; ++i) scene.world().RunFrame(kFrame);
  KVTCtrlPopupAddup* addup = screen->m_ctrlPopupAddup.Get();
  // Walks the card ids from 1000 and passes over cards that are inactive or have m_bSubLineup set.
  // `fed` is read back from the dialog, so a card it does not take is not counted and the walk
  // goes on, until 20 are in or the ids run out.
  for (int i = 0, fed = 0; fed < kFed && i < kCards; ++i)
    if (KVTCtrlCard* card = screen->GetListCard(1000 + i); card && card->sceneObject()->IsActive() && !card->m_bSubLineup) {
      addup->AddCard(card, screen);
      fed = addup->m_slots.Count();
    }
  if (addup->m_slots.Count() != kFed) {
    state.SkipWithError("the grade-up dialog did not take 20 cards");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Calls the dialog's Tick directly, so the rest of the world's frame is not in the figure.
    addup->Tick();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  g_figures["addup"] = total / static_cast<double>(state.iterations()) * 1e6;
}

BENCHMARK(BM_BareListFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCardScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddupFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // count() comes first because operator[] would create a missing entry; the ratio needs both
  // figures and a divisor above zero.
  if (g_figures.count("bare") && g_figures.count("open") && g_figures["bare"] > 0)
    std::printf("card screen opening, %d cards, %d presets: %.2f ms; %d cards into a bare list: %.2f ms; ratio %.2fx (goal: within %.0fx)\n",
                kCards, kPresets, g_figures["open"], kCards, g_figures["bare"], g_figures["open"] / g_figures["bare"], kGoalRatio);
  if (g_figures.count("addup"))
    std::printf("grade-up dialog, one frame with %d fed cards: %.2f us (goal: under %.0f us, 1%% of a 60 Hz frame)\n", kFed,
                g_figures["addup"], kGoalFrameUs);
  return 0;
}
