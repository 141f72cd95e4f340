// Start-up of the data manager in a fresh process, on the synthetic full-size data set.
//
// Each sample is a new process (this executable run again with --child): the creation of the
// data manager is the first thing it does, so the heap and the pages are as cold as at a real
// start. Beside it, in the same run, the baseline: a fresh process that only reads the same
// asset files into memory, and an idle process (what the executable costs by itself).
//
// Per process: the creation time (timed inside the child), its peak resident memory (VmHWM,
// read by the child) and its exit time (from the moment the child starts its teardown, world and all,
// to the moment the parent has reaped it). The figures are medians over the processes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchDataSet.h"
#include "RawSplit.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kProcesses = 15;  // per measured kind; the median is reported

// Goals of the start-up.
constexpr double kGoalCreateMs = 35.0;
constexpr double kGoalPeakOverAssets = 2.0;
constexpr double kGoalExitMs = 5.0;

int64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// ---------------------------------------------------------------- the child side

// A figure of this process image in kB from /proc/self/status: "VmHWM" (the peak resident
// memory; ru_maxrss would also count the parent's pages that the spawn shared before the exec)
// or "VmRSS".
long StatusKB(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  const size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
      kb = std::strtol(line + n + 1, nullptr, 10);
      break;
    }
  std::fclose(f);
  return kb;
}

// The line a child prints: ok, work time in ns, resident memory before the work and peak
// memory in kB, the monotonic time at which its teardown began.
void Report(bool ok, int64_t workNs, long baseKB) {
  const long peak = StatusKB("VmHWM");
  const int64_t teardown = NowNs();
  std::printf("%d %lld %ld %ld %lld\n", ok ? 1 : 0, static_cast<long long>(workNs), baseKB, peak,
              static_cast<long long>(teardown));
  std::fflush(stdout);
}

int ChildStartUp(const fs::path& assets, const fs::path& data) {
  engine::World world;
  world.assets().SetRoot(assets);
  world.app().appDataDir = data;
  world.app().persistentDataDir = data;
  const long base = StatusKB("VmRSS");
  const int64_t start = NowNs();
  KVTDataManager* dm = KVTDataManager::inst();
  const int64_t took = NowNs() - start;
  const bool ok = dm->binitial && !dm->m_mapPlayer.Empty() && dm->m_mapString && dm->m_mapString->Count() > 0;
  Report(ok, took, base);
  // The client's way out: the quit request ends the frame loop, then the world goes at the end
  // of this scope (the manager leaves its tables to the process end).
  world.app().Quit();
  world.RunFrame(1.0f / 60);
  return 0;
}

// The baseline: every asset file of the folder read into memory, and nothing else.
int ChildReadFiles(const fs::path& assets) {
  std::vector<std::unique_ptr<char[]>> buffers;
  const long base = StatusKB("VmRSS");
  const int64_t start = NowNs();
  size_t total = 0;
  for (const auto& entry : fs::directory_iterator(assets)) {
    const int fd = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    const auto size = static_cast<size_t>(entry.file_size());
    std::unique_ptr<char[]> buffer(new char[size + 1]);  // not zero-filled: read() fills it
    const size_t got = kvt::bench::ReadFully(fd, buffer.get(), size);
    close(fd);
    total += got;
    buffers.push_back(std::move(buffer));
  }
  const int64_t took = NowNs() - start;
  Report(total > 0, took, base);
  return 0;
}

int ChildIdle() {
  Report(true, 0, StatusKB("VmRSS"));
  return 0;
}

// ---------------------------------------------------------------- the parent side

using DataSet = kvt::bench::TempDataSet;

const DataSet& Data() {
  static const DataSet data("kvt-bench-fresh-");
  return data;
}

struct Sample {
  bool ok = false;
  double workMs = 0;
  double peakMB = 0;   // VmHWM of the child
  double addedMB = 0;  // VmHWM less the resident memory before the work
  double exitMs = 0;
};

// Runs this executable again as a child of `kind` and measures it.
std::optional<Sample> RunChild(const std::string& kind) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args = {self, "--child", kind, (Data().root / "assets").string(),
                                   (Data().root / "data" / "app").string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }

  std::string text;
  char buf[256];
  for (;;) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) {
      text.append(buf, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const int64_t reaped = NowNs();

  int ok = 0;
  long long work = 0, teardown = 0;
  long base = 0, peak = 0;
  if (std::sscanf(text.c_str(), "%d %lld %ld %ld %lld", &ok, &work, &base, &peak, &teardown) != 5)
    return std::nullopt;
  Sample s;
  s.ok = ok == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  s.workMs = static_cast<double>(work) / 1e6;
  s.peakMB = static_cast<double>(peak) * 1024.0 / 1e6;
  s.addedMB = static_cast<double>(peak - base) * 1024.0 / 1e6;
  s.exitMs = static_cast<double>(reaped - teardown) / 1e6;
  return s;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Medians {
  double workMs = 0, peakMB = 0, addedMB = 0, exitMs = 0;
  size_t count = 0;
};

std::map<std::string, std::vector<Sample>>& Samples() {
  static std::map<std::string, std::vector<Sample>> samples;
  return samples;
}

Medians MediansOf(const std::string& kind) {
  std::vector<double> work, peak, added, exit;
  for (const Sample& s : Samples()[kind]) {
    work.push_back(s.workMs);
    peak.push_back(s.peakMB);
    added.push_back(s.addedMB);
    exit.push_back(s.exitMs);
  }
  return Medians{Median(work), Median(peak), Median(added), Median(exit), work.size()};
}

double AssetMB() { return static_cast<double>(Data().generated.TotalBytes()) / 1e6; }

// One iteration = one fresh process; the manual time is the time the child measured.
void FreshProcess(benchmark::State& state, const std::string& kind) {
  for (auto _ : state) {
    const std::optional<Sample> s = RunChild(kind);
    if (!s || !s->ok) {
      state.SkipWithError(("the " + kind + " child failed").c_str());
      return;
    }
    Samples()[kind].push_back(*s);
    state.SetIterationTime(s->workMs / 1e3);
    state.counters["peak_MB"] = s->peakMB;
    state.counters["added_MB"] = s->addedMB;
    state.counters["added_per_asset_byte"] = s->addedMB / AssetMB();
    state.counters["exit_ms"] = s->exitMs;
  }
}

void BM_FreshIdleProcess(benchmark::State& state) { FreshProcess(state, "idle"); }
void BM_FreshReadAssetFiles(benchmark::State& state) { FreshProcess(state, "read"); }
void BM_FreshDataManagerStartUp(benchmark::State& state) { FreshProcess(state, "startup"); }

void FreshProcesses(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Iterations(1)->Repetitions(kProcesses)->ReportAggregatesOnly(true)->Unit(
      benchmark::kMillisecond);
}
BENCHMARK(BM_FreshIdleProcess)->Apply(FreshProcesses);
BENCHMARK(BM_FreshReadAssetFiles)->Apply(FreshProcesses);
BENCHMARK(BM_FreshDataManagerStartUp)->Apply(FreshProcesses);

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

void PrintGoals() {
  if (Samples()["startup"].empty()) return;
  const Medians up = MediansOf("startup");
  const Medians read = MediansOf("read");
  const Medians idle = MediansOf("idle");
  const double assets = AssetMB();
  std::printf("\nFresh processes, medians of %zu each; assets %.2f MB (%zu bytes)\n", up.count, assets,
              Data().generated.TotalBytes());
  std::printf("%-34s %10s %10s %10s %10s\n", "process", "work ms", "peak MB", "added MB", "exit ms");
  const auto row = [](const char* name, const Medians& m) {
    std::printf("%-34s %10.2f %10.2f %10.2f %10.3f\n", name, m.workMs, m.peakMB, m.addedMB, m.exitMs);
  };
  row("idle (the executable alone)", idle);
  row("baseline: read the asset files", read);
  row("data manager creation", up);
  std::printf("(peak: VmHWM of the process; added: peak less the resident memory before the work)\n");

  std::printf("\n%-46s %10s %10s\n", "goal", "figure", "limit");
  std::printf("%-46s %10.2f %10.2f  %s\n", "creation ms", up.workMs, kGoalCreateMs,
              Verdict(up.workMs < kGoalCreateMs));
  std::printf("%-46s %10.2f %10.2f  %s\n", "added memory / asset bytes", up.addedMB / assets, kGoalPeakOverAssets,
              Verdict(up.addedMB / assets < kGoalPeakOverAssets));
  std::printf("%-46s %10.3f %10.2f  %s\n", "exit ms", up.exitMs, kGoalExitMs, Verdict(up.exitMs < kGoalExitMs));
  std::printf("\n%-46s %10.2f\n", "whole-process peak / asset bytes", up.peakMB / assets);
  std::printf("%-46s %10.2f\n", "baseline read: added memory / asset bytes", read.addedMB / assets);
  std::printf("%-46s %10.2f\n", "creation time / baseline read time", read.workMs > 0 ? up.workMs / read.workMs : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
    const std::string kind = argv[2];
    if (kind == "startup" && argc >= 5) return ChildStartUp(argv[3], argv[4]);
    if (kind == "read" && argc >= 4) return ChildReadFiles(argv[3]);
    if (kind == "idle") return ChildIdle();
    std::fprintf(stderr, "unknown child %s\n", kind.c_str());
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Data();  // the data set is written before the first child runs
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintGoals();
  return 0;
}
