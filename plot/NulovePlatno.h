// A canvas that draws nothing: the plot still decides its ranges, labels and
// redraws (the runner without an image, fingerprints, benchmarks).
#pragma once

#include <string>

#include "plot/Platno.h"

namespace oblakar {

class TNulovePlatno : public TPlatno {
 public:
  void NastavStetec(TBarva) override {}
  void FillRect(int, int, int, int) override {}
  void NastavPero(TBarva) override {}
  void NastavStylPera(TStylPera) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void NastavBarvuPisma(TBarva) override {}
  void NastavVelikostPisma(int) override {}
  void TextOut(int, int, const std::string&) override {}
  bool Kresli() const override { return false; }
};

}  // namespace oblakar
