// The friends screen with a friend list of 50 rows: the list reply filling the list in one
// batch, and the in-place refresh after a gift, each beside a bare batch fill of the same 50
// rows (the list control and the row template alone, no records), in one run.
// Goal: each within 3x the bare fill.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchRatio.h"
#include "engine/World.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTGridController.h"
#include "shell/KVTReplyList.h"
#include "social/friends/KVTPanelFriend.h"

namespace {

constexpr int kRows = 50;

// Each row is an array of 17 strings read by position, so the order of the values matters. Row 3,
// for example, gets "5003", "Club 3", "1800" from 600 * 3, then "1" for an odd index and "0" for a
// multiple of three.
CFriendList MakeList() {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < kRows; ++i)
    rows.push_back({std::to_string(5000 + i), "Club " + std::to_string(i), "KOR", "23", "A club of friends", "0", "10",
                    "2026-12-27", "10203040", std::to_string(600 * i), i % 2 ? "1" : "2", "0", i % 3 ? "1" : "0", "0",
                    "3", "2", "1"});
  // The inner braces form a key and value pair, which the JSON library turns into an object rather
  // than an array.
  return CFriendList(nlohmann::json{{"FriendList", rows}});
}

struct Scene {
  engine::World world;
  KVTPanelFriend* screen = nullptr;
  Scene() {
    world.Build([&] {
      world.CreateObject(Kavetor::KVTGridController::kTypeName)->AddComponent<Kavetor::KVTGridController>();
      screen = static_cast<KVTPanelFriend*>(KVTPanelFriend::Build(world.CreateObject("PanelFriend")));
    });
    // One frame runs here so that it falls outside every benchmark's timed loop.
    world.RunFrame(1.0f / 60.0f);
  }
  KVTCtrlList* list() { return screen->m_ctrlView[0].Get(); }
};

void BM_BareBatchFill(benchmark::State& state) {
  Scene scene;
  KVTCtrlList* list = scene.list();
  for (auto _ : state) {
    // Clearing the previous pass's rows counts towards the floor; only the frame after the fill is
    // left out.
    list->DeleteAllItem();
    list->BeginAdd();
    for (int i = 0; i < kRows; ++i) list->Adding(scene.screen->m_pfItem)->SetName(std::to_string(5000 + i));
    list->EndAdd();
    Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
    state.PauseTiming();
    scene.world.RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
  }
}

void BM_FriendListFill(benchmark::State& state) {
  Scene scene;
  // Built once before the loop, so making the records is not timed and each pass hands over the
  // same reply.
  const std::any reply = KVTMakeReplyList(MakeList());
  for (auto _ : state) {
    scene.screen->SetList(reply);
    state.PauseTiming();
    scene.world.RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
  }
}

void BM_FriendListRefreshInPlace(benchmark::State& state) {
  Scene scene;
  const std::any reply = KVTMakeReplyList(MakeList());
  // This untimed fill gives the first timed pass rows to refresh.
  scene.screen->SetList(reply);
  scene.world.RunFrame(1.0f / 60.0f);
  for (auto _ : state) {
    // Set before each call, so a pass does not depend on how the previous one left the flag.
    scene.screen->m_bJustPropertyChanged = true;
    scene.screen->SetList(reply);
  }
}

// UseRealTime appends "/real_time" to the reported name, and the lookups in main rely on that
// suffix.
BENCHMARK(BM_BareBatchFill)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FriendListFill)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FriendListRefreshInPlace)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    std::printf("friend list fill / bare batch fill: %.2fx (goal: within 3x)\n",
                r.Ratio("BM_FriendListFill/real_time", "BM_BareBatchFill/real_time"));
    std::printf("in-place refresh / bare batch fill: %.2fx (goal: within 3x)\n",
                r.Ratio("BM_FriendListRefreshInPlace/real_time", "BM_BareBatchFill/real_time"));
  });
}
