// The four traces shown or hidden: a hidden trace draws no segment and no
// peak label, yet the labels are kept and the others are drawn as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Plan.h"
#include "plot/Graf.h"
#include "plot/ZaznamovePlatno.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

// The segments drawn with each colour: LineTo operations after a pen.
std::vector<TOperace> UsekyBarvy(const std::vector<TOperace>& Operace, TBarva Barva) {
  std::vector<TOperace> r;
  TBarva pero{};
  for (const TOperace& o : Operace) {
    if (o.Druh == TDruhOperace::Pero) pero = o.Barva;
    if (o.Druh == TDruhOperace::LineTo && pero == Barva) r.push_back(o);
  }
  return r;
}

std::vector<TOperace> Texty(const std::vector<TOperace>& Operace) {
  std::vector<TOperace> r;
  for (const TOperace& o : Operace)
    if (o.Druh == TDruhOperace::TextOut) r.push_back(o);
  return r;
}

struct TStopaPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TStopaPripad)
  TGraf::TStopa Stopa;
  TBarva Barva;
};

class Stopy : public ::testing::TestWithParam<TStopaPripad> {};

TEST_P(Stopy, SkrytaNekresliNicSveho) {
  const auto let = [](bool Skryta, TGraf::TStopa s) {
    struct TVysledek {
      std::vector<TOperace> Operace;
      std::vector<TPopisek> Popisky;
    } v;
    TLet l;
    TZaznamovePlatno p;
    TGraf g(l, p);
    g.Stopy[s] = !Skryta;
    scenare::PripravGraf(g);
    p.Vymaz();
    ProletetPlan(l, scenare::VychoziLet(), 12000);
    v.Operace = p.Operace;
    v.Popisky = g.Popisky;
    return v;
  };
  const auto vse = let(false, GetParam().Stopa);
  const auto bez = let(true, GetParam().Stopa);
  ASSERT_GT(UsekyBarvy(vse.Operace, GetParam().Barva).size(), 1000u);
  EXPECT_TRUE(UsekyBarvy(bez.Operace, GetParam().Barva).empty());
  // The other traces as they were.
  for (const TBarva b :
       {TGraf::BarvaVysky, TGraf::BarvaRychlosti, TGraf::BarvaZrychleni, TGraf::BarvaTeploty})
    if (!(b == GetParam().Barva)) {
      EXPECT_EQ(UsekyBarvy(bez.Operace, b), UsekyBarvy(vse.Operace, b));
    }
  // The labels are kept (the runner's summary reads them); only the hidden
  // trace's are not drawn.
  ASSERT_EQ(bez.Popisky.size(), vse.Popisky.size());
  const std::size_t skrytych =
      GetParam().Stopa == TGraf::StopaVysky || GetParam().Stopa == TGraf::StopaRychlosti ? 1 : 0;
  EXPECT_EQ(Texty(bez.Operace).size() + skrytych, Texty(vse.Operace).size());
}

INSTANTIATE_TEST_SUITE_P(
    Ctyri, Stopy,
    ::testing::Values(TStopaPripad{"Vyska", TGraf::StopaVysky, TGraf::BarvaVysky},
                      TStopaPripad{"Rychlost", TGraf::StopaRychlosti, TGraf::BarvaRychlosti},
                      TStopaPripad{"Zrychleni", TGraf::StopaZrychleni, TGraf::BarvaZrychleni},
                      TStopaPripad{"Teplota", TGraf::StopaTeploty, TGraf::BarvaTeploty}),
    scenare::PodleJmena{});

}  // namespace
}  // namespace oblakar
