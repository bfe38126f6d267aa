// The record of a flight as the plot drew it: the end values of every step
// since the flight last went back to its start, and the warnings between
// them. A redraw draws from it instead of flying the flight again; the
// cursor read-out shows its values. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "model/Let.h"

namespace oblakar {

/// One step's end values. Its start values are the previous step's end values
/// (or the start point): no intervention changes what the traces draw.
struct TKrokLetu {
  double Cas = 0;        ///< s
  double Vyska = 0;      ///< m, VyskaNova
  double Rychlost = 0;   ///< m/s, RychlostNova
  double Zrychleni = 0;  ///< m/s^2, ZrychleniNove
  double Teplota = 0;    ///< K, the step's Teplota (at its start altitude)
  double Objem = 0;      ///< m^3, AktObjem as the step computed it
};

/// What else a flight drew: the two floors' warnings after a step, and the
/// failure warning that takes the place of a step's traces.
enum class TDruhUdalosti : std::uint8_t {
  Vypusteni,       ///< "Balón je zcela vypuštěn!"
  NulovaHmotnost,  ///< "Hmotnost klesla na 0!"
  ChybaKroku,      ///< a step ended in a NaN or an infinity: only the warning
  ChybaRozsahu,    ///< a range would leave the integers: the altitude, then the warning
};

struct TUdalostLetu {
  std::int32_t Kroku = 0;  ///< steps recorded when it happened
  TDruhUdalosti Druh = TDruhUdalosti::Vypusteni;
  double Cas = 0;  ///< the flight's time then, s
};

/// The extremes of recorded velocities and altitudes (a NaN left out): what
/// the range check of a redraw needs, without a pass over the steps.
struct TMezeKroku {
  double RychlostMin = std::numeric_limits<double>::infinity();
  double RychlostMax = -std::numeric_limits<double>::infinity();
  double VyskaMax = -std::numeric_limits<double>::infinity();
};

class TZaznamLetu {
 public:
  /// Starts a new record for a flight back at its start: its starting
  /// parameters, interval and journal, its start point, room for its steps.
  void Zacni(const TLet& Let);
  /// The step the flight is in (its end values computed, not yet current).
  void PridejKrok(const TLet& Let);
  void PridejUdalost(TDruhUdalosti Druh, double Cas);
  /// A live intervention: the flight's last journal record.
  void PridejZasah(const TLet& Let);

  /// The record holds the flight as a replay would draw it: the same start,
  /// the same journal, every step, and nothing changed behind its back.
  bool Odpovida(const TLet& Let) const;

  /// Where the traces start: the flight's state at its start, as a step's
  /// end values (Zrychleni is ZrychleniMinule, Teplota TeplotaMinula).
  const TKrokLetu& Start() const { return Start_; }
  const std::vector<TKrokLetu>& Kroky() const { return Kroky_; }
  const std::vector<TUdalostLetu>& Udalosti() const { return Udalosti_; }

  /// The recorded step whose time is nearest to Cas (the earlier one of two
  /// as near), or none when nothing is recorded.
  std::optional<std::size_t> Nejblizsi(double Cas) const;

  /// The extremes over every recorded step, and over all but the last (a
  /// failed last step draws no velocity).
  const TMezeKroku& Meze() const { return Meze_; }
  const TMezeKroku& MezeBezPosledniho() const { return MezeBezPosledniho_; }

  /// Bytes held (capacity, not size).
  std::size_t Bajtu() const;

 private:
  TParametry Parametry_;
  std::int32_t IntervalStartu_ = 0;
  std::vector<TZasah> Zurnal_;  ///< the journal as the record saw it made
  TKrokLetu Start_;
  std::vector<TKrokLetu> Kroky_;
  std::vector<TUdalostLetu> Udalosti_;
  TMezeKroku Meze_, MezeBezPosledniho_;
  bool Platny_ = false;
};

}  // namespace oblakar
