// Stand-ins for the two parties a flight talks to, counting what they are
// told: the flight's observer and the plot's flight control. Shared by the
// model, plot and reliability tests.
#pragma once

#include "model/Let.h"
#include "plot/Graf.h"

namespace oblakar::scenare {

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

/// Counts what a redraw tells the window.
class TFalesneOvladani final : public TOvladaniLetu {
 public:
  int Povoleni = 0;  ///< PoPrekresleni calls
  int Konce = 0;     ///< LetUkoncen calls
  void PoPrekresleni() override { ++Povoleni; }
  void LetUkoncen() override { ++Konce; }
};

}  // namespace oblakar::scenare
