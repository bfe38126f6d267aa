// Comparison flights under the live one: drawn beneath its traces, in its
// axes after every rescale and resize, in dash patterns that continue along
// a trace of short segments; their values at a time and their differences.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "plot/ObrazovePlatno.h"
#include "plot/Porovnani.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

using Z = TDruhZasahu;

/// A plan flown to its end through a plot that draws nothing, kept as a comparison.
TPorovnavanyLet Porovnavany(const char* Nazev, const TPlanLetu& Plan) {
  TLet l;
  TNulovePlatno p;
  TGraf g(l, p);
  scenare::PripravGraf(g);
  ProletetPlan(l, Plan);
  return PorovnavanyLet(Nazev, l, g.Zaznam());
}

/// The live plan drawn at Sirka x Vyska with the comparisons under it.
QImage Obraz(const TPlanLetu& Plan, std::vector<TPorovnavanyLet> Porovnani, int Sirka = 1000,
             int Vyska = 700) {
  TObrazovePlatno platno(PasKlienta(Sirka, Vyska), BarvaOkna);
  TLet l;
  TGraf g(l, platno);
  g.Porovnani = std::move(Porovnani);
  scenare::PripravGraf(g, Sirka, Vyska);
  ProletetPlan(l, Plan);
  return platno.Obraz().copy();
}

std::set<QRgb> Barvy(std::initializer_list<TBarva> b) {
  std::set<QRgb> s;
  for (TBarva c : b) s.insert(qRgb(c.R, c.G, c.B));
  return s;
}

TEST(Porovnani, KresliSePodZivymLetem) {
  const TPlanLetu zivy = scenare::VypusteniAOdhod();
  const QImage bez = Obraz(zivy, {});
  const QImage s = Obraz(zivy, {Porovnavany("lehci", scenare::Plan({15000, 100000, 1500, 100000}))});
  ASSERT_EQ(bez.size(), s.size());
  const std::set<QRgb> ziveStopy = Barvy({TGraf::BarvaVysky, TGraf::BarvaRychlosti,
                                          TGraf::BarvaZrychleni, TGraf::BarvaTeploty});
  const std::set<QRgb> tlumene = Barvy(
      {Ztlumena(TGraf::BarvaVysky, TGraf::BarvaPozadi), Ztlumena(TGraf::BarvaRychlosti, TGraf::BarvaPozadi),
       Ztlumena(TGraf::BarvaZrychleni, TGraf::BarvaPozadi), Ztlumena(TGraf::BarvaTeploty, TGraf::BarvaPozadi)});
  int rozdilnych = 0, tlumenych = 0;
  for (int y = 0; y < bez.height(); ++y)
    for (int x = 0; x < bez.width(); ++x) {
      const QRgb a = bez.pixel(x, y) | 0xff000000u, b = s.pixel(x, y) | 0xff000000u;
      // Every pixel of a live trace stays as it was: the comparison is beneath.
      if (ziveStopy.count(a)) {
        ASSERT_EQ(b, a) << x << "," << y;
      }
      if (a != b) {
        ++rozdilnych;
        tlumenych += tlumene.count(b) > 0;
      }
    }
  EXPECT_GT(tlumenych, 1000);
  // Besides the dimmed traces only the legend's antialiased text differs.
  EXPECT_GT(tlumenych * 4, rozdilnych * 3);
}

TEST(Porovnani, SleduziZmenuVelikostiAMeritka) {
  // The fast flight doubles its velocity range while the comparison's stays:
  // after that and a resize, the image is that of a plot drawn at the final
  // size and scales from the start.
  const TPorovnavanyLet srovnani = Porovnavany("vychozi", scenare::VychoziLet());
  TObrazovePlatno platno(PasKlienta(1000, 700), BarvaOkna);
  TLet l;
  TGraf g(l, platno);
  g.Porovnani = {srovnani};
  scenare::PripravGraf(g, 1000, 700);
  ProletetPlan(l, scenare::RychlyLet());
  ASSERT_GT(g.RychlostMax, 40);
  g.Geometrie(1400, 900, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  g.Dilky();
  platno.ZmenVelikost(PasKlienta(1400, 900));
  g.Prekresli();
  EXPECT_EQ(platno.Obraz(), Obraz(scenare::RychlyLet(), {srovnani}, 1400, 900));

  // The comparison's altitude peak lies where the final scales put it.
  const auto vrchol = std::max_element(
      srovnani.Kroky.begin(), srovnani.Kroky.end(),
      [](const TKrokLetu& a, const TKrokLetu& b) { return a.Vyska < b.Vyska; });
  const TBarva t = Ztlumena(TGraf::BarvaVysky, TGraf::BarvaPozadi);
  const QRgb tlumena = qRgb(t.R, t.G, t.B);
  const int x0 = g.XCasu(vrchol->Cas), y0 = g.YVysky(vrchol->Vyska) - platno.Pocatek();
  bool nalezen = false;
  for (int x = x0 - 9; x <= x0 + 9 && !nalezen; ++x)
    for (int y = y0 - 1; y <= y0 + 1; ++y)
      nalezen |= (platno.Obraz().pixel(x, y) | 0xff000000u) == tlumena;
  EXPECT_TRUE(nalezen) << x0 << "," << y0;
}

TEST(Porovnani, CarkovaniPokracujePresKratkeUseky) {
  // One pixel per LineTo, as a trace's steps: the runs are the pattern's.
  const struct {
    TStylPera Styl;
    std::vector<int> Behy;  // on, off, ... from the start
  } pripady[] = {{TStylPera::psDash, {6, 3, 6, 3}},
                 {TStylPera::psDashDot, {6, 2, 1, 2, 6}},
                 {TStylPera::psDashDotDot, {6, 2, 1, 2, 1, 2, 6}},
                 {TStylPera::psLongDash, {12, 4, 12}}};
  for (const auto& p : pripady) {
    TObrazovePlatno platno(100, 5, 0, TBarva{0, 0, 0});
    platno.NastavPero(TBarva{255, 255, 255});
    platno.NastavStylPera(p.Styl);
    platno.MoveTo(0, 2);
    for (int x = 1; x < 60; ++x) platno.LineTo(x, 2);
    std::vector<int> behy;
    bool zapnuto = true;
    int delka = 0;
    for (int x = 0; x < 59; ++x) {
      const bool bod = (platno.Obraz().pixel(x, 2) & 0xffffffu) != 0;
      if (bod == zapnuto) {
        ++delka;
      } else {
        behy.push_back(delka);
        zapnuto = bod;
        delka = 1;
      }
    }
    behy.resize(p.Behy.size());
    EXPECT_EQ(behy, p.Behy) << static_cast<int>(p.Styl);
  }
}

TEST(Porovnani, CtyriVzoryBezOpakovani) {
  std::set<TStylPera> s;
  for (std::size_t i = 0; i < NejvicPorovnani; ++i) s.insert(StylPorovnani(i));
  EXPECT_EQ(s.size(), NejvicPorovnani);
  EXPECT_FALSE(s.count(TStylPera::psSolid));
}

TEST(Porovnani, HodnotaVCase) {
  const TPorovnavanyLet l = Porovnavany("vychozi", scenare::VychoziLet());
  TKrokLetu k;
  ASSERT_TRUE(HodnotaPorovnani(l, 1000.04, k));
  EXPECT_NEAR(k.Cas, 1000.0, 1e-6);
  ASSERT_TRUE(HodnotaPorovnani(l, 0.0, k));
  EXPECT_EQ(k.Vyska, 0.0);
  EXPECT_FALSE(HodnotaPorovnani(l, 6000, k));
  EXPECT_FALSE(HodnotaPorovnani(l, -1, k));
}

TEST(Porovnani, RozdilyOdZivehoLetu) {
  TLet zivy;
  zivy.NovyLet(TParametry{});
  const struct {
    TPlanLetu Plan;
    const char* Text;
  } pripady[] = {
      {scenare::VychoziLet(), ""},
      {scenare::Plan({25000, 100000, 1500, 100000}), "objem 25000 m³"},
      {scenare::Plan({20000, 100000, 900, 95000}, 50), "hmotnost 900 kg, tlak 95000 Pa, interval 50 ms"},
      {scenare::VypusteniAOdhod(), "zásahů 2"},
  };
  for (const auto& p : pripady) {
    TPorovnavanyLet l;
    l.Parametry = p.Plan.Parametry;
    l.Interval = p.Plan.Interval;
    for (const auto& z : p.Plan.Zasahy) l.Zasahy.push_back({z.Druh, z.Hodnota, z.Krok});
    EXPECT_EQ(RozdilyPorovnani(l, zivy), p.Text);
  }
}

}  // namespace
}  // namespace oblakar
