// The collection book's unfiltered list rebuild over 2,000 base players for a club of 500
// cards, beside a bare batch fill of 2,000 entry rows into the same list, in one run; and the
// owned-card map rebuild over 500 cards beside a plain pass that reads their License columns.
// Goals: the rebuild within 3x the bare fill; the owned-card map within 2x the plain pass.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchRatio.h"
#include "cards/collection/KVTCtrlIllustrated.h"
#include "cards/collection/KVTIllustratedManager.h"
#include "engine/World.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridController.h"

namespace {

constexpr int kBasePlayers = 2000;
constexpr int kCards = 500;

// A club of 500 cards: one card of each of the first 500 base players, grades D to S in turn.
CPlayerList Club() {
  CPlayerList list;
  for (int i = 0; i < kCards; ++i) {
    auto p = std::make_shared<CPlayer>();
    p->SetInt(eKVTMSGPlayer::ID, 50000 + i);
    p->SetInt(eKVTMSGPlayer::License, (1 + i % 5) * 10000 + 101 + i);
    list.cPlayer.push_back(p);
  }
  list.nCount = kCards;
  return list;
}

struct Book {
  engine::World world;
  KVTCtrlIllustrated* view = nullptr;
  KVTIllustratedManager* manager = nullptr;
  Book() {
    world.Build([&] {
      world.CreateObject(Kavetor::KVTGridController::kTypeName)->AddComponent<Kavetor::KVTGridController>();
      engine::SceneObject* root = world.CreateObject("ctrlIllust", nullptr, false);
      view = KVTCtrlIllustrated::Build(root);
    });
    manager = KVTIllustratedManager::inst();
    manager->OnSetList(Club());
    manager->m_mapRegisterProgress.emplace();
    for (int b = 101; b < 101 + kBasePlayers; ++b) manager->m_mapRegisterProgress->Set(b, KVTIllustratedManager::Unregistered(0));
    view->sceneObject()->SetActive(true);
    world.RunFrame(1.0f / 60.0f);
  }
};

void BM_BareBatchFill(benchmark::State& state) {
  Book book;
  KVTCtrlList* list = book.view->m_ctrlView.Get();
  for (auto _ : state) {
    list->BeginAdd();
    for (int i = 0; i < kBasePlayers; ++i) list->Adding(book.view->m_prefPlayer)->SetName(std::to_string(i));
    list->EndAdd();
    state.PauseTiming();
    list->DeleteAllItem();
    book.world.RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
  }
}

void BM_BookRebuild(benchmark::State& state) {
  Book book;
  for (auto _ : state) {
    book.view->Rebuild();
    book.world.RunFrame(1.0f / 60.0f);  // the rebuild routine runs in this frame
    state.PauseTiming();
    if (book.view->m_enableCount != kCards) state.SkipWithError("the rebuild listed the wrong entries");
    book.view->m_ctrlView->DeleteAllItem();
    book.world.RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
  }
}

void BM_PlainLicensePass(benchmark::State& state) {
  const CPlayerList club = Club();
  for (auto _ : state) {
    int64_t sum = 0;
    for (const auto& p : club.cPlayer) sum += p->GetInt(eKVTMSGPlayer::License) % 10000;
    benchmark::DoNotOptimize(sum);
  }
}

void BM_OwnedCardMap(benchmark::State& state) {
  Book book;
  const CPlayerList club = Club();
  for (auto _ : state) {
    book.manager->OnSetList(club);
    benchmark::DoNotOptimize(book.manager->m_mapHasPlayers);
  }
}

BENCHMARK(BM_BareBatchFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BookRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainLicensePass)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OwnedCardMap)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    std::printf("book rebuild / bare batch fill: %.2fx (goal: within 3x)\n",
                r.Ratio("BM_BookRebuild/real_time", "BM_BareBatchFill/real_time"));
    std::printf("owned-card map / plain License pass: %.2fx (goal: within 2x)\n",
                r.Ratio("BM_OwnedCardMap/real_time", "BM_PlainLicensePass/real_time"));
  });
}
