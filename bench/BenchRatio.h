#pragma once
// A console reporter that keeps each benchmark's time per iteration, so that a benchmark file
// can print the ratio of two of them beside its goal after the run.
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
      if (run.run_type == Run::RT_Iteration) perIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  // numerator / denominator; 0 when either did not run.
  double Ratio(const std::string& numerator, const std::string& denominator) const {
    const auto n = perIteration.find(numerator);
    const auto d = perIteration.find(denominator);
    if (n == perIteration.end() || d == perIteration.end() || d->second <= 0) return 0;
    return n->second / d->second;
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
