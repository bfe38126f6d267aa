// The state comparison that every replay test relies on must see a change in
// any field, or those tests would pass on a replay that departs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
      {"RychlostOznacena", [](TLet& l) { l.RychlostOznacena = !l.RychlostOznacena; }},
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

}  // namespace
}  // namespace oblakar
