// A flight as set up before it starts, and the one runner that flies it the
// way the window would.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/Let.h"

namespace oblakar {

/// An intervention planned for a flight: made live after `Krok` steps.
struct TPlanovanyZasah {
  std::int32_t Krok = 0;
  TDruhZasahu Druh = TDruhZasahu::Odhod;
  /// Share of ballast or volume, or the interval in ms; for a record, the
  /// amount it holds.
  double Hodnota = 0;
  /// A journal record made again as it was recorded (a saved flight's),
  /// rather than a press of a button with a share.
  bool Zaznam = false;
};

/// A whole flight as set up before it starts.
struct TPlanLetu {
  TParametry Parametry;
  std::int32_t Interval = VychoziInterval;
  std::vector<TPlanovanyZasah> Zasahy;  ///< Krok never decreasing
  /// The track bars' shares at the start (a saved flight's); unset, the
  /// flight's own stay.
  std::optional<double> PodilOdhozu = {};
  std::optional<double> PodilVypusteni = {};
};

/// The planned intervention of a journal record.
TPlanovanyZasah ZeZaznamu(const TZasah& z);

/// Makes a planned intervention live now on `Let`: a record with its amount,
/// else with its share (the share settings keep the planned value
/// afterwards, as a moved track bar would).
void Proved(TLet& Let, const TPlanovanyZasah& z);

/// Flies a plan as the window would after a new flight: starts it on `Let`
/// (whose observer, if any, draws it), then makes each planned intervention
/// live once its step count is reached (none after the flight is over, as in
/// the window), until the flight is over or MaxKroku steps have been taken.
/// `PoKroku`, if given, runs after every step and that step's interventions.
/// `PoZasazich`, if given, runs after the interventions of every step count,
/// 0 included, while the flight goes on (where a test redraws, as a resize
/// would between two ticks). Returns how many interventions were made.
std::size_t ProletetPlan(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku = INT32_MAX,
                         const std::function<void()>& PoKroku = {},
                         const std::function<void()>& PoZasazich = {});

}  // namespace oblakar
