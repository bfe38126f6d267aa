// The flight model: parameters, state, atmosphere, the integration step and
// the journal of interventions. Plain C++, no GUI toolkit.
//
// Every formula is evaluated in x87 extended precision (long double) and the
// result stored into a double field, as the figures of a flight depend on it
// to the last digit. Literal constants are extended too. Keep the order of
// operations as written.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace oblakar {

/// Kind of a journal record.
enum class TDruhZasahu : std::uint8_t {
  Odhod,           ///< ballast drop; Mnozstvi = mass removed, kg
  Vypusteni,       ///< hydrogen release; Mnozstvi = share of the volume let out
  ZmenaIntervalu,  ///< change of the solution interval; Mnozstvi = new interval, ms
};

/// One intervention, applied after `Krok` live steps of the flight.
struct TZasah {
  TDruhZasahu Druh = TDruhZasahu::Odhod;
  double Mnozstvi = 0;
  std::int32_t Krok = 0;

  bool Vypusteni() const { return Druh == TDruhZasahu::Vypusteni; }
};

/// The four starting parameters as the settings dialog holds them.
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
  /// A release hit the 1e-10 m^3 floor: "Balón je zcela vypuštěn!".
  virtual void BalonVypusten() = 0;
  /// A drop brought the ballast to 0 kg or below: "Hmotnost klesla na 0!".
  virtual void HmotnostKleslaNaNulu() = 0;
};

/// An intervention planned for a flight: made live after `Krok` steps.
struct TPlanovanyZasah {
  std::int32_t Krok = 0;
  TDruhZasahu Druh = TDruhZasahu::Odhod;
  double Hodnota = 0;  ///< share of ballast or volume, or the interval in ms
};

/// A whole flight as set up before it starts.
struct TPlanLetu {
  TParametry Parametry;
  std::int32_t Interval = 100;
  std::vector<TPlanovanyZasah> Zasahy;  ///< Krok never decreasing
};

class TLet {
 public:
  static constexpr double KonecCasu = 5300;  ///< s; a flight ends past it
  /// Bottom of the plot's temperature axis, °C; the upper atmosphere band reads it.
  static constexpr std::int32_t TeplotaMin = -60;

  /// Start-up values of a fresh main window.
  TLet();

  // Balloon parameters and control settings.
  double Tlak0 = 100000;              ///< ground pressure, Pa
  double Objem0 = 20000;              ///< hydrogen volume at ground pressure, m^3
  double MaxObjem = 100000;           ///< largest envelope volume, m^3
  double Zatez = 1500;                ///< mass without hydrogen, kg
  double CelkovaHmotnost = 0;         ///< Zatez + hydrogen, kg
  double PodilOdhozu = 0.1;           ///< share of Zatez one drop removes
  double PodilVypusteni = 0.1;        ///< share of the volume one release lets out
  std::int32_t IntervalReseni = 100;  ///< ms of flight time per step
  double CasovyKrok = 0.1;            ///< s, IntervalReseni / 1000
  std::int32_t Kolikrat = 50;         ///< steps per timer tick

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
  bool VrcholOznacen = false;
  bool Vrchol30Oznacen = false;
  bool RychlostOznacena = false;
  bool ChybaVypoctu = false;  ///< the flight ended as a numerical failure

  /// Starting parameters of the current flight, as the last new flight (or the
  /// first resize) took them from the dialog; the redraw reloads them.
  TParametry Parametry;
  /// The solution interval the current flight started with; the redraw starts
  /// from it and the journal's interval records take it on from there.
  std::int32_t IntervalStartu = 100;

  /// A new flight from the dialog's values: parameters, a reset with
  /// PocetKroku = 0, no replay, an empty journal.
  void NovyLet(const TParametry& p);

  /// Sets IntervalReseni and CasovyKrok = IntervalReseni / 1000, unjournaled.
  void NastavInterval(std::int32_t Interval);

  /// The journal, in the order of appending; one per flight.
  std::vector<TZasah> Zasahy;

  TPozorovatelLetu* Pozorovatel = nullptr;

  /// T(h), K:  293 - h/12000*80           for h < 12000 m
  ///           213.0                      for 12000 <= h <= 23000 m
  ///           213.16 - TeplotaMin*(h - 23000)/20000   above
  static double TeplotaVzduchu(double h);

  /// Vertical acceleration at altitude h (m) and velocity v (m/s), m/s^2:
  ///   AktTlak = Tlak0 * e^(-h/7200)                         [Pa]
  ///   rho     = AktTlak * M / R / Teplota / 1000            [kg/m^3]
  ///   a       = rho / m * (V*g - Cx*A*v*v/2*sgn v) - g
  /// Side effect: AktTlak. Reads Teplota, AktObjem and Prurez as they stand.
  double f(double h, double v);

  /// CelkovaHmotnost = Objem0 * Tlak0 * 8.2099e-7 + Zatez   [kg]
  void PrepocitejHmotnost();

  /// Objem0, MaxObjem, Zatez, Tlak0 from the parameters (kept in Parametry).
  void NactiParametry(const TParametry& p);

  /// The flight reset. A new flight sets PocetKroku = 0 and takes the current
  /// interval as the flight's starting one; a redraw keeps the step count and
  /// goes back to the starting interval.
  void Reset(bool NovyLet);

  /// Advances the flight by n Heun steps of CasovyKrok; n <= 0 does nothing.
  ///   a1 = f(h, v)             (then V from pressure, capped; A = (5.585 V^2)^(1/3))
  ///   a2 = f(h + dt v, v + dt a1)
  ///   v' = (a1 + a2) (dt/2) + v;   h' = (v + v') (dt/2) + h;   t' = t + dt
  void Pocitej(std::int32_t n);

  bool LetSkoncil() const { return ChybaVypoctu || Cas > KonecCasu || Vyska < 0; }
  TKonec Konec() const;

  /// Marks the flight as a numerical failure (the plot does it for a range
  /// that would leave the integers).
  void OznacChybu() { ChybaVypoctu = true; }

  /// Live ballast drop of PodilOdhozu, journaled. Returns Zatez as rounded,
  /// before the 10 kg floor: what the remaining-ballast read-out shows.
  double Odhod();
  /// Live hydrogen release of PodilVypusteni, journaled.
  void Vypust();
  /// Live change of the solution interval, journaled when it changes.
  void ZmenInterval(std::int32_t Interval);
  /// The replay effect of one record.
  void Prehraj(const TZasah& z);
  /// Replays the flight from its reset state: PocetKroku steps, every record
  /// applied after exactly its step, with counting suspended meanwhile.
  void PrehrajZurnal();
  /// Makes a planned intervention live now, with its share (the share
  /// settings keep the planned value afterwards, as a moved track bar would).
  void Proved(const TPlanovanyZasah& z);
  /// Makes a journal record live now: its replay effect, then the record
  /// appended as it is (a drop's record holds the mass, not the share).
  void ProvedZaznam(const TZasah& z);

 private:
  /// Tlak0 * e^(-h/7200), Pa.
  double Tlak(double h) const;
  /// f at a given pressure, without touching AktTlak.
  double ZrychleniPri(double Tlak_, double v) const;
  void Krok();
  bool KrokOdResetu = false;  ///< a step has been taken since the last reset
};

/// Flies a plan as the window would after a new flight: starts it on `Let`
/// (whose observer, if any, draws it), then makes each planned intervention
/// live once its step count is reached (none after the flight is over, as in
/// the window), until the flight is over or MaxKroku steps have been taken.
/// `PoKroku`, if given, runs after every step and that step's interventions.
void ProletetPlan(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku = INT32_MAX,
                  const std::function<void()>& PoKroku = {});

/// The loop of ProletetPlan over any list of Pocet interventions: the i-th is
/// due after KrokZasahu(i) steps (never decreasing) and made by Proved(i).
/// Returns how many were made.
std::size_t ProletetZasahy(TLet& Let, const TParametry& Parametry, std::int32_t Interval,
                           std::size_t Pocet,
                           const std::function<std::int32_t(std::size_t)>& KrokZasahu,
                           const std::function<void(std::size_t)>& Proved, std::int32_t MaxKroku,
                           const std::function<void()>& PoKroku);

}  // namespace oblakar
