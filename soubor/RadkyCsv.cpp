#include "soubor/RadkyCsv.h"

#include <charconv>
#include <cmath>

namespace oblakar {

std::string CsvCislo(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  char b[32];
  const auto [konec, chyba] = std::to_chars(b, b + sizeof b, x);
  (void)chyba;
  return std::string(b, konec);
}

void PridejRadekCsv(std::string& Blok, const TLet& l) {
  char b[32];
  const auto [konec, chyba] = std::to_chars(b, b + sizeof b, l.PocetKroku);
  (void)chyba;
  Blok.append(b, konec);
  for (const double x : {l.Cas, l.Vyska, l.Rychlost, l.ZrychleniNove, l.AktObjem, l.Teplota,
                         l.AktTlak, l.Zatez, l.CelkovaHmotnost}) {
    Blok += ',';
    Blok += CsvCislo(x);
  }
  Blok += '\n';
}

}  // namespace oblakar
