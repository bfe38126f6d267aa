// Helpers of the model tests: the replay the redraw performs, and a bit-exact
// comparison of two flights' fields.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/Let.h"

namespace oblakar::testy {

/// Replays the flight from its starting parameters and its journal, the way
/// the plot's redraw does: every record after exactly its step, then the
/// steps taken since the last record, with counting suspended.
inline void Prehraj(TLet& Let) {
  Let.NactiParametry(Let.Parametry);
  Let.Reset(false);
  Let.PrehrajZurnal();
}

struct TPoleDouble {
  const char* Jmeno;
  double TLet::*Pole;
};

// Every real field of a flight; a field missing here escapes the replay tests.
inline const std::vector<TPoleDouble>& PoleDouble() {
  static const std::vector<TPoleDouble> pole = {
      {"Tlak0", &TLet::Tlak0},
      {"Objem0", &TLet::Objem0},
      {"MaxObjem", &TLet::MaxObjem},
      {"Zatez", &TLet::Zatez},
      {"CelkovaHmotnost", &TLet::CelkovaHmotnost},
      {"PodilOdhozu", &TLet::PodilOdhozu},
      {"PodilVypusteni", &TLet::PodilVypusteni},
      {"CasovyKrok", &TLet::CasovyKrok},
      {"Gravitace", &TLet::Gravitace},
      {"SoucinitelOdporu", &TLet::SoucinitelOdporu},
      {"PlynovaKonstanta", &TLet::PlynovaKonstanta},
      {"MolHmotnostVzduchu", &TLet::MolHmotnostVzduchu},
      {"Vyska", &TLet::Vyska},
      {"VyskaNova", &TLet::VyskaNova},
      {"Rychlost", &TLet::Rychlost},
      {"RychlostNova", &TLet::RychlostNova},
      {"Zrychleni", &TLet::Zrychleni},
      {"ZrychleniNove", &TLet::ZrychleniNove},
      {"ZrychleniMinule", &TLet::ZrychleniMinule},
      {"CasMinuly", &TLet::CasMinuly},
      {"Cas", &TLet::Cas},
      {"AktObjem", &TLet::AktObjem},
      {"Teplota", &TLet::Teplota},
      {"TeplotaMinula", &TLet::TeplotaMinula},
      {"Prurez", &TLet::Prurez},
      {"AktTlak", &TLet::AktTlak},
  };
  return pole;
}

/// Every field of two flights, reals compared by their bits (so NaN equals
/// the same NaN and -0 differs from +0). Names the fields that differ.
inline ::testing::AssertionResult StejnyStav(const TLet& a, const TLet& b) {
  std::string rozdily;
  for (const auto& p : PoleDouble()) {
    const double x = a.*(p.Pole);
    const double y = b.*(p.Pole);
    if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(y)) {
      char radek[160];
      std::snprintf(radek, sizeof radek, " %s: %.17g vs %.17g;", p.Jmeno, x, y);
      rozdily += radek;
    }
  }
  auto cele = [&](const char* jmeno, long long x, long long y) {
    if (x == y) return;
    char radek[120];
    std::snprintf(radek, sizeof radek, " %s: %lld vs %lld;", jmeno, x, y);
    rozdily += radek;
  };
  cele("IntervalReseni", a.IntervalReseni, b.IntervalReseni);
  cele("IntervalStartu", a.IntervalStartu, b.IntervalStartu);
  cele("Kolikrat", a.Kolikrat, b.Kolikrat);
  cele("PocetKroku", a.PocetKroku, b.PocetKroku);
  cele("Prehravani", a.Prehravani, b.Prehravani);
  cele("VrcholOznacen", a.VrcholOznacen, b.VrcholOznacen);
  cele("Vrchol30Oznacen", a.Vrchol30Oznacen, b.Vrchol30Oznacen);
  cele("RychlostOznacena", a.RychlostOznacena, b.RychlostOznacena);
  cele("ChybaVypoctu", a.ChybaVypoctu, b.ChybaVypoctu);
  cele("Konec", static_cast<int>(a.Konec()), static_cast<int>(b.Konec()));
  if (!(a.Parametry == b.Parametry)) rozdily += " Parametry;";
  if (a.Zasahy.size() != b.Zasahy.size()) {
    char radek[80];
    std::snprintf(radek, sizeof radek, " Zasahy: %zu vs %zu records;", a.Zasahy.size(),
                  b.Zasahy.size());
    rozdily += radek;
  } else {
    for (std::size_t i = 0; i < a.Zasahy.size(); ++i) {
      const TZasah& x = a.Zasahy[i];
      const TZasah& y = b.Zasahy[i];
      if (x.Druh != y.Druh || x.Krok != y.Krok ||
          std::bit_cast<std::uint64_t>(x.Mnozstvi) != std::bit_cast<std::uint64_t>(y.Mnozstvi))
        rozdily += " Zasahy[" + std::to_string(i) + "] differ;";
    }
  }
  if (rozdily.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "fields differ:" << rozdily;
}

/// Counts what the flight tells its plot.
class TPocitadlo : public TPozorovatelLetu {
 public:
  int Kroku = 0;
  int Vypusteno = 0;
  int NulovaHmotnost = 0;
  void PoKroku() override { ++Kroku; }
  void BalonVypusten() override { ++Vypusteno; }
  void HmotnostKleslaNaNulu() override { ++NulovaHmotnost; }
};

}  // namespace oblakar::testy
