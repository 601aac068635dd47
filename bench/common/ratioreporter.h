#pragma once
// Console output of a benchmark run that also keeps each benchmark's real time per iteration,
// so that a benchmark can be set against a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  // The real time per iteration of a benchmark (full name) in its own time unit; nothing when it
  // did not run.
  std::optional<double> Time(const std::string& name) const {
    const auto it = seconds_.find(name);
    if (it == seconds_.end()) return std::nullopt;
    return it->second;
  }

  // The time of `ours` over the time of `theirs` (full benchmark names, such as
  // "BM_Save/iterations:5/real_time"); nothing when either did not run or took no time.
  std::optional<double> Ratio(const std::string& ours, const std::string& theirs) const {
    const auto a = seconds_.find(ours), b = seconds_.find(theirs);
    if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return std::nullopt;
    return a->second / b->second;
  }

private:
  std::map<std::string, double> seconds_;
};

}  // namespace benchsupport
