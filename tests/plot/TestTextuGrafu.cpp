// The plot on the image canvas at device pixel ratios 1, 1.5 and 2: no text
// runs into another, each stays where the design puts it unless the font
// needs more room, and lines stay one device pixel wide.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <vector>

#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "plot/ZaznamovePlatno.h"
#include "scenarios/RadekTabulky.h"

namespace oblakar {
namespace {

/// Draws into an image canvas and keeps each text's box as it measures it.
class TMericiPlatno final : public TPlatno {
 public:
  struct TBox {
    int x, y, Sirka, Body;
    std::string Text;
  };
  explicit TMericiPlatno(TObrazovePlatno& Obraz) : Obraz_(Obraz) {}
  std::vector<TBox> Texty;

  void NastavStetec(TBarva b) override { Obraz_.NastavStetec(b); }
  void FillRect(int l, int t, int r, int d) override { Obraz_.FillRect(l, t, r, d); }
  void NastavPero(TBarva b) override { Obraz_.NastavPero(b); }
  void NastavStylPera(TStylPera s) override { Obraz_.NastavStylPera(s); }
  void MoveTo(int x, int y) override { Obraz_.MoveTo(x, y); }
  void LineTo(int x, int y) override { Obraz_.LineTo(x, y); }
  void NastavBarvuPisma(TBarva b) override { Obraz_.NastavBarvuPisma(b); }
  void NastavVelikostPisma(int s) override {
    Body_ = s;
    Obraz_.NastavVelikostPisma(s);
  }
  void TextOut(int x, int y, const std::string& t) override {
    Texty.push_back({x, y, Obraz_.SirkaTextu(t), Body_, t});
    Obraz_.TextOut(x, y, t);
  }
  int SirkaTextu(const std::string& t) override { return Obraz_.SirkaTextu(t); }

 private:
  TObrazovePlatno& Obraz_;
  int Body_ = 8;
};

struct TRozmerGrafu {
  const char* Jmeno;
  int Sirka, Vyska;
  double Pomer;
  OBLAKAR_RADEK_TABULKY(TRozmerGrafu)
};

class TextyGrafuTest : public ::testing::TestWithParam<TRozmerGrafu> {};

TEST_P(TextyGrafuTest, MocninaNezasahujeDoJednotky) {
  const TRozmerGrafu& r = GetParam();
  TObrazovePlatno Obraz(PasKlienta(r.Sirka, r.Vyska), BarvaOkna, r.Pomer);
  TMericiPlatno Platno(Obraz);
  TLet Let;
  TGraf Graf(Let, Platno);
  Graf.Geometrie(r.Sirka, r.Vyska, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  Graf.Dilky();
  Graf.Osy();

  // The same axes on a canvas that measures no text: the design's places.
  TLet LetNavrhu;
  TZaznamovePlatno Navrh;
  TGraf GrafNavrhu(LetNavrhu, Navrh);
  GrafNavrhu.Geometrie(r.Sirka, r.Vyska, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  GrafNavrhu.Dilky();
  GrafNavrhu.Osy();
  std::vector<const TOperace*> MistaNavrhu;
  for (const TOperace& o : Navrh.Operace)
    if (o.Druh == TDruhOperace::TextOut) MistaNavrhu.push_back(&o);
  ASSERT_EQ(MistaNavrhu.size(), Platno.Texty.size());

  const TMericiPlatno::TBox* Jednotka = nullptr;
  for (std::size_t i = 0; i < Platno.Texty.size(); ++i) {
    const auto& t = Platno.Texty[i];
    if (t.Text == "10 m/s") Jednotka = &t;
    if (t.Text == "2") {
      ASSERT_NE(Jednotka, nullptr);
      // It moves right of its design place only as far as the unit's width asks.
      EXPECT_EQ(t.x, std::max(MistaNavrhu[i]->A, Jednotka->x + Jednotka->Sirka));
      // The value axis beside the legend stays whole.
      for (int y = Graf.Nahore + 5; y < Graf.Nahore + 90; ++y) {
        const int yd = static_cast<int>(std::lround((y - VyskaHornihoPanelu) * r.Pomer));
        ASSERT_EQ(Obraz.Obraz().pixelColor(static_cast<int>(std::lround(Graf.X0 * r.Pomer)), yd),
                  QColor(Qt::white))
            << y;
      }
      // Where its box meets the unit's, the unit has no ink: the unit drawn
      // alone is plain background there.
      TObrazovePlatno Samotna(PasKlienta(r.Sirka, r.Vyska), BarvaOkna, r.Pomer);
      Samotna.NastavStetec(TGraf::BarvaPozadi);
      Samotna.NastavBarvuPisma(TGraf::BarvaZrychleni);
      Samotna.NastavVelikostPisma(10);
      Samotna.TextOut(Jednotka->x, Jednotka->y, Jednotka->Text);
      const QImage& Jen = Samotna.Obraz();
      const int Od = static_cast<int>(std::lround(t.x * r.Pomer));
      const int Nahore =
          static_cast<int>(std::lround((Jednotka->y - VyskaHornihoPanelu) * r.Pomer));
      int Inkoustu = 0;
      for (int y = Nahore; y < Nahore + static_cast<int>(20 * r.Pomer); ++y)
        for (int x = Od; x < Jen.width(); ++x)
          Inkoustu += Jen.pixelColor(x, y) != QColor(Qt::black) &&
                      Jen.pixelColor(x, y) != QColor(240, 240, 240);
      EXPECT_EQ(Inkoustu, 0) << "the superscript's box covers the unit's ink";
      // And the whole plot shows the unit's ink left of it unchanged.
      for (int y = Nahore; y < Nahore + static_cast<int>(20 * r.Pomer); ++y)
        for (int x = static_cast<int>(std::lround(Jednotka->x * r.Pomer)); x < Od; ++x)
          if (Jen.pixelColor(x, y) != QColor(240, 240, 240)) {
            ASSERT_EQ(Obraz.Obraz().pixelColor(x, y), Jen.pixelColor(x, y)) << x << ", " << y;
          }
    } else {
      EXPECT_EQ(t.x, MistaNavrhu[i]->A) << t.Text;
    }
    EXPECT_EQ(t.y, MistaNavrhu[i]->B) << t.Text;
  }
}

INSTANTIATE_TEST_SUITE_P(Rozmery, TextyGrafuTest,
                         ::testing::Values(TRozmerGrafu{"Okno700x560", 700, 560, 1.0},
                                           TRozmerGrafu{"Okno1920x1080", 1920, 1080, 1.0},
                                           TRozmerGrafu{"Okno700x560Pomer1_5", 700, 560, 1.5},
                                           TRozmerGrafu{"Okno1000x700Pomer2", 1000, 700, 2.0}),
                         scenare::PodleJmena{});

struct TPomer {
  const char* Jmeno;
  double Pomer;
  int Sirka, Vyska;  ///< of the image, device pixels, for a band of 100 x 50
  int x0, x1, y;     ///< the line from (10, 120) to (60, 120), device pixels
  OBLAKAR_RADEK_TABULKY(TPomer)
};

class PomerTest : public ::testing::TestWithParam<TPomer> {};

// Coordinates stay logical; the image, the fill and the lines are in device
// pixels, every line one device pixel wide.
TEST_P(PomerTest, CaryVPixelechZarizeni) {
  const TPomer& p = GetParam();
  TObrazovePlatno Platno(100, 50, 100, TBarva{240, 240, 240}, p.Pomer);
  const QImage& Obraz = Platno.Obraz();
  ASSERT_EQ(Obraz.size(), QSize(p.Sirka, p.Vyska));
  EXPECT_EQ(Obraz.devicePixelRatio(), p.Pomer);
  Platno.VezmiZmenu();

  Platno.NastavStetec(TBarva{0, 0, 0});
  Platno.FillRect(0, 100, 100, 150);
  Platno.NastavPero(TBarva{255, 255, 255});
  Platno.MoveTo(10, 120);
  Platno.LineTo(60, 120);
  for (int x = 0; x < Obraz.width(); ++x) {
    const bool Cara = x >= p.x0 && x < p.x1;
    EXPECT_EQ(Obraz.pixelColor(x, p.y), Cara ? QColor(Qt::white) : QColor(Qt::black)) << x;
    EXPECT_EQ(Obraz.pixelColor(x, p.y - 1), QColor(Qt::black)) << x;
    EXPECT_EQ(Obraz.pixelColor(x, p.y + 1), QColor(Qt::black)) << x;
  }
  // What changed, in the client's logical pixels: the whole band.
  EXPECT_EQ(Platno.VezmiZmenu(), QRect(0, 100, 100, 50));
}

INSTANTIATE_TEST_SUITE_P(Pomery, PomerTest,
                         ::testing::Values(TPomer{"Pomer1", 1.0, 100, 50, 10, 60, 20},
                                           TPomer{"Pomer1_5", 1.5, 150, 75, 15, 90, 30},
                                           TPomer{"Pomer2", 2.0, 200, 100, 20, 120, 40}),
                         scenare::PodleJmena{});

}  // namespace
}  // namespace oblakar
