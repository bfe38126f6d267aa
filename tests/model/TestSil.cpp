// The forces and the air the read-outs show: the acceleration the step uses,
// from the same function, to the bit; the forces' signs and sum; the model's
// atmosphere beside the standard one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/Atmosfera.h"
#include "model/Let.h"
#include "model/Plan.h"
#include "model/Sily.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

using ext = long double;

bool StejneBity(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Checks both evaluations of every step against the forces: the start one
// against SilyLetu taken after the previous step and its interventions, the
// predicted one against SilyPri at the predicted velocity.
class TKontrolaSil : public TPozorovatelLetu {
 public:
  explicit TKontrolaSil(TLet& l) : Let(l) {}
  TLet& Let;
  TSily Ocekavane;
  int Kroku = 0;
  int Rozdilu = 0;
  int Podilu = 0;               // resultants whose quotient by the mass is not a
  double NejvetsiOdchylka = 0;  // |sum - m a| in units of the terms' rounding

  void PoKroku() override {
    ++Kroku;
    if (!StejneBity(Let.Zrychleni, Ocekavane.Zrychleni)) ++Rozdilu;
    const double v = static_cast<double>(ext{Let.Rychlost} + ext{Let.CasovyKrok} * Let.Zrychleni);
    const TSily odhad = SilyPri(Let, Let.AktTlak, Let.Teplota, v);
    if (!StejneBity(Let.ZrychleniNove, odhad.Zrychleni)) ++Rozdilu;
    for (const TSily& s : {Ocekavane, odhad}) {
      if (!std::isfinite(s.Zrychleni)) continue;
      const double podil = static_cast<double>(s.Vysledna / s.Hmotnost);
      if (!StejneBity(podil, s.Zrychleni)) ++Podilu;
      // The terms are rounded once each: their sum can differ from m a by a
      // few roundings of the largest force.
      const ext soucet = ext{s.Vztlak} + s.Tiha + s.Odpor;
      const double mez = 4 * std::numeric_limits<double>::epsilon() *
                         (std::abs(s.Vztlak) + std::abs(s.Tiha) + std::abs(s.Odpor));
      NejvetsiOdchylka =
          std::max(NejvetsiOdchylka, static_cast<double>(std::abs(soucet - s.Vysledna) / mez));
    }
  }
  void BalonVypusten() override {}
  void HmotnostKleslaNaNulu() override {}
};

struct TLetSil {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TLetSil)
  TPlanLetu (*Plan)();
};

class SilyKroku : public ::testing::TestWithParam<TLetSil> {};

TEST_P(SilyKroku, ZrychleniKrokuJeZrychleniSil) {
  TLet l;
  TKontrolaSil kontrola(l);
  l.NastavPozorovatele(&kontrola);
  ProletetPlan(l, GetParam().Plan(), INT32_MAX, {}, [&] { kontrola.Ocekavane = SilyLetu(l); });
  ASSERT_GT(kontrola.Kroku, 100);
  EXPECT_EQ(kontrola.Rozdilu, 0) << "of " << 2 * kontrola.Kroku << " evaluations";
  EXPECT_LE(kontrola.NejvetsiOdchylka, 1.0);
  EXPECT_EQ(kontrola.Podilu, 0);
}

TPlanLetu TezkyLet() {
  TParametry p;
  p.Hmotnost = 19000;
  return scenare::Plan(p);
}

// Releases that bring the default balloon back to the ground, at 20 ms.
TPlanLetu PristaniPoVypusteni() {
  std::vector<TPlanovanyZasah> z;
  for (int i = 0; i < 5; ++i) z.push_back({12000 + 10 * i, TDruhZasahu::Vypusteni, 0.5});
  z.push_back({20000, TDruhZasahu::ZmenaIntervalu, 20});
  return scenare::Plan(TParametry{}, VychoziInterval, z);
}

INSTANTIATE_TEST_SUITE_P(Lety, SilyKroku,
                         ::testing::Values(TLetSil{"Vychozi", scenare::VychoziLet},
                                           TLetSil{"VypusteniAOdhod", scenare::VypusteniAOdhod},
                                           TLetSil{"Rychly", scenare::RychlyLet},
                                           TLetSil{"Tezky", TezkyLet},
                                           TLetSil{"PristaniPoVypusteni", PristaniPoVypusteni}),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(Sily, NaZemiVKlidu) {
  TLet l;
  l.NovyLet(TParametry{});
  const TSily s = SilyLetu(l);
  EXPECT_EQ(s.Tlak, 100000);
  EXPECT_EQ(s.Teplota, 293);
  EXPECT_NEAR(s.Hustota, 1.190432, 1e-6);
  EXPECT_NEAR(s.Vztlak, 1.190432 * 20000 * 9.81, 0.1);
  EXPECT_NEAR(s.Tiha, -3141.98 * 9.81, 1e-9);
  EXPECT_EQ(s.Odpor, 0);
  EXPECT_NEAR(s.Zrychleni, 64.526, 1e-3);
  EXPECT_EQ(static_cast<double>(s.Vysledna / s.Hmotnost), s.Zrychleni);
}

// The drag always opposes the motion, and grows with the square of the speed.
TEST(Sily, OdporProtiPohybu) {
  TLet l;
  l.NovyLet(TParametry{});
  l.Prurez = 1000;
  const TSily nahoru = SilyPri(l, 100000, 293, 5);
  const TSily dolu = SilyPri(l, 100000, 293, -5);
  const TSily rychle = SilyPri(l, 100000, 293, -10);
  EXPECT_LT(nahoru.Odpor, 0);
  EXPECT_EQ(dolu.Odpor, -nahoru.Odpor);
  EXPECT_DOUBLE_EQ(rychle.Odpor, 4 * dolu.Odpor);
  EXPECT_NEAR(nahoru.Odpor, -0.37 * nahoru.Hustota * 1000 * 25 / 2, 1e-9);
  EXPECT_EQ(nahoru.Vztlak, dolu.Vztlak);
  EXPECT_GT(dolu.Zrychleni, nahoru.Zrychleni);
}

// A failed flight's forces are not finite; nothing pretends otherwise.
TEST(Sily, NulovaHmotnost) {
  TLet l;
  TParametry p;
  p.Objem = 0;
  p.Hmotnost = 0;
  l.NovyLet(p);
  const TSily s = SilyLetu(l);
  EXPECT_FALSE(std::isfinite(s.Zrychleni));
  EXPECT_EQ(s.Tiha, 0);
}

// -------------------------------------------------------- the two atmospheres

struct TBodStandardu {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TBodStandardu)
  double z;   // m, geometric
  double T;   // K
  double p;   // Pa
  double ro;  // kg/m^3
};

class StandardniAtmosfera1976 : public ::testing::TestWithParam<TBodStandardu> {};

// The standard's published table, to its printed digits.
TEST_P(StandardniAtmosfera1976, PublikovaneHodnoty) {
  const auto& b = GetParam();
  const TStavVzduchu s = StandardniAtmosfera(b.z);
  EXPECT_NEAR(s.Teplota, b.T, 0.006);
  EXPECT_NEAR(s.Tlak / b.p, 1, 2e-4) << s.Tlak;
  EXPECT_NEAR(s.Hustota / b.ro, 1, 2e-4) << s.Hustota;
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, StandardniAtmosfera1976,
    ::testing::Values(TBodStandardu{"Zem", 0, 288.150, 101325, 1.2250},
                      TBodStandardu{"Km5", 5000, 255.676, 54048, 0.73643},
                      TBodStandardu{"Km10", 10000, 223.252, 26500, 0.41351},
                      TBodStandardu{"Km11", 11000, 216.774, 22700, 0.36480},
                      TBodStandardu{"Km20", 20000, 216.650, 5529.3, 0.088910},
                      TBodStandardu{"Km25", 25000, 221.552, 2549.2, 0.040084},
                      TBodStandardu{"Km32", 32000, 228.490, 889.06, 0.013555},
                      // The base of the layer at 47 km of geopotential altitude.
                      TBodStandardu{"Geopotencialnich47km", 47350.1, 270.650, 110.91, 1.4275e-3}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(PorovnaniAtmosfer, ModelV10km) {
  const auto r = PorovnejAtmosfery({10000});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(r[0].Model.Tlak, 24935, 0.5);
  EXPECT_NEAR(r[0].Model.Teplota, 293 - 80.0 * 10 / 12, 1e-9);
  EXPECT_NEAR(r[0].RozdilTlaku, (24935.2 / 26500 - 1) * 100, 0.01);
  EXPECT_NEAR(r[0].Model.Hustota, r[0].Model.Tlak * 29 / 8.3143 / r[0].Model.Teplota / 1000, 1e-12);
}

// The model's density is the flight's: the acceleration function's air.
TEST(PorovnaniAtmosfer, HustotaModeluJeHustotaLetu) {
  TLet l;
  l.NovyLet(TParametry{});
  for (const TRadekPorovnani& r : PorovnejAtmosfery(VyskyPorovnani())) {
    const TSily s = SilyPri(l, l.Tlak(r.Vyska), TLet::TeplotaVzduchu(r.Vyska), 0);
    EXPECT_TRUE(StejneBity(r.Model.Hustota, s.Hustota)) << r.Vyska;
    EXPECT_TRUE(StejneBity(r.Model.Tlak, s.Tlak)) << r.Vyska;
  }
}

TEST(PorovnaniAtmosfer, VyskyAzDo47km) {
  const auto& v = VyskyPorovnani();
  for (double h : {0.0, 5000.0, 10000.0, 11000.0, 20000.0, 25000.0, 32000.0, 47000.0})
    EXPECT_NE(std::find(v.begin(), v.end(), h), v.end()) << h;
}

}  // namespace
}  // namespace oblakar
