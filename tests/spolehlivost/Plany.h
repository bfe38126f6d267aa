// The hostile flights of the reliability suite and what every one of them is
// held to, shared by the in-process table and the runner table.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"
#include "plot/Graf.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"

namespace oblakar::spolehlivost {

/// A value at the edge of what the settings dialog accepts, with a name that
/// a test name may carry.
struct THodnota {
  std::int32_t Cislo;
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(THodnota)
};

inline constexpr THodnota NepratelskeHodnoty[] = {
    {0, "0"}, {1, "1"}, {-1, "m1"}, {INT32_MAX, "Max"}, {INT32_MIN, "Min"}};

/// One row of a table: a readable name and the flight.
struct TNepratelskyLet {
  std::string Jmeno;
  OBLAKAR_RADEK_TABULKY(TNepratelskyLet)
  TPlanLetu Plan;
};

/// Names of the four parameters, in the order of TParametry.
inline constexpr const char* JmenaParametru[] = {"Objem", "ObjemMax", "Hmotnost", "Tlak"};
std::int32_t& Parametr(TParametry& p, int i);

/// Each parameter at each hostile value, the others at their defaults.
std::vector<TNepratelskyLet> JedenParametr(std::int32_t Interval);
/// All 625 combinations of the hostile values over the four parameters.
std::vector<TNepratelskyLet> VsechnyKombinace(std::int32_t Interval);

/// Pairwise combinations over seven values (the default, its negative and
/// the five hostile ones): every pair of values of every two parameters
/// occurs in exactly one of the 49 rows.
std::vector<TNepratelskyLet> ParoveKombinace(std::int32_t Interval);

/// A journal of `Pocet` records cycling drop, release, change of interval, at
/// steps that grow by uneven gaps (some zero) from `Od`; the shares run over
/// k/20 up to `NejvetsiPodil` twentieths, 0 and that maximum included, the
/// intervals over 10 to 200 ms. Deterministic for a given seed.
std::vector<TPlanovanyZasah> DlouhyDenik(int Pocet, std::uint32_t Seminko, std::int32_t Od,
                                         std::int32_t NejvetsiMezera, int NejvetsiPodil);

/// Steps beyond which no flight can go on: 5300 s at the shortest step, 10 ms.
inline constexpr std::int32_t NejviceKroku = 530'001;

/// Flies a plan as the window does after a new flight: one step at a time,
/// the interventions due after a step made live while the flight goes on
/// (the buttons are off once it is over). `Potom` runs after the
/// interventions of every step count, 0 included, while the flight goes on.
void ProletetJakoOkno(TLet& Let, TGraf& Graf, const TPlanLetu& Plan,
                      const std::function<void()>& Potom = {});

/// Counters of the suite, for its closing line.
struct TStatistika {
  int LetuModelu = 0;
  int LetuBehu = 0;
  int Konce[4] = {};    ///< in-process flights by TKonec: Trva, Cas, Zem, Chyba
  int Prekresleni = 0;  ///< in-process flights whose live run redrew on a range doubling
  double NejdelsiSekund = 0;
  std::string NejdelsiLet;
};
TStatistika Statistika();
void ZapocitejLetModelu(const std::string& Jmeno, double Sekund, TKonec Konec, bool Prekreslen);
void ZapocitejLetBehu();

/// Wall-clock bound of one flight with its redraw, widened for sanitized code.
inline constexpr double MezSekund = 20.0 * OBLAKAR_SPOMALENI;

/// Differences between two flight states, bit for bit (NaN included), as the
/// names of the fields that differ; empty when the states are identical.
std::vector<std::string> Rozdily(const TLet& a, const TLet& b);

/// How many times a text was drawn on the plot.
int Pocet(const std::vector<TPopisek>& Popisky, const std::string& Text);

/// Plot texts equal, their times bit for bit.
bool StejnePopisky(const std::vector<TPopisek>& a, const std::vector<TPopisek>& b);

using scenare::Plan;

}  // namespace oblakar::spolehlivost
