// The command line of oblakar-let: strict number parsing and the options,
// turned into one planned flight and the output settings.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/Let.h"
#include "model/Plan.h"
#include "plot/Pas.h"
#include "preklad/Argumenty.h"
#include "soubor/Podil.h"
#include "serie/Serie.h"

namespace oblakar::cli {

/// Exit codes of the runner.
enum TKod : int {
  KodUspech = 0,
  KodChybneVolani = 2,
  KodChybaVypoctu = 3,
  KodChybaZapisu = 4,
};

/// Client area of the window whose plot band the image shows.
struct TRozmer {
  std::int32_t Sirka = 1000;
  std::int32_t Vyska = 700;
  friend bool operator==(const TRozmer&, const TRozmer&) = default;
};

inline constexpr TRozmer RozmerMin{NejmensiKlient.Sirka, NejmensiKlient.Vyska};
inline constexpr TRozmer RozmerMax{10000, 10000};
inline constexpr std::int32_t IntervalMin = NejmensiInterval;
inline constexpr std::int32_t IntervalMax = NejvetsiInterval;

struct TVolby {
  TPlanLetu Plan;
  std::int32_t MaxKroku = INT32_MAX;
  std::int32_t Kazdy = 1;  ///< CSV: every N-th step and the last
  bool Souhrn = false;
  bool Vse = false;  ///< CSV: the forces and the air's columns too
  QString Obrazek;  ///< empty: no image
  TRozmer Rozmer;
  /// The image in the projector's look.
  bool Projektor = false;
  /// A flight file to fly (its parameters, interval, shares and journal; the
  /// plan's interventions continue it), and one to write the flight into.
  QString Let;
  QString UlozLet;
  /// Flight files drawn under the flight in the image (at most four).
  QStringList Porovnat;
  /// A series of flights instead of one, on Vlakna threads (0: every core).
  std::optional<TSerie> Serie;
  unsigned Vlakna = 0;
  bool Napoveda = false;
  bool Verze = false;
};

/// The outcome of reading the command line: options, or one line saying
/// what is wrong (without the program's name).
struct TRozbor {
  std::optional<TVolby> Volby;
  QString Chyba;
};

/// The whole string as a decimal 32-bit integer with an optional sign;
/// nothing else (no spaces, no exponent, no base prefix).
std::optional<std::int32_t> CeleCislo(std::string_view Text);

/// A share, by the one rule of the flight file and the command line.
using oblakar::Podil;

/// "WxH" (or "WXH") of two strict integers, within RozmerMin..RozmerMax.
std::optional<TRozmer> Rozmer(std::string_view Text);

// How an argument's bytes become text and how a message shows it in one line
// (preklad/Argumenty.h), shared with the window's command line.
using oblakar::Citelne;
using oblakar::TextArgumentu;

/// Reads the arguments (the first is the program's name).
TRozbor RozeberArgumenty(const QStringList& Argumenty);

/// The help text, in Czech.
QString Napoveda();

}  // namespace oblakar::cli
