// The flight: parameters, state, atmosphere, the integration step and the
// journal of interventions. Plain C++, no GUI toolkit. The journal's record is
// in model/Zasah.h, the planned flight and its runner in model/Plan.h.
//
// Every formula is evaluated in x87 extended precision (long double) and the
// result stored into a double field, as the figures of a flight depend on it
// to the last digit. Literal constants are extended too. Keep the order of
// operations as written.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Zasah.h"

namespace oblakar {

/// Scale height of the atmosphere: p(h) = Tlak0 e^(-h / VyskaSkaly), m.
inline constexpr long double VyskaSkaly = 7200.0L;
/// Hydrogen's mass per m^3 of volume and Pa of ground pressure, kg/(m^3 Pa).
inline constexpr long double HmotnostVodiku = 8.2099e-7L;
/// The drag cross-section from the volume: A = (SoucinitelPrurezu V^2)^(1/3),
/// m^2 from m^3.
inline constexpr long double SoucinitelPrurezu = 5.585L;
/// The volume a release cannot go below, m^3.
inline constexpr long double NejmensiObjem = 1e-10L;
/// The ballast a drop to 0 kg or below leaves, kg.
inline constexpr double NejmensiZatez = 10;

/// The solution interval a fresh window and a plan start with, ms.
inline constexpr std::int32_t VychoziInterval = 100;
/// The solution interval's range, ms: the window's field, the runner's
/// options and the flight file all keep to it.
inline constexpr std::int32_t NejmensiInterval = 10;
inline constexpr std::int32_t NejvetsiInterval = 200;
/// A drop's and a release's share, in twentieths: 2 of 20 at start-up (the
/// window's track bars run over 0..20).
inline constexpr std::int32_t VychoziDilekPodilu = 2;
inline constexpr std::int32_t DilkuPodilu = 20;

/// The four starting parameters as the settings dialog holds them; their
/// defaults are the start-up values of the window, the runner and a plan.
struct TParametry {
  std::int32_t Objem = 20000;      ///< hydrogen volume at ground pressure, m^3
  std::int32_t ObjemMax = 100000;  ///< largest envelope volume, m^3
  std::int32_t Hmotnost = 1500;    ///< mass without hydrogen, kg
  std::int32_t Tlak = 100000;      ///< ground pressure, Pa
  friend bool operator==(const TParametry&, const TParametry&) = default;
};

/// Why a flight is over.
enum class TKonec : std::uint8_t {
  Trva,   ///< not over
  Cas,    ///< Cas > 5300 s
  Zem,    ///< Vyska < 0
  Chyba,  ///< numerical failure: a NaN or infinity, or a range beyond the integers
};

/// What the flight tells the plot: each step's drawing, and the two floors.
class TPozorovatelLetu {
 public:
  virtual ~TPozorovatelLetu() = default;
  /// The plot update of one step, after its values are computed and before
  /// they become current.
  virtual void PoKroku() = 0;
  /// A release hit the NejmensiObjem floor: "Balón je zcela vypuštěn!".
  virtual void BalonVypusten() = 0;
  /// A drop brought the ballast to 0 kg or below: "Hmotnost klesla na 0!".
  virtual void HmotnostKleslaNaNulu() = 0;
  /// The flight is back at its start (a new flight, or a way back for a
  /// redraw): no step taken yet, the journal as it will be replayed.
  virtual void NaStartu() {}
  /// A live intervention has just been journaled (the journal's last record).
  virtual void PoZasahu() {}
};

class TLet {
 public:
  static constexpr double KonecCasu = 5300;  ///< s; a flight ends past it
  /// Bottom of the plot's temperature axis, °C; the upper atmosphere band reads it.
  static constexpr std::int32_t TeplotaMin = -60;

  /// Start-up values of a fresh main window.
  TLet();

  // Balloon parameters and control settings; the constructor sets them from
  // TParametry's defaults and the constants above.
  double Tlak0 = 0;                 ///< ground pressure, Pa
  double Objem0 = 0;                ///< hydrogen volume at ground pressure, m^3
  double MaxObjem = 0;              ///< largest envelope volume, m^3
  double Zatez = 0;                 ///< mass without hydrogen, kg
  double CelkovaHmotnost = 0;       ///< Zatez + hydrogen, kg
  double PodilOdhozu = 0;           ///< share of Zatez one drop removes
  double PodilVypusteni = 0;        ///< share of the volume one release lets out
  std::int32_t IntervalReseni = 0;  ///< ms of flight time per step
  double CasovyKrok = 0;            ///< s, IntervalReseni / 1000

  // Physical constants, set by every reset.
  double Gravitace = 0;           ///< m/s^2
  double SoucinitelOdporu = 0;    ///< drag coefficient
  double PlynovaKonstanta = 0;    ///< J/(mol K)
  double MolHmotnostVzduchu = 0;  ///< g/mol

  // Integrator state; start-of-step and end-of-step values.
  double Vyska = 0, VyskaNova = 0;          ///< m
  double Rychlost = 0, RychlostNova = 0;    ///< m/s, upward positive
  double Zrychleni = 0, ZrychleniNove = 0;  ///< m/s^2
  double ZrychleniMinule = 0;               ///< previous step's ZrychleniNove
  double CasMinuly = 0, Cas = 0;            ///< s

  double AktObjem = 0;          ///< m^3
  double Teplota = 0;           ///< K, air temperature where the last step began
  double TeplotaMinula = 0;     ///< K, the previous step's Teplota
  double Prurez = 0;            ///< m^2, cross-section for drag
  double AktTlak = 0;           ///< Pa, pressure at the altitude last given to f
  std::int32_t PocetKroku = 0;  ///< live steps of this flight
  bool Prehravani = false;      ///< a replay runs: its steps are not counted
  bool ChybaVypoctu = false;  ///< the flight ended as a numerical failure

  /// Starting parameters of the current flight, as the last new flight (or the
  /// first resize) took them from the dialog; the redraw reloads them.
  TParametry Parametry;
  /// The solution interval the current flight started with; the redraw starts
  /// from it and the journal's interval records take it on from there.
  std::int32_t IntervalStartu = 0;

  /// A new flight from the dialog's values: the parameters, the start state,
  /// PocetKroku = 0 and the current interval as the starting one, no replay,
  /// an empty journal.
  void NovyLet(const TParametry& p);

  /// Back to the start for a redraw: the starting parameters (Parametry) and
  /// interval (IntervalStartu) again, the start state; the step count and the
  /// journal stay, for PrehrajZurnal to fly the same flight again.
  void ZpetNaStart();

  /// Sets IntervalReseni and CasovyKrok = IntervalReseni / 1000, unjournaled.
  void NastavInterval(std::int32_t Interval);

  /// The journal, in the order of appending; one per flight.
  std::vector<TZasah> Zasahy;

  /// The flight's observer (the plot), or none. A copy of a flight starts
  /// without one: a copied flight must never draw into the original's plot.
  TPozorovatelLetu* Pozorovatel() const { return Pozorovatel_.p; }
  void NastavPozorovatele(TPozorovatelLetu* p) { Pozorovatel_.p = p; }

  /// A step has been taken since the last way back to the start.
  bool KrokOdStartu() const { return KrokOdStartu_; }

  /// T(h), K:  293 - h/12000*80           for h < 12000 m
  ///           213.0                      for 12000 <= h <= 23000 m
  ///           213.16 - TeplotaMin*(h - 23000)/20000   above
  static double TeplotaVzduchu(double h);

  /// Vertical acceleration at altitude h (m) and velocity v (m/s), m/s^2:
  ///   AktTlak = Tlak0 * e^(-h/VyskaSkaly)                   [Pa]
  ///   rho     = AktTlak * M / R / Teplota / 1000            [kg/m^3]
  ///   a       = rho / m * (V*g - Cx*A*v*v/2*sgn v) - g
  /// Side effect: AktTlak. Reads Teplota, AktObjem and Prurez as they stand.
  /// The step evaluates it in two pieces (Tlak, ZrychleniPri); this whole
  /// form stays as the formula the tests check the pieces against.
  double f(double h, double v);

  /// CelkovaHmotnost = Objem0 * Tlak0 * HmotnostVodiku + Zatez   [kg]
  void PrepocitejHmotnost();

  /// Objem0, MaxObjem, Zatez, Tlak0 from the parameters (kept in Parametry).
  void NactiParametry(const TParametry& p);

  /// Advances the flight by n Heun steps of CasovyKrok; n <= 0 does nothing.
  ///   a1 = f(h, v)             (then V from pressure, capped; A from V)
  ///   a2 = f(h + dt v, v + dt a1)
  ///   v' = (a1 + a2) (dt/2) + v;   h' = (v + v') (dt/2) + h;   t' = t + dt
  void Pocitej(std::int32_t n);

  /// Why a flight with these values is over, or Trva: the one test of the
  /// end (the plot applies it to a recorded step).
  static TKonec KonecPri(bool Chyba, double Cas_, double Vyska_) {
    if (Chyba) return TKonec::Chyba;
    if (Cas_ > KonecCasu) return TKonec::Cas;
    if (Vyska_ < 0) return TKonec::Zem;
    return TKonec::Trva;
  }
  TKonec Konec() const { return KonecPri(ChybaVypoctu, Cas, Vyska); }
  bool LetSkoncil() const { return Konec() != TKonec::Trva; }

  /// The remaining ballast as the read-out showed it after the journal's last
  /// drop: the amount before the NejmensiZatez floor, which the read-out
  /// does not show (Parametry.Hmotnost with no drop).
  double UkazanaZatez() const;

  /// Marks the flight as a numerical failure (the plot does it for a range
  /// that would leave the integers).
  void OznacChybu() { ChybaVypoctu = true; }

  /// Live ballast drop of PodilOdhozu, journaled. Returns Zatez as rounded,
  /// before the NejmensiZatez floor: what the remaining-ballast read-out shows.
  double Odhod();
  /// Live hydrogen release of PodilVypusteni, journaled.
  void Vypust();
  /// Live change of the solution interval, journaled when it changes.
  void ZmenInterval(std::int32_t Interval);
  /// The replay effect of one record; the live release is made of it, and
  /// the tests check a record's replay against its live effect.
  void Prehraj(const TZasah& z);
  /// Replays the flight from its reset state: PocetKroku steps, every record
  /// applied after exactly its step, with counting suspended meanwhile; each
  /// record's Cas is set to the time it is applied at.
  void PrehrajZurnal();
  /// Makes a journal record live now: its replay effect, then the record
  /// appended as it is (a drop's record holds the mass, not the share), with
  /// the current time.
  void ProvedZaznam(const TZasah& z);

 private:
  /// Tlak0 * e^(-h/VyskaSkaly), Pa.
  double Tlak(double h) const;
  /// f at a given pressure, without touching AktTlak.
  double ZrychleniPri(double Tlak_, double v) const;
  void Krok();
  /// The start state both ways back to the start share.
  void StavStartu();
  bool KrokOdStartu_ = false;

  /// Holds the observer pointer; copying gives none, so that the flight's
  /// own copy and assignment stay the defaults over every other field.
  struct TVazba {
    TPozorovatelLetu* p = nullptr;
    TVazba() = default;
    TVazba(const TVazba&) {}
    TVazba& operator=(const TVazba&) {
      p = nullptr;
      return *this;
    }
  };
  TVazba Pozorovatel_;
};

}  // namespace oblakar
