// The equipment storage screen's build of 300 stored items in the client's own game scene (the
// reply list handed to the shown screen, rows filled, tab applied, count set), beside a bare
// batch fill of 300 rows of the same row template into the same list, in one run; and the
// in-place refresh after an upgrade (one record changed) of the same 300 rows.
// Goals: the build within 3x the bare fill; the in-place refresh within a third of the build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchGameScene.h"
#include "BenchRatio.h"
#include "economy/KVTPanelCabinet.h"
#include "shell/KVTGridController.h"
#include "shell/KVTReplyList.h"

namespace {

constexpr int kItems = 300;

CCabinetList Storage(int upgraded = -1) {
  CCabinetList list;
  for (int i = 0; i < kItems; ++i) {
    CCabinet item;
    item.SetInt(eKVTMSGCabinet::ID, 5000 + i);
    item.SetInt(eKVTMSGCabinet::Type, 1 + i % 3);
    item.SetInt(eKVTMSGCabinet::WearType, i % 3);
    item.SetInt(eKVTMSGCabinet::PosType, i % 4);
    item.SetInt(eKVTMSGCabinet::Grade, 1 + i % 6);
    item.SetInt(eKVTMSGCabinet::Level, (i % 11) + (i == upgraded ? 1 : 0));
    item.SetInt(eKVTMSGCabinet::LevelFail, 0);
    list.cCabinet.push_back(item);
  }
  list.nCount = kItems;
  return list;
}

kvt::bench::GameScene& Scene() {
  static kvt::bench::GameScene scene("storage", kvt::bench::Roster(40, 6), eKVTPanel::Cabinet);
  return scene;
}
KVTPanelCabinet* Screen() { return KVTPanelManager::inst()->GetPanel<KVTPanelCabinet>(eKVTPanel::Cabinet); }

void Empty(kvt::bench::GameScene& scene) {
  Screen()->m_ctrlView->DeleteAllItem();
  scene.world().RunFrame(kvt::bench::GameScene::kFrame);
}

void BM_BareFill(benchmark::State& state) {
  kvt::bench::GameScene& scene = Scene();
  KVTPanelCabinet* screen = Screen();
  for (auto _ : state) {
    state.PauseTiming();
    Empty(scene);
    state.ResumeTiming();
    KVTCtrlList* view = screen->m_ctrlView.Get();
    view->BeginAdd();
    for (int i = 0; i < kItems; ++i) view->Adding(screen->m_pfItem)->SetName(std::to_string(5000 + i));
    view->EndAdd();
    Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
  }
}

void BM_StorageBuild(benchmark::State& state) {
  kvt::bench::GameScene& scene = Scene();
  KVTPanelCabinet* screen = Screen();
  const std::any list = KVTMakeReplyList(Storage());
  for (auto _ : state) {
    state.PauseTiming();
    Empty(scene);
    state.ResumeTiming();
    screen->SetList(list);  // into an empty list the build runs within the call
  }
  if (screen->RowCount() != kItems) state.SkipWithError("the storage was not built");
}

void BM_InPlaceRefresh(benchmark::State& state) {
  kvt::bench::GameScene& scene = Scene();
  KVTPanelCabinet* screen = Screen();
  Empty(scene);
  screen->SetList(KVTMakeReplyList(Storage()));
  const std::any before = KVTMakeReplyList(Storage());
  const std::any after = KVTMakeReplyList(Storage(kItems / 2));
  bool flip = false;
  for (auto _ : state) {
    screen->m_bJustPropertyChanged = true;
    screen->SetList(flip ? before : after);
    flip = !flip;
  }
}

BENCHMARK(BM_BareFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StorageBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InPlaceRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    std::printf("storage build / bare fill of %d rows: %.2fx (goal: within 3x)\n", kItems,
                r.Ratio("BM_StorageBuild/real_time", "BM_BareFill/real_time"));
    std::printf("in-place refresh / storage build: %.3f (goal: within 0.333)\n",
                r.Ratio("BM_InPlaceRefresh/real_time", "BM_StorageBuild/real_time"));
  });
}
