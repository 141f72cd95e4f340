#pragma once
// A console reporter that keeps each benchmark's time per iteration (runs stopped with an error
// left out), so that a benchmark file can print the ratio of two of them beside its goal after
// the run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> perIteration;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) perIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  // The time per iteration of `name` in its own unit; 0 when it did not run.
  double Time(const std::string& name) const {
    const auto it = perIteration.find(name);
    return it == perIteration.end() ? 0 : it->second;
  }
  // numerator / denominator; 0 when either did not run.
  double Ratio(const std::string& numerator, const std::string& denominator) const {
    const double d = Time(denominator);
    return d <= 0 ? 0 : Time(numerator) / d;
  }
};

// The whole main of a benchmark file: runs the benchmarks with a RatioReporter and hands it to
// `report` before shutting down; returns main's exit code.
template <class Report>
int RunWithRatios(int argc, char** argv, Report report) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  report(reporter);
  benchmark::Shutdown();
  return 0;
}
