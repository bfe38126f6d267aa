// The flight without interventions: atmosphere, acceleration, the Heun step,
// the reset, the end of a flight and numerical failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"
#include "scenarios/Scenare.h"
#include "tests/model/Pomocne.h"

namespace oblakar {
namespace {

using testy::StejnyStav;
using testy::TPocitadlo;

// ---------------------------------------------------------------- atmosphere

struct TTeplotaPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TTeplotaPripad)
  double h;
  double T;
  double Tolerance;
};

class TeplotaVzduchu : public ::testing::TestWithParam<TTeplotaPripad> {};

TEST_P(TeplotaVzduchu, PasmaAtmosfery) {
  const auto& p = GetParam();
  EXPECT_NEAR(TLet::TeplotaVzduchu(p.h), p.T, p.Tolerance) << "h = " << p.h;
}

INSTANTIATE_TEST_SUITE_P(Okraje, TeplotaVzduchu,
                         ::testing::Values(TTeplotaPripad{"Zem", 0, 293, 0},
                                           TTeplotaPripad{"Pod12km", 11999,
                                                          293 - 11999.0 / 12000 * 80, 1e-12},
                                           TTeplotaPripad{"Presne12km", 12000, 213, 0},
                                           TTeplotaPripad{"Presne23km", 23000, 213.0, 0},
                                           // The upper band starts 0.16 K above the middle one.
                                           TTeplotaPripad{"Nad23km", 23000.001, 213.16, 1e-5},
                                           TTeplotaPripad{"Vyska33km", 33000, 243.16, 1e-12},
                                           TTeplotaPripad{"Vyska43km", 43000, 273.16, 1e-12}),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(TeplotaVzduchu, SkokNa23kmJeNahoru) {
  EXPECT_GT(TLet::TeplotaVzduchu(23000.001) - TLet::TeplotaVzduchu(23000), 0.159);
}

// -------------------------------------------------------------- acceleration

// A flight reset at the start-up values, with the ground temperature set as
// the first step would set it.
class Zrychleni : public ::testing::Test {
 protected:
  void SetUp() override {
    Let.NovyLet(Let.Parametry);
    Let.Teplota = 293;
    Let.Prurez = std::cbrt(5.585 * 20000.0 * 20000.0);
  }
  TLet Let;
};

TEST_F(Zrychleni, NaZemiVKlidu) {
  EXPECT_DOUBLE_EQ(Let.CelkovaHmotnost, 3141.98);
  const double a = Let.f(0, 0);
  EXPECT_NEAR(a, 64.526, 5e-4);
  EXPECT_EQ(Let.AktTlak, 100000);
  // a = rho / m * V g - g gives back the density of the ground air.
  const double ro = (a + 9.81) * 3141.98 / (20000 * 9.81);
  EXPECT_NEAR(ro, 1.190432, 5e-7);
}

TEST_F(Zrychleni, OdporPusobiProtiPohybu) {
  const double klid = Let.f(0, 0);
  EXPECT_LT(Let.f(0, 10), klid);
  EXPECT_GT(Let.f(0, -10), klid);
  // Quadratic drag, the same size either way.
  EXPECT_NEAR(klid - Let.f(0, 10), Let.f(0, -10) - klid, 1e-9);
}

TEST_F(Zrychleni, BezRychlostiNezavisiNaPrurezu) {
  const double a = Let.f(0, 0);
  Let.Prurez = 1e9;
  EXPECT_EQ(Let.f(0, 0), a);
}

TEST_F(Zrychleni, TlakZVyskyKteraBylaPredana) {
  Let.f(7200, 0);
  EXPECT_NEAR(Let.AktTlak, 100000 / std::exp(1.0), 1e-9);
}

// ------------------------------------------------------------ the first step

// Captures the fields while the step is drawn: the start-of-step acceleration
// is then still in Zrychleni.
class TZachyceniKroku : public TPozorovatelLetu {
 public:
  explicit TZachyceniKroku(const TLet& l) : Let(l) {}
  void PoKroku() override { Kroky.push_back(Let); }
  void BalonVypusten() override {}
  void HmotnostKleslaNaNulu() override {}
  const TLet& Let;
  std::vector<TLet> Kroky;
};

TEST(PrvniKrok, ZKlidu) {
  TLet Let;
  TZachyceniKroku z(Let);
  Let.NastavPozorovatele(&z);
  Let.NovyLet(Let.Parametry);
  Let.Pocitej(1);
  ASSERT_EQ(z.Kroky.size(), 1u);
  const TLet& behem = z.Kroky[0];
  EXPECT_NEAR(behem.Zrychleni, 64.526, 5e-4);
  EXPECT_NEAR(behem.ZrychleniNove, 60.711, 5e-4);
  EXPECT_EQ(behem.Teplota, 293);
  EXPECT_EQ(behem.TeplotaMinula, 293);

  EXPECT_NEAR(Let.Zrychleni, 60.711, 5e-4);
  EXPECT_EQ(Let.Zrychleni, Let.ZrychleniNove);
  EXPECT_EQ(Let.ZrychleniMinule, Let.ZrychleniNove);
  EXPECT_NEAR(Let.Rychlost, 6.2619, 5e-5);
  EXPECT_NEAR(Let.Vyska, 0.31309, 5e-6);
  EXPECT_EQ(Let.Cas, 0.1);
  EXPECT_EQ(Let.CasMinuly, Let.Cas);
  EXPECT_EQ(Let.PocetKroku, 1);
  EXPECT_EQ(Let.AktObjem, 20000);
  EXPECT_NEAR(Let.Prurez, 1307.26, 5e-3);
}

TEST(PrvniKrok, MaxObjemMensiNezObjem0) {
  TLet Vychozi;
  TZachyceniKroku zv(Vychozi);
  Vychozi.NastavPozorovatele(&zv);
  Vychozi.NovyLet(Vychozi.Parametry);
  Vychozi.Pocitej(1);

  TLet Let;
  TZachyceniKroku z(Let);
  Let.NastavPozorovatele(&z);
  Let.NovyLet({20000, 10000, 1500, 100000});
  EXPECT_EQ(Let.AktObjem, 20000) << "the reset does not cap the volume";
  Let.Pocitej(1);
  ASSERT_EQ(z.Kroky.size(), 1u);
  // The first evaluation sees the uncapped ground volume: the same mass and
  // volume as the default flight, so the same acceleration to the bit.
  EXPECT_EQ(z.Kroky[0].Zrychleni, zv.Kroky[0].Zrychleni);
  EXPECT_EQ(Let.AktObjem, 10000);
  // The second one already sees the cap.
  using ext = long double;
  const ext ro = ext{100000} * 29.0L / 8.3143L / 293.0L / 1000.0L;
  const ext v = ext{0.1} * z.Kroky[0].Zrychleni;
  const ext A = std::cbrt(5.585L * 10000.0L * 10000.0L);
  const ext a2 = static_cast<double>(ro) / ext{Let.CelkovaHmotnost} *
                     (10000.0L * 9.81L - 0.37L * A * v * v / 2.0L) -
                 9.81L;
  EXPECT_NEAR(z.Kroky[0].ZrychleniNove, static_cast<double>(a2), 1e-9);
  EXPECT_LT(z.Kroky[0].ZrychleniNove, zv.Kroky[0].ZrychleniNove - 20);
}

// ------------------------------------------------------- the default flight

struct TVychoziLet {
  std::int32_t Kroku = 0;
  double CasNaKonci = 0;
  double CasPo500 = 0;
  double RychlostPo5s = 0;
  std::int32_t KrokStropu = 0;  // first step that ends with the volume capped
  double CasStropu = 0, VyskaStropu = 0;
  double RychlostMax = 0, CasRychlostiMax = 0;
  std::vector<double> Vrcholy, CasyVrcholu;  // altitude maxima
  double VyskaNaKonci = 0;
  std::int32_t Tiku = 0;  // ticks of 50 steps until the flight is over
  TKonec Konec = TKonec::Trva;
};

class VychoziLet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TLet l;
    double predtim = 0, predpredtim = 0, casPredtim = 0;
    ProletetPlan(l, scenare::VychoziLet(), INT32_MAX, [&] {
      if (l.PocetKroku == 50) V.RychlostPo5s = l.Rychlost;
      if (l.PocetKroku == 500) V.CasPo500 = l.Cas;
      if (V.KrokStropu == 0 && l.AktObjem == l.MaxObjem) {
        V.KrokStropu = l.PocetKroku;
        V.CasStropu = l.Cas;
        V.VyskaStropu = l.Vyska;
      }
      if (l.Rychlost > V.RychlostMax) {
        V.RychlostMax = l.Rychlost;
        V.CasRychlostiMax = l.Cas;
      }
      if (l.PocetKroku > 2 && predtim > predpredtim && predtim > l.Vyska) {
        V.Vrcholy.push_back(predtim);
        V.CasyVrcholu.push_back(casPredtim);
      }
      predpredtim = predtim;
      predtim = l.Vyska;
      casPredtim = l.Cas;
    });
    V.Kroku = l.PocetKroku;
    V.CasNaKonci = l.Cas;
    V.VyskaNaKonci = l.Vyska;
    V.Konec = l.Konec();

    TLet t;
    t.NovyLet(t.Parametry);
    while (!t.LetSkoncil() && V.Tiku < 100000) {
      t.Pocitej(50);
      ++V.Tiku;
    }
  }
  static inline TVychoziLet V;
};

TEST_F(VychoziLet, KonciPo53000KrocichCasovymLimitem) {
  EXPECT_EQ(V.Kroku, 53000);
  EXPECT_EQ(V.Konec, TKonec::Cas);
  // Cas is a running sum of 0.1: it passes 5300 by a hair, one step earlier
  // than steps times the step length would.
  EXPECT_GT(V.CasNaKonci - 5300, 1e-9);
  EXPECT_LT(V.CasNaKonci - 5300, 3e-9);
  EXPECT_EQ(V.Tiku, 1060);
}

TEST_F(VychoziLet, Po500KrocichCasMirneNad50) {
  EXPECT_GT(V.CasPo500, 50);
  EXPECT_LT(V.CasPo500 - 50, 1e-9);
}

TEST_F(VychoziLet, Stoupani) {
  EXPECT_NEAR(V.RychlostPo5s, 26.6, 0.05);
  EXPECT_EQ(V.KrokStropu, 3800);
  EXPECT_NEAR(V.CasStropu, 380.0, 1e-6);
  EXPECT_NEAR(V.VyskaStropu / 1000, 11.59, 0.005);
  EXPECT_NEAR(V.RychlostMax, 35.39, 0.005);
  EXPECT_NEAR(V.CasRychlostiMax, 380.2, 0.05);
}

TEST_F(VychoziLet, KmitaKolemRovnovazneVysky) {
  ASSERT_GE(V.Vrcholy.size(), 3u);
  EXPECT_NEAR(V.Vrcholy[0], 28043.19, 0.005);
  EXPECT_NEAR(V.CasyVrcholu[0], 1063.2, 0.05);
  const std::size_t n = V.CasyVrcholu.size();
  EXPECT_NEAR(V.CasyVrcholu[n - 1] - V.CasyVrcholu[n - 2], 163, 1);
  for (std::size_t i = 1; i < n; ++i) EXPECT_LT(V.Vrcholy[i], V.Vrcholy[i - 1]) << "damped";
  EXPECT_NEAR(V.VyskaNaKonci, 27975, 1);
}

// ------------------------------------------------------ the end of a flight

TEST(KonecLetu, PosledniKrokADalsiPruchodPreskocen) {
  TLet Let;
  TPocitadlo p;
  Let.NastavPozorovatele(&p);
  Let.NovyLet(Let.Parametry);
  Let.Pocitej(52999);
  EXPECT_FALSE(Let.LetSkoncil());
  EXPECT_LT(Let.Cas, 5300);
  Let.Pocitej(1);
  EXPECT_TRUE(Let.LetSkoncil());
  EXPECT_EQ(Let.PocetKroku, 53000);
  const TLet konec = Let;
  Let.Pocitej(1);
  Let.Pocitej(50);
  EXPECT_TRUE(StejnyStav(Let, konec));
  EXPECT_EQ(p.Kroku, 53000) << "a finished flight draws nothing";
}

TEST(KonecLetu, PodZemiDalsiVolaniNicNemeni) {
  TLet Let;
  TPocitadlo p;
  Let.NastavPozorovatele(&p);
  Let.NovyLet({20000, 0, 1500, 100000});
  Let.Pocitej(1000);
  ASSERT_EQ(Let.Konec(), TKonec::Zem);
  EXPECT_LT(Let.Vyska, 0);
  // The step that went below ground was computed and drawn in full.
  EXPECT_EQ(p.Kroku, Let.PocetKroku);
  const TLet konec = Let;
  Let.Pocitej(100);
  EXPECT_TRUE(StejnyStav(Let, konec));
  EXPECT_EQ(p.Kroku, konec.PocetKroku);
}

// ---------------------------------------------------------- Pocitej and reset

class Pocitej : public ::testing::Test {
 protected:
  void SetUp() override {
    Let.NastavPozorovatele(&Pocitadlo);
    Let.NovyLet(Let.Parametry);
    Let.Pocitej(1234);
  }
  TLet Let;
  TPocitadlo Pocitadlo;
};

TEST_F(Pocitej, NulaAZapornePocetNicNemeni) {
  const TLet pred = Let;
  Let.Pocitej(0);
  Let.Pocitej(-5);
  Let.Pocitej(INT32_MIN);
  EXPECT_TRUE(StejnyStav(Let, pred));
  EXPECT_EQ(Pocitadlo.Kroku, 1234);
}

TEST_F(Pocitej, BehemPrehravaniSeKrokyNepocitaji) {
  const double cas = Let.Cas;
  Let.Prehravani = true;
  Let.Pocitej(10);
  EXPECT_EQ(Let.PocetKroku, 1234);
  EXPECT_GT(Let.Cas, cas + 0.99);
  EXPECT_EQ(Pocitadlo.Kroku, 1244) << "replayed steps are drawn";
  Let.Prehravani = false;
  Let.Pocitej(1);
  EXPECT_EQ(Let.PocetKroku, 1235);
}

TEST_F(Pocitej, MeziVolanimiJeKrokDokoncen) {
  EXPECT_EQ(Let.Vyska, Let.VyskaNova);
  EXPECT_EQ(Let.Rychlost, Let.RychlostNova);
  EXPECT_EQ(Let.Zrychleni, Let.ZrychleniNove);
  EXPECT_EQ(Let.ZrychleniMinule, Let.ZrychleniNove);
  EXPECT_EQ(Let.CasMinuly, Let.Cas);
  EXPECT_EQ(Let.TeplotaMinula, Let.Teplota);
}

TEST_F(Pocitej, PoDavkachStejneJakoPoJednom) {
  TLet poJednom;
  poJednom.NovyLet(poJednom.Parametry);
  for (int i = 0; i < 1234; ++i) poJednom.Pocitej(1);
  poJednom.NastavPozorovatele(Let.Pozorovatel());
  EXPECT_TRUE(StejnyStav(poJednom, Let));
}

void OcekavejVychoziStav(const TLet& l) {
  EXPECT_EQ(l.AktObjem, l.Objem0);
  for (double TLet::*p :
       {&TLet::Vyska, &TLet::VyskaNova, &TLet::Rychlost, &TLet::RychlostNova, &TLet::Zrychleni,
        &TLet::ZrychleniNove, &TLet::ZrychleniMinule, &TLet::CasMinuly, &TLet::Cas})
    EXPECT_EQ(std::bit_cast<std::uint64_t>(l.*p), 0u);
  EXPECT_EQ(l.TeplotaMinula, 293.0);
  EXPECT_EQ(l.Gravitace, 9.81);
  EXPECT_EQ(l.SoucinitelOdporu, 0.37);
  EXPECT_EQ(l.PlynovaKonstanta, 8.3143);
  EXPECT_EQ(l.MolHmotnostVzduchu, 29.0);
  EXPECT_FALSE(l.LetSkoncil());
}

TEST_F(Pocitej, ZpetNaStartPocetKrokuAZurnalPonecha) {
  Let.Vypust();  // Objem0 changes; the way back reloads the starting one
  Let.ZmenInterval(37);
  Let.ZpetNaStart();
  EXPECT_EQ(Let.PocetKroku, 1234);
  EXPECT_EQ(Let.Zasahy.size(), 2u);
  EXPECT_EQ(Let.IntervalReseni, 100);
  EXPECT_EQ(Let.Objem0, 20000);
  OcekavejVychoziStav(Let);
  EXPECT_EQ(Let.CelkovaHmotnost, 3141.98);
}

TEST_F(Pocitej, NovyLetPocetKrokuNuluje) {
  Let.NovyLet(Let.Parametry);
  EXPECT_EQ(Let.PocetKroku, 0);
  OcekavejVychoziStav(Let);
  EXPECT_EQ(Let.CelkovaHmotnost, 3141.98);
}

TEST_F(Pocitej, NovyLetPoSelhaniLetiZnovu) {
  Let.NovyLet({20000, 100000, 1500, 0});
  Let.Pocitej(1);
  ASSERT_EQ(Let.Konec(), TKonec::Chyba);
  Let.NovyLet(TParametry{});
  OcekavejVychoziStav(Let);
  EXPECT_TRUE(Let.Zasahy.empty());
  Let.Pocitej(1);
  EXPECT_EQ(Let.PocetKroku, 1);
  EXPECT_NEAR(Let.Rychlost, 6.2619, 5e-5);
}

// ------------------------------------------------------ numerical failures

struct TSelhaniPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TSelhaniPripad)
  TParametry Parametry;
  TKonec Konec;
  std::int32_t Kroku;  // steps taken when the flight is over
};

class NumerickeSelhani : public ::testing::TestWithParam<TSelhaniPripad> {};

TEST_P(NumerickeSelhani, LetSkonciANicDalNemeni) {
  const auto& p = GetParam();
  TLet Let;
  TPocitadlo pocitadlo;
  Let.NastavPozorovatele(&pocitadlo);
  Let.NovyLet(p.Parametry);
  Let.Pocitej(100000);
  EXPECT_TRUE(Let.LetSkoncil());
  EXPECT_EQ(Let.Konec(), p.Konec);
  EXPECT_EQ(Let.PocetKroku, p.Kroku) << "the failing step is counted";
  EXPECT_EQ(pocitadlo.Kroku, p.Kroku) << "and drawn";
  const TLet konec = Let;
  Let.Pocitej(1000);
  EXPECT_TRUE(StejnyStav(Let, konec));
  EXPECT_EQ(pocitadlo.Kroku, p.Kroku);
  // A replay ends the same way.
  TLet znovu = Let;
  testy::Prehraj(znovu);
  EXPECT_TRUE(StejnyStav(znovu, konec));
}

INSTANTIATE_TEST_SUITE_P(
    Parametry, NumerickeSelhani,
    ::testing::Values(
        // 0/0 in the volume update.
        TSelhaniPripad{"NulovyTlak", {20000, 100000, 1500, 0}, TKonec::Chyba, 1},
        // rho / 0 times a zero volume.
        TSelhaniPripad{"NulovaCelkovaHmotnost", {0, 100000, 0, 100000}, TKonec::Chyba, 1},
        TSelhaniPripad{"VseNulove", {0, 0, 0, 0}, TKonec::Chyba, 1},
        // A zero volume has a zero cross-section and no buoyancy: it falls.
        TSelhaniPripad{"NulovyObjem", {0, 100000, 1500, 100000}, TKonec::Zem, 1},
        TSelhaniPripad{"NulovyMaxObjem", {20000, 0, 1500, 100000}, TKonec::Zem, 8},
        // Hydrogen alone is lighter than air: it floats to the time limit.
        TSelhaniPripad{"NulovaZatez", {20000, 100000, 0, 100000}, TKonec::Cas, 53000}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

}  // namespace
}  // namespace oblakar
