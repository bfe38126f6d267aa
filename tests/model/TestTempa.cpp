// The pace of a live flight against a clock moved by hand: the steps a frame
// takes, the flight time against the wall clock over whole flights, a
// machine too slow for the rate, and the steps themselves left as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"
#include "model/Tempo.h"
#include "scenarios/Scenare.h"
#include "tests/model/Pomocne.h"

namespace oblakar {
namespace {

using scenare::TPomalyStroj;
using scenare::TRucniHodiny;

constexpr std::int64_t Ms = 1'000'000;  // ns
constexpr std::int64_t S = 1'000 * Ms;
// A frame of a 60 Hz screen.
constexpr std::int64_t Snimek60 = 16'666'667;

// ------------------------------------------------------- steps of one frame

struct TKrokuPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TKrokuPripad)
  std::int32_t Nasobek;
  std::int32_t Interval;  // ms
  std::int64_t Uplynulo;  // ns since START at flight time 0
  double Cas;             // the flight's time when asked, s
  std::int64_t Kroku;
};

class KrokuSnimku : public ::testing::TestWithParam<TKrokuPripad> {};

TEST_P(KrokuSnimku, PodleHodin) {
  const auto& p = GetParam();
  TRucniHodiny h;
  h.Cas = 123 * S;  // the clock's origin is no flight's
  TTempo t(h);
  t.Nastav(p.Nasobek, 0);
  t.Rozbehni(0);
  h.Posun(p.Uplynulo);
  EXPECT_EQ(t.Kroku(p.Cas, p.Interval / 1000.0), p.Kroku);
}

INSTANTIATE_TEST_SUITE_P(
    Tempo, KrokuSnimku,
    ::testing::Values(TKrokuPripad{"JedenkratZaDesetinu", 1, 100, 100 * Ms, 0, 1},
                      TKrokuPripad{"DesetkratPoSekunde", 10, 100, 200 * Ms, 0, 20},
                      TKrokuPripad{"JedenkratSnimekBezKroku", 1, 100, Snimek60, 0, 0},
                      TKrokuPripad{"PulKrokuSeZaokrouhliNahoru", 1, 100, 50 * Ms, 0, 1},
                      TKrokuPripad{"MeneNezPulKroku", 1, 100, 49 * Ms, 0, 0},
                      TKrokuPripad{"StokratZaSnimek", 100, 100, Snimek60, 0, 17},
                      TKrokuPripad{"PetsetkratDesetMs", 500, 10, Snimek60, 0, 833},
                      TKrokuPripad{"UzOdpocitanoZaSnimek", 100, 100, 2 * Snimek60, 1.7, 16},
                      TKrokuPripad{"LetNapredPredHodinami", 1, 100, 500 * Ms, 1.0, 0},
                      // Ten seconds behind at 100x: it slips to 0.25 s behind (25 s of
                      // flight), no race to the 1000 s the clock asks for.
                      TKrokuPripad{"ZpozdeniNadLimitUklouzne", 100, 100, 10 * S, 0, 250},
                      TKrokuPripad{"ZpozdeniNaLimituDohani", 100, 100, 250 * Ms, 0, 250},
                      TKrokuPripad{"MaxNepocitaSHodinami", TempoMax, 100, S, 0, 0}),
    scenare::PodleJmena{});

TEST(Tempo, BezStartuAKladnehoKrokuNic) {
  TRucniHodiny h;
  TTempo t(h);
  t.Nastav(100, 0);
  h.Posun(S);
  EXPECT_EQ(t.Kroku(0, 0.1), 0) << "before START";
  t.Rozbehni(0);
  h.Posun(200 * Ms);
  EXPECT_EQ(t.Kroku(0, 0), 0);
  EXPECT_EQ(t.Kroku(0, -0.1), 0);
  EXPECT_EQ(t.Kroku(0, NAN), 0);
  EXPECT_EQ(t.Kroku(NAN, 0.1), 0);
  EXPECT_EQ(t.Kroku(0, 0.1), 200);
}

// A new rate counts from the moment it is chosen, not from START; another
// clock drops the anchor.
TEST(Tempo, ZmenaTempaZaLetu) {
  TRucniHodiny h;
  TTempo t(h);
  t.Nastav(10, 0);
  t.Rozbehni(0);
  h.Posun(S);
  EXPECT_DOUBLE_EQ(t.Cil(), 10);
  t.Nastav(100, 10);
  h.Posun(200 * Ms);
  EXPECT_DOUBLE_EQ(t.Cil(), 30);
  EXPECT_EQ(t.Kroku(10, 0.1), 200);

  TRucniHodiny Jine;
  t.NastavHodiny(Jine);
  Jine.Posun(S);
  EXPECT_EQ(t.Kroku(0, 0.1), 0) << "a new clock needs a new START";
}

// ------------------------------------------------- whole flights, no drift

struct TLetPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TLetPripad)
  std::int32_t Nasobek;
  std::int32_t Interval;      // ms at START
  std::int64_t Snimek;        // ns between frames
  std::int64_t Kolisani;      // up to this much more, ns, pseudo-random
  std::int32_t NovyInterval;  // ms from 2000 s on, 0: none
};

class CelyLet : public ::testing::TestWithParam<TLetPripad> {};

// At every frame the flight time is within half a step of the clock's; the
// whole 5300 s flight takes 5300 s over the rate, within 1 %, whatever the
// frames, the interval and its changes.
TEST_P(CelyLet, BezDriftu) {
  const auto& p = GetParam();
  TRucniHodiny h;
  TTempo t(h);
  TLet Let;
  Let.NastavInterval(p.Interval);
  Let.NovyLet(TParametry{});
  t.Nastav(p.Nasobek, Let.Cas);
  const std::int64_t Start = h.Cas;
  t.Rozbehni(Let.Cas);
  std::uint32_t Nahoda = 12345;
  double NejvetsiOdchylka = 0;
  std::int64_t Snimku = 0;
  while (!Let.LetSkoncil()) {
    Nahoda = Nahoda * 1103515245u + 12345u;
    h.Posun(p.Snimek + (p.Kolisani ? static_cast<std::int64_t>(Nahoda >> 8) % p.Kolisani : 0));
    t.Snimek(Let);
    ++Snimku;
    if (!Let.LetSkoncil())
      NejvetsiOdchylka = std::max(NejvetsiOdchylka, std::abs(Let.Cas - t.Cil()) / Let.CasovyKrok);
    if (p.NovyInterval && Let.Cas >= 2000 && Let.IntervalReseni != p.NovyInterval)
      Let.ZmenInterval(p.NovyInterval);
    ASSERT_LT(Snimku, 10'000'000);
  }
  EXPECT_LE(NejvetsiOdchylka, 0.5 + 1e-6) << "steps off the clock";
  const double Trvani = static_cast<double>(h.Cas - Start) / 1e9;
  const double Ma = TLet::KonecCasu / p.Nasobek;
  EXPECT_NEAR(Trvani, Ma, Ma * 0.01);
  EXPECT_EQ(Let.Konec(), TKonec::Cas);
}

INSTANTIATE_TEST_SUITE_P(
    Tempo, CelyLet,
    ::testing::Values(TLetPripad{"Jedenkrat", 1, 100, Snimek60, 0, 0},
                      TLetPripad{"Stokrat", 100, 100, Snimek60, 0, 0},
                      TLetPripad{"StokratNepravidelneSnimky", 100, 100, 5 * Ms, 35 * Ms, 0},
                      TLetPripad{"StokratZmenaIntervalu", 100, 100, Snimek60, 0, 10},
                      TLetPripad{"PetsetkratDesetMs", 500, 10, Snimek60, 0, 0},
                      TLetPripad{"DvacetkratDvestMs", 20, 200, 33 * Ms, 4 * Ms, 0},
                      TLetPripad{"PetkratTricetHz", 5, 10, 33 * Ms, 0, 0}),
    scenare::PodleJmena{});

// ------------------------------------------------ a machine slower than the rate

// A machine that manages a fifth of the steps 500x asks for: every frame stays
// within its budget (one batch over at most), the flight falls behind and
// slips instead of piling up; once the machine is fast again the flight is
// back on the clock at once, having raced no more than the slip's limit.
TEST(Tempo, PomalyStrojNezahlti) {
  TRucniHodiny h;
  TLet Let;
  TPomalyStroj Stroj(h, 100'000);  // 0.1 ms a step: 10 000 steps a second
  Let.NastavPozorovatele(&Stroj);
  Let.NastavInterval(10);
  Let.NovyLet(TParametry{});
  TTempo t(h);
  t.Nastav(500, 0);
  t.Rozbehni(0);
  const std::int64_t Davka = TTempo::KrokuMeziPohledy * Stroj.Ns;
  std::int64_t Dalsi = h.Cas + Snimek60;
  const auto snimek = [&] {
    h.Cas = std::max(h.Cas, Dalsi);
    Dalsi = h.Cas + Snimek60;
    const std::int64_t Zacatek = h.Cas;
    const std::int32_t n = t.Snimek(Let);
    return std::pair{n, h.Cas - Zacatek};
  };
  for (int i = 0; i < 300; ++i) {
    const auto [n, Trvani] = snimek();
    ASSERT_LE(Trvani, TTempo::RozpocetSnimku + Davka) << "frame " << i;
    ASSERT_GT(n, 0);
  }
  // Behind by the slip's limit and what the last frame cost.
  const double Mez =
      static_cast<double>(TTempo::NejvetsiZpozdeni + TTempo::RozpocetSnimku + Davka) / 1e9 * 500;
  const double Pozadu = t.Cil() - Let.Cas;
  EXPECT_GT(Pozadu, 0);
  EXPECT_LE(Pozadu, Mez) << "behind by more than the slip allows";

  Stroj.Ns = 0;  // fast again
  const double Pred = Let.Cas;
  const std::int64_t HodinyPred = h.Cas;
  int Snimku = 0;
  while (t.Cil() - Let.Cas > Let.CasovyKrok / 2 + 1e-9) {
    snimek();
    ASSERT_LT(++Snimku, 10);
  }
  const double Dohnano = (Let.Cas - Pred) - (static_cast<double>(h.Cas - HodinyPred) / 1e9) * 500;
  EXPECT_LE(Dohnano, Mez + Let.CasovyKrok);
}

// ------------------------------------------------------ the steps stay the same

// A paced flight with interventions made between frames, as a class makes
// them, is bit for bit the flight the same journal gives unpaced.
TEST(Tempo, StejneKrokyJakoMax) {
  TRucniHodiny h;
  TTempo t(h);
  TLet Paced;
  Paced.NovyLet(TParametry{});
  t.Nastav(200, 0);
  t.Rozbehni(0);
  const TPlanLetu Zamer = scenare::VypusteniAOdhod();
  std::size_t i = 0;
  std::uint32_t Nahoda = 7;
  while (!Paced.LetSkoncil()) {
    Nahoda = Nahoda * 1103515245u + 12345u;
    h.Posun(Ms + static_cast<std::int64_t>(Nahoda >> 8) % (30 * Ms));
    t.Snimek(Paced);
    if (i < Zamer.Zasahy.size() && Paced.PocetKroku >= Zamer.Zasahy[i].Krok)
      Proved(Paced, Zamer.Zasahy[i++]);
  }
  ASSERT_EQ(i, Zamer.Zasahy.size());
  ASSERT_EQ(Paced.Zasahy.size(), 2u);
  // The frames landed the interventions where they fell, not on the plan's steps.
  TPlanLetu Skutecny = Zamer;
  for (std::size_t j = 0; j < Skutecny.Zasahy.size(); ++j)
    Skutecny.Zasahy[j].Krok = Paced.Zasahy[j].Krok;

  TLet Max;
  ProletetPlan(Max, Skutecny);
  EXPECT_TRUE(testy::StejnyStav(Paced, Max));
}

}  // namespace
}  // namespace oblakar
