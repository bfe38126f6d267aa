// A series of flights: one value of a plan varied over a range, every flight
// flown as the runner flies it (through a plot that draws nothing), in
// parallel, and summed up in one row each. Plain C++, no Qt.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"

namespace oblakar {

/// What a series varies.
enum class TVelicinaSerie : std::uint8_t {
  Objem,     ///< hydrogen volume at the ground, m^3
  ObjemMax,  ///< largest envelope volume, m^3
  Hmotnost,  ///< mass without hydrogen, kg
  Tlak,      ///< ground pressure, Pa
  Interval,  ///< solution interval, ms
  Krok,      ///< step count after which one planned intervention is made
  Podil,     ///< share of one planned drop or release
};

/// One value varied over Pocet evenly spaced values from Od to Do, both
/// included (a single value is Od).
struct TSerie {
  TVelicinaSerie Velicina = TVelicinaSerie::Objem;
  /// For Krok and Podil: which planned intervention, from 0.
  std::size_t Zasah = 0;
  double Od = 0, Do = 0;
  std::int32_t Pocet = 1;
};

/// The most flights one series flies.
inline constexpr std::int32_t NejvicLetuSerie = 10000;

/// The name of a varied value as the command line writes it ("objem",
/// "max-objem", "hmotnost", "tlak", "interval", "krok", "podil").
const char* JmenoVeliciny(TVelicinaSerie v);
std::optional<TVelicinaSerie> VelicinaZeJmena(std::string_view Jmeno);

/// Why a series cannot be flown from this plan (an untranslated Czech
/// sentence without a full stop), or empty when it can.
std::string ChybaSerie(const TSerie& Serie, const TPlanLetu& Plan);

/// The i-th value of the series, as the plan takes it: the integer
/// quantities rounded half to even from the extended value.
double HodnotaSerie(const TSerie& Serie, std::int32_t i);

/// The plan of the i-th flight: Plan with the i-th value put in. A step
/// moved past later interventions keeps the plan's order of steps: the
/// later ones move with it.
TPlanLetu PlanSerie(const TSerie& Serie, const TPlanLetu& Plan, std::int32_t i);

/// One flight of a series at its end.
struct TVysledekLetu {
  double Hodnota = 0;           ///< the varied value
  TLet Konec;                   ///< the state at the end (no observer)
  double VrcholVysky = 0;       ///< highest altitude after any step, m
  double CasVrcholu = 0;        ///< its flight time, s
  double RychlostMax = 0;       ///< m/s
  double RychlostMin = 0;       ///< m/s
  std::optional<double> Strop;  ///< where the balloon floats, m, if it does
};

/// The balloon floats when, over the last DobaVznaseni seconds of a flight
/// that reached the time limit, its altitude stays within RozpetiVznaseni;
/// the ceiling is the middle of that span.
inline constexpr double DobaVznaseni = 300;
inline constexpr double RozpetiVznaseni = 100;

/// Flies one plan as the runner flies it at its default client size and
/// sums it up; Hodnota is left 0.
TVysledekLetu ProletetASectiSerie(const TPlanLetu& Plan, std::int32_t MaxKroku = INT32_MAX);

/// Flies every flight of the series on Vlaken threads (0: one per core),
/// each as ProletetASectiSerie. Hotovo, if given, counts the flights done;
/// Zrusit, if given and set, stops the series: then nothing is returned,
/// never a part of the table. The rows are in the order of the values and
/// the same whatever the number of threads.
std::optional<std::vector<TVysledekLetu>> ProletetSerii(
    const TSerie& Serie, const TPlanLetu& Plan, std::int32_t MaxKroku = INT32_MAX,
    unsigned Vlaken = 0, std::atomic<std::int32_t>* Hotovo = nullptr,
    const std::atomic<bool>* Zrusit = nullptr);

}  // namespace oblakar
