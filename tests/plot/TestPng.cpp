// The PNG encoder: the decoded pixels are the image's, whatever their
// colours and the image's format; a refused write or a null image fails.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <cstdint>
#include <random>

#include "plot/ObrazovePlatno.h"
#include "plot/Png.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

/// Every channel of every pixel different from its neighbours': a swapped
/// channel, a shifted row or a lost column shows.
QImage Sum(int Sirka, int Vyska, QImage::Format Format) {
  QImage o(Sirka, Vyska, QImage::Format_RGB32);
  std::mt19937 gen(17);
  for (int y = 0; y < Vyska; ++y)
    for (int x = 0; x < Sirka; ++x) o.setPixel(x, y, 0xff000000u | (gen() & 0xffffffu));
  return o.convertToFormat(Format);
}

QImage Dekoduj(const QByteArray& Png) {
  QImage o;
  if (!o.loadFromData(Png, "PNG")) return {};
  return o.convertToFormat(QImage::Format_RGB32);
}

struct TObrazku {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TObrazku)
  int Sirka, Vyska;
  QImage::Format Format;
};

class ZapisPngTest : public ::testing::TestWithParam<TObrazku> {};

TEST_P(ZapisPngTest, DekodovaneBodyJsouObrazu) {
  const TObrazku& r = GetParam();
  const QImage obraz = Sum(r.Sirka, r.Vyska, r.Format);
  QByteArray png;
  QBuffer b(&png);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  ASSERT_TRUE(ZapisPng(obraz, b));
  ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  const QImage zpet = Dekoduj(png);
  ASSERT_EQ(zpet.size(), obraz.size());
  EXPECT_TRUE(zpet == obraz.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Obrazy, ZapisPngTest,
    ::testing::Values(TObrazku{"JedenBod", 1, 1, QImage::Format_RGB32},
                      TObrazku{"LichaSirka", 37, 5, QImage::Format_RGB32},
                      // Rows longer than the encoder's buffer of compressed data.
                      TObrazku{"DlouheRadky", 9000, 3, QImage::Format_RGB32},
                      TObrazku{"BezPruhlednosti", 20, 20, QImage::Format_ARGB32},
                      TObrazku{"Rgb888", 21, 7, QImage::Format_RGB888},
                      TObrazku{"Indexovany", 16, 9, QImage::Format_Indexed8}),
    scenare::PodleJmena{});

// The runner's picture of a whole flight, through the canvas's image with
// its device pixel ratio: the same pixels and the screen's resolution back.
TEST(ZapisPng, ObrazLetu) {
  TLet let;
  TObrazovePlatno platno(PasKlienta(1000, 700), BarvaOkna);
  TGraf graf(let, platno);
  scenare::PripravGraf(graf);
  ProletetPlan(let, scenare::VypusteniAOdhod());
  QImage obraz = platno.Obraz();
  obraz.setDotsPerMeterX(3780);
  obraz.setDotsPerMeterY(2835);
  QByteArray png;
  QBuffer b(&png);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  ASSERT_TRUE(ZapisPng(obraz, b));
  QImage zpet;
  ASSERT_TRUE(zpet.loadFromData(png, "PNG"));
  EXPECT_EQ(zpet.dotsPerMeterX(), 3780);
  EXPECT_EQ(zpet.dotsPerMeterY(), 2835);
  EXPECT_TRUE(zpet.convertToFormat(QImage::Format_RGB32) == obraz);
  // Long runs of one colour pack well: far below the raw 3 bytes a pixel.
  EXPECT_LT(png.size(), obraz.width() * obraz.height() / 20);
}

/// A device that takes Zbyva bytes, then refuses every write.
class TPlnyDisk final : public QIODevice {
 public:
  explicit TPlnyDisk(qint64 Zbyva) : Zbyva_(Zbyva) { open(QIODevice::WriteOnly); }
  qint64 Zapsano = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 Delka) override {
    if (Delka > Zbyva_) return -1;
    Zbyva_ -= Delka;
    Zapsano += Delka;
    return Delka;
  }

 private:
  qint64 Zbyva_;
};

TEST(ZapisPng, OdmitnutyZapisSelze) {
  const QImage obraz = Sum(300, 200, QImage::Format_RGB32);
  for (const qint64 zbyva : {qint64{0}, qint64{8}, qint64{100}, qint64{50000}}) {
    SCOPED_TRACE(zbyva);
    TPlnyDisk d(zbyva);
    EXPECT_FALSE(ZapisPng(obraz, d));
    EXPECT_LE(d.Zapsano, zbyva);
  }
  TPlnyDisk dost(qint64{1} << 30);
  EXPECT_TRUE(ZapisPng(obraz, dost));
}

TEST(ZapisPng, PrazdnyObrazSelze) {
  QByteArray png;
  QBuffer b(&png);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  EXPECT_FALSE(ZapisPng(QImage(), b));
  EXPECT_TRUE(png.isEmpty());
}

}  // namespace
}  // namespace oblakar
