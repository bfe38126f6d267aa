// The tempo as the window names it and as a launcher gives it on the
// command line (--tempo N|max).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace oblakar {

/// "100×", or "max" for no pacing.
QString NazevTempa(std::int32_t Tempo);

/// One of the tempos from "N", "N×" or "Nx" (N one of 1, 2, 5 … 500), or
/// "max"; anything else is none.
std::optional<std::int32_t> TempoZTextu(const QString& Text);

/// The --tempo option among the arguments (argv[0] first), before anything
/// else reads them: "--tempo X" or "--tempo=X", the last one counts; "--"
/// ends the options.
struct TVolbaTempa {
  bool Zadana = false;
  QString Hodnota;  ///< empty also when the value is missing
  bool Chybna = false;
  std::optional<std::int32_t> Tempo;
};
TVolbaTempa VolbaTempa(int argc, const char* const* argv);

/// The error line for a wrong --tempo (without the program's name).
QString ChybaVolbyTempa(const TVolbaTempa& Volba);

}  // namespace oblakar
