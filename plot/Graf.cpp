#include "plot/Graf.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "plot/Cisla.h"

namespace oblakar {

namespace {

using ext = long double;

// Pixel coordinates are clamped this far out: far beyond any image, yet far
// from the integer limits, so sums with offsets cannot overflow.
constexpr long long MezPixelu = 1'000'000'000;

int Pixel(ext x) { return static_cast<int>(Zaokrouhli(x, -MezPixelu, MezPixelu)); }

/// Pixels per unit: a span of pixels over a span of values, rounded once into
/// a double. Every scale of the plot is one.
double Meritko(ext Pixelu, ext Rozsah) { return static_cast<double>(Pixelu / Rozsah); }

// The plot's layout, pixels from the plot rectangle's edges.
constexpr int OkrajSkal = 30;                // from the top and bottom edges to every scale's ends
constexpr int OdsazeniOsy = 55;              // from the left edge to the value axis
constexpr int ZkraceniOsyCasu = 35;          // of the width, for the time ticks
constexpr long double DilkuNaSirku = 12.0L;  // time ticks the shortened width is split into
constexpr int PocetDilku = 10;               // time ticks drawn
constexpr long double SekundNaDilek = 500.0L;
constexpr int PulDilku = 5;            // half a tick mark's length
constexpr int OdsazeniLegendy = 5;     // from the left edge to the legend's texts
constexpr int KonecLegendy = 90;       // from the top edge to the legend's last text
constexpr int OdsazeniVarovani = 200;  // from the right edge to a warning
constexpr int OkrajVarovani = 5;       // at least, from a warning's end to the right edge
constexpr int NadBodem = 20;           // a peak label above its point

/// A text of the plot in the program's language.
std::string T(const char* Text) { return Preloz("TGraf", Text); }

// The units of the legend and the labels, with the space before them.
constexpr const char* Km = QT_TRANSLATE_NOOP("TGraf", " km");
constexpr const char* MS = QT_TRANSLATE_NOOP("TGraf", " m/s");
constexpr const char* StupenC = QT_TRANSLATE_NOOP("TGraf", " °C");

std::string Legenda(std::int32_t Hodnota, const char* Jednotka) {
  return Cele(Hodnota, 2) + T(Jednotka);
}

}  // namespace

TGraf::TGraf(TLet& Let_, TPlatno& Platno_, TOvladaniLetu* Ovladani_)
    : Let(Let_), Platno(Platno_), Ovladani(Ovladani_), NuloveUseky(Platno_.ChceNuloveUseky()),
      BezKresleni(!Platno_.Kresli()) {
  PodilNuly = static_cast<double>(1.0L - static_cast<ext>(RychlostMax) /
                                             static_cast<ext>(RychlostMax - RychlostMin));
  Let.NastavPozorovatele(this);
}

TGraf::~TGraf() {
  if (Let.Pozorovatel() == this) Let.NastavPozorovatele(nullptr);
}

void TGraf::Geometrie(int SirkaKlienta, int VyskaKlienta, int VyskaPanelu1, int VyskaPanelu2) {
  Vlevo = 1;
  Vpravo = SirkaKlienta - 1;
  Nahore = VyskaPanelu1 + 1;
  Dole = VyskaKlienta - VyskaPanelu2 - 1;
  YHorni = Nahore + Z(OkrajSkal);
  VyskaGrafu = Dole - Nahore - 2 * Z(OkrajSkal);
  X0 = Vlevo + Z(OdsazeniOsy);
  Y0 = Dole - Z(OkrajSkal);
  YNuly = Pixel(static_cast<ext>(Y0) - static_cast<ext>(VyskaGrafu) * PodilNuly);
}

void TGraf::Dilky() {
  const ext v = VyskaGrafu;
  PixNaMetr = Meritko(v, static_cast<ext>(VyskaMax));
  PixNaRychlost = Meritko(v, static_cast<ext>(RychlostMax - RychlostMin));
  PixNaKelvin =
      Meritko(v, static_cast<ext>(TeplotaMax - TeplotaMin) / static_cast<ext>(PodilTeploty));
  PixNaZrychleni = Meritko(v, static_cast<ext>(ZrychleniMax));
  PixNaDilek = Meritko(static_cast<ext>(Vpravo - Vlevo - ZkraceniOsyCasu), DilkuNaSirku);
  PixNaSekundu = Meritko(ext{PixNaDilek}, SekundNaDilek);
}

void TGraf::VychoziRozsahy() {
  RychlostMax = 40;
  RychlostMin = -20;
  PixNaRychlost =
      Meritko(static_cast<ext>(VyskaGrafu), static_cast<ext>(RychlostMax - RychlostMin));
  VyskaMaxKm = 40;
  VyskaMax = 40000;
  PixNaMetr = Meritko(static_cast<ext>(VyskaGrafu), static_cast<ext>(VyskaMax));
}

int TGraf::YVysky(double h) const { return Pixel(static_cast<ext>(Y0) - ext{h} * PixNaMetr); }
int TGraf::YRychlosti(double v) const {
  return Pixel(static_cast<ext>(YNuly) - ext{v} * PixNaRychlost);
}
int TGraf::YZrychleni(double a) const {
  return Pixel(static_cast<ext>(Y0) - ext{a} * PixNaZrychleni);
}
int TGraf::YTeploty(double T) const {
  return Pixel((293.0L - T) * PixNaKelvin + static_cast<ext>(YHorni));
}
int TGraf::XCasu(double t) const { return Pixel(ext{t} * PixNaSekundu) + X0; }

int TGraf::Z(int Pixelu) const {
  return Vzhled.Zvetseni == 100 ? Pixelu : Pixelu * Vzhled.Zvetseni / 100;
}

int TGraf::Body(int b) const {
  return Vzhled.Zvetseni == 100 ? b : (b * Vzhled.Zvetseni + 99) / 100;
}

void TGraf::Pero(TBarva Barva, TStylPera Styl) {
  Platno.NastavPero(Barva);
  if (Styl != StylPera_) {
    Platno.NastavStylPera(Styl);
    StylPera_ = Styl;
  }
}

void TGraf::Osy() {
  Popisky.clear();

  // The whole band between the panels, its last row and column included
  // (FillRect leaves out its right and bottom edges): an earlier flight's
  // traces may have reached any of its pixels.
  Platno.NastavStetec(Vzhled.Pozadi);
  Platno.FillRect(Vlevo - 1, Nahore - 1, Vpravo + 1, Dole + 1);
  if (Vzhled.SirkaCar != 1) Platno.NastavSirkuPera(Vzhled.SirkaCar);
  if (Vzhled.Popsany) KresliPopisy();
  if (!Porovnani.empty()) KresliPorovnani();

  Pero(Vzhled.Osy);
  Platno.MoveTo(X0 - PulDilku, YHorni);
  Platno.LineTo(X0 + PulDilku, YHorni);
  const int yT = Pixel(static_cast<ext>(VyskaGrafu) * PodilTeploty) + YHorni;
  Platno.MoveTo(X0 - PulDilku, yT);
  Platno.LineTo(X0 + PulDilku, yT);

  Platno.MoveTo(X0, Nahore + 5);
  Platno.LineTo(X0, Y0);
  Platno.LineTo(Vpravo - 5, Y0);

  Pero(Vzhled.Rychlosti);
  Platno.MoveTo(X0 - 5, YNuly);
  Platno.LineTo(X0 + 3, YNuly);
  Platno.NastavStylPera(TStylPera::psDot);
  Platno.LineTo(Vpravo - 5, YNuly);
  Platno.NastavStylPera(TStylPera::psSolid);
  StylPera_ = TStylPera::psSolid;

  Platno.NastavBarvuPisma(Vzhled.Osy);
  Platno.NastavVelikostPisma(Body(12));
  Platno.TextOut(Vpravo - Z(50), Y0 + 5, T(QT_TRANSLATE_NOOP("TGraf", "t / s")));

  Pero(Vzhled.Osy);
  Platno.NastavVelikostPisma(Body(10));
  for (int i = 1; i <= PocetDilku; ++i) {
    XDilku = Pixel(static_cast<ext>(i) * PixNaDilek) + X0;
    Platno.MoveTo(XDilku, Y0 - PulDilku);
    Platno.LineTo(XDilku, Y0 + PulDilku);
    Platno.TextOut(XDilku - Z(10), Y0 + 7, Cele(i * static_cast<int>(SekundNaDilek), 0));
  }

  const int x = Vlevo + OdsazeniLegendy;
  Platno.NastavBarvuPisma(Vzhled.Osy);
  Platno.TextOut(x, Nahore + Z(15), Legenda(VyskaMaxKm, Km));
  Platno.NastavBarvuPisma(Vzhled.Rychlosti);
  Platno.TextOut(x, Nahore + Z(40), Legenda(RychlostMax, MS));
  Platno.TextOut(Vlevo + Z(15), YNuly, std::string("0").append(T(MS)));
  Platno.TextOut(x, Y0 - Z(15), Legenda(RychlostMin, MS));
  Platno.NastavBarvuPisma(Vzhled.Zrychleni);
  const std::string Zrychleni = Legenda(ZrychleniMax, MS);
  Platno.TextOut(x, Nahore + Z(65), Zrychleni);
  // The superscript stays clear of the "s" where the font draws it wider
  // than the design's place allows.
  const int xMocniny = std::max(Vlevo + Z(46), x + Platno.SirkaTextu(Zrychleni));
  Platno.NastavVelikostPisma(Body(8));
  Platno.TextOut(xMocniny, Nahore + Z(59), "2");
  if (xMocniny != Vlevo + Z(46)) {
    // Moved, its box may reach the value axis: the axis beside the legend
    // is drawn again.
    Pero(Vzhled.Osy);
    Platno.MoveTo(X0, Nahore + 5);
    Platno.LineTo(X0, Nahore + Z(KonecLegendy));
  }
  Platno.NastavVelikostPisma(Body(10));
  Platno.NastavBarvuPisma(Vzhled.Teploty);
  Platno.TextOut(x, Nahore + Z(90), Legenda(TeplotaMax, StupenC));
  Platno.TextOut(Vlevo + Z(14), yT, Legenda(TeplotaMin, StupenC));
}

void TGraf::Popis(int x, int y, TBarva Barva, std::string Text, double Cas, const char* Jednotka,
                  bool Kreslit) {
  if (Kreslit) {
    Platno.NastavBarvuPisma(Barva);
    Platno.TextOut(x, y, *Jednotka ? Text + T(Jednotka) : T(Text.c_str()));
  }
  Popisky.push_back({Cas, std::move(Text) + Jednotka});
}

void TGraf::Varovani(int Dy, const char* Text, double Cas) {
  // Where the design's place would run the text past the plot's right edge,
  // it ends OkrajVarovani pixels before it.
  const int x =
      std::min(Vpravo - Z(OdsazeniVarovani), Vpravo - OkrajVarovani - Platno.SirkaTextu(Text));
  Popis(x, Nahore + Z(Dy), Vzhled.Varovani, Text, Cas);
}

void TGraf::KresliUdalost(const TUdalostLetu& u) {
  switch (u.Druh) {
    case TDruhUdalosti::Vypusteni:
      Varovani(20, TextVypusteni, u.Cas);
      break;
    case TDruhUdalosti::NulovaHmotnost:
      Varovani(45, TextHmotnosti, u.Cas);
      break;
    case TDruhUdalosti::ChybaKroku:
    case TDruhUdalosti::ChybaRozsahu:
      Varovani(70, TextChyby, u.Cas);
      break;
  }
}

void TGraf::BalonVypusten() {
  Zaznam_.PridejUdalost(TDruhUdalosti::Vypusteni, Let.Cas);
  KresliUdalost(Zaznam_.Udalosti().back());
}

void TGraf::HmotnostKleslaNaNulu() {
  Zaznam_.PridejUdalost(TDruhUdalosti::NulovaHmotnost, Let.Cas);
  KresliUdalost(Zaznam_.Udalosti().back());
}

void TGraf::NaStartu() {
  Znacky = {};
  Zaznam_.Zacni(Let);
}
void TGraf::PoZasahu() { Zaznam_.PridejZasah(Let); }

bool TGraf::Rozsir() {
  const double v = Let.RychlostNova;
  const double h = Let.VyskaNova;
  std::int32_t rMax = RychlostMax, rMin = RychlostMin, vKm = VyskaMaxKm, vMax = VyskaMax;
  if (rMin > v || rMax < v) {
    do {
      if (rMax > INT32_MAX / 2 || rMax < INT32_MIN / 2 || rMin > INT32_MAX / 2 ||
          rMin < INT32_MIN / 2)
        return false;
      rMax *= 2;
      rMin *= 2;
    } while (!(rMin < v && v < rMax));
  }
  if (vMax < h) {
    do {
      if (vMax > INT32_MAX / 2 || vKm > INT32_MAX / 2) return false;
      vKm *= 2;
      vMax *= 2;
    } while (!(vMax > h));
  }
  if (rMax != RychlostMax) {
    RychlostMax = rMax;
    RychlostMin = rMin;
    PixNaRychlost = Meritko(static_cast<ext>(VyskaGrafu), static_cast<ext>(rMax - rMin));
  }
  if (vMax != VyskaMax) {
    VyskaMaxKm = vKm;
    VyskaMax = vMax;
    PixNaMetr = Meritko(static_cast<ext>(VyskaGrafu), static_cast<ext>(vMax));
  }
  return true;
}

// A segment that starts and ends on one pixel draws nothing (LineTo leaves
// out its end): it is skipped, pen and all. A long flight on a narrow plot has
// hundreds of such steps per column.
// The test inline, the drawing apart: most steps of a long flight stop here.
inline void TGraf::Usek(TBarva Barva, TStylPera Styl, int xA, int yA, int xB, int yB) {
  if (xA == xB && yA == yB && !NuloveUseky) return;
  KresliUsek(Barva, Styl, xA, yA, xB, yB);
}

void TGraf::KresliUsek(TBarva Barva, TStylPera Styl, int xA, int yA, int xB, int yB) {
  Pero(Barva, Styl);
  Platno.MoveTo(xA, yA);
  Platno.LineTo(xB, yB);
}

inline void TGraf::UsekVysky(int xA, int yA, int xB, int yB) {
  if (Stopy[StopaVysky]) Usek(Vzhled.Vysky, Vzhled.StylVysky, xA, yA, xB, yB);
}

inline void TGraf::Useky(const TBod& A, const TBod& B) {
  if (Stopy[StopaRychlosti])
    Usek(Vzhled.Rychlosti, Vzhled.StylRychlosti, A.x, A.yRychlosti, B.x, B.yRychlosti);
  if (Stopy[StopaZrychleni])
    Usek(Vzhled.Zrychleni, Vzhled.StylZrychleni, A.x, A.yZrychleni, B.x, B.yZrychleni);
  if (Stopy[StopaTeploty])
    Usek(Vzhled.Teploty, Vzhled.StylTeploty, A.x, A.yTeploty, B.x, B.yTeploty);
}

// Whether a step from A to B writes a peak label; asked inline of every step,
// as all but three steps of a flight write none.
inline bool TGraf::PiseKrokPopisek(const TKrokLetu& A, const TKrokLetu& B, const TZnacky& Znacky) {
  const bool klesa = A.Vyska > B.Vyska;
  return (klesa && ((A.Vyska > 30000 && !Znacky.Vrchol30) || !Znacky.Vrchol)) ||
         (A.Rychlost >= B.Rychlost && !Znacky.Rychlost && B.Cas > 50);
}

void TGraf::PopiskyKroku(const TKrokLetu& A, const TKrokLetu& B, const TBod& b, TZnacky& Zn) {
  const bool klesa = A.Vyska > B.Vyska;
  if (klesa && A.Vyska > 30000 && !Zn.Vrchol30) {
    Zn.Vrchol30 = Zn.Vrchol = true;
    Popis(b.x, b.yVysky - Z(NadBodem), Vzhled.Vysky, Pevne(ext{A.Vyska} / 1000.0L, 5, 2), B.Cas, Km,
          Stopy[StopaVysky]);
  }
  if (klesa && !Zn.Vrchol) {
    Zn.Vrchol = true;
    Popis(b.x, b.yVysky - Z(NadBodem), Vzhled.Vysky, Pevne(ext{A.Vyska} / 1000.0L, 5, 2), B.Cas, Km,
          Stopy[StopaVysky]);
  }
  if (A.Rychlost >= B.Rychlost && !Zn.Rychlost && B.Cas > 50) {
    Zn.Rychlost = true;
    Popis(b.x, b.yRychlosti - Z(NadBodem), Vzhled.Rychlosti, Pevne(A.Rychlost, 5, 2), B.Cas, MS,
          Stopy[StopaRychlosti]);
  }
}

void TGraf::PoKroku() {
  TLet& l = Let;
  Zaznam_.PridejKrok(l);
  if (l.ChybaVypoctu) {
    Zaznam_.PridejUdalost(TDruhUdalosti::ChybaKroku, l.Cas);
    KresliUdalost(Zaznam_.Udalosti().back());
    return;
  }
  // The step's values at hand: the record may be started anew by a redraw below.
  const TKrokLetu a{l.CasMinuly, l.Vyska, l.Rychlost, l.ZrychleniMinule, l.TeplotaMinula, 0};
  const TKrokLetu b = Zaznam_.Kroky().back();
  const bool mimo = RychlostMin > b.Rychlost || RychlostMax < b.Rychlost || VyskaMax < b.Vyska;
  // On a canvas that draws nothing a step inside the ranges needs no pixels
  // but for a label's place (the runner's and the file check's flights).
  if (BezKresleni && !mimo) {
    if (PiseKrokPopisek(a, b, Znacky)) {
      const TBod B{XCasu(b.Cas), YVysky(b.Vyska), YRychlosti(b.Rychlost), YZrychleni(b.Zrychleni),
                   YTeploty(b.Teplota)};
      PopiskyKroku(a, b, B, Znacky);
    }
    return;
  }
  TBod A{XCasu(a.Cas), YVysky(a.Vyska), 0, 0, 0};
  TBod B{XCasu(b.Cas), YVysky(b.Vyska), 0, 0, 0};
  UsekVysky(A.x, A.yVysky, B.x, B.yVysky);

  if (mimo) {
    if (!Rozsir()) {
      // A range past the 32-bit integers cannot be drawn: the flight fails.
      l.OznacChybu();
      Zaznam_.PridejUdalost(TDruhUdalosti::ChybaRozsahu, l.Cas);
      KresliUdalost(Zaznam_.Udalosti().back());
      return;
    }
    if (!l.Prehravani) {
      // The redraw draws this step too and leaves it complete.
      Prekresli();
      return;
    }
    // Inside a replay a nested redraw would count steps and apply records
    // twice; widen only, and let the redraw run once more.
    RozsahZmenen = true;
  }

  // The scales after a widening.
  A.yRychlosti = YRychlosti(a.Rychlost);
  A.yZrychleni = YZrychleni(a.Zrychleni);
  A.yTeploty = YTeploty(a.Teplota);
  B.yRychlosti = YRychlosti(b.Rychlost);
  B.yZrychleni = YZrychleni(b.Zrychleni);
  B.yTeploty = YTeploty(b.Teplota);
  Useky(A, B);

  if (PiseKrokPopisek(a, b, Znacky)) PopiskyKroku(a, b, B, Znacky);
}

void TGraf::PrevezmiZaznam(const TGraf& Zdroj) {
  Zaznam_ = Zdroj.Zaznam_;
  PrevezmiRozsahy(Zdroj);
}

void TGraf::PrevezmiZaznam(TGraf&& Zdroj) {
  Zaznam_ = std::move(Zdroj.Zaznam_);
  PrevezmiRozsahy(Zdroj);
}

void TGraf::PrevezmiRozsahy(const TGraf& Zdroj) {
  VyskaMaxKm = Zdroj.VyskaMaxKm;
  VyskaMax = Zdroj.VyskaMax;
  RychlostMax = Zdroj.RychlostMax;
  RychlostMin = Zdroj.RychlostMin;
  Dilky();
}

bool TGraf::ZaznamVRozsahu() const {
  const std::vector<TKrokLetu>& k = Zaznam_.Kroky();
  // A failed step draws no velocity; it is the flight's last.
  std::size_t n = k.size();
  for (const TUdalostLetu& u : Zaznam_.Udalosti())
    if (u.Druh == TDruhUdalosti::ChybaKroku || u.Druh == TDruhUdalosti::ChybaRozsahu)
      n = std::min(n, static_cast<std::size_t>(u.Kroku > 0 ? u.Kroku - 1 : 0));
  const double rMin = RychlostMin, rMax = RychlostMax, vMax = VyskaMax;
  // The record keeps the extremes of all its steps and of all but the last.
  if (n + 1 >= k.size()) {
    const TMezeKroku& m = n == k.size() ? Zaznam_.Meze() : Zaznam_.MezeBezPosledniho();
    return !(rMin > m.RychlostMin || rMax < m.RychlostMax || vMax < m.VyskaMax);
  }
  bool v = true;
  for (std::size_t i = 0; i < n; ++i)
    v &= !(rMin > k[i].Rychlost || rMax < k[i].Rychlost || vMax < k[i].Vyska);
  return v;
}

void TGraf::KresliZaznam() {
  const std::vector<TKrokLetu>& kroky = Zaznam_.Kroky();
  const std::vector<TUdalostLetu>& udalosti = Zaznam_.Udalosti();
  std::size_t u = 0;
  const auto udalost = [&](std::size_t n, bool Chyba) {
    if (u >= udalosti.size() || static_cast<std::size_t>(udalosti[u].Kroku) != n) return false;
    const bool chyba = udalosti[u].Druh == TDruhUdalosti::ChybaKroku ||
                       udalosti[u].Druh == TDruhUdalosti::ChybaRozsahu;
    return chyba == Chyba;
  };
  const auto varovaniPo = [&](std::size_t n) {
    while (udalost(n, false)) KresliUdalost(udalosti[u++]);
  };

  TZnacky z;  // as a reset clears them
  TKrokLetu a = Zaznam_.Start();
  TBod A{XCasu(a.Cas), YVysky(a.Vyska), YRychlosti(a.Rychlost), YZrychleni(a.Zrychleni),
         YTeploty(a.Teplota)};
  varovaniPo(0);
  for (std::size_t i = 0; i < kroky.size(); ++i) {
    const TKrokLetu& b = kroky[i];
    const std::size_t n = i + 1;
    TBod B{XCasu(b.Cas), 0, 0, 0, 0};
    const bool chyba = udalost(n, true);
    if (!chyba || udalosti[u].Druh == TDruhUdalosti::ChybaRozsahu) {
      B.yVysky = YVysky(b.Vyska);
      UsekVysky(A.x, A.yVysky, B.x, B.yVysky);
    }
    B.yRychlosti = YRychlosti(b.Rychlost);
    B.yZrychleni = YZrychleni(b.Zrychleni);
    B.yTeploty = YTeploty(b.Teplota);
    if (chyba) {
      KresliUdalost(udalosti[u++]);
    } else {
      Useky(A, B);
      if (PiseKrokPopisek(a, b, z)) PopiskyKroku(a, b, B, z);
    }
    varovaniPo(n);
    a = b;
    A = B;
  }
  // The flags as the steps left them (a redraw inside a step also writes
  // that step's labels).
  Znacky = z;
  // The records' times, as a replay would set them: a record after k steps
  // was made at the k-th step's time. Records put into the flight from a
  // file come without them.
  for (TZasah& r : Let.Zasahy)
    r.Cas = r.Krok > 0 && static_cast<std::size_t>(r.Krok) <= kroky.size()
                ? kroky[static_cast<std::size_t>(r.Krok) - 1].Cas
                : Zaznam_.Start().Cas;
}

void TGraf::Prekresli() {
  if (Zavirani) return;
  ZeZaznamu_ =
      !JenPrehranim && !Zaznam_.Kroky().empty() && Zaznam_.Odpovida(Let) && ZaznamVRozsahu();
  if (ZeZaznamu_) {
    Osy();
    if (Ovladani) Ovladani->PoPrekresleni();
    KresliZaznam();
    // Over as the flight is once this step is complete.
    const TKrokLetu& k = Zaznam_.Kroky().back();
    if (TLet::KonecPri(Let.ChybaVypoctu, k.Cas, k.Vyska) != TKonec::Trva && Ovladani)
      Ovladani->LetUkoncen();
    return;
  }
  do {
    RozsahZmenen = false;
    Let.ZpetNaStart();
    Osy();
    if (Ovladani) Ovladani->PoPrekresleni();
    Let.PrehrajZurnal();
  } while (RozsahZmenen);
  if (Let.LetSkoncil() && Ovladani) Ovladani->LetUkoncen();
}

}  // namespace oblakar
