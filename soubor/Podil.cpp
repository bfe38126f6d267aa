#include "soubor/Podil.h"

#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cstdint>

namespace oblakar {

std::optional<double> Podil(std::string_view Text, const char** Duvod, bool ZapornaNula) {
  auto odmitni = [Duvod](const char* Proc) -> std::optional<double> {
    if (Duvod) *Duvod = Proc;
    return std::nullopt;
  };
  constexpr const char* NeniCislo = QT_TRANSLATE_NOOP("Volby", "není desetinné číslo");
  std::string_view t = Text;
  bool minus = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    minus = t[0] == '-';
    t.remove_prefix(1);
  }
  // Digits [. digits] [e [sign] digits], and nothing else (no inf, nan, hex).
  // The digits are looked at where they stand: a file's share may be long.
  std::int64_t cislic = 0, predTeckou = 0;
  std::int64_t prvni = -1;       // index of the first nonzero digit
  char prvniCislice = '0';       // and the digit
  bool nenulovaPoPrvni = false;  // a nonzero digit after it
  bool tecka = false;
  std::size_t i = 0;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      if (t[i] != '0') {
        if (prvni < 0) {
          prvni = cislic;
          prvniCislice = t[i];
        } else {
          nenulovaPoPrvni = true;
        }
      }
      ++cislic;
      if (!tecka) ++predTeckou;
    } else if (t[i] == '.' && !tecka) {
      tecka = true;
    } else {
      break;
    }
  }
  if (cislic == 0) return odmitni(NeniCislo);
  std::int64_t exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool zapornyExponent = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) zapornyExponent = t[i++] == '-';
    const std::size_t zacatek = i;
    // Saturated: far beyond any double, and it cannot overflow.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
      exponent = std::min<std::int64_t>(exponent * 10 + (t[i] - '0'), 1'000'000'000'000);
    if (i == zacatek) return odmitni(NeniCislo);
    if (zapornyExponent) exponent = -exponent;
  }
  if (i != t.size()) return odmitni(NeniCislo);

  // The value as written is 0.D x 10^q, D the digits from the first nonzero
  // one; it exceeds 1 when q > 1, or q = 1 and D is not 1 followed by zeros.
  if (minus && prvni < 0 && ZapornaNula) return -0.0;
  if (minus)
    return odmitni(prvni < 0 ? QT_TRANSLATE_NOOP("Volby", "má znaménko minus")
                             : QT_TRANSLATE_NOOP("Volby", "je záporný"));
  if (prvni >= 0) {
    const std::int64_t q = predTeckou - prvni + exponent;
    if (q > 1 || (q == 1 && (prvniCislice != '1' || nenulovaPoPrvni)))
      return odmitni(QT_TRANSLATE_NOOP("Volby", "je větší než 1"));
  }

  double x = 0;
  const auto [konec, chyba] =
      std::from_chars(t.data(), t.data() + t.size(), x, std::chars_format::general);
  // A share of at most 1 is out of range only below the smallest double:
  // it rounds to 0.
  if (chyba == std::errc::result_out_of_range) return 0.0;
  if (chyba != std::errc{} || konec != t.data() + t.size()) return odmitni(NeniCislo);
  return x;
}

}  // namespace oblakar
