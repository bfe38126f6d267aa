// A flight as a plan of records and as a comparison: flown again, it is the
// same flight bit for bit, and its record is the plot's record of it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "plot/NulovePlatno.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"
#include "soubor/Porovnani.h"

namespace oblakar {
namespace {

struct TPripad {
  const char* Jmeno;
  TPlanLetu Plan;
};

std::ostream& operator<<(std::ostream& o, const TPripad& p) { return o << p.Jmeno; }

using Z = TPlanovanyZasah;
constexpr auto Odhod = TDruhZasahu::Odhod;
constexpr auto Vypust = TDruhZasahu::Vypusteni;
constexpr auto Interval = TDruhZasahu::ZmenaIntervalu;

/// What differs but the two share settings, which records do not set.
std::vector<std::string> Rozdily(const TLet& a, const TLet& b) {
  std::vector<std::string> r;
  for (const std::string& s : scenare::RozdilyStavu(a, b))
    if (s != "PodilOdhozu" && s != "PodilVypusteni") r.push_back(s);
  return r;
}

class PlanZaznamu : public testing::TestWithParam<TPripad> {};

// A drop's record holds the mass, not the share: the plan of records flies
// the same flight where a share rebuilt from the mass could round apart.
TEST_P(PlanZaznamu, LetiStejnyLet) {
  TLet a;
  TNulovePlatno nic;
  TGraf ga(a, nic);
  scenare::PripravGraf(ga);
  ProletetPlan(a, GetParam().Plan);
  a.NastavPozorovatele(nullptr);

  for (const TPlanLetu& plan : {PlanLetu(a), PlanLetu(ZLetu(a))}) {
    ASSERT_EQ(plan.Zasahy.size(), a.Zasahy.size());
    TLet b;
    ProletetPlan(b, plan);
    EXPECT_EQ(Rozdily(a, b), std::vector<std::string>{});
    ASSERT_EQ(b.Zasahy.size(), a.Zasahy.size());
    for (std::size_t i = 0; i < a.Zasahy.size(); ++i) {
      EXPECT_EQ(b.Zasahy[i].Mnozstvi, a.Zasahy[i].Mnozstvi) << i;
      EXPECT_EQ(b.Zasahy[i].Krok, a.Zasahy[i].Krok) << i;
      EXPECT_EQ(b.Zasahy[i].Cas, a.Zasahy[i].Cas) << i;
    }
  }
  const TPorovnavanyLet p = ProletetPorovnani("p", PlanLetu(a));
  ASSERT_EQ(p.Kroky.size(), ga.Zaznam().Kroky().size());
  for (std::size_t i = 0; i < p.Kroky.size(); i += 997) {
    EXPECT_EQ(p.Kroky[i].Vyska, ga.Zaznam().Kroky()[i].Vyska) << i;
    EXPECT_EQ(p.Kroky[i].Cas, ga.Zaznam().Kroky()[i].Cas) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lety, PlanZaznamu,
    testing::Values(
        TPripad{"vypusteni_a_odhod", scenare::VypusteniAOdhod()},
        TPripad{"odhozy_az_na_podlahu",
                scenare::Plan({}, 100,
                              {Z{100, Odhod, 0.37}, Z{100, Odhod, 0.61}, Z{2000, Odhod, 0.9},
                               Z{2001, Odhod, 1}, Z{3000, Odhod, 0.05}})},
        TPripad{"zmeny_intervalu", scenare::Plan({}, 37,
                                                 {Z{50, Interval, 113}, Z{60, Vypust, 0.013},
                                                  Z{900, Odhod, 0.3333}, Z{901, Interval, 10}})},
        TPripad{"pristani", scenare::Plan({}, 100, {Z{1500, Vypust, 1}})}),
    [](const testing::TestParamInfo<TPripad>& i) { return std::string(i.param.Jmeno); });

// A file's comparison is named after the file and flown on to its end,
// past the step the file was saved at.
TEST(OtevriPorovnani, JmenoAKonecLetu) {
  QTemporaryDir d;
  TLet l;
  ProletetPlan(l, scenare::Plan({}, 100, {Z{500, Odhod, 0.2}}), 2000);
  const QString c = d.filePath("ranni let.oblakar");
  ASSERT_TRUE(UlozLet(c, ZLetu(l)).isEmpty());
  const TCteniPorovnani p = OtevriPorovnani(c);
  ASSERT_TRUE(p.Let) << p.Chyba.toStdString();
  EXPECT_EQ(p.Let->Nazev, "ranni let");
  EXPECT_EQ(p.Let->Kroky.size(), 53000u);
  EXPECT_EQ(p.Let->Zasahy.size(), 1u);
  EXPECT_EQ(p.Let->Kroky[1999].Vyska, l.Vyska);
}

}  // namespace
}  // namespace oblakar
