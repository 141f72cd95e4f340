// Filling a list control with 500 rows in one batch and arranging it, beside creating the same
// 500 rows as plain C++ objects of the same shape under a plain parent, in one run; prints the
// ratio of the two.
// Goal: the fill plus arrange within 10x the bare creation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "engine/World.h"
#include "PlainTree.h"
#include "engine/ui/UI.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

constexpr int kRows = 500;

engine::SceneObject* MakeRow(engine::SceneObject* parent) {
  engine::SceneObject* row = parent->world().CreateObject("row", parent);
  auto* sprite = row->AddComponent<engine::ui::SheetImage>();
  sprite->width = 400;
  sprite->height = 100;
  row->AddComponent<engine::ui::HitBox>();
  return row;
}

std::map<std::string, double> g_perRow;  // nanoseconds per row, by benchmark

void Report(benchmark::State& state, const std::string& name, double seconds) {
  const double perRow = seconds / static_cast<double>(state.iterations()) / kRows * 1e9;
  g_perRow[name] = perRow;
  state.counters["ns_per_row"] = perRow;
}

void BM_BareObjects(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    kvt::bench::PlainNode parent;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRows; ++i) {
      kvt::bench::PlainNode* row = parent.Add("row");
      auto* sprite = row->Attach<kvt::bench::PlainSprite>();
      sprite->width = 400;
      sprite->height = 100;
      row->Attach<kvt::bench::PlainHitBox>();
      row->name = std::to_string(i);
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    parent.children.clear();
    state.ResumeTiming();
  }
  Report(state, "bare", total);
}

void BM_ListFillAndArrange(benchmark::State& state) {
  engine::World world;
  KVTCtrlList* list = nullptr;
  world.Build([&] {
    world.CreateObject(Kavetor::KVTGridController::kTypeName)->AddComponent<Kavetor::KVTGridController>();
    list = kvt::shell::BuildList(nullptr, "List");
  });
  const KVTRowTemplate row = [](engine::SceneObject* parent) { return MakeRow(parent); };
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    list->DeleteAllItem();
    list->BeginAdd();
    for (int i = 0; i < kRows; ++i) list->Adding(row)->SetName(std::to_string(i));
    list->EndAdd();
    Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    world.RunFrame(1.0f / 60.0f);  // applies the position and destroys nothing yet
    list->DeleteAllItem();
    world.RunFrame(1.0f / 60.0f);  // destroys the rows
    state.ResumeTiming();
  }
  Report(state, "list", total);
}

BENCHMARK(BM_BareObjects)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListFillAndArrange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_perRow.count("bare") && g_perRow.count("list") && g_perRow["bare"] > 0)
    std::printf("list fill and arrange / bare objects: %.2fx (goal: under 10x)\n", g_perRow["list"] / g_perRow["bare"]);
  return 0;
}
