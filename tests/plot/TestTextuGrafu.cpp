// The plot's texts on the image canvas: none runs into another, and each
// stays where the design puts it unless the font needs more room.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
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
  OBLAKAR_RADEK_TABULKY(TRozmerGrafu)
};

class TextyGrafuTest : public ::testing::TestWithParam<TRozmerGrafu> {};

TEST_P(TextyGrafuTest, MocninaNezasahujeDoJednotky) {
  const TRozmerGrafu& r = GetParam();
  TObrazovePlatno Obraz(PasKlienta(r.Sirka, r.Vyska), BarvaOkna);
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
      EXPECT_GE(t.x, Jednotka->x + Jednotka->Sirka) << "the superscript touches the unit";
      // As little as needed: right after the unit, or where the design puts it.
      EXPECT_EQ(t.x, std::max(MistaNavrhu[i]->A, Jednotka->x + Jednotka->Sirka));
    } else {
      EXPECT_EQ(t.x, MistaNavrhu[i]->A) << t.Text;
    }
    EXPECT_EQ(t.y, MistaNavrhu[i]->B) << t.Text;
  }
}

INSTANTIATE_TEST_SUITE_P(Rozmery, TextyGrafuTest,
                         ::testing::Values(TRozmerGrafu{"Okno700x560", 700, 560},
                                           TRozmerGrafu{"Okno1920x1080", 1920, 1080}),
                         scenare::PodleJmena{});

}  // namespace
}  // namespace oblakar
