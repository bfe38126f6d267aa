// The projector's look: its colours apart for every colour vision and
// legible on white, its lines and texts scaled to the band; the screen's
// look, the design's, untouched.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <set>

#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "plot/Vzhled.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

using TMatice = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
constexpr TMatice Normalni{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr TMatice Protanopie{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr TMatice Deuteranopie{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr TMatice Tritanopie{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

double Linearni(std::uint8_t c) {
  const double x = c / 255.0;
  return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

std::array<double, 3> OkLab(TBarva b, const TMatice& m) {
  const double v[3] = {Linearni(b.R), Linearni(b.G), Linearni(b.B)};
  double c[3];
  for (int i = 0; i < 3; ++i)
    c[i] = std::clamp(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2], 0.0, 1.0);
  const double l = std::cbrt(0.4122214708 * c[0] + 0.5363325363 * c[1] + 0.0514459929 * c[2]);
  const double s = std::cbrt(0.2119034982 * c[0] + 0.6806995451 * c[1] + 0.1073969566 * c[2]);
  const double t = std::cbrt(0.0883024619 * c[0] + 0.2817188376 * c[1] + 0.6299787005 * c[2]);
  return {0.2104542553 * l + 0.7936177850 * s - 0.0040720468 * t,
          1.9779984951 * l - 2.4285922050 * s + 0.4505937099 * t,
          0.0259040371 * l + 0.7827717662 * s - 0.8086757660 * t};
}

/// OKLab distance x 100 of two colours as a vision sees them.
double Vzdalenost(TBarva a, TBarva b, const TMatice& m) {
  const auto p = OkLab(a, m), q = OkLab(b, m);
  return 100 * std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

double Kontrast(TBarva a, TBarva b) {
  const auto Y = [](TBarva c) {
    return 0.2126 * Linearni(c.R) + 0.7152 * Linearni(c.G) + 0.0722 * Linearni(c.B);
  };
  const double ya = Y(a), yb = Y(b);
  return (std::max(ya, yb) + 0.05) / (std::min(ya, yb) + 0.05);
}

struct TVideni {
  const char* Jmeno;
  const TMatice* Matice;
};
const TVideni Videni[] = {{"normalni", &Normalni},
                          {"protanopie", &Protanopie},
                          {"deuteranopie", &Deuteranopie},
                          {"tritanopie", &Tritanopie}};

TEST(Vzhled, SimulaceOdpovidaZnamymHodnotam) {
  // The screen's pairs that are hard to tell apart, as measured before.
  const TVzhledGrafu& o = VzhledObrazovky;
  EXPECT_NEAR(Vzdalenost(o.Rychlosti, o.Zrychleni, Protanopie), 3.5, 0.05);
  EXPECT_NEAR(Vzdalenost(o.Vysky, o.Rychlosti, Tritanopie), 5.4, 0.05);
}

TEST(Vzhled, BarvyProjektoruJsouOdSebeProKazdeVideni) {
  const TVzhledGrafu& p = VzhledProjektoru;
  const struct {
    const char* Jmeno;
    TBarva Barva;
  } stopy[] = {{"vyska", p.Vysky},
               {"rychlost", p.Rychlosti},
               {"zrychleni", p.Zrychleni},
               {"teplota", p.Teploty}};
  for (const TVideni& v : Videni)
    for (std::size_t i = 0; i < std::size(stopy); ++i)
      for (std::size_t j = i + 1; j < std::size(stopy); ++j)
        EXPECT_GE(Vzdalenost(stopy[i].Barva, stopy[j].Barva, *v.Matice), 15)
            << v.Jmeno << ": " << stopy[i].Jmeno << " / " << stopy[j].Jmeno;
  for (const auto& s : stopy) EXPECT_GE(Kontrast(s.Barva, p.Pozadi), 3.0) << s.Jmeno;
  EXPECT_GE(Kontrast(p.Varovani, p.Pozadi), 3.0);
  EXPECT_GE(Kontrast(p.Osy, p.Pozadi), 3.0);
  // Colour is never the only cue.
  const std::set<TStylPera> styly{p.StylVysky, p.StylRychlosti, p.StylZrychleni, p.StylTeploty};
  EXPECT_EQ(styly.size(), 4u);
}

TEST(Vzhled, CaryAPismoProSal) {
  const struct {
    int Sirka, Vyska;
  } obrazovky[] = {{1920, 1080}, {1024, 768}, {3840, 2160}};
  for (const auto& o : obrazovky) {
    const TPas pas = PasKlienta(o.Sirka, o.Vyska);
    const TVzhledGrafu v = VzhledProjektoruPro(pas.Vyska);
    EXPECT_GE(v.SirkaCar, 3) << o.Sirka;
    // The smallest label, 10 pt, as the canvas sets it in pixels at 96 dpi.
    TLet l;
    TObrazovePlatno platno(pas, BarvaOkna);
    TGraf g(l, platno);
    g.Vzhled = v;
    const int Body = (10 * v.Zvetseni + 99) / 100;
    EXPECT_GE(std::lround(Body * 96.0 / 72.0) * 50, pas.Vyska) << o.Sirka;
  }
}

/// The flight in a look, as an image of the band.
QImage Obraz(const TVzhledGrafu& v, int Sirka, int Vyska) {
  TObrazovePlatno platno(PasKlienta(Sirka, Vyska), BarvaOkna);
  TLet l;
  TGraf g(l, platno);
  g.Vzhled = v;
  scenare::PripravGraf(g, Sirka, Vyska);
  ProletetPlan(l, scenare::VypusteniAOdhod());
  return platno.Obraz().copy();
}

TEST(Vzhled, ProjektorKresliNaBilouSirokymiCarami) {
  const int Sirka = 1920, Vyska = 1080;
  const TVzhledGrafu v = VzhledProjektoruPro(PasKlienta(Sirka, Vyska).Vyska);
  const QImage o = Obraz(v, Sirka, Vyska);
  if (qEnvironmentVariableIsSet("OBLAKAR_ULOZ_OBRAZ")) o.save(qEnvironmentVariable("OBLAKAR_ULOZ_OBRAZ"));
  // Mostly white, and the temperature's plateau at -60 °C is a band of its
  // colour at least SirkaCar rows thick.
  int bilych = 0;
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) bilych += (o.pixel(x, y) & 0xffffffu) == 0xffffffu;
  EXPECT_GT(bilych, o.width() * o.height() * 8 / 10);
  const QRgb teplota = qRgb(v.Teploty.R, v.Teploty.G, v.Teploty.B);
  int nejsirsi = 0;
  for (int x = 0; x < o.width(); ++x) {
    int beh = 0;
    for (int y = 0; y < o.height(); ++y) {
      beh = (o.pixel(x, y) | 0xff000000u) == teplota ? beh + 1 : 0;
      nejsirsi = std::max(nejsirsi, beh);
    }
  }
  EXPECT_GE(nejsirsi, v.SirkaCar);
}

}  // namespace
}  // namespace oblakar
