// A series of flights: every row is the flight flown alone, the table is the
// same on any number of threads, a cancelled series leaves no table, and a
// series that cannot be flown says why.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <thread>

#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"
#include "serie/Serie.h"

namespace oblakar {
namespace {

using Z = TDruhZasahu;

/// The flight alone, as the runner flies it, with no series code in between.
TLet Samotny(const TPlanLetu& Plan) {
  TLet l;
  TNulovePlatno p;
  TGraf g(l, p);
  scenare::PripravGraf(g);
  ProletetPlan(l, Plan);
  l.NastavPozorovatele(nullptr);
  return l;
}

/// The bits of every figure a row holds.
std::vector<std::uint64_t> Bity(const TVysledekLetu& r) {
  std::vector<std::uint64_t> b;
  for (const auto& [jmeno, bity] : scenare::StavLetu(r.Konec)) b.push_back(bity);
  for (double x : {r.Hodnota, r.VrcholVysky, r.CasVrcholu, r.RychlostMax, r.RychlostMin,
                   r.Strop.value_or(-1.0)})
    b.push_back(std::bit_cast<std::uint64_t>(x));
  b.push_back(r.Strop.has_value());
  return b;
}

struct TPripad {
  const char* Jmeno;
  TSerie Serie;
  TPlanLetu Plan;
};

// Series over each kind of value, with flights that fly to the limit, land,
// fail at once or never lift off.
const TPripad Pripady[] = {
    {"ObjemDoPristani", {TVelicinaSerie::Objem, 0, 1000, 20000, 4}, scenare::VychoziLet()},
    {"TlakSNulou", {TVelicinaSerie::Tlak, 0, 0, 100000, 3}, scenare::VychoziLet()},
    {"TezkyBalon", {TVelicinaSerie::Hmotnost, 0, 1500, 40000, 3}, scenare::VychoziLet()},
    {"MaxObjem", {TVelicinaSerie::ObjemMax, 0, 30000, 300000, 3}, scenare::VychoziLet()},
    {"Interval", {TVelicinaSerie::Interval, 0, 50, 200, 4}, scenare::VychoziLet()},
    {"KrokOdhozu", {TVelicinaSerie::Krok, 1, 5000, 40000, 3}, scenare::VypusteniAOdhod()},
    {"PodilVypusteni", {TVelicinaSerie::Podil, 0, 0, 0.95, 3}, scenare::VypusteniAOdhod()},
};

class TRadkySerie : public ::testing::TestWithParam<TPripad> {};

TEST_P(TRadkySerie, KazdyRadekJeLetSamotny) {
  const TPripad& p = GetParam();
  ASSERT_EQ(ChybaSerie(p.Serie, p.Plan), "");
  const auto radky = ProletetSerii(p.Serie, p.Plan, INT32_MAX, 3);
  ASSERT_TRUE(radky);
  ASSERT_EQ(radky->size(), static_cast<std::size_t>(p.Serie.Pocet));
  for (std::int32_t i = 0; i < p.Serie.Pocet; ++i) {
    SCOPED_TRACE(i);
    const TVysledekLetu& r = (*radky)[static_cast<std::size_t>(i)];
    const TLet samotny = Samotny(PlanSerie(p.Serie, p.Plan, i));
    EXPECT_TRUE(scenare::RozdilyStavu(r.Konec, samotny).empty());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Hodnota),
              std::bit_cast<std::uint64_t>(HodnotaSerie(p.Serie, i)));
    // The peak and the velocity span bound the end state.
    if (std::isfinite(samotny.Vyska)) {
      EXPECT_GE(r.VrcholVysky, samotny.Vyska);
      EXPECT_LE(r.RychlostMin, r.RychlostMax);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Serie, TRadkySerie, ::testing::ValuesIn(Pripady),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(Serie, TabulkaJeStejnaNaKazdemPoctuVlaken) {
  const TSerie s{TVelicinaSerie::Objem, 0, 5000, 40000, 9};
  const TPlanLetu plan = scenare::VypusteniAOdhod();
  const auto jedno = ProletetSerii(s, plan, INT32_MAX, 1);
  ASSERT_TRUE(jedno);
  for (unsigned vlaken : {2u, 4u, 16u, 0u}) {
    SCOPED_TRACE(vlaken);
    const auto vice = ProletetSerii(s, plan, INT32_MAX, vlaken);
    ASSERT_TRUE(vice);
    ASSERT_EQ(vice->size(), jedno->size());
    for (std::size_t i = 0; i < jedno->size(); ++i)
      EXPECT_EQ(Bity((*vice)[i]), Bity((*jedno)[i])) << "row " << i;
  }
}

TEST(Serie, ZrusenaSerieNevraciZadnouCast) {
  const TSerie s{TVelicinaSerie::Objem, 0, 5000, 40000, 64};
  const TPlanLetu plan = scenare::VychoziLet();
  std::atomic<bool> zrusit{true};
  EXPECT_FALSE(ProletetSerii(s, plan, INT32_MAX, 2, nullptr, &zrusit));

  // Cancelled once a few flights are done: still nothing, never a part.
  zrusit = false;
  std::atomic<std::int32_t> hotovo{0};
  std::thread hlidac([&] {
    while (hotovo.load() < 2) std::this_thread::yield();
    zrusit = true;
  });
  const auto radky = ProletetSerii(s, plan, INT32_MAX, 2, &hotovo, &zrusit);
  hlidac.join();
  EXPECT_FALSE(radky);
  EXPECT_LT(hotovo.load(), s.Pocet);
}

TEST(Serie, HodnotySerie) {
  // Integer values rounded half to even from the extended value; shares as they are.
  const TSerie hmotnost{TVelicinaSerie::Hmotnost, 0, 0, 3, 7};
  const double ocekavane[] = {0, 0, 1, 2, 2, 2, 3};
  for (std::int32_t i = 0; i < 7; ++i) EXPECT_EQ(HodnotaSerie(hmotnost, i), ocekavane[i]) << i;
  const TSerie podil{TVelicinaSerie::Podil, 0, 0, 1, 5};
  EXPECT_EQ(HodnotaSerie(podil, 1), 0.25);
  EXPECT_EQ(HodnotaSerie(podil, 4), 1.0);
  EXPECT_EQ(HodnotaSerie(TSerie{TVelicinaSerie::Tlak, 0, 90000, 1, 1}, 0), 90000);

  // A drop moved past the release keeps the plan's steps in order.
  const TPlanLetu p = PlanSerie(TSerie{TVelicinaSerie::Krok, 0, 25000, 25000, 1},
                                scenare::VypusteniAOdhod(), 0);
  ASSERT_EQ(p.Zasahy.size(), 2u);
  EXPECT_EQ(p.Zasahy[0].Krok, 25000);
  EXPECT_EQ(p.Zasahy[0].Druh, Z::Vypusteni);
  EXPECT_EQ(p.Zasahy[1].Krok, 30000);
}

TEST(Serie, StropVznasejicihoSeBalonu) {
  // The default balloon settles long before the time limit; one that lands
  // never floats.
  const TVysledekLetu vychozi = ProletetASectiSerie(scenare::VychoziLet());
  ASSERT_TRUE(vychozi.Strop);
  EXPECT_NEAR(*vychozi.Strop, vychozi.Konec.Vyska, RozpetiVznaseni);
  EXPECT_GT(vychozi.VrcholVysky, *vychozi.Strop);
  EXPECT_GT(vychozi.CasVrcholu, 0);
  const TVysledekLetu pristani =
      ProletetASectiSerie(scenare::Plan({}, VychoziInterval, {{4000, Z::Vypusteni, 0.95}}));
  EXPECT_EQ(pristani.Konec.Konec(), TKonec::Zem);
  EXPECT_FALSE(pristani.Strop);
}

struct TChybnaSerie {
  const char* Jmeno;
  TSerie Serie;
};

class TChybneSerie : public ::testing::TestWithParam<TChybnaSerie> {};

TEST_P(TChybneSerie, RekneProc) {
  EXPECT_NE(ChybaSerie(GetParam().Serie, scenare::VypusteniAOdhod()), "");
}

const double NaN = std::nan("");
INSTANTIATE_TEST_SUITE_P(
    Serie, TChybneSerie,
    ::testing::Values(TChybnaSerie{"ZadnyLet", {TVelicinaSerie::Objem, 0, 1, 2, 0}},
                      TChybnaSerie{"PrilisMnohoLetu", {TVelicinaSerie::Objem, 0, 1, 2, 10001}},
                      TChybnaSerie{"IntervalPodMezi", {TVelicinaSerie::Interval, 0, 5, 100, 3}},
                      TChybnaSerie{"IntervalNadMezi", {TVelicinaSerie::Interval, 0, 100, 201, 3}},
                      TChybnaSerie{"PodilNadJedna", {TVelicinaSerie::Podil, 0, 0, 1.5, 3}},
                      TChybnaSerie{"ObjemMimoCelaCisla", {TVelicinaSerie::Objem, 0, 0, 3e9, 3}},
                      TChybnaSerie{"NeniCislo", {TVelicinaSerie::Tlak, 0, NaN, 1, 3}},
                      TChybnaSerie{"ZasahNeexistuje", {TVelicinaSerie::Krok, 2, 0, 10, 3}},
                      TChybnaSerie{"ZaporneKroky", {TVelicinaSerie::Krok, 0, -1, 10, 3}}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(Serie, JmenaVelicin) {
  for (auto v : {TVelicinaSerie::Objem, TVelicinaSerie::ObjemMax, TVelicinaSerie::Hmotnost,
                 TVelicinaSerie::Tlak, TVelicinaSerie::Interval, TVelicinaSerie::Krok,
                 TVelicinaSerie::Podil})
    EXPECT_EQ(VelicinaZeJmena(JmenoVeliciny(v)), v);
  EXPECT_FALSE(VelicinaZeJmena("rychlost"));
}

}  // namespace
}  // namespace oblakar
