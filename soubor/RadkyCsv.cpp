/*
 * Formats the current step of a flight as one text row, in a plain form and in a spreadsheet form
 * with units. Both append to the caller's block and share CsvCislo, so they carry the same digits;
 * the forces are recomputed from the flight's state at the moment of the call.
 */
#include "soubor/RadkyCsv.h"

#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <cmath>

#include "model/Sily.h"

namespace oblakar {

namespace {

using ext = long double;

void PridejCele(std::string& Blok, std::int32_t x) {
  // An int32 takes at most 11 characters, as in -2147483648, so the conversion cannot fail.
  char b[16];
  const auto [konec, chyba] = std::to_chars(b, b + sizeof b, x);
  (void)chyba;
  Blok.append(b, konec);
}

// The forces' columns of a row, in HlavickaCsvSil's order.
struct TSloupceSil {
  double x[6];
};

TSloupceSil SloupceSil(const TLet& l) {
  const TSily s = SilyLetu(l);
  return {{s.Vztlak, s.Tiha, s.Odpor, static_cast<double>(s.Vysledna), s.Tlak, s.Hustota}};
}

std::string CeskeCislo(double x) {
  if (!std::isfinite(x)) return QCoreApplication::translate("RadkyCsv", "chyba").toStdString();
  std::string t = CsvCislo(x);
  // Only a decimal point can occur here: 1234.5 becomes 1234,5, while 1e+20 has none and stays.
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

}  // namespace

std::string CsvCislo(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  // The longest result, such as -2.2250738585072014e-308, has 24 characters, so the error code can
  // be ignored.
  char b[32];
  const auto [konec, chyba] = std::to_chars(b, b + sizeof b, x);
  (void)chyba;
  return std::string(b, konec);
}

void PridejRadekCsv(std::string& Blok, const TLet& l, bool Sily) {
  PridejCele(Blok, l.PocetKroku);
  // The order is that of HlavickaCsv; a value moved here must move there too.
  for (const double x : {l.Cas, l.Vyska, l.Rychlost, l.ZrychleniNove, l.AktObjem, l.Teplota,
                         l.AktTlak, l.Zatez, l.CelkovaHmotnost}) {
    Blok += ',';
    Blok += CsvCislo(x);
  }
  if (Sily)
    for (const double x : SloupceSil(l).x) {
      Blok += ',';
      Blok += CsvCislo(x);
    }
  Blok += '\n';
}

std::string HlavickaCeskehoCsv(bool Sily) {
  // These names must keep the order of the values in PridejCeskyRadekCsv, or a unit ends up over
  // the wrong number.
  QStringList h{
      QCoreApplication::translate("RadkyCsv", "krok"),
      QCoreApplication::translate("RadkyCsv", "čas (s)"),
      QCoreApplication::translate("RadkyCsv", "výška (km)"),
      QCoreApplication::translate("RadkyCsv", "rychlost (m/s)"),
      QCoreApplication::translate("RadkyCsv", "zrychlení (m/s²)"),
      QCoreApplication::translate("RadkyCsv", "objem (m³)"),
      QCoreApplication::translate("RadkyCsv", "teplota (°C)"),
      QCoreApplication::translate("RadkyCsv", "tlak v odhadnuté výšce kroku (Pa)"),
      QCoreApplication::translate("RadkyCsv", "zátěž (kg)"),
      QCoreApplication::translate("RadkyCsv", "celková hmotnost (kg)"),
  };
  if (Sily)
    h << QCoreApplication::translate("RadkyCsv", "vztlak (N)")
      << QCoreApplication::translate("RadkyCsv", "tíha (N)")
      << QCoreApplication::translate("RadkyCsv", "odpor vzduchu (N)")
      << QCoreApplication::translate("RadkyCsv", "výsledná síla (N)")
      << QCoreApplication::translate("RadkyCsv", "tlak vzduchu u balónu (Pa)")
      << QCoreApplication::translate("RadkyCsv", "hustota vzduchu (kg/m³)");
  return "\xEF\xBB\xBF" + h.join(QLatin1Char(';')).toStdString() + '\n';
}

void PridejCeskyRadekCsv(std::string& Blok, const TLet& l, bool Sily) {
  PridejCele(Blok, l.PocetKroku);
  // As the read-outs show them: km, and °C as T - 273.
  const double km = static_cast<double>(ext{l.Vyska} / 1000.0L);
  // The subtraction is done in long double and narrowed afterwards: 293 gives 20.
  const double stupne = static_cast<double>(ext{l.Teplota} - 273.0L);
  for (const double x : {l.Cas, km, l.Rychlost, l.ZrychleniNove, l.AktObjem, stupne, l.AktTlak,
                         l.Zatez, l.CelkovaHmotnost}) {
    Blok += ';';
    Blok += CeskeCislo(x);
  }
  if (Sily)
    for (const double x : SloupceSil(l).x) {
      Blok += ';';
      Blok += CeskeCislo(x);
    }
  Blok += '\n';
}

}  // namespace oblakar
