// The card-list rebuild (filter and sort) and the automatic squad for clubs of 100, 500 and
// 2,000 cards, beside a bare stable sort of the same records by the same key, in one run.
// Goals: the rebuild within 3x the bare sort at every size; the automatic squad growing no
// faster than lineup x candidates (its time per lineup x candidate pair roughly flat).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "club/KVTCardManager.h"
#include "club/KVTCardOrder.h"
#include "club/KVTClubManager.h"
#include "engine/World.h"

namespace {

constexpr int kLineup = 33;  // pitch and bench slots 0 .. 32

std::map<std::string, std::map<int, double>> g_ns;  // nanoseconds per run, by benchmark and size

std::u16string Name(std::mt19937& rng) {
  std::u16string name;
  const int len = 4 + static_cast<int>(rng() % 6);
  for (int i = 0; i < len; ++i) name += static_cast<char16_t>((i == 0 ? u'A' : u'a') + rng() % 26);
  return name;
}

// A club of n cards: the first 33 in the lineup, the rest in the reserve.
void LoadClub(int n) {
  std::mt19937 rng(42);
  CPlayerList list;
  for (int i = 0; i < n; ++i) {
    auto card = std::make_shared<CPlayer>();
    const int grade = 1 + static_cast<int>(rng() % 7);
    card->SetInt(eKVTMSGPlayer::ID, i + 1);
    card->SetInt(eKVTMSGPlayer::Position, static_cast<int>(rng() % 4));
    card->SetText(eKVTMSGPlayer::Name, Name(rng));
    card->SetInt(eKVTMSGPlayer::Grade, grade);
    card->SetInt(eKVTMSGPlayer::Level, 1 + static_cast<int>(rng() % 30));
    card->SetInt(eKVTMSGPlayer::Formation, i < kLineup ? i : 1000);
    card->SetInt(eKVTMSGPlayer::License, grade * 10000 + static_cast<int>(rng() % 5000));
    list.cPlayer.push_back(card);
  }
  list.nCount = n;
  KVTClubManager::inst()->ReplaceMyPlayerList(std::move(list));
  KVTCardManager::MakeFMTList();
}

void Record(benchmark::State& state, const std::string& /*name*/) {
  state.counters["cards"] = static_cast<double>(state.range(0));
}

struct Row {
  int group;
  std::u16string name;
  int index;
};

void BM_BareStableSort(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  LoadClub(n);
  std::vector<Row> rows;
  for (int i = 0; i < n; ++i) {
    const CPlayer& c = *KVTClubManager::inst()->m_cMyPlayerList.cPlayer[i];
    rows.push_back({3 - c.GetInt(eKVTMSGPlayer::Position), c.GetText(eKVTMSGPlayer::Name), i});
  }
  for (auto _ : state) {
    std::vector<Row> copy = rows;
    std::stable_sort(copy.begin(), copy.end(), [](const Row& a, const Row& b) {
      if (a.group != b.group) return a.group < b.group;
      return kvt_card::CompareNames(a.name, b.name) < 0;
    });
    benchmark::DoNotOptimize(copy.data());
  }
  Record(state, "bare");
}

void BM_CardListRebuild(benchmark::State& state) {
  engine::World world;
  LoadClub(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KVTCardManager::m_listSorted.clear();
    KVTCardManager::SortCard(eCardSortPos::All, eCardSortType::GradeHigh);
    benchmark::DoNotOptimize(KVTCardManager::m_listSorted.data());
  }
  Record(state, "rebuild");
}

void BM_AutoSquad(benchmark::State& state) {
  engine::World world;
  LoadClub(static_cast<int>(state.range(0)));
  const std::vector<int> start = KVTCardManager::m_listFMT;
  for (auto _ : state) {
    state.PauseTiming();
    KVTCardManager::m_listFMT = start;
    state.ResumeTiming();
    KVTCardManager::AutoSquad();
  }
  Record(state, "autosquad");
}

BENCHMARK(BM_BareStableSort)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardListRebuild)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoSquad)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration, by benchmark and size.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const auto slash = name.find('/');
      const int size = std::stoi(name.substr(slash + 1));
      g_ns[name.substr(0, slash)][size] = run.GetAdjustedRealTime() * 1000.0;  // microseconds -> ns
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (int n : {100, 500, 2000}) {
    const double bare = g_ns["BM_BareStableSort"][n], rebuild = g_ns["BM_CardListRebuild"][n];
    const double autosquad = g_ns["BM_AutoSquad"][n];
    const double pairs = static_cast<double>(kLineup) * (n - kLineup);
    if (bare > 0)
      std::printf("%5d cards: rebuild / bare sort %.2fx (goal: under 3x); AutoSquad %.1f us, %.2f ns per "
                  "lineup x candidate pair (goal: flat or falling with size)\n",
                  n, rebuild / bare, autosquad / 1000.0, autosquad / pairs);
  }
  const double small = g_ns["BM_AutoSquad"][100], large = g_ns["BM_AutoSquad"][2000];
  if (small > 0 && large > 0) {
    const double growth = (large / (kLineup * (2000.0 - kLineup))) / (small / (kLineup * (100.0 - kLineup)));
    std::printf("AutoSquad per-pair time, 2,000 cards / 100 cards: %.2fx (goal: at most 1x, %s)\n", growth,
                growth <= 1.0 ? "met" : "missed");
  }
  return 0;
}
