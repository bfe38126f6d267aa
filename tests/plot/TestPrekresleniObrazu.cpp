// A redraw paints the same pixels as the live run: the image the window shows
// after a rescale, both warnings and interval changes is what a redraw gives.
#include <gtest/gtest.h>

#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"

namespace oblakar {
namespace {

struct TObrazLetu {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TObrazLetu)
  TPlanLetu Plan;
  std::int32_t Kroku;  ///< where the flight is redrawn
};

TPlanLetu VsechnoNajednou() {
  // The fast flight doubles its velocity range at about 506 s; a share-1
  // release and a share-1 drop draw both warnings; the interval changes too.
  TPlanLetu p = scenare::RychlyLet();
  p.Zasahy = {{1000, TDruhZasahu::ZmenaIntervalu, 50},
              {10000, TDruhZasahu::ZmenaIntervalu, 150},
              {12000, TDruhZasahu::Vypusteni, 0.05},
              {14000, TDruhZasahu::Odhod, 1.0},
              {14000, TDruhZasahu::Vypusteni, 1.0}};
  return p;
}

class PrekresleniObrazu : public ::testing::TestWithParam<TObrazLetu> {};

TEST_P(PrekresleniObrazu, StejnePixely) {
  TLet let;
  TObrazovePlatno platno(PasKlienta(1000, 700), BarvaOkna);
  TGraf graf(let, platno);
  scenare::PripravGraf(graf);
  ProletetPlan(let, GetParam().Plan, GetParam().Kroku);

  const QImage zive = platno.Obraz().copy();
  const scenare::TPolozky stav = scenare::StavLetu(let);
  const auto popisky = graf.Popisky.size();
  graf.Prekresli();
  EXPECT_EQ(scenare::StavLetu(let), stav);
  EXPECT_EQ(graf.Popisky.size(), popisky);
  EXPECT_TRUE(platno.Obraz() == zive) << "the redraw paints other pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Lety, PrekresleniObrazu,
    ::testing::Values(TObrazLetu{"VychoziUprostred", scenare::VychoziLet(), 20000},
                      TObrazLetu{"VypusteniAOdhod", scenare::VypusteniAOdhod(), INT32_MAX},
                      TObrazLetu{"RychlyPoZdvojeni", scenare::RychlyLet(), 6000},
                      TObrazLetu{"VsechnoNajednou", VsechnoNajednou(), INT32_MAX}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

// The flight above really takes each path the redraw has to repeat.
TEST(PrekresleniObrazuPlan, ProjdeVsemiCestami) {
  TLet let;
  TObrazovePlatno platno(1000, 560, VyskaHornihoPanelu, BarvaOkna);
  TGraf graf(let, platno);
  scenare::PripravGraf(graf);
  ProletetPlan(let, VsechnoNajednou());
  EXPECT_GT(graf.RychlostMax, 40);  // a rescale at 506 s, more in the fall
  int varovani = 0;
  for (const TPopisek& p : graf.Popisky)
    varovani += p.Text == TGraf::TextVypusteni || p.Text == TGraf::TextHmotnosti;
  EXPECT_EQ(varovani, 2);
  EXPECT_TRUE(let.LetSkoncil());
}

}  // namespace
}  // namespace oblakar
