// The marks of the interventions: their texts, their times from the plot's
// record (right across changes of the interval and after a redraw), the
// rows their labels take, and their drawing through a canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Let.h"
#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "plot/ZaznamovePlatno.h"
#include "plot/ZnackyZasahu.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

using enum TDruhZasahu;

// Labels measured as 7 pixels a character (bytes: the minus sign counts 3),
// 16 pixels high.
constexpr int VyskaTextu = 16;
int Sirka(const std::string& t) { return 7 * static_cast<int>(t.size()); }

struct TTextPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TTextPripad)
  TDruhZasahu Druh;
  double Mnozstvi;
  const char* Text;
};

class TextZnacky : public ::testing::TestWithParam<TTextPripad> {};

TEST_P(TextZnacky, JakoZaznam) {
  const auto& p = GetParam();
  EXPECT_EQ(oblakar::TextZnacky({p.Druh, p.Mnozstvi, 3}), p.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Znacky, TextZnacky,
    ::testing::Values(TTextPripad{"Odhod150", Odhod, 150, "−150 kg"},
                      TTextPripad{"OdhodPoslednichDeseti", Odhod, 1, "−1 kg"},
                      TTextPripad{"OdhodZeSouboruNecely", Odhod, 1350.5, "−1350 kg"},
                      TTextPripad{"VypusteniDesetina", Vypusteni, 0.1, "−10 % H₂"},
                      TTextPripad{"VypusteniDvacetina", Vypusteni, 0.05, "−5 % H₂"},
                      TTextPripad{"VypusteniCele", Vypusteni, 1, "−100 % H₂"},
                      TTextPripad{"VypusteniZeSouboru", Vypusteni, 0.123, "−12.3 % H₂"}),
    scenare::PodleJmena{});

class Znacky : public ::testing::Test {
 protected:
  void SetUp() override { scenare::PripravGraf(Graf); }
  std::vector<TZnackaZasahu> Spocti() { return ZnackyZasahu(Graf, Let, Sirka, VyskaTextu); }

  TLet Let;
  TNulovePlatno Platno;
  TGraf Graf{Let, Platno};
};

// Each drop and release at the flight time it was made, also after the
// interval changed (the time is then no multiple of one step) and after a
// redraw by replay rebuilt the record; an interval change has no mark.
TEST_F(Znacky, CasyZeZaznamu) {
  Let.NovyLet(TParametry{});
  Let.Vypust();  // at step 0
  const double Cas0 = Let.Cas;
  Let.Pocitej(2000);
  Let.ZmenInterval(30);
  Let.Pocitej(1001);
  Let.PodilOdhozu = 0.1;
  Let.Odhod();
  const double Cas1 = Let.Cas;
  Let.Pocitej(5000);
  Let.ZmenInterval(170);
  Let.Pocitej(333);
  Let.Vypust();
  const double Cas2 = Let.Cas;
  Let.Pocitej(10);

  std::vector<TZnackaZasahu> z = Spocti();
  ASSERT_EQ(z.size(), 3u);
  const double Casy[] = {Cas0, Cas1, Cas2};
  const char* Texty[] = {"−10 % H₂", "−150 kg", "−10 % H₂"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(z[i].Cas, Casy[i]) << i;
    EXPECT_EQ(z[i].x, Graf.XCasu(Casy[i])) << i;
    EXPECT_EQ(z[i].Text, Texty[i]) << i;
    EXPECT_EQ(z[i].yOsy, Graf.Y0 + 4) << "the pole crosses the time axis";
    EXPECT_LT(z[i].yVrchol, Graf.Y0);
    EXPECT_EQ(z[i].yTextu + z[i].VyskaTextu, z[i].yVrchol) << "the label sits on its pole";
  }
  EXPECT_EQ(z[0].x, Graf.X0);
  EXPECT_NE(Cas1, 0.1 * 3001) << "the case must have left the one-step times";

  Graf.JenPrehranim = true;
  Graf.Prekresli();
  ASSERT_FALSE(Graf.ZeZaznamu());
  EXPECT_EQ(Spocti(), z);
}

// Labels that would cover one another climb a row each; one far enough on
// goes back to the lowest row.
TEST_F(Znacky, Rady) {
  Let.NovyLet(TParametry{});
  const auto odhod = [&](std::int32_t Kroku) {
    Let.Pocitej(Kroku);
    Let.Odhod();
  };
  odhod(100);   // 10 s
  odhod(20);    // 12 s: two pixels on, covers the first
  odhod(20);    // 14 s
  odhod(5000);  // 514 s: far on
  const std::vector<TZnackaZasahu> z = Spocti();
  ASSERT_EQ(z.size(), 4u);
  EXPECT_EQ(z[0].Rada, 0);
  EXPECT_EQ(z[1].Rada, 1);
  EXPECT_EQ(z[2].Rada, 2);
  EXPECT_EQ(z[3].Rada, 0);
  EXPECT_EQ(z[1].yVrchol, z[0].yVrchol - VyskaTextu);
  for (const TZnackaZasahu& m : z) {
    EXPECT_GE(m.xTextu, Graf.Vlevo);
    EXPECT_LE(m.xTextu + m.SirkaTextu, Graf.Vpravo - 2) << m.Cas;
    EXPECT_EQ(m.SirkaTextu, Sirka(m.Text));
  }
  EXPECT_EQ(z[0].xTextu, z[0].x + 3);
}

// Near the plot's right end a label stands left of its pole, inside the plot.
TEST_F(Znacky, UPravehoOkraje) {
  Let.NovyLet(TParametry{});
  Let.Pocitej(100);
  Let.Odhod();
  Let.Pocitej(50000);  // 5010 s
  Let.Odhod();
  const auto Siroky = [](const std::string&) { return 150; };
  const std::vector<TZnackaZasahu> z = ZnackyZasahu(Graf, Let, Siroky, VyskaTextu);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].xTextu, z[0].x + 3);
  ASSERT_GT(z[1].x + 3 + 150, Graf.Vpravo - 2) << "the case must reach the right end";
  EXPECT_EQ(z[1].xTextu, z[1].x - 3 - 150);
  EXPECT_EQ(z[1].Rada, 0);
}

// Many labels at one time fill the rows up to half the plot's height, then
// share the row that ends first; none leaves the plot's top.
TEST_F(Znacky, MnohoZasahuNaJednomMiste) {
  Let.NovyLet(TParametry{});
  Let.Pocitej(10);
  for (int i = 0; i < 200; ++i) Let.Vypust();
  const std::vector<TZnackaZasahu> z = Spocti();
  ASSERT_EQ(z.size(), 200u);
  int Nejvyssi = 0;
  for (const TZnackaZasahu& m : z) {
    Nejvyssi = std::max(Nejvyssi, m.Rada);
    EXPECT_GE(m.yTextu, Graf.YHorni);
  }
  EXPECT_EQ(Nejvyssi, (Graf.Y0 - Graf.YHorni) / 2 / VyskaTextu - 1);
}

// A record that does not reach an intervention's step (the flight's fields
// put in behind the plot's back) gives no mark for it, rather than a wrong one.
TEST_F(Znacky, BezZaznamuBezZnacky) {
  TLet Jiny;
  Jiny.NovyLet(TParametry{});
  Jiny.Pocitej(300);
  Jiny.Odhod();
  Let.NovyLet(TParametry{});
  Let.Pocitej(10);
  Let.Zasahy = Jiny.Zasahy;
  EXPECT_TRUE(Spocti().empty());
  EXPECT_EQ(CasPoKrocich(Graf.Zaznam(), 10), Let.Cas);
  EXPECT_LT(CasPoKrocich(Graf.Zaznam(), 11), 0);
  EXPECT_LT(CasPoKrocich(Graf.Zaznam(), -1), 0);
}

// On a canvas: every pole from its foot to its label, then every label on
// the plot's background, in the marks' colour and the labels' size.
TEST_F(Znacky, KresleniPlatnem) {
  Let.NovyLet(TParametry{});
  Let.Pocitej(100);
  Let.Odhod();
  Let.Pocitej(100);
  Let.Vypust();
  const std::vector<TZnackaZasahu> z = Spocti();
  ASSERT_EQ(z.size(), 2u);
  // In the screen's look the marks' own colour; in the projector's, its
  // warnings' colour on its light background.
  EXPECT_EQ(VzhledObrazovky.Varovani, BarvaZnacek);
  for (const TVzhledGrafu& Vzhled : {VzhledObrazovky, VzhledProjektoru}) {
    TZaznamovePlatno p;
    KresliZnacky(p, z, Vzhled);
    std::vector<TOperace> Cary, Texty;
    bool Pozadi = false, Velikost = false;
    for (const TOperace& o : p.Operace) {
      if (o.Druh == TDruhOperace::MoveTo || o.Druh == TDruhOperace::LineTo) Cary.push_back(o);
      if (o.Druh == TDruhOperace::TextOut) Texty.push_back(o);
      if (o.Druh == TDruhOperace::Stetec) Pozadi = o.Barva == Vzhled.Pozadi;
      if (o.Druh == TDruhOperace::VelikostPisma) Velikost = o.A == PismoZnacek;
      if (o.Druh == TDruhOperace::Pero || o.Druh == TDruhOperace::BarvaPisma) {
        EXPECT_EQ(o.Barva, Vzhled.Varovani);
      }
    }
    ASSERT_EQ(Cary.size(), 4u);
    ASSERT_EQ(Texty.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(Cary[2 * i].A, z[i].x);
      EXPECT_EQ(Cary[2 * i].B, z[i].yOsy);
      EXPECT_EQ(Cary[2 * i + 1].A, z[i].x);
      EXPECT_EQ(Cary[2 * i + 1].B, z[i].yVrchol - 1) << "LineTo leaves out its end";
      EXPECT_EQ(Texty[i].A, z[i].xTextu);
      EXPECT_EQ(Texty[i].B, z[i].yTextu);
      EXPECT_EQ(Texty[i].Text, z[i].Text);
    }
    EXPECT_TRUE(Pozadi);
    EXPECT_TRUE(Velikost);
  }

  TZaznamovePlatno Prazdne;
  KresliZnacky(Prazdne, {});
  EXPECT_TRUE(Prazdne.Operace.empty());
}

}  // namespace
}  // namespace oblakar
