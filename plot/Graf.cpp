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
    : Let(Let_), Platno(Platno_), Ovladani(Ovladani_) {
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
  YHorni = Nahore + OkrajSkal;
  VyskaGrafu = Dole - Nahore - 2 * OkrajSkal;
  X0 = Vlevo + OdsazeniOsy;
  Y0 = Dole - OkrajSkal;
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

void TGraf::Osy() {
  Popisky.clear();

  // The whole band between the panels, its last row and column included
  // (FillRect leaves out its right and bottom edges): an earlier flight's
  // traces may have reached any of its pixels.
  Platno.NastavStetec(BarvaPozadi);
  Platno.FillRect(Vlevo - 1, Nahore - 1, Vpravo + 1, Dole + 1);

  Platno.NastavPero(BarvaOs);
  Platno.MoveTo(X0 - PulDilku, YHorni);
  Platno.LineTo(X0 + PulDilku, YHorni);
  const int yT = Pixel(static_cast<ext>(VyskaGrafu) * PodilTeploty) + YHorni;
  Platno.MoveTo(X0 - PulDilku, yT);
  Platno.LineTo(X0 + PulDilku, yT);

  Platno.MoveTo(X0, Nahore + 5);
  Platno.LineTo(X0, Y0);
  Platno.LineTo(Vpravo - 5, Y0);

  Platno.NastavPero(BarvaRychlosti);
  Platno.MoveTo(X0 - 5, YNuly);
  Platno.LineTo(X0 + 3, YNuly);
  Platno.NastavStylPera(TStylPera::psDot);
  Platno.LineTo(Vpravo - 5, YNuly);
  Platno.NastavStylPera(TStylPera::psSolid);

  Platno.NastavBarvuPisma(BarvaOs);
  Platno.NastavVelikostPisma(12);
  Platno.TextOut(Vpravo - 50, Y0 + 5, T(QT_TRANSLATE_NOOP("TGraf", "t / s")));

  Platno.NastavPero(BarvaOs);
  Platno.NastavVelikostPisma(10);
  for (int i = 1; i <= PocetDilku; ++i) {
    XDilku = Pixel(static_cast<ext>(i) * PixNaDilek) + X0;
    Platno.MoveTo(XDilku, Y0 - PulDilku);
    Platno.LineTo(XDilku, Y0 + PulDilku);
    Platno.TextOut(XDilku - 10, Y0 + 7, Cele(i * static_cast<int>(SekundNaDilek), 0));
  }

  const int x = Vlevo + OdsazeniLegendy;
  Platno.NastavBarvuPisma(BarvaOs);
  Platno.TextOut(x, Nahore + 15, Legenda(VyskaMaxKm, Km));
  Platno.NastavBarvuPisma(BarvaRychlosti);
  Platno.TextOut(x, Nahore + 40, Legenda(RychlostMax, MS));
  Platno.TextOut(Vlevo + 15, YNuly, std::string("0").append(T(MS)));
  Platno.TextOut(x, Y0 - 15, Legenda(RychlostMin, MS));
  Platno.NastavBarvuPisma(BarvaZrychleni);
  const std::string Zrychleni = Legenda(ZrychleniMax, MS);
  Platno.TextOut(x, Nahore + 65, Zrychleni);
  // The superscript stays clear of the "s" where the font draws it wider
  // than the design's place allows.
  const int xMocniny = std::max(Vlevo + 46, x + Platno.SirkaTextu(Zrychleni));
  Platno.NastavVelikostPisma(8);
  Platno.TextOut(xMocniny, Nahore + 59, "2");
  if (xMocniny != Vlevo + 46) {
    // Moved, its box may reach the value axis: the axis beside the legend
    // is drawn again.
    Platno.NastavPero(BarvaOs);
    Platno.MoveTo(X0, Nahore + 5);
    Platno.LineTo(X0, Nahore + KonecLegendy);
  }
  Platno.NastavVelikostPisma(10);
  Platno.NastavBarvuPisma(BarvaTeploty);
  Platno.TextOut(x, Nahore + 90, Legenda(TeplotaMax, StupenC));
  Platno.TextOut(Vlevo + 14, yT, Legenda(TeplotaMin, StupenC));
}

void TGraf::Popis(int x, int y, TBarva Barva, std::string Text, double Cas, const char* Jednotka) {
  Platno.NastavBarvuPisma(Barva);
  Platno.TextOut(x, y, *Jednotka ? Text + T(Jednotka) : T(Text.c_str()));
  Popisky.push_back({Cas, std::move(Text) + Jednotka});
}

void TGraf::Varovani(int Dy, const char* Text, double Cas) {
  // Where the design's place would run the text past the plot's right edge,
  // it ends OkrajVarovani pixels before it.
  const int x =
      std::min(Vpravo - OdsazeniVarovani, Vpravo - OkrajVarovani - Platno.SirkaTextu(Text));
  Popis(x, Nahore + Dy, BarvaVarovani, Text, Cas);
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

void TGraf::UsekVysky(int xA, int yA, int xB, int yB) {
  Platno.NastavPero(BarvaVysky);
  Platno.MoveTo(xA, yA);
  Platno.LineTo(xB, yB);
}

void TGraf::Useky(const TBod& A, const TBod& B) {
  Platno.NastavPero(BarvaRychlosti);
  Platno.MoveTo(A.x, A.yRychlosti);
  Platno.LineTo(B.x, B.yRychlosti);
  Platno.NastavPero(BarvaZrychleni);
  Platno.MoveTo(A.x, A.yZrychleni);
  Platno.LineTo(B.x, B.yZrychleni);
  Platno.NastavPero(BarvaTeploty);
  Platno.MoveTo(A.x, A.yTeploty);
  Platno.LineTo(B.x, B.yTeploty);
}

void TGraf::PopiskyKroku(const TKrokLetu& A, const TKrokLetu& B, const TBod& b, TZnacky& Z) {
  const bool klesa = A.Vyska > B.Vyska;
  if (klesa && A.Vyska > 30000 && !Z.Vrchol30) {
    Z.Vrchol30 = Z.Vrchol = true;
    Popis(b.x, b.yVysky - NadBodem, BarvaVysky, Pevne(ext{A.Vyska} / 1000.0L, 5, 2), B.Cas, Km);
  }
  if (klesa && !Z.Vrchol) {
    Z.Vrchol = true;
    Popis(b.x, b.yVysky - NadBodem, BarvaVysky, Pevne(ext{A.Vyska} / 1000.0L, 5, 2), B.Cas, Km);
  }
  if (A.Rychlost >= B.Rychlost && !Z.Rychlost && B.Cas > 50) {
    Z.Rychlost = true;
    Popis(b.x, b.yRychlosti - NadBodem, BarvaRychlosti, Pevne(A.Rychlost, 5, 2), B.Cas, MS);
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
  TBod A{XCasu(a.Cas), YVysky(a.Vyska), 0, 0, 0};
  TBod B{XCasu(b.Cas), YVysky(b.Vyska), 0, 0, 0};
  UsekVysky(A.x, A.yVysky, B.x, B.yVysky);

  if (RychlostMin > b.Rychlost || RychlostMax < b.Rychlost || VyskaMax < b.Vyska) {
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

  PopiskyKroku(a, b, B, Znacky);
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
      PopiskyKroku(a, b, B, z);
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
