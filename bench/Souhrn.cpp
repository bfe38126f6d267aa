/*
 * Prints the usual console report and, as runs arrive, keeps each repetition's wall and CPU time
 * per iteration under the benchmark's name. Finalize then looks up each target's two names,
 * divides their medians and prints the verdict, so a target must spell its names just as
 * ReportRuns builds them.
 */
#include "bench/Souhrn.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace oblakar::mereni {

namespace {

std::optional<double> Median(std::vector<double> v) {
  if (v.empty()) return std::nullopt;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  // An even count takes the mean of the middle two: 1, 2, 4, 9 gives 3.
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Cislo(double x, const char* Format = "%.2f") {
  char b[64];
  std::snprintf(b, sizeof b, Format, x);
  return b;
}

}  // namespace

TSouhrn::TSouhrn(std::vector<TCil> Cile, std::optional<double> SpickaMB, double MezMB)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      Cile_(std::move(Cile)),
      SpickaMB_(SpickaMB),
      MezMB_(MezMB) {}

void TSouhrn::ReportRuns(const std::vector<Run>& Behy) {
  ConsoleReporter::ReportRuns(Behy);
  for (const Run& b : Behy) {
    // Aggregate rows such as the library's own mean would count as extra repetitions, and zero
    // iterations would divide by zero below.
    if (b.run_type != Run::RT_Iteration || b.error_occurred || b.iterations == 0) continue;
    std::string jmeno = b.run_name.function_name;
    // Gives "BM_ZmenaVelikosti/530000". Suffixes for fixed iterations or real time are other
    // fields of run_name and stay out of the key.
    if (!b.run_name.args.empty()) jmeno += "/" + b.run_name.args;
    const double n = static_cast<double>(b.iterations);
    // The accumulated time is in seconds for all iterations: 0.5 s over 10 gives 50 ms.
    Casy_[jmeno].Stena.push_back(b.real_accumulated_time * 1e3 / n);
    Casy_[jmeno].Cpu.push_back(b.cpu_accumulated_time * 1e3 / n);
  }
}

void TSouhrn::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& o = GetOutputStream();
  o << "\nTargets (medians of this run's repetitions):\n";
  const auto cas = [&](const std::string& Jmeno, bool Cpu) -> std::optional<double> {
    const auto i = Casy_.find(Jmeno);
    if (i == Casy_.end()) return std::nullopt;
    return Median(Cpu ? i->second.Cpu : i->second.Stena);
  };
  for (const TCil& c : Cile_) {
    const std::optional<double> a = cas(c.Citatel, c.Cpu), b = cas(c.Jmenovatel, false);
    o << "  " << c.Popis << ": ";
    // A benchmark left out by a filter has no times, hence no median.
    if (!a || !b || *b <= 0) {
      o << "not measured\n";
      continue;
    }
    const double pomer = *a / *b;
    o << Cislo(*a) << " ms / " << Cislo(*b) << " ms = " << Cislo(pomer, "%.3f");
    // The unrounded ratio is compared: 1.1504 prints as 1.150 and still misses 1.15.
    if (c.Mez) o << (pomer <= *c.Mez ? "  <= " : "  MISSED, over ") << Cislo(*c.Mez);
    o << "\n";
  }
  o << "  peak memory: ";
  if (SpickaMB_) {
    o << Cislo(*SpickaMB_, "%.1f") << " MB" << (*SpickaMB_ < MezMB_ ? "  < " : "  MISSED, not < ")
      << Cislo(MezMB_, "%.0f") << " MB\n";
  } else {
    o << "not measured\n";
  }
}

}  // namespace oblakar::mereni
