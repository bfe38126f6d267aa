// Hostile flights through the model and the plot on the image canvas, as the
// window draws them: every one ends, in bounded time, with a warning exactly
// when it failed, and a redraw afterwards reaches the same state and the
// same picture.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cli/Vystup.h"
#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "scenarios/Falesne.h"
#include "scenarios/Scenare.h"
#include "tests/spolehlivost/Plany.h"

namespace oblakar::spolehlivost {
namespace {

using TOvladani = scenare::TFalesneOvladani;

std::string Spoj(const std::vector<std::string>& Jmena) {
  std::string s;
  for (const std::string& j : Jmena) s += (s.empty() ? "" : ", ") + j;
  return s;
}

/// The window's plot band with a flight on it.
struct TOkno {
  TLet Let;
  TObrazovePlatno Platno{PasKlienta(1000, 700), BarvaOkna};
  TOvladani Ovladani;
  TGraf Graf{Let, Platno, &Ovladani};

  TOkno() { scenare::PripravGraf(Graf); }
  std::vector<std::int32_t> Rozsahy() const {
    return {Graf.VyskaMaxKm, Graf.VyskaMax, Graf.RychlostMax, Graf.RychlostMin};
  }
};

double Sekund(std::chrono::steady_clock::time_point Od) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Od).count();
}

/// What every ended flight is held to, whatever its parameters.
void OverKonec(const TOkno& o) {
  const TLet& let = o.Let;
  ASSERT_TRUE(let.LetSkoncil()) << "still flying after " << let.PocetKroku << " steps";
  EXPECT_LE(let.PocetKroku, NejviceKroku);
  EXPECT_FALSE(let.Prehravani);

  const int varovani = Pocet(o.Graf.Popisky, TGraf::TextChyby);
  switch (let.Konec()) {
    case TKonec::Chyba:
      EXPECT_EQ(varovani, 1) << "a failed flight shows its warning once";
      break;
    case TKonec::Cas:
      EXPECT_GT(let.Cas, TLet::KonecCasu);
      EXPECT_GE(let.Vyska, 0);
      break;
    case TKonec::Zem:
      EXPECT_LT(let.Vyska, 0);
      EXPECT_LE(let.Cas, TLet::KonecCasu);
      break;
    case TKonec::Trva:
      ADD_FAILURE() << "LetSkoncil() holds but Konec() says the flight goes on";
  }
  if (let.Konec() != TKonec::Chyba) {
    EXPECT_EQ(varovani, 0) << "a warning of failure on a flight that did not fail";
    for (const double x :
         {let.Vyska, let.Rychlost, let.Zrychleni, let.AktObjem, let.Prurez, let.Teplota, let.Cas})
      EXPECT_TRUE(std::isfinite(x)) << x << " at step " << let.PocetKroku;
  }
}

/// What a window shows of a flight, kept aside.
struct TSnimek {
  TLet Let;
  QImage Obraz;
  std::vector<TPopisek> Popisky;
  std::vector<std::int32_t> Rozsahy;
};

TSnimek Snimek(const TOkno& o) {
  return {o.Let, o.Platno.Obraz().copy(), o.Graf.Popisky, o.Rozsahy()};
}

/// The same flight: state bit for bit, texts, ranges and pixels.
void OverStejne(const TSnimek& Ocekavany, const TSnimek& s, const char* Co) {
  EXPECT_EQ(Spoj(Rozdily(Ocekavany.Let, s.Let)), "") << "fields that differ " << Co;
  EXPECT_TRUE(StejnePopisky(Ocekavany.Popisky, s.Popisky))
      << Ocekavany.Popisky.size() << " texts, " << s.Popisky.size() << " " << Co;
  EXPECT_EQ(Ocekavany.Rozsahy, s.Rozsahy) << Co;
  EXPECT_TRUE(Ocekavany.Obraz == s.Obraz) << "another picture " << Co;
}

void OverLet(const TNepratelskyLet& Radek) {
  TOkno o;
  const auto zacatek = std::chrono::steady_clock::now();
  // One step more than any flight can take: a flight that has not ended by
  // then never would.
  ProletetPlan(o.Let, Radek.Plan, NejviceKroku + 1);
  OverKonec(o);
  if (testing::Test::HasFatalFailure()) return;

  const bool prekreslen = o.Ovladani.Povoleni > 0;
  const TSnimek zive = Snimek(o);
  o.Ovladani = {};
  o.Graf.Prekresli();
  const double sekund = Sekund(zacatek);
  ZapocitejLetModelu(Radek.Jmeno, sekund, zive.Let.Konec(), prekreslen);

  OverStejne(zive, Snimek(o), "after the redraw");
  EXPECT_FALSE(o.Let.Prehravani);
  EXPECT_EQ(o.Ovladani.Povoleni, 1) << "the redraw had to run more than once";
  EXPECT_EQ(o.Ovladani.Konce, 1) << "a redraw of an ended flight ends it again";
  EXPECT_LT(sekund, MezSekund) << o.Let.PocetKroku << " steps";
}

/// Redraws in the middle of the flight, as repaints of the window make them:
/// before the first step, after the first steps, after journaled steps and
/// now and then. The flight goes on from each as if there had been none.
void OverPrekreslovanyLet(const TNepratelskyLet& Radek) {
  TOkno klidne;
  const auto zacatek = std::chrono::steady_clock::now();
  ProletetJakoOkno(klidne.Let, klidne.Graf, Radek.Plan);
  OverKonec(klidne);
  if (testing::Test::HasFatalFailure()) return;
  ZapocitejLetModelu(Radek.Jmeno, Sekund(zacatek), klidne.Let.Konec(),
                     klidne.Ovladani.Povoleni > 0);

  std::set<std::int32_t> kdy = {0, 1, 2, 3};
  for (std::size_t i = 0; i < Radek.Plan.Zasahy.size(); ++i)
    if (i < 20 || i % 10 == 0) kdy.insert(Radek.Plan.Zasahy[i].Krok);
  for (std::int32_t k = 50000; k < NejviceKroku; k += 50000) kdy.insert(k);

  TOkno o;
  const auto druhy = std::chrono::steady_clock::now();
  int prekresleni = 0;
  std::int32_t prvniOdchylka = -1;
  ProletetJakoOkno(o.Let, o.Graf, Radek.Plan, [&] {
    if (!kdy.count(o.Let.PocetKroku)) return;
    const TLet pred = o.Let;
    o.Graf.Prekresli();
    ++prekresleni;
    if (prvniOdchylka < 0 && !Rozdily(pred, o.Let).empty()) prvniOdchylka = o.Let.PocetKroku;
  });
  const double sekund = Sekund(druhy);
  ZapocitejLetModelu(Radek.Jmeno, sekund, o.Let.Konec(), klidne.Ovladani.Povoleni > 0);

  EXPECT_GT(prekresleni, 0);
  EXPECT_EQ(prvniOdchylka, -1) << "a redraw after step " << prvniOdchylka
                               << " left the flight elsewhere";
  OverStejne(Snimek(klidne), Snimek(o), "from the flight without redraws");
  EXPECT_LT(sekund, MezSekund) << prekresleni << " redraws";
}

class NepratelskyLet : public testing::TestWithParam<TNepratelskyLet> {};

TEST_P(NepratelskyLet, SkonciAPrekresleniDosahneTehozStavu) { OverLet(GetParam()); }

class PrekreslovanyLet : public testing::TestWithParam<TNepratelskyLet> {};

TEST_P(PrekreslovanyLet, PrekresleniZaLetuNicNezmeni) { OverPrekreslovanyLet(GetParam()); }

std::string Jmeno(const testing::TestParamInfo<TNepratelskyLet>& i) { return i.param.Jmeno; }

constexpr TParametry Vychozi{};

TParametry S(int i, std::int32_t Hodnota, TParametry p = Vychozi) {
  Parametr(p, i) = Hodnota;
  return p;
}

INSTANTIATE_TEST_SUITE_P(JedenParametr100ms, NepratelskyLet, testing::ValuesIn(JedenParametr(100)),
                         Jmeno);
INSTANTIATE_TEST_SUITE_P(JedenParametr10ms, NepratelskyLet, testing::ValuesIn(JedenParametr(10)),
                         Jmeno);
INSTANTIATE_TEST_SUITE_P(JedenParametr200ms, NepratelskyLet, testing::ValuesIn(JedenParametr(200)),
                         Jmeno);
INSTANTIATE_TEST_SUITE_P(Kombinace200ms, NepratelskyLet, testing::ValuesIn(VsechnyKombinace(200)),
                         Jmeno);

INSTANTIATE_TEST_SUITE_P(Parove10ms, NepratelskyLet, testing::ValuesIn(ParoveKombinace(10)), Jmeno);
INSTANTIATE_TEST_SUITE_P(Parove100ms, NepratelskyLet, testing::ValuesIn(ParoveKombinace(100)),
                         Jmeno);

// Total masses near zero and below it: 1641.98 kg of hydrogen at the
// default volume and pressure.
INSTANTIATE_TEST_SUITE_P(ZapornaHmotnost, NepratelskyLet,
                         testing::Values(TNepratelskyLet{"m3141", Plan(S(2, -3141))},
                                         TNepratelskyLet{"m3142", Plan(S(2, -3142))},
                                         TNepratelskyLet{"celkem_m0_02", Plan(S(2, -1642))},
                                         TNepratelskyLet{"celkem_0_98", Plan(S(2, -1641))},
                                         TNepratelskyLet{"m3141_200ms", Plan(S(2, -3141), 200)},
                                         TNepratelskyLet{"m3141_10ms", Plan(S(2, -3141), 10)}),
                         Jmeno);

// The shortest step (530 000 steps for a flight that stays up) with
// parameters that are not hostile one by one: the default flight, a total
// mass under 1 kg, the flight whose velocity range doubles.
std::vector<TNepratelskyLet> Interval10ms() {
  return {{"vychozi", Plan(Vychozi, 10)},
          {"celkem_0_98", Plan(S(2, -1641), 10)},
          {"rychly", Plan({20000, 300000, 1000, 100000}, 10)}};
}

INSTANTIATE_TEST_SUITE_P(Interval10ms, NepratelskyLet, testing::ValuesIn(Interval10ms()), Jmeno);

// Shares 0 and 1 of ballast and hydrogen, live: before the first step, after
// it, when the volume reaches its cap, while floating, at the last step of a
// flight and past its end.
std::vector<TNepratelskyLet> KrajniPodily() {
  const struct {
    const char* Jmeno;
    TDruhZasahu Druh;
    double Podil;
  } druhy[] = {{"Odhod0", TDruhZasahu::Odhod, 0},
               {"Odhod1", TDruhZasahu::Odhod, 1},
               {"Vypust0", TDruhZasahu::Vypusteni, 0},
               {"Vypust1", TDruhZasahu::Vypusteni, 1}};
  const std::int32_t kroky[] = {0, 1, 3800, 20000, 52999, 53000, 60000};
  std::vector<TNepratelskyLet> r;
  for (const auto& d : druhy) {
    for (const std::int32_t k : kroky)
      r.push_back({std::string(d.Jmeno) + "_Krok" + std::to_string(k),
                   Plan(Vychozi, 100, {{k, d.Druh, d.Podil}})});
    std::vector<TPlanovanyZasah> opakovane;
    for (const std::int32_t k : {0, 0, 1, 2, 3, 100, 100, 3800, 20000})
      opakovane.push_back({k, d.Druh, d.Podil});
    r.push_back({std::string(d.Jmeno) + "_Opakovane", Plan(Vychozi, 100, opakovane)});
    r.push_back({std::string(d.Jmeno) + "_Krok0_10ms", Plan(Vychozi, 10, {{0, d.Druh, d.Podil}})});
  }
  r.push_back(
      {"Odhod1Vypust1_StejnyKrok",
       Plan(Vychozi, 100, {{100, TDruhZasahu::Odhod, 1}, {100, TDruhZasahu::Vypusteni, 1}})});
  r.push_back({"Vypust1Odhod1_Krok0",
               Plan(Vychozi, 100, {{0, TDruhZasahu::Vypusteni, 1}, {0, TDruhZasahu::Odhod, 1}})});
  // With parameters that fail or race, the interventions meet a broken state.
  for (const THodnota& h : {THodnota{0, "0"}, THodnota{INT32_MAX, "Max"}}) {
    for (int i = 0; i < 4; ++i)
      r.push_back({std::string(JmenaParametru[i]) + "_" + h.Jmeno + "_Odhod1Vypust1",
                   Plan(S(i, h.Cislo), 100,
                        {{0, TDruhZasahu::Vypusteni, 1},
                         {1, TDruhZasahu::Odhod, 1},
                         {2, TDruhZasahu::Vypusteni, 1},
                         {500, TDruhZasahu::Odhod, 1}})});
  }
  return r;
}

INSTANTIATE_TEST_SUITE_P(Podily, NepratelskyLet, testing::ValuesIn(KrajniPodily()), Jmeno);

// Journals of 300 records: drops, releases and changes of the interval in
// turn, at uneven steps, several at the same step.
std::vector<TNepratelskyLet> Denik300() {
  return {
      {"vychozi_male_podily", Plan(Vychozi, 100, DlouhyDenik(300, 1, 0, 150, 2))},
      {"vychozi_vsechny_podily", Plan(Vychozi, 100, DlouhyDenik(300, 2, 0, 150, 20))},
      {"vse_na_kroku0", Plan(Vychozi, 100, DlouhyDenik(300, 3, 0, 0, 20))},
      {"vse_na_kroku1", Plan(Vychozi, 100, DlouhyDenik(300, 4, 1, 0, 2))},
      {"ridke_kroky", Plan(Vychozi, 100, DlouhyDenik(300, 5, 10, 1500, 1))},
      {"od_10ms", Plan(Vychozi, 10, DlouhyDenik(300, 6, 0, 400, 1))},
      {"rychly", Plan({20000, 300000, 1000, 100000}, 100, DlouhyDenik(300, 7, 0, 100, 1))},
      {"Objem_Max", Plan(S(0, INT32_MAX), 100, DlouhyDenik(300, 8, 0, 60, 20))},
      {"Tlak_Max", Plan(S(3, INT32_MAX), 100, DlouhyDenik(300, 9, 0, 60, 20))},
      {"Tlak_0", Plan(S(3, 0), 100, DlouhyDenik(300, 10, 0, 3, 20))},
      {"celkem_0_98", Plan(S(2, -1641), 100, DlouhyDenik(300, 11, 0, 60, 20))},
      {"Hmotnost_Min", Plan(S(2, INT32_MIN), 200, DlouhyDenik(300, 12, 0, 2, 20))},
      {"ObjemMax_Max_Objem_Max",
       Plan(S(1, INT32_MAX, S(0, INT32_MAX)), 200, DlouhyDenik(300, 13, 0, 30, 20))},
  };
}

INSTANTIATE_TEST_SUITE_P(Denik300, NepratelskyLet, testing::ValuesIn(Denik300()), Jmeno);

// The same flights again, redrawn while they fly.
INSTANTIATE_TEST_SUITE_P(JedenParametr100ms, PrekreslovanyLet,
                         testing::ValuesIn(JedenParametr(100)), Jmeno);
INSTANTIATE_TEST_SUITE_P(JedenParametr10ms, PrekreslovanyLet, testing::ValuesIn(JedenParametr(10)),
                         Jmeno);
INSTANTIATE_TEST_SUITE_P(Interval10ms, PrekreslovanyLet, testing::ValuesIn(Interval10ms()), Jmeno);
INSTANTIATE_TEST_SUITE_P(Podily, PrekreslovanyLet, testing::ValuesIn(KrajniPodily()), Jmeno);
INSTANTIATE_TEST_SUITE_P(Denik300, PrekreslovanyLet, testing::ValuesIn(Denik300()), Jmeno);

}  // namespace
}  // namespace oblakar::spolehlivost
