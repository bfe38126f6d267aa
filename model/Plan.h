// A flight as set up before it starts, and the one runner that flies it the
// way the window would.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/Let.h"

namespace oblakar {

/// An intervention planned for a flight: made live after `Krok` steps.
struct TPlanovanyZasah {
  std::int32_t Krok = 0;
  TDruhZasahu Druh = TDruhZasahu::Odhod;
  double Hodnota = 0;  ///< share of ballast or volume, or the interval in ms
  /// A journal record as a flight file holds it (a drop's Hodnota is then
  /// the mass dropped): made as the record, so a saved flight flies again
  /// bit for bit.
  bool Zaznam = false;
};

/// A whole flight as set up before it starts.
struct TPlanLetu {
  TParametry Parametry;
  std::int32_t Interval = VychoziInterval;
  std::vector<TPlanovanyZasah> Zasahy;  ///< Krok never decreasing
};

/// Makes a planned intervention live now on `Let`, with its share (the share
/// settings keep the planned value afterwards, as a moved track bar would).
void Proved(TLet& Let, const TPlanovanyZasah& z);

/// Flies a plan as the window would after a new flight: starts it on `Let`
/// (whose observer, if any, draws it), then makes each planned intervention
/// live once its step count is reached (none after the flight is over, as in
/// the window), until the flight is over or MaxKroku steps have been taken.
/// `PoKroku`, if given, runs after every step and that step's interventions.
/// `PoZasazich`, if given, runs after the interventions of every step count,
/// 0 included, while the flight goes on (where a test redraws, as a resize
/// would between two ticks).
void ProletetPlan(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku = INT32_MAX,
                  const std::function<void()>& PoKroku = {},
                  const std::function<void()>& PoZasazich = {});

/// The loop of ProletetPlan over any list of Pocet interventions: the i-th is
/// due after KrokZasahu(i) steps (never decreasing) and made by Proved(i).
/// Returns how many were made.
std::size_t ProletetZasahy(TLet& Let, const TParametry& Parametry, std::int32_t Interval,
                           std::size_t Pocet,
                           const std::function<std::int32_t(std::size_t)>& KrokZasahu,
                           const std::function<void(std::size_t)>& Proved, std::int32_t MaxKroku,
                           const std::function<void()>& PoKroku = {},
                           const std::function<void()>& PoZasazich = {});

}  // namespace oblakar
