// The state comparison that every replay test relies on must see a change in
// any field, or those tests would pass on a replay that departs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "scenarios/Falesne.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"

namespace oblakar {
namespace {

TLet Rozletany() {
  TLet l;
  ProletetPlan(l, scenare::VypusteniAOdhod(), 30001);
  return l;
}

TEST(StavLetu, StejnyLetJeStejny) {
  EXPECT_TRUE(scenare::RozdilyStavu(Rozletany(), Rozletany()).empty());
}

TEST(StavLetu, NajdeKazdouZmenu) {
  const TLet vzor = Rozletany();
  const struct {
    const char* Pole;
    void (*Zmen)(TLet&);
  } zmeny[] = {
      {"Vyska", [](TLet& l) { l.Vyska = std::nextafter(l.Vyska, 1e9); }},
      {"Prurez", [](TLet& l) { l.Prurez = -l.Prurez; }},
      {"AktTlak", [](TLet& l) { l.AktTlak = std::numeric_limits<double>::quiet_NaN(); }},
      {"PocetKroku", [](TLet& l) { ++l.PocetKroku; }},
      {"ChybaVypoctu", [](TLet& l) { l.ChybaVypoctu = !l.ChybaVypoctu; }},
      {"Parametry.Tlak", [](TLet& l) { ++l.Parametry.Tlak; }},
      {"Zasahy[1].Mnozstvi", [](TLet& l) { l.Zasahy[1].Mnozstvi += 1; }},
  };
  for (const auto& z : zmeny) {
    TLet l = vzor;
    z.Zmen(l);
    const auto r = scenare::RozdilyStavu(vzor, l);
    ASSERT_EQ(r.size(), 1u) << z.Pole;
    EXPECT_EQ(r[0], z.Pole);
  }
  TLet kratsi = vzor;
  kratsi.Zasahy.pop_back();
  EXPECT_FALSE(scenare::RozdilyStavu(vzor, kratsi).empty());
}

TEST(StavLetu, NanSeRovnaStejnemuNan) {
  TLet a = Rozletany();
  a.Teplota = std::numeric_limits<double>::quiet_NaN();
  TLet b = a;
  EXPECT_TRUE(scenare::RozdilyStavu(a, b).empty());
  b.Teplota = -0.0;
  a.Teplota = 0.0;
  EXPECT_FALSE(scenare::RozdilyStavu(a, b).empty());
}

// The private step flag decides a release's pressure before the first step:
// a replay that got it wrong must show in the state.
TEST(StavLetu, VidiKrokOdStartu) {
  const auto krok = [](const TLet& l) {
    const scenare::TPolozky s = scenare::StavLetu(l);
    const auto i =
        std::find_if(s.begin(), s.end(), [](const auto& p) { return p.first == "KrokOdStartu"; });
    EXPECT_NE(i, s.end());
    return i == s.end() ? ~0ull : i->second;
  };
  TLet l;
  l.NovyLet(l.Parametry);
  EXPECT_EQ(krok(l), 0u);
  l.Pocitej(1);
  EXPECT_EQ(krok(l), 1u);
  l.ZpetNaStart();
  EXPECT_EQ(krok(l), 0u);
}

// A copy of a watched flight (a snapshot in a test, a saved state) must not
// draw into the original's plot, whether made by copy or by assignment.
TEST(KopieLetu, NesdiliPozorovatele) {
  scenare::TPocitadlo pozorovatel, jiny;
  TLet l;
  l.NastavPozorovatele(&pozorovatel);
  l.NovyLet(l.Parametry);
  l.Pocitej(3);
  ASSERT_EQ(pozorovatel.Kroku, 3);

  TLet kopie = l;
  TLet prirazena;
  prirazena.NastavPozorovatele(&jiny);
  prirazena = l;
  TLet presunuta = TLet(l);
  for (TLet* k : {&kopie, &prirazena, &presunuta}) {
    EXPECT_EQ(k->Pozorovatel(), nullptr);
    EXPECT_TRUE(scenare::RozdilyStavu(*k, l).empty()) << "every other field is copied";
    k->Pocitej(2);
  }
  EXPECT_EQ(pozorovatel.Kroku, 3);
  EXPECT_EQ(jiny.Kroku, 0);
  EXPECT_EQ(l.Pozorovatel(), &pozorovatel);
}

}  // namespace
}  // namespace oblakar
