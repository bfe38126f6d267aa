// Golden fingerprints of whole flights and of their plots.
//
// Every other test of the flight either compares the code with itself (a
// redraw against the live run) or checks a figure to a tolerance; these
// compare against constants recorded once. They catch a formula computed in
// double instead of long double, a changed order of operations, a new
// rounding, a moved pixel.
//
// A change that moves a fingerprint is a regression unless an issue asks for
// it. To update one on purpose: run this test, check that the change is the
// one intended (a figure, a picture), copy the value the failure prints into
// the table below, and say in the commit message which fingerprint moved and
// why. The per-step fingerprints hash the items of StavLetu: a field added to
// or removed from that list moves them all with no flight moving; the runner's
// fingerprints do not read the list and must stay.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"
#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"

namespace oblakar {
namespace {

/// FNV-1a, 64 bits: small, stable across compilers and platforms.
class TOtisk {
 public:
  void Pridej(const void* Data, std::size_t Delka) {
    const auto* b = static_cast<const unsigned char*>(Data);
    for (std::size_t i = 0; i < Delka; ++i) {
      Hodnota_ ^= b[i];
      Hodnota_ *= 0x100000001b3ull;
    }
  }
  void Pridej(std::uint64_t x) { Pridej(&x, sizeof x); }
  std::uint64_t Hodnota() const { return Hodnota_; }

 private:
  std::uint64_t Hodnota_ = 0xcbf29ce484222325ull;
};

/// A state item's bits with every NaN as one: the sign and payload of a NaN
/// mean nothing, and compilers differ there (x87's 0/0 gives the negative
/// default NaN in the g++ build, clang's build a positive one). The integers
/// of the state are far below any NaN's pattern.
std::uint64_t BezZnamenkaNan(std::uint64_t Bity) {
  constexpr std::uint64_t Exponent = 0x7ff0000000000000ull, Mantisa = 0x000fffffffffffffull;
  const bool nan = (Bity & Exponent) == Exponent && (Bity & Mantisa) != 0;
  return nan ? 0x7ff8000000000000ull : Bity;
}

std::string Hex(std::uint64_t x) {
  char b[24];
  std::snprintf(b, sizeof b, "0x%016" PRIx64 "ull", x);
  return b;
}

struct TLetSOtiskem {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TLetSOtiskem)
  TPlanLetu Plan;
  std::int32_t MaxKroku;
  TKonec Konec;         ///< how the flight must end (Trva: stopped by MaxKroku)
  std::int32_t Kroku;   ///< step count at the end
  std::uint64_t Otisk;  ///< of the full state after every step, the labels and ranges
};

using scenare::Plan;

using D = TDruhZasahu;

std::vector<TLetSOtiskem> Lety() {
  return {
      {"Vychozi", scenare::VychoziLet(), INT32_MAX, TKonec::Cas, 53000, 0x191240ff63e7739aull},
      {"VypusteniAOdhod", scenare::VypusteniAOdhod(), INT32_MAX, TKonec::Cas, 53000,
       0x9b32cfd97cb9acffull},
      {"RychlyLet", scenare::RychlyLet(), INT32_MAX, TKonec::Cas, 53000, 0x62d803ea144431eeull},
      {"Interval10SeZmenami",
       Plan({}, 10,
            {{3000, D::ZmenaIntervalu, 50},
             {3000, D::Odhod, 0.05},
             {6000, D::ZmenaIntervalu, 200},
             {7000, D::Vypusteni, 0.15},
             {8000, D::ZmenaIntervalu, 10}}),
       40000, TKonec::Trva, 40000, 0xe1f1a27d751c2aecull},
      {"MnohoZasahu",
       Plan({23456, 98765, 1234, 101325}, 100,
            {{0, D::Vypusteni, 0.05},
             {0, D::Odhod, 0.15},
             {1000, D::Vypusteni, 0.35},
             {1000, D::Vypusteni, 0.45},
             {2000, D::Odhod, 0.55},
             {2500, D::ZmenaIntervalu, 37},
             {3000, D::Vypusteni, 0.15},
             {3500, D::Odhod, 0.85},
             {4000, D::Vypusteni, 0.65}}),
       INT32_MAX, TKonec::Cas, 138987, 0x47db9f6da9aabfc2ull},
      {"ObePodlahy",
       Plan({}, 100, {{100, D::Odhod, 1.0}, {150, D::Odhod, 0.05}, {200, D::Vypusteni, 1.0}}),
       INT32_MAX, TKonec::Zem, 0, 0xfbce0ca1241f17e5ull},
      {"Pristani", Plan({}, 100, {{4000, D::Vypusteni, 0.95}}), INT32_MAX, TKonec::Zem, 17705,
       0x263eed45ea89f4a5ull},
      {"TezkyBalon", Plan({20000, 100000, 30000, 100000}, 100, {}), INT32_MAX, TKonec::Zem, 0,
       0x20a904501b4e4421ull},
      {"ChybaNulovyTlak", Plan({20000, 100000, 1500, 0}, 100, {}), INT32_MAX, TKonec::Chyba, 0,
       0x6af9dd3930f889b3ull},
      {"ChybaZaporneHmotnosti", Plan({20000, 100000, -1641, 100000}, 100, {}), INT32_MAX,
       TKonec::Chyba, 0, 0xd86b4e46d65aa9afull},
  };
}

class OtiskLetu : public ::testing::TestWithParam<TLetSOtiskem> {};

// The flight flown as the window flies it, through a plot (so that range
// doublings redraw by replay), its full state hashed after every step.
TEST_P(OtiskLetu, StavPoKazdemKroku) {
  const TLetSOtiskem& l = GetParam();
  TLet let;
  TNulovePlatno platno;
  TGraf graf(let, platno);
  scenare::PripravGraf(graf);
  TOtisk otisk;
  const auto pridejStav = [&] {
    for (const auto& [jmeno, bity] : scenare::StavLetu(let, graf.Znacky)) otisk.Pridej(BezZnamenkaNan(bity));
  };
  ProletetPlan(let, l.Plan, l.MaxKroku, pridejStav);
  pridejStav();
  for (const TPopisek& p : graf.Popisky) {
    otisk.Pridej(std::bit_cast<std::uint64_t>(p.Cas));
    otisk.Pridej(p.Text.data(), p.Text.size());
  }
  for (const std::int32_t r : {graf.VyskaMax, graf.VyskaMaxKm, graf.RychlostMax, graf.RychlostMin})
    otisk.Pridej(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r)));

  EXPECT_EQ(let.Konec(), l.Konec);
  if (l.Kroku != 0) {
    EXPECT_EQ(let.PocetKroku, l.Kroku);
  }
  EXPECT_EQ(Hex(otisk.Hodnota()), Hex(l.Otisk))
      << l.Jmeno << " after " << let.PocetKroku << " steps, " << let.Zasahy.size() << " records";
}

INSTANTIATE_TEST_SUITE_P(Lety, OtiskLetu, ::testing::ValuesIn(Lety()),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

// The built runner, as a script calls it: its CSV bytes and the pixels of its
// PNG (decoded, so that the encoder's choices do not count).
struct TBehSOtiskem {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TBehSOtiskem)
  QStringList Argumenty;
  std::uint64_t Otisk;
};

class OtiskBehu : public ::testing::TestWithParam<TBehSOtiskem> {};

QByteArray Spust(const QStringList& Argumenty) {
  QProcess p;
  p.start(QStringLiteral(OBLAKAR_LET), Argumenty);
  EXPECT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

TEST_P(OtiskBehu, Vystup) {
  const TBehSOtiskem& b = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString png = dir.filePath(QStringLiteral("graf.png"));
  QStringList argumenty = b.Argumenty;
  const bool obrazek = argumenty.contains(QStringLiteral("--obrazek"));
  if (obrazek) argumenty.replaceInStrings(QStringLiteral("@PNG"), png);
  const QByteArray vystup = Spust(argumenty);
  TOtisk otisk;
  if (obrazek) {
    QImage obraz(png);
    ASSERT_FALSE(obraz.isNull());
    obraz = obraz.convertToFormat(QImage::Format_ARGB32);
    otisk.Pridej(static_cast<std::uint64_t>(obraz.width()));
    otisk.Pridej(static_cast<std::uint64_t>(obraz.height()));
    for (int y = 0; y < obraz.height(); ++y)
      otisk.Pridej(obraz.constScanLine(y), static_cast<std::size_t>(obraz.width()) * 4);
  } else {
    otisk.Pridej(vystup.constData(), static_cast<std::size_t>(vystup.size()));
  }
  EXPECT_EQ(Hex(otisk.Hodnota()), Hex(b.Otisk)) << b.Jmeno;
}

QStringList A(std::initializer_list<const char*> a) {
  QStringList l;
  for (const char* s : a) l << QString::fromUtf8(s);
  return l;
}

INSTANTIATE_TEST_SUITE_P(
    Behy, OtiskBehu,
    ::testing::Values(TBehSOtiskem{"CsvVychozi", A({}), 0xe5e11d0fed6bd80full},
                      TBehSOtiskem{"CsvVypusteniAOdhod",
                                   A({"--vypust", "20000:0.1", "--odhod", "30000:0.1"}),
                                   0x3fa3468e348e48d9ull},
                      TBehSOtiskem{"CsvInterval10",
                                   A({"--interval", "10", "--odhod", "500:0.35",
                                      "--zmena-intervalu", "900:170", "--kroky", "20000"}),
                                   0x14dc487050ffe624ull},
                      TBehSOtiskem{"SouhrnRychlyLet",
                                   A({"--max-objem", "300000", "--hmotnost", "1000", "--souhrn"}),
                                   0xb08dc9a77c7c5504ull},
                      TBehSOtiskem{"PngVypusteniAOdhod1000x700",
                                   A({"--vypust", "20000:0.1", "--odhod", "30000:0.1", "--souhrn",
                                      "--obrazek", "@PNG", "--rozmer", "1000x700"}),
                                   0x872e0f5c108af757ull},
                      TBehSOtiskem{"PngVypusteniAOdhod1920x1080",
                                   A({"--vypust", "20000:0.1", "--odhod", "30000:0.1", "--souhrn",
                                      "--obrazek", "@PNG", "--rozmer", "1920x1080"}),
                                   0x9ba808acdb21af6aull},
                      TBehSOtiskem{"PngRychlyLet1000x700",
                                   A({"--max-objem", "300000", "--hmotnost", "1000", "--souhrn",
                                      "--obrazek", "@PNG", "--rozmer", "1000x700"}),
                                   0x0c82dc22e301d41eull},
                      TBehSOtiskem{"PngObePodlahy1920x1080",
                                   A({"--odhod", "100:1", "--vypust", "200:1", "--souhrn",
                                      "--obrazek", "@PNG", "--rozmer", "1920x1080"}),
                                   0x1b4bac6931eff8d1ull}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

}  // namespace
}  // namespace oblakar

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
