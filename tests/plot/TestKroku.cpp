// The per-step plot update: range doubling, its limits, peak labels and
// warnings, on single steps and on whole flights.
#include <cstdlib>
#include <optional>

#include "tests/plot/PomocneGrafu.h"

namespace oblakar::testy {
namespace {

std::string TextNa(const std::vector<TText>& t, int x, int y) {
  for (const TText& a : t)
    if (a.x == x && a.y == y) return a.Text;
  return "<nothing>";
}

class KrokTest : public GrafTest {
 protected:
  /// One step's plot update with the given end values, from a fresh flight.
  void Krok(double RychlostNova, double VyskaNova, bool Prehravani = false) {
    Let.CasMinuly = 0;
    Let.Cas = 0.1;
    Let.RychlostNova = RychlostNova;
    Let.VyskaNova = VyskaNova;
    Let.Prehravani = Prehravani;
    Platno.Vymaz();
    Graf.PoKroku();
  }
};

// The four segments of one step over the same time interval, each from its
// start value to its end value; the acceleration starts at the previous
// step's end, not at this step's start.
TEST_F(KrokTest, CtyriUsekyKroku) {
  Let.CasMinuly = 600;  // x 152
  Let.Cas = 1200;       // x 249
  Let.Vyska = 12000;
  Let.VyskaNova = 20000;
  Let.Rychlost = 10;
  Let.RychlostNova = -10;
  Let.Zrychleni = 7;
  Let.ZrychleniMinule = 2;
  Let.ZrychleniNove = 5;
  Let.TeplotaMinula = 283;
  Let.Teplota = 250;
  Graf.Znacky.Rychlost = true;
  Platno.Vymaz();
  Graf.PoKroku();

  EXPECT_TRUE(StejneOperace(
      Platno.Operace, {Pero(Bila), Presun(152, 483), Cara(249, 383), Pero(Zluta), Presun(152, 383),
                       Cara(249, 549), Pero(Zelena), Presun(152, 532), Cara(249, 383),
                       Pero(Cervena), Presun(152, 185), Cara(249, 353)}));
}

struct TRozsireni {
  const char* Jmeno;
  double Rychlost, Vyska;
  std::int32_t RychlostMax, RychlostMin, VyskaMaxKm;
  OBLAKAR_RADEK_TABULKY(TRozsireni)
};

class RozsireniTest : public KrokTest, public ::testing::WithParamInterface<TRozsireni> {};

TEST_P(RozsireniTest, ZdvojujeDokudHodnotaNelezeUvnitr) {
  const TRozsireni& r = GetParam();
  Krok(r.Rychlost, r.Vyska);

  EXPECT_EQ(Graf.RychlostMax, r.RychlostMax);
  EXPECT_EQ(Graf.RychlostMin, r.RychlostMin);
  EXPECT_EQ(Graf.VyskaMaxKm, r.VyskaMaxKm);
  EXPECT_EQ(Graf.VyskaMax, 1000 * r.VyskaMaxKm);
  EXPECT_DOUBLE_EQ(Graf.PixNaRychlost, 498.0 / (r.RychlostMax - r.RychlostMin));
  EXPECT_DOUBLE_EQ(Graf.PixNaMetr, 498.0 / (1000.0 * r.VyskaMaxKm));
  EXPECT_EQ(Graf.YNuly, 466);
  EXPECT_FALSE(Let.ChybaVypoctu);

  const bool zmena = r.RychlostMax != 40 || r.VyskaMaxKm != 40;
  // A change redraws the plot once, with the new legend; no change, no redraw.
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::FillRect), zmena ? 1 : 0);
  EXPECT_EQ(Ovladani.Povoleni, zmena ? 1 : 0);
  if (zmena) {
    const std::vector<TText> t = Texty(OdPoslednichOs(Platno.Operace));
    EXPECT_EQ(TextNa(t, 6, 119), std::to_string(r.VyskaMaxKm) + " km");
    EXPECT_EQ(TextNa(t, 6, 144), std::to_string(r.RychlostMax) + " m/s");
    EXPECT_EQ(TextNa(t, 6, 617), std::to_string(r.RychlostMin) + " m/s");
    EXPECT_EQ(TextNa(t, 16, 466), "0 m/s");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hranice, RozsireniTest,
    ::testing::Values(TRozsireni{"RychlostPresneMax", 40, 0, 40, -20, 40},
                      TRozsireni{"RychlostPresneMin", -20, 0, 40, -20, 40},
                      TRozsireni{"VyskaPresneMax", 0, 40000, 40, -20, 40},
                      TRozsireni{"RychlostTesneNad", 40.000001, 0, 80, -40, 40},
                      TRozsireni{"RychlostTesnePod", -20.000001, 0, 80, -40, 40},
                      TRozsireni{"Rychlost80NaHraniNoveho", 80, 0, 160, -80, 40},
                      TRozsireni{"Rychlost100", 100, 0, 160, -80, 40},
                      TRozsireni{"RychlostMinus40NaHraniNoveho", -40, 0, 160, -80, 40},
                      TRozsireni{"VyskaTesneNad", 0, 40000.5, 40, -20, 80},
                      TRozsireni{"Vyska80000NaHraniNoveho", 0, 80000, 40, -20, 160},
                      TRozsireni{"Vyska80000_5", 0, 80000.5, 40, -20, 160},
                      TRozsireni{"ObeNaraz", 100, 80000.5, 160, -80, 160},
                      TRozsireni{"RychlostMiliarda", 1e9, 0, 1342177280, -671088640, 40},
                      TRozsireni{"VyskaMiliarda", 0, 1e9, 40, -20, 1310720}),
    PodleJmena{});

// Each doubling starts from the range as it stands.
TEST_F(KrokTest, DalsiZdvojeniOdSoucasnehoRozsahu) {
  Krok(50, 50000);
  ASSERT_EQ(Graf.VyskaMaxKm, 80);
  ASSERT_EQ(Graf.RychlostMax, 80);
  Krok(100, 100000);
  EXPECT_EQ(Graf.VyskaMaxKm, 160);
  EXPECT_EQ(Graf.RychlostMax, 160);
  EXPECT_EQ(Graf.RychlostMin, -80);
  const std::vector<TText> t = Texty(OdPoslednichOs(Platno.Operace));
  EXPECT_EQ(TextNa(t, 6, 119), "160 km");
  EXPECT_EQ(TextNa(t, 6, 144), "160 m/s");
  EXPECT_EQ(TextNa(t, 6, 617), "-80 m/s");
  EXPECT_EQ(TextNa(t, 16, 466), "0 m/s");
}

// Inside a replay the step only widens the range: no redraw of its own, no
// step counted, and the step's remaining segments are still drawn.
TEST_F(KrokTest, VPrehravaniJenRozsiri) {
  Let.PocetKroku = 7;
  Krok(100, 0, true);
  EXPECT_EQ(Graf.RychlostMax, 160);
  EXPECT_EQ(Graf.RychlostMin, -80);
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::FillRect), 0);
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::LineTo), 4);
  EXPECT_EQ(Ovladani.Povoleni, 0);
  EXPECT_EQ(Let.PocetKroku, 7);
  EXPECT_TRUE(Let.Prehravani);
}

struct TMez {
  const char* Jmeno;
  double Rychlost, Vyska;
  OBLAKAR_RADEK_TABULKY(TMez)
};

class MezRozsahuTest : public KrokTest, public ::testing::WithParamInterface<TMez> {};

// A range that would have to double past the 32-bit integers fails the
// flight: the ranges stay, nothing is redrawn, the failure is written.
TEST_P(MezRozsahuTest, ZaIntegeremLetSelze) {
  Krok(GetParam().Rychlost, GetParam().Vyska);
  EXPECT_TRUE(Let.ChybaVypoctu);
  EXPECT_EQ(Let.Konec(), TKonec::Chyba);
  EXPECT_TRUE(Let.LetSkoncil());
  EXPECT_EQ(Graf.RychlostMax, 40);
  EXPECT_EQ(Graf.RychlostMin, -20);
  EXPECT_EQ(Graf.VyskaMax, 40000);
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::FillRect), 0);
  EXPECT_EQ(Ovladani.Povoleni, 0);
  const std::vector<TText> t = Texty(Platno.Operace);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Text, "Chyba výpočtu: let byl ukončen!");
  EXPECT_EQ(t[0].x, 799);
  EXPECT_EQ(t[0].y, 174);
}

INSTANTIATE_TEST_SUITE_P(Velke, MezRozsahuTest,
                         ::testing::Values(TMez{"RychlostBilion", 1e12, 0},
                                           // The lower bound would fit, the upper one not.
                                           TMez{"RychlostMinusMiliarda", -1e9, 0},
                                           TMez{"Rychlost1_4e9", 1.4e9, 0},
                                           TMez{"Vyska1_4e9", 0, 1.4e9},
                                           TMez{"Vyska1e15", 0, 1e15}),
                         PodleJmena{});

// Start values far off the scale (the end values are inside the ranges, so
// no rescale) still give coordinates clamped well inside the integers.
TEST_F(KrokTest, ObrovskeZacatkyUseku) {
  Let.Vyska = 1e15;
  Let.Rychlost = -1e12;
  Let.ZrychleniMinule = 1e300;
  Let.ZrychleniNove = -1e300;
  Let.TeplotaMinula = 1e300;
  Let.Teplota = -1e300;
  Let.CasMinuly = -1e300;
  Let.Cas = 1e300;
  Let.RychlostNova = 0;
  Let.VyskaNova = 0;
  Platno.Vymaz();
  Graf.PoKroku();

  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::LineTo), 4);
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::FillRect), 0);
  for (const TOperace& o : Platno.Operace) {
    if (o.Druh != TDruhOperace::MoveTo && o.Druh != TDruhOperace::LineTo &&
        o.Druh != TDruhOperace::TextOut)
      continue;
    SCOPED_TRACE(::testing::PrintToString(o));
    EXPECT_LE(std::abs(static_cast<long long>(o.A)), 1'000'001'000LL);
    EXPECT_LE(std::abs(static_cast<long long>(o.B)), 1'000'001'000LL);
  }
  // The start of the altitude segment lies far above the plot.
  ASSERT_GE(Platno.Operace.size(), 2u);
  ASSERT_EQ(Platno.Operace[1].Druh, TDruhOperace::MoveTo);
  EXPECT_LT(Platno.Operace[1].B, -100'000'000);
}

// A step of a flight that has already failed numerically draws only the
// failure.
TEST_F(KrokTest, ChybnyKrokKresliJenVarovani) {
  Let.ChybaVypoctu = true;
  Platno.Vymaz();
  Graf.PoKroku();
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::LineTo), 0);
  const std::vector<TText> t = Texty(Platno.Operace);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Text, "Chyba výpočtu: let byl ukončen!");
  EXPECT_EQ(t[0].x, 799);
  EXPECT_EQ(t[0].y, 174);
}

struct TVrchol {
  const char* Jmeno;
  double Vyska, VyskaNova, Rychlost, RychlostNova, Cas;
  bool VrcholOznacen, Vrchol30Oznacen, RychlostOznacena;  ///< before the step
  std::vector<TText> Popisky;                             ///< x, y filled in by the test
  bool VrcholPo, Vrchol30Po, RychlostPo;                  ///< after the step
  OBLAKAR_RADEK_TABULKY(TVrchol)
};

class VrcholTest : public KrokTest, public ::testing::WithParamInterface<TVrchol> {};

// The labels show the start-of-step value (the peak) at the end of this
// step's segment, 20 pixels higher.
TEST_P(VrcholTest, PopiskyVrcholu) {
  const TVrchol& r = GetParam();
  Let.Vyska = r.Vyska;
  Let.VyskaNova = r.VyskaNova;
  Let.Rychlost = r.Rychlost;
  Let.RychlostNova = r.RychlostNova;
  Let.CasMinuly = r.Cas - 0.1;
  Let.Cas = r.Cas;
  Graf.Znacky = {r.VrcholOznacen, r.Vrchol30Oznacen, r.RychlostOznacena};
  // On the axes that the fixture drew: the labels use the font they left.
  const std::size_t od = Platno.Operace.size();
  Graf.PoKroku();

  std::vector<TText> o = r.Popisky;
  for (TText& t : o) {
    t.x = Graf.XCasu(r.Cas);
    t.y = (t.Barva == Zluta ? Graf.YRychlosti(r.RychlostNova) : Graf.YVysky(r.VyskaNova)) - 20;
  }
  EXPECT_EQ(Texty(Platno.Operace, od), o);
  EXPECT_EQ(Graf.Znacky.Vrchol, r.VrcholPo);
  EXPECT_EQ(Graf.Znacky.Vrchol30, r.Vrchol30Po);
  EXPECT_EQ(Graf.Znacky.Rychlost, r.RychlostPo);
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::FillRect), 1);  // the fixture's axes only
}

INSTANTIATE_TEST_SUITE_P(
    Pravidla, VrcholTest,
    ::testing::Values(
        TVrchol{"PrvniVrcholNad30",
                31000,
                30500,
                0,
                0,
                10,
                false,
                false,
                false,
                {{0, 0, "31.00 km", Bila, 10}},
                true,
                true,
                false},
        TVrchol{"PrvniVrcholPod30",
                20000,
                19000,
                0,
                0,
                10,
                false,
                false,
                false,
                {{0, 0, "20.00 km", Bila, 10}},
                true,
                false,
                false},
        TVrchol{"DruhyVrcholNad30",
                32000,
                31000,
                0,
                0,
                10,
                true,
                false,
                false,
                {{0, 0, "32.00 km", Bila, 10}},
                true,
                true,
                false},
        TVrchol{
            "DruhyVrcholPod30", 25000, 24000, 0, 0, 10, true, false, false, {}, true, false, false},
        TVrchol{
            "VrcholyOznaceny", 32000, 31000, 0, 0, 10, true, true, false, {}, true, true, false},
        TVrchol{"Stoupa", 30500, 31000, 0, 0, 10, false, false, false, {}, false, false, false},
        TVrchol{"VrcholRychlosti",
                0,
                0,
                30.5,
                29.0,
                60,
                true,
                false,
                false,
                {{0, 0, "30.50 m/s", Zluta, 10}},
                true,
                false,
                true},
        TVrchol{"RychlostStejna",
                0,
                0,
                30,
                30,
                60,
                true,
                false,
                false,
                {{0, 0, "30.00 m/s", Zluta, 10}},
                true,
                false,
                true},
        TVrchol{"RychlostRoste", 0, 0, 30, 30.01, 60, true, false, false, {}, true, false, false},
        TVrchol{
            "RychlostPred50s", 0, 0, 30.5, 29.0, 49.9, true, false, false, {}, true, false, false},
        TVrchol{
            "RychlostPresne50s", 0, 0, 30.5, 29.0, 50, true, false, false, {}, true, false, false},
        TVrchol{"RychlostTesnePo50s",
                0,
                0,
                30.5,
                29.0,
                50.000000001,
                true,
                false,
                false,
                {{0, 0, "30.50 m/s", Zluta, 10}},
                true,
                false,
                true},
        TVrchol{"RychlostOznacena", 0, 0, 30.5, 29.0, 60, true, false, true, {}, true, false, true},
        // One step can get both, the altitude first; a negative velocity is
        // written with its sign.
        TVrchol{"Oboje",
                20000,
                19990,
                -5.25,
                -5.5,
                60,
                false,
                false,
                false,
                {{0, 0, "20.00 km", Bila, 10}, {0, 0, "-5.25 m/s", Zluta, 10}},
                true,
                false,
                true}),
    PodleJmena{});

// ---- whole flights ----

enum class TKotva { VrcholVysky, VrcholRychlosti, Pevne };

struct TOcekavanyText {
  std::int32_t Krok;
  std::string Text;
  std::optional<TBarva> Barva;  ///< nullopt: any colour
  TKotva Kotva;
  int x = 0, y = 0;  ///< for TKotva::Pevne
};

struct TZmenaRozsahu {
  std::int32_t Krok, RychlostMax, RychlostMin, VyskaMax;
  friend bool operator==(const TZmenaRozsahu&, const TZmenaRozsahu&) = default;
};

void PrintTo(const TZmenaRozsahu& z, std::ostream* os) {
  *os << "step " << z.Krok << ": " << z.RychlostMax << "/" << z.RychlostMin << ", " << z.VyskaMax
      << " m";
}

struct TLetSPopisky {
  const char* Jmeno;
  TPlanLetu Plan;
  std::vector<TOcekavanyText> Texty;
  std::vector<TZmenaRozsahu> Zmeny;
  TKonec Konec;
  std::int32_t Kroku;
  OBLAKAR_RADEK_TABULKY(TLetSPopisky)
};

TPlanLetu SParametry(TParametry p) {
  TPlanLetu plan;
  plan.Parametry = p;
  return plan;
}

TPlanLetu CelyOdhodACeleVypusteni() {
  TPlanLetu plan;
  plan.Zasahy = {{100, TDruhZasahu::Odhod, 1.0}, {200, TDruhZasahu::Vypusteni, 1.0}};
  return plan;
}

const TLetSPopisky Lety[] = {
    {"Vychozi",
     scenare::VychoziLet(),
     {{3803, "35.39 m/s", Zluta, TKotva::VrcholRychlosti},
      {10633, "28.04 km", Bila, TKotva::VrcholVysky}},
     {},
     TKonec::Cas,
     53000},
    {"VypusteniAOdhod",
     scenare::VypusteniAOdhod(),
     {{3803, "35.39 m/s", Zluta, TKotva::VrcholRychlosti},
      {10633, "28.04 km", Bila, TKotva::VrcholVysky},
      {34899, "32.91 km", Bila, TKotva::VrcholVysky}},
     {},
     TKonec::Cas,
     53000},
    // The velocity passes 40 m/s while still growing: the range doubles and
    // the label waits for the first step in which it does not grow.
    {"RychlyLet",
     scenare::RychlyLet(),
     {{5788, "42.88 m/s", Zluta, TKotva::VrcholRychlosti},
      {11596, "36.48 km", Bila, TKotva::VrcholVysky}},
     {{5059, 80, -40, 40000}},
     TKonec::Cas,
     53000},
    {"TezkyBalon",
     SParametry({20000, 100000, 100000, 100000}),
     {{1, " 0.00 km", Bila, TKotva::VrcholVysky}},
     {},
     TKonec::Zem,
     1},
    {"CelyOdhodACeleVypusteni",
     CelyOdhodACeleVypusteni(),
     {{100, "Hmotnost klesla na 0!", Varovna, TKotva::Pevne, 799, 149},
      {200, "Balón je zcela vypuštěn!", Varovna, TKotva::Pevne, 799, 124},
      {201, " 0.54 km", Bila, TKotva::VrcholVysky}},
     {{201, 2560, -1280, 40000}},
     TKonec::Zem,
     206},
    {"NulovyTlak",
     SParametry({20000, 100000, 1500, 0}),
     {{1, "Chyba výpočtu: let byl ukončen!", std::nullopt, TKotva::Pevne, 799, 174}},
     {},
     TKonec::Chyba,
     1},
    // A near-zero total mass: the first step falls at some 1e5 m/s, the
    // velocity range grows to fit it.
    {"PrudkyPad",
     SParametry({20000, 100000, -1600, 100000}),
     {{1, " 0.00 km", Bila, TKotva::VrcholVysky}},
     {{1, 327680, -163840, 40000}},
     TKonec::Zem,
     1},
    // Some 1e10 m/s after one step: no 32-bit range holds it.
    {"UtekRychlosti",
     SParametry({20000, 100000, -1641, 100000}),
     {{1, "Chyba výpočtu: let byl ukončen!", std::nullopt, TKotva::Pevne, 799, 174}},
     {},
     TKonec::Chyba,
     1},
};

class LetTest : public GrafTest, public ::testing::WithParamInterface<TLetSPopisky> {};

TEST_P(LetTest, PopiskyVarovaniAZmenyRozsahu) {
  const TLetSPopisky& r = GetParam();
  struct TNakresleny {
    std::int32_t Krok = 0;
    TText Text;
    int xB = 0, yVysky = 0, yRychlosti = 0;  ///< where this step's labels belong
  };
  std::vector<TNakresleny> nakreslene;
  std::vector<TZmenaRozsahu> zmeny;
  std::size_t videno = 0;
  TZmenaRozsahu rozsah{0, Graf.RychlostMax, Graf.RychlostMin, Graf.VyskaMax};

  Proletet(r.Plan, INT32_MAX, [&] {
    // A redraw rebuilds the list with the labels seen so far, so its length
    // only grows by what this step added.
    for (std::size_t i = videno; i < Graf.Popisky.size(); ++i) {
      const std::vector<TOperace>& ops = Platno.Operace;
      std::size_t j = ops.size();
      while (j-- > 0 &&
             !(ops[j].Druh == TDruhOperace::TextOut && ops[j].Text == Graf.Popisky[i].Text)) {
      }
      ASSERT_LT(j, ops.size()) << Graf.Popisky[i].Text << " listed but not drawn";
      TBarva barva{};
      for (std::size_t k = j; k-- > 0;)
        if (ops[k].Druh == TDruhOperace::BarvaPisma) {
          barva = ops[k].Barva;
          break;
        }
      TNakresleny n;
      n.Krok = Let.PocetKroku;
      n.Text = {ops[j].A, ops[j].B, ops[j].Text, barva, 0};
      n.xB = Graf.XCasu(Let.Cas);
      n.yVysky = Graf.YVysky(Let.VyskaNova) - 20;
      n.yRychlosti = Graf.YRychlosti(Let.RychlostNova) - 20;
      nakreslene.push_back(std::move(n));
    }
    videno = Graf.Popisky.size();
    const TZmenaRozsahu ted{Let.PocetKroku, Graf.RychlostMax, Graf.RychlostMin, Graf.VyskaMax};
    if (ted.RychlostMax != rozsah.RychlostMax || ted.RychlostMin != rozsah.RychlostMin ||
        ted.VyskaMax != rozsah.VyskaMax)
      zmeny.push_back(ted);
    rozsah = ted;
  });

  ASSERT_EQ(nakreslene.size(), r.Texty.size());
  for (std::size_t i = 0; i < r.Texty.size(); ++i) {
    const TOcekavanyText& o = r.Texty[i];
    const TNakresleny& n = nakreslene[i];
    SCOPED_TRACE(o.Text);
    EXPECT_EQ(n.Text.Text, o.Text);
    EXPECT_EQ(n.Krok, o.Krok);
    if (o.Barva) {
      EXPECT_EQ(n.Text.Barva, *o.Barva);
    }
    switch (o.Kotva) {
      case TKotva::VrcholVysky:
        EXPECT_EQ(n.Text.x, n.xB);
        EXPECT_EQ(n.Text.y, n.yVysky);
        break;
      case TKotva::VrcholRychlosti:
        EXPECT_EQ(n.Text.x, n.xB);
        EXPECT_EQ(n.Text.y, n.yRychlosti);
        break;
      case TKotva::Pevne:
        EXPECT_EQ(n.Text.x, o.x);
        EXPECT_EQ(n.Text.y, o.y);
        break;
    }
  }
  EXPECT_EQ(zmeny, r.Zmeny);
  // Every live rescale redraws exactly once.
  EXPECT_EQ(Ovladani.Povoleni, static_cast<int>(r.Zmeny.size()));
  EXPECT_EQ(Let.Konec(), r.Konec);
  EXPECT_EQ(Let.PocetKroku, r.Kroku);
  EXPECT_FALSE(Let.Prehravani);

  // The plot as it stands shows each text once.
  const std::vector<TText> t = Texty(OdPoslednichOs(Platno.Operace));
  for (const TOcekavanyText& o : r.Texty) {
    int n = 0;
    for (const TText& a : t) n += a.Text == o.Text;
    EXPECT_EQ(n, 1) << o.Text;
  }
}

INSTANTIATE_TEST_SUITE_P(Lety, LetTest, ::testing::ValuesIn(Lety), PodleJmena{});

}  // namespace
}  // namespace oblakar::testy
