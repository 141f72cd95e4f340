#pragma once
// Idle CPU as a user meets it: a world run by the client's own real-time loop (60 Hz, the frame
// time from the steady clock, clamped at 0.25 s, sleeping the rest of each frame), in a fresh
// process per sample, measured as the share of one core the process burns over the window.
//
// The parent runs this executable again as `--paced KIND` children, all at once (they sleep
// most of the time), and takes the median per kind. The window is 10 s; KVT_BENCH_PACED_SECONDS
// and KVT_BENCH_PACED_RUNS change the window and the number of processes per kind.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"

extern char** environ;

namespace kvt::bench {

inline double PacedSeconds() {
  const char* s = std::getenv("KVT_BENCH_PACED_SECONDS");
  return s ? std::max(1.0, std::atof(s)) : 10.0;
}
inline int PacedRuns() {
  const char* s = std::getenv("KVT_BENCH_PACED_RUNS");
  return s ? std::max(1, std::atoi(s)) : 5;
}

inline double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The child side: runs `world` as the client's main loop does for the window and prints the
// percentage of one core it used ("-1" when `ready` is false).
inline int RunPacedChild(engine::World& world, bool ready) {
  if (!ready) {
    std::printf("-1\n");
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  const double window = PacedSeconds();
  const auto begin = Clock::now();
  const double cpuBegin = ProcessCpuSeconds();
  auto last = begin;
  for (;;) {
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    world.RunFrame(dt > 0.25f ? 0.25f : dt);
    if (std::chrono::duration<double>(Clock::now() - begin).count() >= window) break;
    const auto spent = Clock::now() - now;
    if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
  std::printf("%.4f\n", 100.0 * (ProcessCpuSeconds() - cpuBegin) / wall);
  std::fflush(stdout);
  return 0;
}

// The parent side: PacedRuns() children of each kind, all running at once; the median % of a
// core per kind (negative when no child of that kind reported).
inline std::map<std::string, double> RunPacedChildren(const std::vector<std::string>& kinds) {
  struct Child {
    std::string kind;
    pid_t pid = 0;
    int out = -1;
  };
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<Child> children;
  for (const std::string& kind : kinds)
    for (int run = 0; run < PacedRuns(); ++run) {
      int fds[2];
      if (pipe(fds) != 0) continue;
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
      posix_spawn_file_actions_addclose(&actions, fds[0]);
      posix_spawn_file_actions_addclose(&actions, fds[1]);
      std::string a0 = self, a1 = "--paced", a2 = kind;
      char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
      pid_t pid = 0;
      const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
      posix_spawn_file_actions_destroy(&actions);
      close(fds[1]);
      if (spawned != 0) {
        close(fds[0]);
        continue;
      }
      children.push_back({kind, pid, fds[0]});
    }
  std::map<std::string, std::vector<double>> figures;
  for (Child& c : children) {
    std::string text;
    char buf[128];
    for (;;) {
      const ssize_t n = read(c.out, buf, sizeof buf);
      if (n > 0) {
        text.append(buf, static_cast<size_t>(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        break;
      }
    }
    close(c.out);
    int status = 0;
    while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The figure is the last line the child printed.
    const size_t cut = text.find_last_of('\n', text.size() > 1 ? text.size() - 2 : 0);
    const double pct = std::atof(text.c_str() + (cut == std::string::npos ? 0 : cut + 1));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && pct >= 0) figures[c.kind].push_back(pct);
  }
  std::map<std::string, double> medians;
  for (const std::string& kind : kinds) {
    std::vector<double>& v = figures[kind];
    if (v.empty()) {
      medians[kind] = -1;
      continue;
    }
    std::sort(v.begin(), v.end());
    medians[kind] = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  }
  return medians;
}

}  // namespace kvt::bench
