// The end of a benchmark run: the targets, each a ratio of two benchmarks'
// medians over the run's repetitions, and the peak memory measured apart.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace oblakar::mereni {

/// One target: Citatel's time (its CPU time when Cpu) over Jmenovatel's
/// (always its wall time), at most Mez. An empty Mez only informs.
struct TCil {
  std::string Popis;
  std::string Citatel, Jmenovatel;
  std::optional<double> Mez;
  bool Cpu = false;
};

class TSouhrn final : public benchmark::ConsoleReporter {
 public:
  /// In colour only on a terminal.
  TSouhrn(std::vector<TCil> Cile, std::optional<double> SpickaMB, double MezMB);
  void ReportRuns(const std::vector<Run>& Behy) override;
  void Finalize() override;

 private:
  struct TCasy {
    std::vector<double> Stena, Cpu;  // ms per iteration, one a repetition
  };
  std::vector<TCil> Cile_;
  std::optional<double> SpickaMB_;
  double MezMB_;
  std::map<std::string, TCasy> Casy_;
};

}  // namespace oblakar::mereni
