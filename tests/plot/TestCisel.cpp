// Number formats of the read-outs and labels, and rounding to integers.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <tuple>

#include "plot/Cisla.h"
#include "scenarios/RadekTabulky.h"

namespace oblakar {
namespace {

// Checks fixed-width number formatting under two kinds of locale, then rounding of long double
// values to bounded integers. The format rows hold callables rather than finished strings because
// the table is built before any fixture runs; each call must happen in the test body, after SetUp
// has switched the process-wide locale and before TearDown puts it back. The rounding tests need
// no such state and compare one call with one expected integer.
struct TFormatPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TFormatPripad)
  std::function<std::string()> Format;
  const char* Ocekavano;
};

// The width is a minimum and counts the sign and the point: -0.001 with width 8 and 2 decimals
// gives the five characters -0.00 after three spaces, while 123456.789 with width 4 keeps all of
// its digits.
const TFormatPripad FormatPripady[] = {
    {"ZapornaNulaSeZnamenkem", [] { return Pevne(-0.001L, 8, 2); }, "   -0.00"},
    {"TeplotaVeStupnich", [] { return Pevne(213.0L - 273, 8, 2); }, "  -60.00"},
    {"Vyska", [] { return Pevne(28043.19L, 11, 2); }, "   28043.19"},
    {"BezDesetin", [] { return Pevne(1350, 11, 0); }, "       1350"},
    {"DelsiNezSirkaSeNezkrati", [] { return Pevne(123456.789L, 4, 1); }, "123456.8"},
    {"CeleOdhozenaHmotnost", [] { return Cele(135, 8); }, "     135"},
    {"CeleNula", [] { return Cele(0, 11); }, "          0"},
    {"CeleZaporne", [] { return Cele(-5, 3); }, " -5"},
    {"CeleDelsiNezSirka", [] { return Cele(1234567, 3); }, "1234567"},
};

enum class TLokalizace { C, DesetinnaCarka };
void PrintTo(TLokalizace l, std::ostream* o) { *o << (l == TLokalizace::C ? "C" : "Carka"); }

// Formats must not follow the C library's locale: a Czech one writes "," as
// the decimal point, the read-outs always ".".
class Formaty : public ::testing::TestWithParam<std::tuple<TLokalizace, TFormatPripad>> {
 protected:
  void SetUp() override {
    // Copied into a string at once, since a later setlocale call may overwrite the buffer behind
    // the returned pointer.
    puvodni_ = std::setlocale(LC_ALL, nullptr);
    if (std::get<0>(GetParam()) == TLokalizace::C) {
      ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
      return;
    }
    for (const char* jmeno :
         {"cs_CZ.UTF-8", "cs_CZ.utf8", "cs_CZ", "sk_SK.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8",
          "pl_PL.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "nl_NL.UTF-8"}) {
      // An installed name is not enough: a locale whose decimal point is not a comma is passed
      // over and the next name is tried.
      if (std::setlocale(LC_ALL, jmeno) && std::localeconv()->decimal_point[0] == ',') {
        // The C++ library may reject a name that setlocale took. The C locale set above then stays
        // in force, and the test goes on with that alone.
        try {
          std::locale::global(std::locale(jmeno));
        } catch (const std::runtime_error&) {
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 0.5);
        // Proves that the comma really reaches printf-style output; without it the format cases
        // could pass with no comma locale active.
        ASSERT_STREQ(buf, "0,5") << jmeno;
        return;
      }
    }
    // A rejected candidate may still be set at this point, so the starting locale is put back
    // before skipping.
    std::setlocale(LC_ALL, puvodni_.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  void TearDown() override {
    // Must come first: setting the classic global locale also resets the C locale to "C", which
    // would undo the restore below.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, puvodni_.c_str());
  }

 private:
  std::string puvodni_;
};

TEST_P(Formaty, PevnaSirkaATecka) {
  const auto& p = std::get<1>(GetParam());
  EXPECT_EQ(p.Format(), p.Ocekavano);
}

INSTANTIATE_TEST_SUITE_P(Pripady, Formaty,
                         ::testing::Combine(::testing::Values(TLokalizace::C,
                                                              TLokalizace::DesetinnaCarka),
                                            ::testing::ValuesIn(FormatPripady)),
                         [](const auto& i) {
                           // The prefix keeps names unique, as each row runs once per locale:
                           // C_Vyska and Carka_Vyska.
                           return std::string(std::get<0>(i.param) == TLokalizace::C ? "C_"
                                                                                     : "Carka_") +
                                  std::get<1>(i.param).Jmeno;
                         });

// -------------------------------------------------------------- rounding

struct TZaokrouhleniPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TZaokrouhleniPripad)
  long double x;
  long long Ocekavano;
};

constexpr long long Min = -1000, Max = 1000;

class Zaokrouhleni : public ::testing::TestWithParam<TZaokrouhleniPripad> {};

TEST_P(Zaokrouhleni, NaSudouAOrezani) {
  EXPECT_EQ(Zaokrouhli(GetParam().x, Min, Max), GetParam().Ocekavano);
}

constexpr long double Inf = std::numeric_limits<long double>::infinity();

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The offsets of 2^-64 around one half
// need a 64-bit significand; as doubles both would collapse to 0.5. NaN gives 0, and infinities
// end at the bounds.
INSTANTIATE_TEST_SUITE_P(
    Pripady, Zaokrouhleni,
    ::testing::Values(
        TZaokrouhleniPripad{"Polovina", 0.5L, 0}, TZaokrouhleniPripad{"JedenAPul", 1.5L, 2},
        TZaokrouhleniPripad{"DvaAPul", 2.5L, 2}, TZaokrouhleniPripad{"ZapornaPolovina", -0.5L, 0},
        TZaokrouhleniPripad{"ZapornyDvaAPul", -2.5L, -2},
        TZaokrouhleniPripad{"Odhod1005", 502.5L, 502},
        TZaokrouhleniPripad{"TesnePodPolovinou", 0.5L - 0x1p-64L, 0},
        TZaokrouhleniPripad{"TesneNadPolovinou", 0.5L + 0x1p-64L, 1},
        // 10 - 10 * (1/20 as a 64-bit real), in extended precision: just
        // below 9.5, where 64-bit arithmetic would give exactly 9.5.
        TZaokrouhleniPripad{"RozsirenaPresnost", 10.0L - 10.0L * static_cast<double>(1.0L / 20), 9},
        TZaokrouhleniPripad{"NaN", std::numeric_limits<long double>::quiet_NaN(), 0},
        TZaokrouhleniPripad{"NadMaximem", 1e30L, Max},
        TZaokrouhleniPripad{"PodMinimem", -1e30L, Min}, TZaokrouhleniPripad{"Nekonecno", Inf, Max},
        TZaokrouhleniPripad{"ZaporneNekonecno", -Inf, Min},
        TZaokrouhleniPripad{"NaMezi", 1000.4L, Max}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(Zaokrouhleni, DoRozsahu32Bitu) {
  EXPECT_EQ(Zaokrouhli32(3e9L), INT32_MAX);
  EXPECT_EQ(Zaokrouhli32(-3e9L), INT32_MIN);
  EXPECT_EQ(Zaokrouhli32(std::nanl("")), 0);
  // A tie right below the upper limit: the even neighbour 2147483646 wins, not INT32_MAX.
  EXPECT_EQ(Zaokrouhli32(2147483646.5L), 2147483646);
  EXPECT_EQ(Zaokrouhli32(-20000.5L), -20000);
}

}  // namespace
}  // namespace oblakar
