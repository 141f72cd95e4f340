#pragma once
// The loop of a benchmark that times only a span of each iteration by hand: `untimed` runs
// first, outside the figure; the time of `timed` is the iteration's time (register the benchmark
// with UseManualTime); `check` runs after it, outside the figure, and returns the text to stop
// the run with, or nullptr to go on.
#include <benchmark/benchmark.h>

#include <chrono>

template <class Untimed, class Timed, class Check>
void TimeSpan(benchmark::State& state, Untimed untimed, Timed timed, Check check) {
  for (auto _ : state) {
    untimed();
    const auto start = std::chrono::steady_clock::now();
    timed();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (const char* error = check()) {
      state.SkipWithError(error);
      return;
    }
  }
}

template <class Untimed, class Timed>
void TimeSpan(benchmark::State& state, Untimed untimed, Timed timed) {
  TimeSpan(state, untimed, timed, [] { return static_cast<const char*>(nullptr); });
}
