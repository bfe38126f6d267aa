// The image canvas: lines into pixels with analytic clipping, fills, text
// boxes, the client-row offset and the touched area.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plot/ObrazovePlatno.h"
#include "scenarios/RadekTabulky.h"

namespace oblakar {
namespace {

// Checks the image canvas pixel by pixel: lines, fills and text are drawn with client coordinates,
// then the image is read back as a set of points and compared with tables or with reference line
// algorithms. The fixture holds a small black canvas with a white pen, and its helpers clear it,
// draw one line and collect the white pixels. The canvas also gathers the rectangle it has touched
// until VezmiZmenu takes it, so a test must take the old one before measuring its own. A GUI
// application has to exist before any text is measured or drawn.
__extension__ typedef __int128 TCislo128;

constexpr TBarva Cerna{0, 0, 0};
constexpr TBarva Bila{255, 255, 255};
constexpr TBarva Modra{0, 0, 160};
constexpr TBarva Zluta{255, 255, 0};
// Compared with QImage::pixel as whole numbers, so the opaque alpha byte has to be included.
constexpr QRgb BilaRgb = 0xffffffffu;
constexpr QRgb CernaRgb = 0xff000000u;

using TBody = std::set<std::pair<int, int>>;  // (x, client y)

// The canvas in the tests starts at client row 100, so every call with a
// client y also checks the row translation.
constexpr int Sirka = 64, Vyska = 48, Pocatek = 100;

// Matches the exact colour and skips blends. Posun is the client row of image row 0, so image row
// 5 with Posun 100 is reported as 105.
TBody BodyBarvy(const QImage& Obraz, int Posun, QRgb Barva) {
  TBody Body;
  for (int y = 0; y < Obraz.height(); ++y) {
    for (int x = 0; x < Obraz.width(); ++x) {
      if (Obraz.pixel(x, y) == Barva) Body.emplace(x, y + Posun);
    }
  }
  return Body;
}

// Starts from a null rectangle, which a union ignores. An empty set therefore gives QRect(), the
// same value the canvas returns when nothing was touched.
QRect Obal(const TBody& Body) {
  QRect r;
  for (const auto& [x, y] : Body) r |= QRect(x, y, 1, 1);
  return r;
}

// The line as a pixel-by-pixel walk: step i along the major axis puts the
// minor axis at the nearest integer to i*a/b, a half going on.
struct TUsecka {
  // 64 bits, because a difference between two int coordinates can reach 2^32 - 1.
  std::int64_t x0, y0, x1, y1;  // client coordinates
};

// The line seen along its major axis: b is the longer extent and also the number of pixels, since
// the end point is left out; a is the shorter one, so 0 <= a <= b. The signs sx and sy give the
// direction, and are 1 for a zero difference.
struct TOsy {
  bool PodleX;
  std::int64_t a, b;
  int sx, sy;
};

TOsy Osy(const TUsecka& u) {
  const std::int64_t dx = u.x1 - u.x0, dy = u.y1 - u.y0;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  // An exact diagonal counts as running along x; with a equal to b both axes move at every step,
  // so the choice does not change the pixels.
  const bool PodleX = adx >= ady;
  return {PodleX, PodleX ? ady : adx, PodleX ? adx : ady, dx < 0 ? -1 : 1, dy < 0 ? -1 : 1};
}

bool VObraze(std::int64_t x, std::int64_t y) {
  return x >= 0 && x < Sirka && y >= Pocatek && y < Pocatek + Vyska;
}

// Walks every pixel of the line, visible or not; only for lines of moderate length.
TBody Chuze(const TUsecka& u, bool Tecky) {
  TBody Body;
  const TOsy o = Osy(u);
  // Chyba starts at b, which is the half used for rounding. For (0, 100) to (2, 101), a = 1 and b
  // = 2: it goes from 2 to 4, reaches 2 * b after the first pixel and moves y, so the second pixel
  // is (1, 101).
  std::int64_t x = u.x0, y = u.y0, Chyba = o.b;
  for (std::int64_t i = 0; i < o.b; ++i) {
    // The step is counted whether or not its pixel is visible, which keeps the dots in phase when
    // the line starts outside the image.
    if ((!Tecky || i % 2 == 0) && VObraze(x, y)) Body.emplace(int(x), int(y));
    Chyba += 2 * o.a;
    // One subtraction is enough: Chyba is below 2 * b before the step and grows by at most 2 * b,
    // as a <= b.
    const bool Vedlejsi = Chyba >= 2 * o.b;
    if (Vedlejsi) Chyba -= 2 * o.b;
    if (o.PodleX) {
      x += o.sx;
      if (Vedlejsi) y += o.sy;
    } else {
      y += o.sy;
      if (Vedlejsi) x += o.sx;
    }
  }
  return Body;
}

// The same pixels, found per image column (or row) from the closed form, so
// that lines of any length can be checked without walking them.
TBody PoSloupcich(const TUsecka& u, bool Tecky) {
  TBody Body;
  const TOsy o = Osy(u);
  if (o.b == 0) return Body;
  // The loop runs over the image's extent along the major axis, 64 columns or 48 rows, however
  // long the line is.
  const int Od = o.PodleX ? 0 : Pocatek, Do = o.PodleX ? Sirka : Pocatek + Vyska;
  for (std::int64_t c = Od; c < Do; ++c) {
    // The step at which the line reaches this column or row. It is negative before the start and
    // at least b from the excluded end point on.
    const std::int64_t i = o.PodleX ? (c - u.x0) * o.sx : (c - u.y0) * o.sy;
    if (i < 0 || i >= o.b || (Tecky && i % 2 != 0)) continue;
    // Rounds i * a / b to the nearest integer, a half going up. With a = 1 and b = 3, step 1 gives
    // 5 / 6 = 0 and step 2 gives 7 / 6 = 1. The product 2 * i * a can approach 2^65, hence the
    // 128-bit type.
    const TCislo128 m = (TCislo128{2} * i * o.a + o.b) / (TCislo128{2} * o.b);
    // The distance m is never negative and takes its sign here, so a half moves away from the
    // start in either direction.
    const TCislo128 Vedlejsi = o.PodleX ? u.y0 + o.sy * m : u.x0 + o.sx * m;
    const TCislo128 x = o.PodleX ? c : Vedlejsi, y = o.PodleX ? Vedlejsi : c;
    if (x >= 0 && x < Sirka && y >= Pocatek && y < Pocatek + Vyska) Body.emplace(int(x), int(y));
  }
  return Body;
}

class TPlatnoTest : public ::testing::Test {
 protected:
  // A new canvas reports its whole area as touched; taking that now leaves the tests with the area
  // of their own drawing.
  TPlatnoTest() : Platno(Sirka, Vyska, Pocatek, Cerna) {
    Platno.VezmiZmenu();
    Platno.NastavPero(Bila);
  }

  // Fills the whole int range, which the canvas cuts to its image, and discards the resulting
  // change. The brush stays black afterwards, while the pen and its style are kept.
  void Vycisti() {
    Platno.NastavStetec(Cerna);
    Platno.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Platno.VezmiZmenu();
  }

  // Leaves the current point at (x1, y1), where a following LineTo would continue.
  void Cara(int x0, int y0, int x1, int y1) {
    Platno.MoveTo(x0, y0);
    Platno.LineTo(x1, y1);
  }

  TBody Bile() const { return BodyBarvy(Platno.Obraz(), Pocatek, BilaRgb); }

  TObrazovePlatno Platno;
};

// ---------------------------------------------------------------- lines

struct TPripadCary {
  const char* Jmeno;
  // Adds no data member: the rows of the table go straight from the name to the coordinates.
  OBLAKAR_RADEK_TABULKY(TPripadCary)
  int x0, y0, x1, y1;
  // The order does not matter, as the test turns the list into a set.
  std::vector<std::pair<int, int>> Body;  // client coordinates
};

class TCaraTest : public TPlatnoTest, public ::testing::WithParamInterface<TPripadCary> {};

TEST_P(TCaraTest, KresliPresnePixelyBezKoncoveho) {
  const TPripadCary& p = GetParam();
  Cara(p.x0, p.y0, p.x1, p.y1);
  EXPECT_EQ(Bile(), TBody(p.Body.begin(), p.Body.end()));
  // The touched area has to be the tight box of the pixels set, and QRect() for the line of zero
  // length.
  EXPECT_EQ(Platno.VezmiZmenu(), Obal(Bile()));
}

// In Plocha, a = 2 and b = 6, so the row offset at step i is (4 * i + 6) / 12 in whole numbers: 0,
// 0, 1, 1, 1, 2. The two Pulka rows show that direction matters: at x = 1 the line sets row 101
// one way and row 100 the other, because rounding starts from the line's own first point.
INSTANTIATE_TEST_SUITE_P(
    Tvary, TCaraTest,
    ::testing::Values(
        TPripadCary{"VodorovnaVpravo", 2, 105, 6, 105, {{2, 105}, {3, 105}, {4, 105}, {5, 105}}},
        TPripadCary{"VodorovnaVlevo", 6, 105, 2, 105, {{6, 105}, {5, 105}, {4, 105}, {3, 105}}},
        TPripadCary{"SvislaDolu", 7, 101, 7, 104, {{7, 101}, {7, 102}, {7, 103}}},
        TPripadCary{"SvislaNahoru", 7, 104, 7, 101, {{7, 104}, {7, 103}, {7, 102}}},
        TPripadCary{"Uhlopricka", 1, 101, 4, 104, {{1, 101}, {2, 102}, {3, 103}}},
        TPripadCary{"UhloprickaZpet", 4, 101, 1, 104, {{4, 101}, {3, 102}, {2, 103}}},
        TPripadCary{"Strma", 0, 100, 1, 103, {{0, 100}, {0, 101}, {1, 102}}},
        TPripadCary{"StrmaNahoru", 1, 103, 0, 100, {{1, 103}, {1, 102}, {0, 101}}},
        // A half goes one step further from the start.
        TPripadCary{"PulkaDal", 0, 100, 2, 101, {{0, 100}, {1, 101}}},
        TPripadCary{"PulkaDalZpet", 2, 101, 0, 100, {{2, 101}, {1, 100}}},
        TPripadCary{
            "Plocha", 0, 110, 6, 112, {{0, 110}, {1, 110}, {2, 111}, {3, 111}, {4, 111}, {5, 112}}},
        TPripadCary{"JedenKrok", 9, 109, 10, 110, {{9, 109}}},
        TPripadCary{"NulovaDelka", 9, 109, 9, 109, {}},
        TPripadCary{"PresHorniOkraj", 3, 98, 3, 102, {{3, 100}, {3, 101}}},
        TPripadCary{"KonciZaPravymOkrajem", 61, 120, 70, 120, {{61, 120}, {62, 120}, {63, 120}}}),
    scenare::PodleJmena{});

TEST_F(TPlatnoTest, LomenaCaraNavazujeBezMezerAKoncovyBodNekresli) {
  // A closed square: each corner is drawn once, by the segment that starts there.
  Platno.MoveTo(10, 110);
  Platno.LineTo(20, 110);
  Platno.LineTo(20, 120);
  Platno.LineTo(10, 120);
  Platno.LineTo(10, 110);
  TBody Ctverec;
  for (int i = 10; i <= 20; ++i) {
    Ctverec.insert({i, 110});
    Ctverec.insert({i, 120});
    Ctverec.insert({10, i + 100});
    Ctverec.insert({20, i + 100});
  }
  EXPECT_EQ(Bile(), Ctverec);

  // An open chain leaves its last point unset and current: the next line starts there.
  Vycisti();
  Platno.MoveTo(30, 130);
  Platno.LineTo(33, 131);
  Platno.LineTo(36, 135);
  // Read directly from the image, whose rows start at 0: client row 135 is image row 35.
  EXPECT_EQ(Platno.Obraz().pixel(36, 35), CernaRgb);
  EXPECT_EQ(Platno.Obraz().pixel(33, 31), BilaRgb);
  Platno.NastavPero(Zluta);
  Platno.LineTo(37, 135);
  EXPECT_EQ(Platno.Obraz().pixel(36, 35), 0xffffff00u);
  // A line has as many pixels as its longer extent: 3 for the first segment and max(3, 4) = 4 for
  // the second. The yellow pixel does not count as white.
  EXPECT_EQ(Bile().size(), 3u + 4u);
}

TEST_F(TPlatnoTest, TeckovanaCaraStridaPixelyOdSvehoZacatku) {
  Platno.NastavStylPera(TStylPera::psDot);
  Cara(5, 105, 15, 105);
  Platno.MoveTo(12, 110);
  Platno.LineTo(12, 103);  // upward; its pattern starts again at its own first pixel
  Platno.NastavStylPera(TStylPera::psSolid);
  Cara(20, 105, 23, 105);
  // The horizontal line sets odd columns from 5 to 13, the vertical one every other row from 110
  // up to 104, and the solid line three adjacent pixels, which shows that the style was switched
  // back.
  const TBody Ocekavane{{5, 105},  {7, 105},  {9, 105},  {11, 105}, {13, 105}, {12, 110},
                        {12, 108}, {12, 106}, {12, 104}, {20, 105}, {21, 105}, {22, 105}};
  EXPECT_EQ(Bile(), Ocekavane);
}

TEST_F(TPlatnoTest, TeckovanaCaraZacinajiciMimoObrazZachovaFazi) {
  // The dots stay on the even steps of the whole line, counted outside the image too.
  Platno.NastavStylPera(TStylPera::psDot);
  // Odd and even starts give opposite patterns inside the image. From INT_MIN to 9 the length no
  // longer fits an int, so a step count kept in one would lose the phase.
  for (int Start : {-1, -2, -999999999, INT_MIN}) {
    Vycisti();
    Cara(Start, 105, 9, 105);
    TBody Ocekavane;
    // The 64-bit x keeps x - Start from overflowing when Start is INT_MIN.
    for (std::int64_t x = 0; x < 9; ++x) {
      if ((x - Start) % 2 == 0) Ocekavane.emplace(int(x), 105);
    }
    EXPECT_EQ(Bile(), Ocekavane) << "start " << Start;
  }
}

// Clipped lines must put exactly the pixels of the whole line that fall in the image.
TEST_F(TPlatnoTest, OrezanaCaraDavaStejnePixelyJakoCelaCara) {
  // The fixed seed repeats the same lines on every run with the same standard library, so a
  // reported line number can be reproduced.
  std::mt19937_64 Gen(20240611);
  const auto Blizko = [&](int Od, int Do) {
    return std::uniform_int_distribution<int>(Od, Do)(Gen);
  };
  // Picks a coordinate by distance: within 40 pixels of the image, within thousands, up to a
  // billion, or at the limits of int. The last two kinds ignore the image offset, which could
  // overflow if added to INT_MAX.
  const auto Bod = [&](int Druh, bool Svisle) -> int {
    const int Delka = Svisle ? Vyska : Sirka, Posun = Svisle ? Pocatek : 0;
    switch (Druh) {
      case 0:
        return Posun + Blizko(-40, Delka + 40);
      case 1:
        return Posun + Blizko(-5000, 5000);
      case 2:
        return Blizko(-1000000000, 1000000000);
      default: {
        static constexpr int Krajni[] = {INT_MIN,     INT_MAX,    INT_MIN / 2, INT_MAX / 2,
                                         -1000000000, 1000000000, INT_MIN + 1, INT_MAX - 1};
        // The index range has to match the eight entries of Krajni.
        return Krajni[Blizko(0, 7)];
      }
    }
  };
  int Viditelnych = 0, Porovnanych = 0;
  for (int n = 0; n < 6000; ++n) {
    // Every third line is dotted and every fourth goes through the image; 3 and 4 share no factor,
    // so the combinations all occur.
    const bool Tecky = n % 3 == 2;
    TUsecka u{};
    if (n % 4 == 3) {
      // Through a point of the image, from far away on both sides.
      const double px = Blizko(0, Sirka - 1), py = Pocatek + Blizko(0, Vyska - 1);
      const double Uhel = std::uniform_real_distribution<double>(0, 6.283185307179586)(Gen);
      // Half of these lines reach a billion pixels each way. The others are at most about 8000
      // long, short enough for the walking reference as well.
      const double Daleko = n % 8 == 3 ? 1e9 : 4e3;
      const auto Omez = [](double v) {
        return std::llround(std::max<double>(INT_MIN, std::min<double>(INT_MAX, v)));
      };
      u = {Omez(px + Daleko * std::cos(Uhel)), Omez(py + Daleko * std::sin(Uhel)),
           Omez(px - Daleko * std::cos(Uhel)), Omez(py - Daleko * std::sin(Uhel))};
    } else {
      const int DruhA = Blizko(0, 3), DruhB = n % 2 ? DruhA : Blizko(0, 3);
      // Elements in braces are evaluated from left to right, so the random numbers are drawn in a
      // fixed order.
      u = {Bod(DruhA, false), Bod(DruhA, true), Bod(DruhB, false), Bod(DruhB, true)};
    }
    Vycisti();
    Platno.NastavStylPera(Tecky ? TStylPera::psDot : TStylPera::psSolid);
    Cara(int(u.x0), int(u.y0), int(u.x1), int(u.y1));
    const TBody Ocekavane = PoSloupcich(u, Tecky);
    // Lines below 20000 steps are also walked, which checks the closed form against an independent
    // method before it judges the canvas.
    const bool Kratka = std::max(std::llabs(u.x1 - u.x0), std::llabs(u.y1 - u.y0)) < 20000;
    if (Kratka) {
      ASSERT_EQ(Chuze(u, Tecky), Ocekavane);
      ++Porovnanych;
    }
    const TBody Nakreslene = Bile();
    ASSERT_EQ(Nakreslene, Ocekavane) << "line " << n << ": (" << u.x0 << ", " << u.y0 << ") -> ("
                                     << u.x1 << ", " << u.y1 << ")" << (Tecky ? " dotted" : "");
    const QRect Zmena = Platno.VezmiZmenu();
    if (Tecky) {
      // A dotted line may report more than it sets, for instance where its last visible step is a
      // gap, so containment is enough; a solid line has to report the exact box.
      EXPECT_TRUE(Nakreslene.empty() || Zmena.contains(Obal(Nakreslene))) << "line " << n;
    } else {
      EXPECT_EQ(Zmena, Obal(Nakreslene)) << "line " << n;
    }
    Viditelnych += !Nakreslene.empty();
  }
  // The sample must really exercise partly visible lines and the walking reference.
  EXPECT_GT(Viditelnych, 1500);
  EXPECT_GT(Porovnanych, 2000);
}

TEST_F(TPlatnoTest, DalekaCaraJeStejneRychlaJakoKratka) {
  const auto Trvani = [&](auto Kresli) {
    const auto Start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100000; ++i) Kresli(i);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  };
  // Two billion steps long, yet 100000 such lines have half a second, 5 microseconds each. That is
  // out of reach if the invisible steps are walked one by one.
  const double Pres =
      Trvani([&](int i) { Cara(-1000000000, -1000000000 + (i & 7), 1000000000, 1000000000); });
  // Starts at row 12 or above and runs upwards, so it stays above the image, whose first row is
  // 100.
  const double Mimo = Trvani([&](int i) { Cara(INT_MIN, 5 + (i & 7), INT_MAX, INT_MIN); });
  const double Kratka = Trvani([&](int i) { Cara(10, 110 + (i & 7), 13, 125); });
  EXPECT_LT(Pres, 0.5);
  EXPECT_LT(Mimo, 0.5);
  EXPECT_LT(Kratka, 0.5);
  EXPECT_FALSE(Bile().empty());
}

// ---------------------------------------------------------------- fills

struct TPripadVyplne {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TPripadVyplne)
  int l, t, r, b;
  QRect Ocekavany;  // client coordinates; empty for nothing
};

class TVyplnTest : public TPlatnoTest, public ::testing::WithParamInterface<TPripadVyplne> {};

TEST_P(TVyplnTest, VyplniPolootevrenyObdelnikOrezanyNaObraz) {
  const TPripadVyplne& p = GetParam();
  Platno.NastavStetec(Bila);
  Platno.FillRect(p.l, p.t, p.r, p.b);
  EXPECT_EQ(Obal(Bile()), p.Ocekavany);
  if (!p.Ocekavany.isEmpty()) {
    // The bounding box alone would also match a rectangle with holes; the count proves that every
    // pixel inside is filled.
    EXPECT_EQ(Bile().size(), std::size_t(p.Ocekavany.width() * p.Ocekavany.height()));
  }
  EXPECT_EQ(Platno.VezmiZmenu(), p.Ocekavany);
}

// Right and bottom are exclusive, and the image covers rows 100 to 147. PresPravyDolniRoh is thus
// cut to columns 60 to 63 and rows 140 to 147, 4 by 8 pixels. A reversed rectangle fills nothing;
// its sides are not swapped.
INSTANTIATE_TEST_SUITE_P(
    Obdelniky, TVyplnTest,
    ::testing::Values(TPripadVyplne{"Uvnitr", 2, 102, 5, 104, QRect(2, 102, 3, 2)},
                      TPripadVyplne{"JedenPixel", 7, 130, 8, 131, QRect(7, 130, 1, 1)},
                      TPripadVyplne{"NulovaSirka", 7, 130, 7, 140, QRect()},
                      TPripadVyplne{"Obraceny", 9, 140, 3, 120, QRect()},
                      TPripadVyplne{"PresLevyHorniRoh", -5, 90, 3, 102, QRect(0, 100, 3, 2)},
                      TPripadVyplne{"PresPravyDolniRoh", 60, 140, 70, 200, QRect(60, 140, 4, 8)},
                      TPripadVyplne{"CelyObraz", INT_MIN, INT_MIN, INT_MAX, INT_MAX,
                                    QRect(0, 100, Sirka, Vyska)},
                      TPripadVyplne{"NadObrazem", 0, 0, Sirka, 100, QRect()},
                      TPripadVyplne{"PodObrazem", 0, 148, Sirka, INT_MAX, QRect()}),
    scenare::PodleJmena{});

TEST_F(TPlatnoTest, VyplnPouzijeBarvuStetce) {
  Platno.NastavStetec(TBarva{12, 34, 56});
  Platno.FillRect(0, 100, 1, 101);
  EXPECT_EQ(Platno.Obraz().pixel(0, 0), qRgb(12, 34, 56));
  EXPECT_EQ(Platno.Obraz().pixel(1, 0), CernaRgb);
}

// ---------------------------------------------------------------- text

struct TPripadTextu {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TPripadTextu)
  int Body, Pixelu;
  const char* Text;  // UTF-8
};

class TTextTest : public TPlatnoTest, public ::testing::WithParamInterface<TPripadTextu> {};

TEST_P(TTextTest, KresliNaNeprusvitnyRamecekVeVelikostiPisma) {
  const TPripadTextu& p = GetParam();
  QFont Font(QStringLiteral("DejaVu Sans"));
  // The reference font is set in pixels while the canvas gets points. The pairs in the table
  // follow 96 dots per inch: 10 pt is 10 * 96 / 72 = 13.3, so 13 pixels.
  Font.setPixelSize(p.Pixelu);
  const QFontMetrics Metriky(Font);
  const QString Text = QString::fromUtf8(p.Text);
  // The box has to lie wholly inside the 64 by 48 image, because it is compared with the touched
  // area uncut; a longer sample text would fail.
  const QRect Ramecek(5, 107, Metriky.horizontalAdvance(Text), Metriky.height());
  ASSERT_GT(Ramecek.width(), 0);

  Platno.NastavStetec(Modra);
  Platno.NastavBarvuPisma(Zluta);
  Platno.NastavVelikostPisma(p.Body);
  Platno.TextOut(5, 107, p.Text);
  EXPECT_EQ(Platno.VezmiZmenu(), Ramecek);

  const QImage& Obraz = Platno.Obraz();
  int Stetce = 0, Pisma = 0;
  QRect Inkoust;
  for (int y = 0; y < Vyska; ++y) {
    for (int x = 0; x < Sirka; ++x) {
      const QRgb c = Obraz.pixel(x, y);
      if (!Ramecek.contains(x, y + Pocatek)) {
        ASSERT_EQ(c, CernaRgb) << "outside the box at " << x << ", " << y + Pocatek;
        continue;
      }
      // Inside: the brush, the font colour, or the two mixed at glyph edges.
      ASSERT_EQ(qRed(c), qGreen(c)) << x << ", " << y + Pocatek;
      // Yellow over this blue raises red and green together while blue falls, so a blend keeps red
      // equal to green and cannot become black. Black inside the box would mean a pixel the brush
      // missed.
      ASSERT_NE(c, CernaRgb) << x << ", " << y + Pocatek;
      if (c == qRgb(0, 0, 160)) {
        ++Stetce;
      } else {
        // Blended edge pixels count as ink too, so Inkoust covers the full extent of the glyphs.
        ++Pisma;
        Inkoust |= QRect(x, y + Pocatek, 1, 1);
      }
    }
  }
  EXPECT_GT(Stetce, Ramecek.width() * Ramecek.height() / 3);
  EXPECT_GT(Pisma, 3);
  // The glyphs sit on the baseline at the top of the box plus the ascent.
  const QRect Ocekavany =
      Metriky.tightBoundingRect(Text).translated(5, 107 + Metriky.ascent()).intersected(Ramecek);
  // One pixel of tolerance on each side allows for antialiased edges.
  EXPECT_LE(std::abs(Inkoust.top() - Ocekavany.top()), 1) << Ocekavany.top();
  EXPECT_LE(std::abs(Inkoust.bottom() - Ocekavany.bottom()), 1) << Ocekavany.bottom();
  EXPECT_LE(std::abs(Inkoust.left() - Ocekavany.left()), 1) << Ocekavany.left();
  EXPECT_LE(std::abs(Inkoust.right() - Ocekavany.right()), 1) << Ocekavany.right();
}

// The last row combines an accent above a capital, a descender and characters of more than one
// byte in UTF-8.
INSTANTIATE_TEST_SUITE_P(Velikosti, TTextTest,
                         ::testing::Values(TPripadTextu{"Osm", 8, 11, "2"},
                                           TPripadTextu{"Deset", 10, 13, "0 m/s"},
                                           TPripadTextu{"Dvanact", 12, 16, "t / s"},
                                           TPripadTextu{"Diakritika", 10, 13, "Ťj°C"}),
                         scenare::PodleJmena{});

TEST_F(TPlatnoTest, TextJeDeterministickyAZnaky) {
  // Each call draws on a canvas of its own, so equal images cannot come from shared state. Two
  // font sizes are used to cover a change of size between texts.
  const auto Nakresli = [](const std::string& Text) {
    TObrazovePlatno p(Sirka, Vyska, Pocatek, Cerna);
    p.NastavStetec(Cerna);
    p.NastavBarvuPisma(Bila);
    p.NastavVelikostPisma(10);
    p.TextOut(2, 110, Text);
    p.NastavVelikostPisma(12);
    p.TextOut(2, 125, Text);
    return p.Obraz();
  };
  EXPECT_EQ(Nakresli("-60 °C"), Nakresli("-60 °C"));
  // A single different digit must change the image; otherwise the equality above would also hold
  // for text that draws no glyphs.
  EXPECT_NE(Nakresli("-60 °C"), Nakresli("-80 °C"));
}

TEST_F(TPlatnoTest, TextCastecneMimoObrazSeOrizne) {
  Platno.NastavStetec(Modra);
  Platno.NastavBarvuPisma(Zluta);
  Platno.NastavVelikostPisma(10);
  Platno.TextOut(-10, 95, "5000");
  const QRect Zmena = Platno.VezmiZmenu();
  EXPECT_EQ(Zmena.topLeft(), QPoint(0, 100));
  // The pure brush colour has to reach all four edges of the visible part of the box, so the cut
  // box is filled right up to the image border.
  EXPECT_EQ(Obal(BodyBarvy(Platno.Obraz(), Pocatek, qRgb(0, 0, 160))), Zmena);
  Platno.TextOut(INT_MIN, INT_MIN, "5000");
  // Adding the width of the text to this position exceeds INT_MAX, so the canvas must reject such
  // a box without wrapping it back into the image.
  Platno.TextOut(INT_MAX - 5, INT_MAX - 5, "5000");
  Platno.TextOut(0, 148, "5000");
  Platno.TextOut(5, 110, "");
  EXPECT_EQ(Platno.VezmiZmenu(), QRect());
}

// ---------------------------------------------------------------- touched area, size

TEST_F(TPlatnoTest, ZmenaSbiraDotcenouPlochuAPakSeVynuluje) {
  TObrazovePlatno Nove(Sirka, Vyska, Pocatek, Modra);
  EXPECT_EQ(Nove.VezmiZmenu(), QRect(0, Pocatek, Sirka, Vyska));
  EXPECT_EQ(Nove.VezmiZmenu(), QRect());

  Cara(3, 140, 8, 142);
  Platno.NastavStetec(Bila);
  Platno.FillRect(20, 101, 22, 103);
  Cara(-50, 120, -5, 130);  // invisible: adds nothing
  // Both corners are inclusive. The left and bottom edges come from the line, whose last pixel is
  // (7, 142); the top and right edges come from the fill, whose exclusive right side 22 ends at
  // column 21.
  EXPECT_EQ(Platno.VezmiZmenu(), QRect(QPoint(3, 101), QPoint(21, 142)));
  EXPECT_EQ(Platno.VezmiZmenu(), QRect());
}

TEST_F(TPlatnoTest, ZmenaVelikostiPrekresliPodkladAPosunePocatek) {
  Platno.NastavStetec(Bila);
  Platno.FillRect(0, 100, 10, 110);
  Platno.VezmiZmenu();
  // Changes width, height and first client row together. The old fill must be gone and the whole
  // new area reported, while the white pen set earlier still applies to the lines below.
  Platno.ZmenVelikost(30, 20, 7);
  EXPECT_EQ(Platno.Obraz().size(), QSize(30, 20));
  EXPECT_EQ(Platno.Pocatek(), 7);
  EXPECT_EQ(Platno.VezmiZmenu(), QRect(0, 7, 30, 20));
  EXPECT_TRUE(Bile().empty());
  Cara(0, 7, 3, 7);
  Cara(5, 26, 5, 30);
  // Bile assumes the first row is 100, so the new offset 7 is passed directly. The image now
  // covers rows 7 to 26, which leaves one pixel of the vertical line.
  EXPECT_EQ(BodyBarvy(Platno.Obraz(), 7, BilaRgb), (TBody{{0, 7}, {1, 7}, {2, 7}, {5, 26}}));

  Platno.ZmenVelikost(0, 0, 0);  // a window minimized to nothing
  Cara(0, 0, 5, 5);
  Platno.FillRect(0, 0, 5, 5);
  Platno.TextOut(0, 0, "x");
  EXPECT_EQ(Platno.VezmiZmenu(), QRect());
}

TEST_F(TPlatnoTest, KopieObrazuSeDalsimKreslenimNezmeni) {
  Cara(0, 100, 5, 100);
  // QImage shares its pixels between copies until one of them is written to. The canvas has to
  // detach before drawing, or the copy would change with it. The copy keeps its 5 pixels while the
  // canvas goes on to 15.
  const QImage Kopie = Platno.Obraz();
  Cara(0, 101, 5, 101);
  Platno.NastavStetec(Bila);
  Platno.FillRect(0, 110, 5, 111);
  EXPECT_EQ(BodyBarvy(Kopie, Pocatek, BilaRgb).size(), 5u);
  EXPECT_EQ(Bile().size(), 15u);
}

}  // namespace
}  // namespace oblakar

int main(int argc, char** argv) {
  // Fonts need a GUI application; tests run without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform is chosen while this object is constructed, so the variable has to be set before
  // it, and a value given from outside is kept. The object must live until the tests have
  // finished.
  QGuiApplication Aplikace(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
