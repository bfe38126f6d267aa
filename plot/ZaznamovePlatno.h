// A canvas that records its operations, for tests and the fuzzer.
#pragma once

#include <string>
#include <vector>

#include "plot/Platno.h"

namespace oblakar {

enum class TDruhOperace : std::uint8_t {
  Stetec,
  FillRect,
  Pero,
  StylPera,
  MoveTo,
  LineTo,
  BarvaPisma,
  VelikostPisma,
  TextOut
};

struct TOperace {
  TDruhOperace Druh{};
  int A = 0, B = 0, C = 0, D = 0;  ///< coordinates, or the size / style
  TBarva Barva{};
  std::string Text;
  friend bool operator==(const TOperace&, const TOperace&) = default;
};

class TZaznamovePlatno final : public TPlatno {
 public:
  std::vector<TOperace> Operace;
  /// Keeps no more than this many operations (a fuzzed flight can be long).
  std::size_t Strop = static_cast<std::size_t>(-1);

  void Vymaz() { Operace.clear(); }

  void NastavStetec(TBarva b) override { Pridej({TDruhOperace::Stetec, 0, 0, 0, 0, b, {}}); }
  void FillRect(int l, int t, int r, int d) override {
    Pridej({TDruhOperace::FillRect, l, t, r, d, {}, {}});
  }
  void NastavPero(TBarva b) override { Pridej({TDruhOperace::Pero, 0, 0, 0, 0, b, {}}); }
  void NastavStylPera(TStylPera s) override {
    Pridej({TDruhOperace::StylPera, static_cast<int>(s), 0, 0, 0, {}, {}});
  }
  void MoveTo(int x, int y) override { Pridej({TDruhOperace::MoveTo, x, y, 0, 0, {}, {}}); }
  void LineTo(int x, int y) override { Pridej({TDruhOperace::LineTo, x, y, 0, 0, {}, {}}); }
  void NastavBarvuPisma(TBarva b) override {
    Pridej({TDruhOperace::BarvaPisma, 0, 0, 0, 0, b, {}});
  }
  void NastavVelikostPisma(int s) override {
    Pridej({TDruhOperace::VelikostPisma, s, 0, 0, 0, {}, {}});
  }
  void TextOut(int x, int y, const std::string& t) override {
    Pridej({TDruhOperace::TextOut, x, y, 0, 0, {}, t});
  }
  /// Every segment of every step, as the plot computes them.
  bool ChceNuloveUseky() const override { return true; }

 private:
  void Pridej(TOperace o) {
    if (Operace.size() < Strop) Operace.push_back(std::move(o));
  }
};

}  // namespace oblakar
