// The redraw by replay: from the flight's kept starting parameters and its
// journal it must reach the live state and draw what the live run drew.
#include "tests/plot/PomocneGrafu.h"

namespace oblakar::testy {
namespace {

struct TRozehranyLet {
  const char* Jmeno;
  TPlanLetu Plan;
  std::int32_t Kroku;  ///< live steps before the redraw
  OBLAKAR_RADEK_TABULKY(TRozehranyLet)
};

TPlanLetu SParametry(TParametry p) {
  TPlanLetu plan;
  plan.Parametry = p;
  return plan;
}

TPlanLetu SeZasahy(TPlanLetu plan, std::vector<TPlanovanyZasah> z) {
  plan.Zasahy = std::move(z);
  return plan;
}

TPlanLetu SIntervalem(std::int32_t Interval) {
  TPlanLetu plan;
  plan.Interval = Interval;
  return plan;
}

using enum TDruhZasahu;

const TRozehranyLet RozehraneLety[] = {
    {"VychoziPoPrvnimKroku", scenare::VychoziLet(), 1},
    {"VychoziSPopiskemRychlosti", scenare::VychoziLet(), 3803},
    {"VychoziSPopiskemVysky", scenare::VychoziLet(), 10633},
    {"VychoziDoKonce", scenare::VychoziLet(), INT32_MAX},
    {"VypusteniAOdhodPoVypusteni", scenare::VypusteniAOdhod(), 20000},
    {"VypusteniAOdhodPoOdhozu", scenare::VypusteniAOdhod(), 30001},
    {"VypusteniAOdhodDoKonce", scenare::VypusteniAOdhod(), INT32_MAX},
    // The live rescale itself redraws; the redraw after it keeps the ranges.
    {"RychlyLetVKrokuZmeny", scenare::RychlyLet(), 5059},
    {"RychlyLetDoKonce", scenare::RychlyLet(), INT32_MAX},
    {"CelyOdhod", SeZasahy({}, {{100, Odhod, 1.0}}), 150},
    {"CelyOdhodACeleVypusteni", SeZasahy({}, {{100, Odhod, 1.0}, {200, Vypusteni, 1.0}}),
     INT32_MAX},
    {"ZmenyIntervalu", SeZasahy({}, {{1000, ZmenaIntervalu, 50}, {4000, ZmenaIntervalu, 200}}),
     12000},
    {"ZmenyIntervaluSeZmenouRozsahu",
     SeZasahy(scenare::RychlyLet(), {{1000, ZmenaIntervalu, 50}, {4000, ZmenaIntervalu, 200}}),
     INT32_MAX},
    {"StartovniInterval200", SIntervalem(200), 8000},
    {"ZasahyPredPrvnimKrokem",
     SeZasahy({}, {{0, Odhod, 0.1}, {0, Vypusteni, 0.1}, {0, ZmenaIntervalu, 50}}), 0},
    {"ZasahyPredPrvnimKrokemALet",
     SeZasahy({}, {{0, Odhod, 0.1}, {0, Vypusteni, 0.1}, {0, ZmenaIntervalu, 50}}), 6000},
    {"VicZasahuVJednomKroku",
     SeZasahy({}, {{500, Odhod, 0.1},
                   {500, Vypusteni, 0.2},
                   {500, Odhod, 0.05},
                   {500, ZmenaIntervalu, 150},
                   {3000, Vypusteni, 0.1}}),
     15000},
    {"TezkyBalon", SParametry({20000, 100000, 100000, 100000}), INT32_MAX},
    {"NulovyTlak", SParametry({20000, 100000, 1500, 0}), INT32_MAX},
    {"PrudkyPad", SParametry({20000, 100000, -1600, 100000}), INT32_MAX},
    {"UtekRychlosti", SParametry({20000, 100000, -1641, 100000}), INT32_MAX},
};

class PrekresleniTest : public GrafTest {};
class ShodaSZivymTest : public GrafTest, public ::testing::WithParamInterface<TRozehranyLet> {};

TEST_P(ShodaSZivymTest, StejnyStavAStejneOperace) {
  Proletet(GetParam().Plan, GetParam().Kroku);
  const std::vector<TOperace> zive = OdPoslednichOs(Platno.Operace);
  const TPolozky let = StavLetu(Let);
  const TPolozky graf = StavGrafu(Graf);
  const auto popisky = Popisky(Graf);
  const int povoleni = Ovladani.Povoleni;
  const int konce = Ovladani.Konce;  // a live rescale may already have ended it
  ASSERT_FALSE(zive.empty());

  Platno.Vymaz();
  Graf.Prekresli();

  EXPECT_TRUE(StejneOperace(Platno.Operace, zive));
  EXPECT_EQ(StavLetu(Let), let);
  EXPECT_EQ(StavGrafu(Graf), graf);
  EXPECT_EQ(Popisky(Graf), popisky);
  EXPECT_EQ(Ovladani.Povoleni, povoleni + 1);
  EXPECT_EQ(Ovladani.Konce, konce + (Let.LetSkoncil() ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Lety, ShodaSZivymTest, ::testing::ValuesIn(RozehraneLety), PodleJmena{});

// Redraws at any point of a flight leave the flight to go on as if none had
// happened.
TEST_F(PrekresleniTest, PrekresleniBehemLetuNemeniLet) {
  const TPlanLetu plan = SeZasahy(scenare::RychlyLet(), {{3000, Odhod, 0.1},
                                                         {6000, ZmenaIntervalu, 50},
                                                         {8000, Vypusteni, 0.1},
                                                         {8000, Vypusteni, 0.1}});
  TLet let;
  TZaznamovePlatno platno;
  TFalesneOvladani ovladani;
  TGraf graf(let, platno, &ovladani);
  graf.Geometrie(Sirka, VyskaOkna, Panel1, Panel2);
  graf.Dilky();
  graf.VychoziRozsahy();
  graf.Osy();
  ProletetPlan(let, plan);

  const std::vector<std::int32_t> kdy = {1, 3000, 5059, 5060, 6000, 8000, 20000};
  Proletet(plan, INT32_MAX, [&] {
    for (const std::int32_t k : kdy)
      if (Let.PocetKroku == k) Graf.Prekresli();
  });

  ASSERT_GE(ovladani.Povoleni, 1);  // the flight rescales
  EXPECT_EQ(Ovladani.Povoleni, static_cast<int>(kdy.size()) + ovladani.Povoleni);
  EXPECT_EQ(StavLetu(Let), StavLetu(let));
  EXPECT_EQ(StavGrafu(Graf), StavGrafu(graf));
  EXPECT_EQ(Popisky(Graf), Popisky(graf));
  EXPECT_TRUE(StejneOperace(OdPoslednichOs(Platno.Operace), OdPoslednichOs(platno.Operace)));
}

// No step and an empty journal: the empty plot, and the flight at its reset
// state with the kept starting parameters, whatever the fields held.
TEST_F(PrekresleniTest, PrazdnyLet) {
  const TParametry p{30000, 150000, 1200, 95000};
  NovyLet(p);
  TLet cerstvy;
  cerstvy.NovyLet(p);
  Platno.Vymaz();
  Graf.Osy();
  const std::vector<TOperace> osy = Platno.Operace;

  Let.Objem0 = 1;
  Let.Zatez = 2;
  Let.MaxObjem = 3;
  Let.Tlak0 = 4;
  Let.CelkovaHmotnost = 5;
  Let.AktObjem = 6;
  Let.Vyska = Let.VyskaNova = 7;
  Let.Rychlost = Let.RychlostNova = 8;
  Let.Zrychleni = Let.ZrychleniNove = Let.ZrychleniMinule = 9;
  Let.Cas = Let.CasMinuly = 10;
  Let.TeplotaMinula = 11;
  Graf.Znacky = {true, true, true};
  Platno.Vymaz();
  Graf.Prekresli();

  EXPECT_TRUE(StejneOperace(Platno.Operace, osy));
  EXPECT_EQ(StavLetu(Let), StavLetu(cerstvy));
  EXPECT_FALSE(Graf.Znacky.Vrchol || Graf.Znacky.Vrchol30 || Graf.Znacky.Rychlost);
  EXPECT_EQ(Ovladani.Povoleni, 1);
  EXPECT_EQ(Ovladani.Konce, 0);
}

TEST_F(PrekresleniTest, PoZavreniNicNedela) {
  Proletet(scenare::VypusteniAOdhod(), 25000);
  const TPolozky let = StavLetu(Let);
  const TPolozky graf = StavGrafu(Graf);
  Graf.Zavirani = true;
  Platno.Vymaz();
  Graf.Prekresli();
  EXPECT_TRUE(Platno.Operace.empty());
  EXPECT_EQ(StavLetu(Let), let);
  EXPECT_EQ(StavGrafu(Graf), graf);
  EXPECT_EQ(Ovladani.Povoleni, 0);
  EXPECT_EQ(Ovladani.Konce, 0);
}

// Altitude segments of the plot as it stands: one per replayed step.
std::vector<TOperace> KonceUseku(const std::vector<TOperace>& Ops, std::size_t Osy, TBarva Barva) {
  std::vector<TOperace> k;
  TBarva pero{};
  for (std::size_t i = Osy; i < Ops.size(); ++i) {
    if (Ops[i].Druh == TDruhOperace::Pero) pero = Ops[i].Barva;
    if (Ops[i].Druh == TDruhOperace::LineTo && pero == Barva) k.push_back(Ops[i]);
  }
  return k;
}

// Starting parameters other than the flight's (a lighter balloon with a
// larger envelope, which climbs faster and higher): the replay leaves both
// ranges. The redraw must still end, count no step, apply the journal once,
// and draw the whole replayed flight inside the widened ranges.
TEST_F(PrekresleniTest, OdchylnePrehraniSkonciVRozsahu) {
  Proletet(SeZasahy({}, {{2000, Odhod, 0.1}}), 20000);
  ASSERT_EQ(Graf.VyskaMax, 40000);
  ASSERT_EQ(Graf.RychlostMax, 40);
  Let.Parametry = {20000, 1000000, 200, 100000};
  Platno.Vymaz();
  Graf.Prekresli();

  EXPECT_FALSE(Let.Prehravani);
  EXPECT_EQ(Let.PocetKroku, 20000);
  ASSERT_EQ(Let.Zasahy.size(), 1u);
  EXPECT_EQ(Let.Zatez, 200 - 150);  // the drop of 150 kg, once
  EXPECT_GT(Graf.VyskaMax, 40000);
  EXPECT_GT(Graf.RychlostMax, 40);
  EXPECT_EQ(Ovladani.Konce, 0);

  const std::vector<TOperace> posledni = OdPoslednichOs(Platno.Operace);
  const std::size_t osy = OperaciOs();
  const std::vector<TOperace> vysky = KonceUseku(posledni, osy, Bila);
  const std::vector<TOperace> rychlosti = KonceUseku(posledni, osy, Zluta);
  EXPECT_EQ(vysky.size(), 20000u);
  EXPECT_EQ(rychlosti.size(), 20000u);
  for (const TOperace& o : vysky) ASSERT_GE(o.B, Graf.YHorni) << ::testing::PrintToString(o);
  for (const TOperace& o : rychlosti) {
    ASSERT_GE(o.B, Graf.YHorni) << ::testing::PrintToString(o);
    ASSERT_LE(o.B, Graf.Y0) << ::testing::PrintToString(o);
  }

  // The ranges now hold the flight: another redraw is a single pass that
  // draws and reaches the same.
  const TPolozky let = StavLetu(Let);
  const TPolozky graf = StavGrafu(Graf);
  Platno.Vymaz();
  Graf.Prekresli();
  EXPECT_EQ(Pocet(Platno.Operace, TDruhOperace::FillRect), 1);
  EXPECT_TRUE(StejneOperace(Platno.Operace, posledni));
  EXPECT_EQ(StavLetu(Let), let);
  EXPECT_EQ(StavGrafu(Graf), graf);
}

// A replayed step that fails (no ground pressure) ends the redraw as a
// failed flight without leaving the replay state set; with the flight's own
// parameters back, the next redraw reaches the live state again.
TEST_F(PrekresleniTest, SelhaniVPrehravani) {
  Proletet(scenare::VypusteniAOdhod(), 25000);
  const TPolozky zive = StavLetu(Let);
  const TParametry vlastni = Let.Parametry;

  Let.Parametry.Tlak = 0;
  Platno.Vymaz();
  Graf.Prekresli();
  EXPECT_FALSE(Let.Prehravani);
  EXPECT_EQ(Let.PocetKroku, 25000);
  EXPECT_EQ(Let.Konec(), TKonec::Chyba);
  EXPECT_EQ(Ovladani.Konce, 1);
  int chyby = 0;
  for (const TText& t : Texty(Platno.Operace))
    if (t.Text == "Chyba výpočtu: let byl ukončen!") {
      ++chyby;
      EXPECT_EQ(t.x, 799);
      EXPECT_EQ(t.y, 174);
    }
  EXPECT_EQ(chyby, 1);

  Let.Parametry = vlastni;
  Graf.Prekresli();
  EXPECT_EQ(StavLetu(Let), zive);
  EXPECT_EQ(Ovladani.Konce, 1);
}

}  // namespace
}  // namespace oblakar::testy
