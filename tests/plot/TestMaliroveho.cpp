// The vector canvas: painted back into an image at the window's own scale, a
// flight shows the pixels the image canvas sets; the band lands where it is
// asked to, far-out lines are cut to it, and a redraw leaves nothing of the
// plot it covered.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cstdlib>

#include "plot/Graf.h"
#include "plot/MalirovePlatno.h"
#include "plot/ObrazovePlatno.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

constexpr TPas Pas = PasKlienta(1000, 700);

// The trace colours, or -1: a pixel counts as one when that colour clearly
// dominates it (an antialiased stroke is a blend of the colour and black).
int Trida(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  const int m = std::max({r, g, b});
  if (m < 90) return -1;
  const auto vysoko = [&](int c) { return c * 10 >= m * 7; };
  const auto nizko = [&](int c) { return c * 10 <= m * 4; };
  if (vysoko(r) && vysoko(g) && vysoko(b)) return 0;  // white
  if (vysoko(r) && vysoko(g) && nizko(b)) return 1;   // yellow
  if (nizko(r) && vysoko(g) && nizko(b)) return 2;    // lime
  if (vysoko(r) && nizko(g) && nizko(b)) return 3;    // red
  return -1;
}

// Share of the pixels of a trace colour in a that have a pixel of the same
// colour in b within one pixel.
double Pokryti(const QImage& a, const QImage& b) {
  long Celkem = 0, Nalezeno = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const int t = Trida(a.pixel(x, y));
      if (t < 0) continue;
      ++Celkem;
      bool Je = false;
      for (int dy = -1; dy <= 1 && !Je; ++dy)
        for (int dx = -1; dx <= 1 && !Je; ++dx) {
          const int xx = x + dx, yy = y + dy;
          Je = xx >= 0 && yy >= 0 && xx < b.width() && yy < b.height() &&
               Trida(b.pixel(xx, yy)) == t;
        }
      Nalezeno += Je;
    }
  return Celkem == 0 ? 0 : static_cast<double>(Nalezeno) / static_cast<double>(Celkem);
}

QImage Podklad(int w, int h) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(qRgb(240, 240, 240));
  return i;
}

struct TLetNaPapire {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TLetNaPapire)
  TPlanLetu Plan;
};

class MaliroveJakoObrazove : public ::testing::TestWithParam<TLetNaPapire> {};

TEST_P(MaliroveJakoObrazove, StejneKrivky) {
  TLet zivy;
  TObrazovePlatno obraz(Pas, BarvaOkna);
  TGraf g1(zivy, obraz);
  scenare::PripravGraf(g1);
  ProletetPlan(zivy, GetParam().Plan);

  // The page's way: a copy of the flight replayed by a plot of its own.
  TLet kopie = zivy;
  TMalirovePlatno vektory(Pas, QRectF(0, 0, Pas.Sirka, Pas.Vyska), 1);
  TGraf g2(kopie, vektory);
  g2.Geometrie(1000, 700, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  g2.Dilky();
  g2.Prekresli();
  EXPECT_EQ(g2.VyskaMaxKm, g1.VyskaMaxKm);
  EXPECT_EQ(g2.RychlostMax, g1.RychlostMax);
  QImage strana = Podklad(Pas.Sirka, Pas.Vyska);
  {
    QPainter m(&strana);
    vektory.Dokonci(m);
  }
  const double Tam = Pokryti(obraz.Obraz(), strana), Zpet = Pokryti(strana, obraz.Obraz());
  EXPECT_GT(Tam, 0.99) << "traces of the window missing on the page";
  EXPECT_GT(Zpet, 0.99) << "the page shows what the window does not";
}

INSTANTIATE_TEST_SUITE_P(
    Lety, MaliroveJakoObrazove,
    ::testing::Values(TLetNaPapire{"Vychozi", scenare::VychoziLet()},
                      TLetNaPapire{"VypusteniAOdhod", scenare::VypusteniAOdhod()},
                      // Its velocity range doubles: the page shows only the redrawn plot.
                      TLetNaPapire{"Rychly", scenare::RychlyLet()},
                      TLetNaPapire{"Pristani",
                                   scenare::Plan({}, 100, {{4000, TDruhZasahu::Vypusteni, 0.95}})}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

// The band is scaled uniformly into the rectangle and centred in it; nothing
// lands outside the band, not even lines to points a billion pixels away.
TEST(MalirovePlatno, PasVCili) {
  // Twice the band's height and more than twice its width: scale 2, centred across.
  const QRectF Cil(30, 10, 2 * Pas.Sirka + 200, 2 * Pas.Vyska);
  TMalirovePlatno p(Pas, Cil, 2);
  EXPECT_EQ(p.Oblast(), QRectF(130, 10, 2 * Pas.Sirka, 2 * Pas.Vyska));
  EXPECT_EQ(p.Bod(0, Pas.Pocatek), QPointF(131, 11));
  EXPECT_EQ(p.Bod(10, Pas.Pocatek + 20), QPointF(151, 51));

  p.NastavStetec({0, 0, 255});
  p.FillRect(100, Pas.Pocatek + 100, 200, Pas.Pocatek + 150);  // right and bottom exclusive
  p.NastavPero({255, 0, 0});
  const int y = Pas.Pocatek + 300;
  p.MoveTo(-1'000'000'000, y);
  p.LineTo(1'000'000'000, y);
  p.MoveTo(500, y - 100);
  p.LineTo(1'000'000'000, -1'000'000'000);
  QImage i = Podklad(2 * Pas.Sirka + 300, 2 * Pas.Vyska + 40);
  {
    QPainter m(&i);
    p.Dokonci(m);
  }
  const auto Modra = [&](int x, int yy) { return i.pixel(x, yy) == qRgb(0, 0, 255); };
  EXPECT_TRUE(Modra(130 + 200 + 1, 10 + 200 + 1));
  EXPECT_TRUE(Modra(130 + 400 - 2, 10 + 300 - 2));
  EXPECT_FALSE(Modra(130 + 400 + 1, 10 + 250));
  EXPECT_FALSE(Modra(130 + 300, 10 + 300 + 1));
  // The long line crosses the whole band and stops at its edges.
  const int yc = 10 + 2 * 300 + 1;
  EXPECT_EQ(Trida(i.pixel(131, yc)), 3);
  EXPECT_EQ(Trida(i.pixel(130 + 2 * Pas.Sirka - 2, yc)), 3);
  for (int x = 0; x < i.width(); ++x) {
    for (int yy = 0; yy < i.height(); ++yy) {
      const bool Uvnitr =
          x >= 130 && x < 130 + 2 * Pas.Sirka && yy >= 10 && yy < 10 + 2 * Pas.Vyska;
      if (!Uvnitr) {
        ASSERT_EQ(i.pixel(x, yy), qRgb(240, 240, 240)) << x << "," << yy;
      }
    }
  }
}

// A dotted line: one pixel on, one off, at any scale.
TEST(MalirovePlatno, Tecky) {
  TMalirovePlatno p(Pas, QRectF(0, 0, 4 * Pas.Sirka, 4 * Pas.Vyska), 4);
  p.NastavPero({255, 255, 0});
  p.NastavStylPera(TStylPera::psDot);
  p.MoveTo(100, Pas.Pocatek + 50);
  p.LineTo(300, Pas.Pocatek + 50);
  QImage i = Podklad(4 * Pas.Sirka, 4 * Pas.Vyska);
  {
    QPainter m(&i);
    p.Dokonci(m);
  }
  int Tecek = 0;
  bool Bylo = false;
  for (int x = 0; x < i.width(); ++x) {
    const bool Je = Trida(i.pixel(x, 4 * 50 + 2)) == 1;
    Tecek += Je && !Bylo;
    Bylo = Je;
  }
  EXPECT_EQ(Tecek, 100);  // 200 pixels, every other one set
}

// What a redraw covers is dropped: a plot drawn twice over costs no more than
// one drawn once, and only the last texts remain.
TEST(MalirovePlatno, PrekrytePryc) {
  const auto Nakresli = [](int Kolikrat) {
    TLet let;
    QPicture obraz;
    TMalirovePlatno p(Pas, QRectF(0, 0, Pas.Sirka, Pas.Vyska), 1);
    TGraf g(let, p);
    scenare::PripravGraf(g);
    ProletetPlan(let, scenare::VychoziLet());
    for (int i = 1; i < Kolikrat; ++i) g.Prekresli();
    QPainter m(&obraz);
    p.Dokonci(m);
    m.end();
    return obraz.size();
  };
  const auto Jednou = Nakresli(1);
  EXPECT_EQ(Nakresli(3), Jednou);
  EXPECT_LT(Jednou, 200'000u) << "segments are not joined into polylines";
}

}  // namespace
}  // namespace oblakar
