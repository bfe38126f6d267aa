// A redraw paints the same pixels as the live run: the image the window shows
// after a rescale, both warnings and interval changes is what a redraw gives.
#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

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

/// The image canvas given every segment of every step, those that start and
/// end on one pixel too, as the plot drew before it skipped them.
class TVsechnyUseky final : public TPlatno {
 public:
  explicit TVsechnyUseky(TObrazovePlatno& Obraz) : Obraz_(Obraz) {}
  void NastavStetec(TBarva b) override { Obraz_.NastavStetec(b); }
  void FillRect(int l, int t, int r, int d) override { Obraz_.FillRect(l, t, r, d); }
  void NastavPero(TBarva b) override { Obraz_.NastavPero(b); }
  void NastavStylPera(TStylPera s) override { Obraz_.NastavStylPera(s); }
  void MoveTo(int x, int y) override {
    x_ = x;
    y_ = y;
    Obraz_.MoveTo(x, y);
  }
  void LineTo(int x, int y) override {
    NulovychUseku += x == x_ && y == y_;
    x_ = x;
    y_ = y;
    Obraz_.LineTo(x, y);
  }
  void NastavBarvuPisma(TBarva b) override { Obraz_.NastavBarvuPisma(b); }
  void NastavVelikostPisma(int s) override { Obraz_.NastavVelikostPisma(s); }
  void TextOut(int x, int y, const std::string& t) override { Obraz_.TextOut(x, y, t); }
  int SirkaTextu(const std::string& t) override { return Obraz_.SirkaTextu(t); }
  bool ChceNuloveUseky() const override { return true; }
  int NulovychUseku = 0;

 private:
  TObrazovePlatno& Obraz_;
  int x_ = 0, y_ = 0;
};

/// A flight drawn on a 1000 x 700 client area's image, directly or through
/// TVsechnyUseky.
struct TKresba {
  explicit TKresba(bool SeVsemi)
      : Platno(PasKlienta(1000, 700), BarvaOkna),
        Vsechny(Platno),
        Graf(Let, SeVsemi ? static_cast<TPlatno&>(Vsechny) : Platno) {
    scenare::PripravGraf(Graf);
    Platno.VezmiZmenu();
  }
  /// Flies the plan; the touched area of every 500 steps, as the window's
  /// ticks would repaint it.
  std::vector<QRect> Let_(const TObrazLetu& r) {
    std::vector<QRect> zmeny;
    ProletetPlan(Let, r.Plan, r.Kroku, [&] {
      if (Let.PocetKroku % 500 == 0) zmeny.push_back(Platno.VezmiZmenu());
    });
    return zmeny;
  }
  TLet Let;
  TObrazovePlatno Platno;
  TVsechnyUseky Vsechny;
  TGraf Graf;
};

class VynechaneUseky : public ::testing::TestWithParam<TObrazLetu> {};

// Skipping the segments that start and end on one pixel changes no pixel, on
// the live steps, the redraw from the record and the redraw by replay, and
// touches no other part of the image between two ticks.
TEST_P(VynechaneUseky, StejnePixelyJakoSeVsemi) {
  TKresba vynechane(false), vsechny(true);
  const std::vector<QRect> zmeny = vynechane.Let_(GetParam());
  EXPECT_EQ(zmeny, vsechny.Let_(GetParam()));
  EXPECT_GT(vsechny.Vsechny.NulovychUseku, 10000) << "the flight has no segment to skip";
  EXPECT_TRUE(vynechane.Platno.Obraz() == vsechny.Platno.Obraz()) << "the live steps differ";

  for (const bool prehranim : {false, true}) {
    SCOPED_TRACE(prehranim ? "redraw by replay" : "redraw from the record");
    vynechane.Graf.JenPrehranim = vsechny.Graf.JenPrehranim = prehranim;
    vynechane.Platno.VezmiZmenu();
    vsechny.Platno.VezmiZmenu();
    vynechane.Graf.Prekresli();
    vsechny.Graf.Prekresli();
    EXPECT_EQ(vynechane.Graf.ZeZaznamu(), !prehranim);
    EXPECT_TRUE(vynechane.Platno.Obraz() == vsechny.Platno.Obraz());
    EXPECT_EQ(vynechane.Platno.VezmiZmenu(), vsechny.Platno.VezmiZmenu());
    EXPECT_EQ(scenare::StavLetu(vynechane.Let), scenare::StavLetu(vsechny.Let));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lety, VynechaneUseky,
    ::testing::Values(TObrazLetu{"VypusteniAOdhod", scenare::VypusteniAOdhod(), INT32_MAX},
                      TObrazLetu{"RychlyPoZdvojeni", scenare::RychlyLet(), 6000},
                      TObrazLetu{"VsechnoNajednou", VsechnoNajednou(), INT32_MAX},
                      TObrazLetu{"DlouhyLet", scenare::DlouhyLet(), INT32_MAX}),
    scenare::PodleJmena{});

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
