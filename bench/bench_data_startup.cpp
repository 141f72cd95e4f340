// Data-manager start-up on a synthetic full-size data set (5,000 players, 20,000 string rows,
// every game-data table), repeated in one warm process (the fresh-process figures are
// bench_fresh_startup's), and the throughput of the game-table readers beside a bare table
// read (ReadLine + GetField of every column, no records) of the same assets and a raw memchr
// line split of their bytes.
#include <benchmark/benchmark.h>

#include "RawSplit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchDataSet.h"
#include "DataGen.h"
#include "data/KVTCSV.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

struct DataSet : kvt::bench::TempDataSet {
  std::vector<std::string> tables;      // the game-data table assets
  std::vector<std::string> tableBytes;  // their UTF-8 text
  size_t tableTotal = 0;
  size_t tableRows = 0;

  DataSet() : TempDataSet("kvt-bench-data-") {
    size_t count = 0;
    const std::string* names = kvt::datagen::GameTableNames(&count);
    for (size_t i = 0; i < count; ++i) {
      tables.push_back(names[i]);
      std::ifstream in(root / "assets" / (names[i] + ".txt"), std::ios::binary);
      std::ostringstream ss;
      ss << in.rdbuf();
      tableBytes.push_back(ss.str());
      tableTotal += tableBytes.back().size();
      tableRows += generated.rows.at(names[i]);
    }
  }
};

const DataSet& Data() {
  static const DataSet data;
  return data;
}

// A fresh world over the data set, as at a start of the application.
std::unique_ptr<engine::World> MakeWorld() {
  auto world = std::make_unique<engine::World>();
  world->assets().SetRoot(Data().root / "assets");
  world->app().appDataDir = Data().root / "data" / "app";
  world->app().persistentDataDir = Data().root / "data" / "app";
  return world;
}

// The whole creation step of the data manager in a fresh world, timed; the world is made and
// torn down outside the timing (the teardown belongs to the application's end).
double TimedStartUp() {
  KVTDataManager::ResetClassSettings();
  std::unique_ptr<engine::World> world = MakeWorld();
  const auto start = std::chrono::steady_clock::now();
  KVTDataManager* dm = KVTDataManager::inst();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!dm->binitial || dm->m_mapPlayer.Empty()) std::fprintf(stderr, "the data manager did not load\n");
  return took.count();
}

// The 31 game-table readers into the empty tables of a manager object (made and freed
// outside the timing, as the creation step starts from empty tables).
size_t ReadAllTables(KVTDataManager& dm) {
  dm.ReadGameTables();
  dm.ReadAMatchTables();
  dm.ReadAssociationTables();
  return dm.m_mapPlayer.Count() + dm.m_mapAMatchCoach.Count() + dm.m_mapAssociationBuildingBuffFund.Count();
}

// The same assets through the bare table reader: every field of every line, no records.
size_t BareRead() {
  size_t sum = 0;
  for (const std::string& name : Data().tables) {
    KVTCSV csv(true);
    if (!csv.Open(name, true)) continue;
    while (csv.ReadLine()) {
      const int n = csv.FieldCount();
      for (int i = 0; i < n; ++i) sum += csv.GetField(i).size();
    }
    csv.Close();
  }
  return sum;
}

size_t MemchrSplit() {
  size_t sum = 0;
  for (const std::string& text : Data().tableBytes) sum += kvt::bench::MemchrSplit(text);
  return sum;
}

void SetTableBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Data().tableTotal));
}

void BM_DataManagerStartUp(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(TimedStartUp());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Data().generated.TotalBytes()));
}
BENCHMARK(BM_DataManagerStartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TableReaders(benchmark::State& state) {
  std::unique_ptr<engine::World> world = MakeWorld();
  for (auto _ : state) {
    state.PauseTiming();
    auto dm = std::make_unique<KVTDataManager>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ReadAllTables(*dm));
    state.PauseTiming();
    dm.reset();
    state.ResumeTiming();
  }
  SetTableBytes(state);
}
BENCHMARK(BM_TableReaders)->Unit(benchmark::kMillisecond);

void BM_BareTableRead(benchmark::State& state) {
  std::unique_ptr<engine::World> world = MakeWorld();
  for (auto _ : state) benchmark::DoNotOptimize(BareRead());
  SetTableBytes(state);
}
BENCHMARK(BM_BareTableRead)->Unit(benchmark::kMillisecond);

void BM_RawMemchrSplit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MemchrSplit());
  SetTableBytes(state);
}
BENCHMARK(BM_RawMemchrSplit)->Unit(benchmark::kMillisecond);

template <class Run>
double Seconds(Run&& run) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(run());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // Interleaved repetitions, best of each, so that a burst of load elsewhere hits all of them.
  const DataSet& data = Data();
  double startUp = 1e30, readers = 1e30, bare = 1e30, split = 1e30;
  for (int rep = 0; rep < 15; ++rep) {
    startUp = std::min(startUp, TimedStartUp());
    {
      std::unique_ptr<engine::World> world = MakeWorld();
      auto dm = std::make_unique<KVTDataManager>();
      readers = std::min(readers, Seconds([&] { return ReadAllTables(*dm); }));
      dm.reset();
      bare = std::min(bare, Seconds(BareRead));
    }
    split = std::min(split, Seconds(MemchrSplit));
  }
  const double mb = static_cast<double>(data.tableTotal) / 1e6;
  std::printf("data set: %zu bytes in all, game tables %zu bytes in %zu rows (%zu tables), String %zu rows\n",
              data.generated.TotalBytes(), data.tableTotal, data.tableRows, data.tables.size(),
              data.generated.rows.at("String"));
  std::printf("data manager start-up, warm repeat %.2f ms (goal < 100 ms)\n", startUp * 1e3);
  std::printf(
      "table readers %.2f ms = %.1f MB/s; bare table read %.2f ms = %.1f MB/s; memchr split %.3f ms = %.1f MB/s\n",
      readers * 1e3, mb / readers, bare * 1e3, mb / bare, split * 1e3, mb / split);
  std::printf("table readers / bare table read speed ratio: %.3f (goal >= 0.5)\n", bare / readers);
  std::printf("table readers / memchr split speed ratio: %.3f\n", split / readers);
  return 0;
}
