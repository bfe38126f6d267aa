// Interventions and their journal: ballast drops, hydrogen releases, interval
// changes, and the replay that the redraw performs from the journal.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"
#include "scenarios/Scenare.h"
#include "tests/model/Pomocne.h"

namespace oblakar {
namespace {

using testy::StejnyStav;
using testy::TPocitadlo;

// A share as a track bar of 20 positions stores it.
double Dvacetiny(int Pozice) { return static_cast<double>(static_cast<long double>(Pozice) / 20); }

// ------------------------------------------------------------ ballast drops

struct TOdhodPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TOdhodPripad)
  std::int32_t Zatez;
  double Podil;
  double ZatezPo;  // after the drop, with the 10 kg floor
  double Ukazana;  // what the remaining-ballast read-out shows
  double Zaznam;   // the record's Mnozstvi
  bool Varovani;   // "Hmotnost klesla na 0!"
};

class Odhod : public ::testing::TestWithParam<TOdhodPripad> {};

TEST_P(Odhod, ZatezZaznamAPrehrani) {
  const auto& p = GetParam();
  TLet Let;
  TPocitadlo pocitadlo;
  Let.NastavPozorovatele(&pocitadlo);
  Let.NovyLet({20000, 100000, p.Zatez, 100000});
  Let.Pocitej(7);
  Let.PodilOdhozu = p.Podil;
  EXPECT_EQ(Let.Odhod(), p.Ukazana);
  EXPECT_EQ(Let.Zatez, p.ZatezPo);
  EXPECT_EQ(pocitadlo.NulovaHmotnost, p.Varovani ? 1 : 0);
  ASSERT_EQ(Let.Zasahy.size(), 1u);
  const TZasah z = Let.Zasahy[0];
  EXPECT_EQ(z.Druh, TDruhZasahu::Odhod);
  EXPECT_NE(z.Druh, TDruhZasahu::Vypusteni);
  EXPECT_EQ(z.Mnozstvi, p.Zaznam);
  EXPECT_EQ(z.Krok, 7);
  // The total mass is recomputed from the new ballast, as a flight starting
  // with that ballast computes it.
  TLet sNovouZatezi;
  sNovouZatezi.NovyLet({20000, 100000, static_cast<std::int32_t>(p.ZatezPo), 100000});
  EXPECT_EQ(Let.CelkovaHmotnost, sNovouZatezi.CelkovaHmotnost);

  // The record replayed from the original mass gives the same ballast and
  // the same warning.
  TLet Znovu;
  TPocitadlo pocitadloZnovu;
  Znovu.NastavPozorovatele(&pocitadloZnovu);
  Znovu.NovyLet({20000, 100000, p.Zatez, 100000});
  Znovu.Prehraj(z);
  EXPECT_EQ(Znovu.Zatez, Let.Zatez);
  EXPECT_EQ(Znovu.CelkovaHmotnost, Let.CelkovaHmotnost);
  EXPECT_EQ(pocitadloZnovu.NulovaHmotnost, pocitadlo.NulovaHmotnost);
  EXPECT_TRUE(Znovu.Zasahy.empty()) << "a replay journals nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, Odhod,
    ::testing::Values(TOdhodPripad{"Desetina", 1500, 0.1, 1350, 1350, 150, false},
                      // 502.5 rounds half to even.
                      TOdhodPripad{"PolovinaNaSudou", 1005, 0.5, 502, 502, 503, false},
                      // 1/20 and 2/20 are stored a little above the exact
                      // share: 9.4999... and 13.4999... in extended precision.
                      TOdhodPripad{"JednaDvacetina", 10, Dvacetiny(1), 9, 9, 1, false},
                      TOdhodPripad{"DveDvacetiny", 15, Dvacetiny(2), 13, 13, 2, false},
                      TOdhodPripad{"CelaZatez", 1500, 1.0, 10, 0, 1500, true},
                      TOdhodPripad{"NaNulu", 10, 0.96, 10, 0, 10, true}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

// -------------------------------------------------------- hydrogen releases

TEST(Vypusteni, CelyObjemNaSpodniMez) {
  TLet Let;
  TPocitadlo pocitadlo;
  Let.NastavPozorovatele(&pocitadlo);
  Let.NovyLet(Let.Parametry);
  Let.Pocitej(300);
  Let.PodilVypusteni = 1;
  Let.Vypust();
  EXPECT_EQ(Let.AktObjem, static_cast<double>(1e-10L));
  EXPECT_EQ(pocitadlo.Vypusteno, 1);
  EXPECT_EQ(Let.CelkovaHmotnost, Let.Zatez) << "no hydrogen left in the mass";
  EXPECT_NEAR(Let.Objem0, 1e-10 * Let.AktTlak / Let.Tlak0, 1e-24);
  ASSERT_EQ(Let.Zasahy.size(), 1u);
  EXPECT_EQ(Let.Zasahy[0].Druh, TDruhZasahu::Vypusteni);
  EXPECT_EQ(Let.Zasahy[0].Mnozstvi, 1.0);
  EXPECT_EQ(Let.Zasahy[0].Krok, 300);
  Let.Pocitej(100000);
  EXPECT_EQ(Let.Konec(), TKonec::Zem);
}

TEST(Vypusteni, CastecneNeniNaMezi) {
  TLet Let;
  TPocitadlo pocitadlo;
  Let.NastavPozorovatele(&pocitadlo);
  Let.NovyLet(Let.Parametry);
  Let.Pocitej(300);
  const double objem = Let.AktObjem, hmotnost = Let.CelkovaHmotnost;
  Let.Vypust();
  EXPECT_NEAR(Let.AktObjem, objem * 0.9, 1e-9);
  EXPECT_NEAR(Let.CelkovaHmotnost - Let.Zatez, (hmotnost - Let.Zatez) * 0.9, 1e-9);
  EXPECT_NEAR(Let.Objem0, Let.AktObjem * Let.AktTlak / Let.Tlak0, 1e-9);
  EXPECT_EQ(pocitadlo.Vypusteno, 0);
}

// Before the flight's first step no pressure has been evaluated for it: the
// release converts with the ground pressure, whatever AktTlak still holds.
struct TPredPrvnimKrokemPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TPredPrvnimKrokemPripad)
  std::int32_t PredchozichKroku;  // of an earlier flight on the same window
};

class VypusteniPredPrvnimKrokem : public ::testing::TestWithParam<TPredPrvnimKrokemPripad> {};

TEST_P(VypusteniPredPrvnimKrokem, Objem0JeVypustenyObjem) {
  TLet Let;
  if (GetParam().PredchozichKroku > 0) {
    Let.NovyLet(Let.Parametry);
    Let.Pocitej(GetParam().PredchozichKroku);
    ASSERT_LT(Let.AktTlak, 50000);
  }
  Let.NovyLet(Let.Parametry);
  Let.Vypust();
  EXPECT_DOUBLE_EQ(Let.AktObjem, 18000);
  EXPECT_DOUBLE_EQ(Let.Objem0, 18000);
  EXPECT_NEAR(Let.CelkovaHmotnost, 1500 + 1641.98 * 0.9, 1e-9);
  Let.Pocitej(1);
  EXPECT_DOUBLE_EQ(Let.AktObjem, 18000) << "the first step expands from 18000 at the ground";
  EXPECT_GT(Let.Rychlost, 5);
}

INSTANTIATE_TEST_SUITE_P(Pripady, VypusteniPredPrvnimKrokem,
                         ::testing::Values(TPredPrvnimKrokemPripad{"PoSpusteni", 0},
                                           TPredPrvnimKrokemPripad{"PoPredchozimLetu", 20000}),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

// ---------------------------------------------------------- interval changes

TEST(ZmenaIntervalu, ZapiseSeDoDeniku) {
  TLet Let;
  Let.NovyLet(Let.Parametry);
  Let.Pocitej(1000);
  Let.ZmenInterval(37);
  EXPECT_EQ(Let.IntervalReseni, 37);
  EXPECT_EQ(Let.CasovyKrok, 0.037);
  ASSERT_EQ(Let.Zasahy.size(), 1u);
  EXPECT_EQ(Let.Zasahy[0].Druh, TDruhZasahu::ZmenaIntervalu);
  EXPECT_EQ(Let.Zasahy[0].Mnozstvi, 37);
  EXPECT_EQ(Let.Zasahy[0].Krok, 1000);
  Let.ZmenInterval(37);
  EXPECT_EQ(Let.Zasahy.size(), 1u) << "an unchanged interval is not journaled";
  EXPECT_EQ(Let.IntervalStartu, 100);
  // A new flight starts with the interval now set.
  Let.NovyLet(Let.Parametry);
  EXPECT_EQ(Let.IntervalStartu, 37);
  EXPECT_TRUE(Let.Zasahy.empty());
}

// ------------------------------------------- the release-and-drop flight

TEST(VypusteniAOdhod, UvolneniVeStropuAOdhod) {
  struct {
    double AktTlak = 0, AktObjem = 0, Objem0 = 0, Hmotnost = 0;
    double MinimumPoVypusteni = 1e9;
    double HmotnostPoOdhodu = 0, ZatezPoOdhodu = 0;
    double PrvniMaximumPoOdhodu = 0;
    bool MaximumNalezeno = false;
    double Predtim = 0;
  } v;
  TLet l;
  ProletetPlan(l, scenare::VypusteniAOdhod(), INT32_MAX, [&] {
    const std::int32_t k = l.PocetKroku;
    if (k == 20000) {
      v.AktTlak = l.AktTlak;
      v.AktObjem = l.AktObjem;
      v.Objem0 = l.Objem0;
      v.Hmotnost = l.CelkovaHmotnost;
    }
    if (k > 20000 && k <= 30000 && l.Vyska < v.MinimumPoVypusteni) v.MinimumPoVypusteni = l.Vyska;
    if (k == 30000) {
      v.HmotnostPoOdhodu = l.CelkovaHmotnost;
      v.ZatezPoOdhodu = l.Zatez;
    }
    if (k > 30001 && !v.MaximumNalezeno && l.Vyska < v.Predtim) {
      v.MaximumNalezeno = true;
      v.PrvniMaximumPoOdhodu = v.Predtim;
    }
    v.Predtim = l.Vyska;
  });
  EXPECT_NEAR(v.AktTlak, 2054.87, 0.005);
  EXPECT_DOUBLE_EQ(v.AktObjem, 90000);
  EXPECT_NEAR(v.Objem0, 1849.39, 0.005);
  EXPECT_NEAR(v.Hmotnost, 2977.78, 0.005);
  EXPECT_NEAR(v.MinimumPoVypusteni / 1000, 24.1, 0.05);
  EXPECT_NEAR(v.HmotnostPoOdhodu, 1501.83, 0.005);
  EXPECT_EQ(v.ZatezPoOdhodu, 1350);
  ASSERT_TRUE(v.MaximumNalezeno);
  EXPECT_NEAR(v.PrvniMaximumPoOdhodu / 1000, 32.91, 0.005);
  EXPECT_EQ(l.PocetKroku, 53000);
  EXPECT_EQ(l.Konec(), TKonec::Cas);
}

// ------------------------------------------------- replay from the journal

struct TDenikPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TDenikPripad)
  TPlanLetu Plan;
  std::int32_t MaxKroku = INT32_MAX;
};

TPlanLetu Plan(std::vector<TPlanovanyZasah> Zasahy, std::int32_t Interval = 100,
               TParametry Parametry = {}) {
  TPlanLetu p;
  p.Parametry = Parametry;
  p.Interval = Interval;
  p.Zasahy = std::move(Zasahy);
  return p;
}

constexpr auto O = TDruhZasahu::Odhod;
constexpr auto V = TDruhZasahu::Vypusteni;
constexpr auto I = TDruhZasahu::ZmenaIntervalu;

const TDenikPripad DenikPripady[] = {
    {"BezZasahu", Plan({}), 3000},
    {"BezZasahuCelyLet", Plan({})},
    {"ZasahyVKroku0", Plan({{0, O, 0.1}, {0, V, 0.1}}), 2000},
    {"VypusteniVKroku0", Plan({{0, V, 0.5}}), 2000},
    {"VicZasahuVJednomKroku",
     Plan({{1500, O, 0.1}, {1500, V, 0.05}, {1500, O, 0.5}, {1500, V, 0.1}}), 4000},
    {"OdhodCeleZateze", Plan({{100, O, 1.0}}), 5000},
    {"VypusteniCelehoObjemu", Plan({{200, V, 1.0}})},
    {"ObeMeze", Plan({{100, O, 1.0}, {150, V, 1.0}})},
    {"ZmenyIntervalu", Plan({{1000, I, 37}, {2000, I, 200}}), 4000},
    {"IntervalOdStartu", Plan({{0, I, 200}, {500, V, 0.1}, {800, I, 10}, {800, O, 0.25}}, 10),
     3000},
    {"VypusteniAOdhod", scenare::VypusteniAOdhod()},
    {"RychlyLet", Plan({{3000, O, 0.3}, {5000, V, 0.2}}, 100, scenare::RychlyLet().Parametry),
     8000},
};

class Prehrani : public ::testing::TestWithParam<TDenikPripad> {};

// The redraw replays the flight into the live fields; it must reach the live
// state to the last bit.
TEST_P(Prehrani, DosahneZivehoStavu) {
  const auto& p = GetParam();
  TLet Let;
  TPocitadlo zive;
  Let.NastavPozorovatele(&zive);
  ProletetPlan(Let, p.Plan, p.MaxKroku);

  TLet Znovu = Let;
  TPocitadlo prehrane;
  Znovu.NastavPozorovatele(&prehrane);
  testy::Prehraj(Znovu);
  EXPECT_TRUE(StejnyStav(Znovu, Let));
  EXPECT_EQ(prehrane.Kroku, zive.Kroku) << "every step is replayed and drawn";
  EXPECT_EQ(prehrane.Vypusteno, zive.Vypusteno) << "the floors' warnings are drawn again";
  EXPECT_EQ(prehrane.NulovaHmotnost, zive.NulovaHmotnost);

  // A second replay of the replayed state changes nothing either.
  testy::Prehraj(Znovu);
  EXPECT_TRUE(StejnyStav(Znovu, Let));
}

// Redraws in the middle of a flight must not change where the flight goes.
TEST_P(Prehrani, PrekresleniBehemLetuNicNezmeni) {
  const auto& p = GetParam();
  TLet Bez;
  ProletetPlan(Bez, p.Plan, p.MaxKroku);

  const std::set<std::int32_t> body = {1,    100,  150,  499,   500,   1000,
                                       1500, 2000, 3000, 20000, 30000, 45000};
  TLet Let;
  int prekresleni = 0;
  ProletetPlan(Let, p.Plan, p.MaxKroku, [&] {
    if (!body.count(Let.PocetKroku)) return;
    const TLet pred = Let;
    testy::Prehraj(Let);
    EXPECT_TRUE(StejnyStav(Let, pred)) << "redraw after step " << Let.PocetKroku;
    ++prekresleni;
  });
  EXPECT_GT(prekresleni, 0);
  EXPECT_TRUE(StejnyStav(Let, Bez));
}

INSTANTIATE_TEST_SUITE_P(Deniky, Prehrani, ::testing::ValuesIn(DenikPripady),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(Prehrani, ObeMezeKresliVarovaniZnovu) {
  TLet Let;
  TPocitadlo zive;
  Let.NastavPozorovatele(&zive);
  ProletetPlan(Let, Plan({{100, O, 1.0}, {150, V, 1.0}}));
  EXPECT_EQ(zive.NulovaHmotnost, 1);
  EXPECT_EQ(zive.Vypusteno, 1);
  EXPECT_EQ(Let.Zatez, 10);
  EXPECT_EQ(Let.Zasahy[0].Mnozstvi, 1500);
}

// The journal is what makes the replay work: without the interval record the
// replayed steps would have the wrong length.
TEST(Prehrani, BezZaznamuIntervaluSeRozejde) {
  TLet Let;
  ProletetPlan(Let, Plan({{1000, I, 37}}), 2000);
  TLet Znovu = Let;
  Znovu.Zasahy.clear();
  testy::Prehraj(Znovu);
  EXPECT_NE(Znovu.Cas, Let.Cas);
  EXPECT_NEAR(Let.Cas, 100 + 1000 * 0.037, 1e-9);
}

// ------------------------------------------------------------ record times

// Each record carries the flight time it was made at: the time the flight
// had after the record's step count, however the record came to be (made
// live, made from a file's record, or replayed).
struct TCasyPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TCasyPripad)
  TPlanLetu Plan;
  std::int32_t Kroku;
};

using D = TDruhZasahu;

class CasZaznamu : public ::testing::TestWithParam<TCasyPripad> {};

/// The time after every step count of the plan, 0 included.
std::vector<double> CasyPoKrocich(const TCasyPripad& r) {
  TLet let;
  std::vector<double> casy{0.0};
  ProletetPlan(let, r.Plan, r.Kroku, [&] {
    casy.resize(static_cast<std::size_t>(let.PocetKroku) + 1);
    casy[static_cast<std::size_t>(let.PocetKroku)] = let.Cas;
  });
  return casy;
}

::testing::AssertionResult CasyOdpovidaji(const TLet& l, const std::vector<double>& Casy) {
  for (std::size_t i = 0; i < l.Zasahy.size(); ++i) {
    const TZasah& z = l.Zasahy[i];
    if (std::bit_cast<std::uint64_t>(z.Cas) !=
        std::bit_cast<std::uint64_t>(Casy.at(static_cast<std::size_t>(z.Krok))))
      return ::testing::AssertionFailure()
             << "record " << i << " at step " << z.Krok << ": " << z.Cas << " s, flown "
             << Casy.at(static_cast<std::size_t>(z.Krok)) << " s";
  }
  return ::testing::AssertionSuccess();
}

TEST_P(CasZaznamu, ZivePrehraneIZeZaznamu) {
  const TCasyPripad& r = GetParam();
  const std::vector<double> casy = CasyPoKrocich(r);

  TLet zivy;
  ProletetPlan(zivy, r.Plan, r.Kroku);
  ASSERT_FALSE(zivy.Zasahy.empty());
  EXPECT_TRUE(CasyOdpovidaji(zivy, casy)) << "live";

  // Records put in without their times, as a file gives them: a replay sets them.
  TLet prehrany = zivy;
  for (TZasah& z : prehrany.Zasahy) z.Cas = -1;
  testy::Prehraj(prehrany);
  EXPECT_TRUE(CasyOdpovidaji(prehrany, casy)) << "replayed";
  EXPECT_TRUE(StejnyStav(prehrany, zivy));

  // The records made live one by one, as a file's flight is flown.
  TLet zeZaznamu;
  ProletetZasahy(
      zeZaznamu, r.Plan.Parametry, r.Plan.Interval, zivy.Zasahy.size(),
      [&](std::size_t i) { return zivy.Zasahy[i].Krok; },
      [&](std::size_t i) {
        TZasah z = zivy.Zasahy[i];
        z.Cas = -1;
        zeZaznamu.ProvedZaznam(z);
      },
      r.Kroku);
  EXPECT_TRUE(CasyOdpovidaji(zeZaznamu, casy)) << "made from records";
}

INSTANTIATE_TEST_SUITE_P(
    Lety, CasZaznamu,
    ::testing::Values(
        TCasyPripad{"NaStartu", scenare::Plan({}, 100, {{0, D::Odhod, 0.1}, {0, D::Vypusteni, 0.1}}),
                    500},
        TCasyPripad{"ZmenyIntervalu",
                    scenare::Plan({}, 10,
                                  {{300, D::ZmenaIntervalu, 37},
                                   {300, D::Odhod, 0.05},
                                   {900, D::ZmenaIntervalu, 200},
                                   {1000, D::Vypusteni, 0.15}}),
                    1500},
        TCasyPripad{"PoKonci", scenare::Plan({}, 200, {{26000, D::Odhod, 0.1}}), INT32_MAX}),
    testy::PodleJmena{});

// The remaining-ballast read-out after the journal's drops, from the
// starting ballast alone; the floor's 10 kg are never shown.
TEST(UkazanaZatez, PoOdhozech) {
  const struct {
    const char* Jmeno;
    std::vector<TPlanovanyZasah> Zasahy;
  } pripady[] = {
      {"bez odhozu", {{5, D::Vypusteni, 0.1}}},
      {"jeden odhoz", {{5, D::Odhod, 0.1}}},
      {"dva odhozy a zmena intervalu", {{5, D::Odhod, 0.1}, {6, D::ZmenaIntervalu, 50}, {7, D::Odhod, 0.35}}},
      {"na nulu", {{5, D::Odhod, 1.0}}},
      {"na nulu, pak z podlahy", {{5, D::Odhod, 1.0}, {8, D::Odhod, 0.5}}},
  };
  for (const auto& p : pripady) {
    TLet zivy;
    double ukazana = zivy.Zatez;
    ProletetPlan(zivy, scenare::Plan({}, 100, p.Zasahy), 20, [&] {});
    // What the live drops returned, in turn.
    TLet znovu;
    znovu.NovyLet(TParametry{});
    for (const TPlanovanyZasah& z : p.Zasahy) {
      znovu.Pocitej(z.Krok - znovu.PocetKroku);
      if (z.Druh == D::Odhod) {
        znovu.PodilOdhozu = z.Hodnota;
        ukazana = znovu.Odhod();
      } else {
        Proved(znovu, z);
      }
    }
    EXPECT_EQ(zivy.UkazanaZatez(), ukazana) << p.Jmeno;
    EXPECT_EQ(znovu.UkazanaZatez(), ukazana) << p.Jmeno;
  }
}

}  // namespace
}  // namespace oblakar
