// The flight plot: geometry and scales, axes and legend, the per-step traces
// with range doubling and peak labels, and the redraw by replay of the journal.
// Plain numbers and a canvas interface; no widget here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Let.h"
#include "plot/Pas.h"
#include "plot/Platno.h"
#include "plot/Porovnani.h"
#include "plot/Vzhled.h"
#include "plot/Preklad.h"
#include "plot/ZaznamLetu.h"

namespace oblakar {

/// What the plot tells whoever drives the flight (the window: its buttons
/// and timer).
class TOvladaniLetu {
 public:
  virtual ~TOvladaniLetu() = default;
  /// A redraw has drawn the axes again: the flight can be resumed or stepped.
  virtual void PoPrekresleni() = 0;
  /// The redrawn flight is over: it can only be started anew.
  virtual void LetUkoncen() = 0;
};

/// A text that a step or an intervention drew on the plot.
struct TPopisek {
  double Cas = 0;    ///< flight time when drawn, s
  std::string Text;  ///< as written, in Czech: the runner's output never changes with the language
};

class TGraf final : public TPozorovatelLetu {
 public:
  static constexpr TBarva BarvaOs{255, 255, 255};
  static constexpr TBarva BarvaPozadi{0, 0, 0};
  static constexpr TBarva BarvaVysky{255, 255, 255};
  static constexpr TBarva BarvaRychlosti{255, 255, 0};
  static constexpr TBarva BarvaZrychleni{0, 255, 0};
  static constexpr TBarva BarvaTeploty{255, 0, 0};
  static constexpr TBarva BarvaVarovani{239, 205, 0};
  // The warnings as written (Popisky keeps them so); drawn translated.
  static constexpr const char* TextVypusteni =
      QT_TRANSLATE_NOOP("TGraf", "Balón je zcela vypuštěn!");
  static constexpr const char* TextHmotnosti = QT_TRANSLATE_NOOP("TGraf", "Hmotnost klesla na 0!");
  static constexpr const char* TextChyby =
      QT_TRANSLATE_NOOP("TGraf", "Chyba výpočtu: let byl ukončen!");

  /// Attaches itself as the flight's observer.
  TGraf(TLet& Let, TPlatno& Platno, TOvladaniLetu* Ovladani = nullptr);
  ~TGraf() override;
  TGraf(const TGraf&) = delete;
  TGraf& operator=(const TGraf&) = delete;

  // Plot rectangle and reference lines, client pixels.
  int Vlevo = 0, Vpravo = 0, Nahore = 0, Dole = 0;
  // Set by Geometrie, so the mappings hold before the axes are drawn.
  int YHorni = 0;      ///< top of every scale: Nahore + 30
  int VyskaGrafu = 0;  ///< pixel span of every scale: Dole - Nahore - 60
  int X0 = 0;          ///< time origin: Vlevo + 55
  int Y0 = 0;          ///< time axis, zero of altitude and acceleration: Dole - 30
  int YNuly = 0;       ///< zero-velocity line
  int XDilku = 0;      ///< x of the time tick being drawn

  // Ranges; altitude and velocity double when a value leaves them.
  std::int32_t VyskaMaxKm = 40, VyskaMax = 40000;
  std::int32_t RychlostMax = 40, RychlostMin = -20;
  std::int32_t ZrychleniMax = 10;
  std::int32_t TeplotaMax = 20, TeplotaMin = TLet::TeplotaMin;

  double PodilNuly = 0;        ///< 1 - RychlostMax / (RychlostMax - RychlostMin) = 1/3
  double PodilTeploty = 0.82;  ///< share of VyskaGrafu the temperature span takes
  // Set by Dilky (the range doublings and VychoziRozsahy redo their own).
  double PixNaMetr = 0, PixNaRychlost = 0, PixNaKelvin = 0, PixNaZrychleni = 0;
  double PixNaDilek = 0;  ///< pixels per 500 s
  double PixNaSekundu = 0;

  /// Closing: every redraw returns at once.
  bool Zavirani = false;
  /// Every redraw replays the flight, as before the record (checks of the record).
  bool JenPrehranim = false;

  /// How the plot looks; set before Geometrie (the projector's look moves the
  /// value axis to make room for its texts).
  TVzhledGrafu Vzhled = VzhledObrazovky;

  /// Earlier flights drawn under the live one by every `Osy` (at most
  /// NejvicPorovnani); none by default, and the plot is then as without them.
  std::vector<TPorovnavanyLet> Porovnani;

  /// Which of the four traces are drawn: altitude, velocity, acceleration,
  /// temperature (all by default). A hidden trace's segments and peak labels
  /// are not drawn; the labels are kept in Popisky all the same.
  std::array<bool, 4> Stopy{true, true, true, true};
  enum TStopa { StopaVysky, StopaRychlosti, StopaZrychleni, StopaTeploty };

  /// Texts drawn by steps and interventions since the last `Osy`, in order.
  std::vector<TPopisek> Popisky;

  /// The one-time labels written since the flight's last start: the peak,
  /// the peak above 30 km, the velocity's maximum.
  struct TZnacky {
    bool Vrchol = false, Vrchol30 = false, Rychlost = false;
  };
  TZnacky Znacky;

  /// Plot rectangle, reference lines and origins from the client size and the
  /// two panels' heights.
  void Geometrie(int SirkaKlienta, int VyskaKlienta, int VyskaPanelu1, int VyskaPanelu2);
  /// Pixel scales from the rectangle and the current ranges.
  void Dilky();
  /// A new flight's ranges: velocity 40/-20, altitude 40 km, and their scales.
  void VychoziRozsahy();
  /// The empty plot: background, axes, time ticks, legend. Only draws: the
  /// mappings are those of Geometrie and Dilky.
  void Osy();
  /// Redraws the flight: the axes, then every step, label and warning as the
  /// live run drew them. From the record when it holds this flight (the
  /// flight is left untouched); otherwise by replay: the flight's starting
  /// parameters, a reset, the axes, the steps and the journal. Either way the
  /// flight ends where it was.
  void Prekresli();

  /// What the plot has drawn of the flight since its last start.
  const TZaznamLetu& Zaznam() const { return Zaznam_; }
  /// Takes another plot's record of a flight and the ranges it reached, with
  /// the scales for this plot's geometry: the next redraw of a copy of that
  /// flight draws from the record, as the other plot would, without flying
  /// it again (an export of the window's flight, a file's checked flight).
  void PrevezmiZaznam(const TGraf& Zdroj);
  void PrevezmiZaznam(TGraf&& Zdroj);
  /// The last redraw drew from the record, not by replay.
  bool ZeZaznamu() const { return ZeZaznamu_; }

  // Mappings to pixels (round half to even, clamped far outside the image).
  int YVysky(double h) const;
  int YRychlosti(double v) const;
  int YZrychleni(double a) const;
  int YTeploty(double T) const;
  int XCasu(double t) const;

  // The flight's observer.
  void PoKroku() override;
  void BalonVypusten() override;
  void HmotnostKleslaNaNulu() override;
  void NaStartu() override;
  void PoZasahu() override;

 private:
  /// A step's end on the four traces, in pixels.
  struct TBod {
    int x = 0, yVysky = 0, yRychlosti = 0, yZrychleni = 0, yTeploty = 0;
  };
  /// The comparison flights' traces and their legend (plot/Porovnani.cpp).
  void KresliPorovnani();
  /// The described look's extras: the quantities' legend, the scale values.
  void KresliPopisy();
  /// A design offset or size in pixels, scaled with the texts.
  int Z(int Pixelu) const;
  /// A design text size in points, scaled so.
  int Body(int Body) const;
  /// Sets the pen's colour, and its style where it differs from the last.
  void Pero(TBarva Barva, TStylPera Styl = TStylPera::psSolid);
  void Varovani(int Dy, const char* Text, double Cas);
  /// Draws Text in the program's language (Jednotka, when given, after it) and
  /// keeps it as written.
  void Popis(int x, int y, TBarva Barva, std::string Text, double Cas, const char* Jednotka = "",
             bool Kreslit = true);
  /// One trace's segment from A to B in Barva; none when A and B are one pixel.
  void Usek(TBarva Barva, TStylPera Styl, int xA, int yA, int xB, int yB);
  void KresliUsek(TBarva Barva, TStylPera Styl, int xA, int yA, int xB, int yB);
  void UsekVysky(int xA, int yA, int xB, int yB);
  /// The velocity, acceleration and temperature segments of a step.
  void Useky(const TBod& A, const TBod& B);
  /// The peak labels a step from A to B writes.
  void PopiskyKroku(const TKrokLetu& A, const TKrokLetu& B, const TBod& b, TZnacky& Zn);
  static bool PiseKrokPopisek(const TKrokLetu& A, const TKrokLetu& B, const TZnacky& Zn);
  /// The warning of an event, as drawn where it happened.
  void KresliUdalost(const TUdalostLetu& u);
  /// Every recorded value inside the current ranges: the record draws as a
  /// replay would, with no range to double.
  bool ZaznamVRozsahu() const;
  /// The recorded flight: every step, label and warning in the live order.
  void KresliZaznam();
  /// The other plot's ranges, with this plot's scales for them.
  void PrevezmiRozsahy(const TGraf& Zdroj);
  /// Doubles the ranges the step's values left; false when a range would
  /// leave the 32-bit integers (the flight then fails).
  bool Rozsir();

  TLet& Let;
  TPlatno& Platno;
  TOvladaniLetu* Ovladani;
  const bool NuloveUseky;     ///< the canvas wants the segments that draw nothing too
  const bool BezKresleni;     ///< the canvas draws nothing
  bool RozsahZmenen = false;  ///< a replayed step widened a range
  TStylPera StylPera_ = TStylPera::psSolid;  ///< as last set on the canvas
  TZaznamLetu Zaznam_;
  bool ZeZaznamu_ = false;
};

}  // namespace oblakar
