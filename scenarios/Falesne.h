// Stand-ins for the two parties a flight talks to, counting what they are
// told: the flight's observer and the plot's flight control. Shared by the
// model, plot and reliability tests.
#pragma once

#include <cstdint>

#include "model/Let.h"
#include "model/Tempo.h"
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

/// A clock set by hand: a test moves it, and a frame costs no real time.
class TRucniHodiny final : public THodiny {
 public:
  std::int64_t Cas = 0;  ///< ns
  std::int64_t Ted() const override { return Cas; }
  void Posun(std::int64_t Ns) { Cas += Ns; }
};

/// A machine that spends Ns of the clock on every step.
class TPomalyStroj final : public TPozorovatelLetu {
 public:
  TPomalyStroj(TRucniHodiny& Hodiny, std::int64_t Ns_) : Ns(Ns_), Hodiny_(Hodiny) {}
  std::int64_t Ns;  ///< per step; a test may change it mid-flight
  void PoKroku() override { Hodiny_.Posun(Ns); }
  void BalonVypusten() override {}
  void HmotnostKleslaNaNulu() override {}

 private:
  TRucniHodiny& Hodiny_;
};

}  // namespace oblakar::scenare
