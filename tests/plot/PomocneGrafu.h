// Shared pieces of the plot tests: a flight drawn on a recording canvas in a
// 1000 x 700 client area with panels of 103 and 37 pixels, and helpers that
// read the recorded operations back.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"
#include "plot/Graf.h"
#include "plot/ZaznamovePlatno.h"
#include "scenarios/Falesne.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"

namespace oblakar {

inline void PrintTo(const TBarva& b, std::ostream* os) {
  *os << "(" << int{b.R} << "," << int{b.G} << "," << int{b.B} << ")";
}

inline void PrintTo(const TOperace& o, std::ostream* os) {
  static const char* const Jmena[] = {"Stetec", "FillRect",   "Pero",          "StylPera", "MoveTo",
                                      "LineTo", "BarvaPisma", "VelikostPisma", "TextOut"};
  *os << Jmena[static_cast<int>(o.Druh)] << "{" << o.A << "," << o.B << "," << o.C << "," << o.D
      << ",";
  PrintTo(o.Barva, os);
  *os << ",\"" << o.Text << "\"}";
}

namespace testy {

inline constexpr TBarva Bila{255, 255, 255};
inline constexpr TBarva Cerna{0, 0, 0};
inline constexpr TBarva Zluta{255, 255, 0};
inline constexpr TBarva Zelena{0, 255, 0};
inline constexpr TBarva Cervena{255, 0, 0};
inline constexpr TBarva Varovna{239, 205, 0};

// Builders of expected operations.
inline TOperace Stetec(TBarva b) { return {TDruhOperace::Stetec, 0, 0, 0, 0, b, {}}; }
inline TOperace Vypln(int l, int t, int r, int d) {
  return {TDruhOperace::FillRect, l, t, r, d, {}, {}};
}
inline TOperace Pero(TBarva b) { return {TDruhOperace::Pero, 0, 0, 0, 0, b, {}}; }
inline TOperace Styl(TStylPera s) {
  return {TDruhOperace::StylPera, static_cast<int>(s), 0, 0, 0, {}, {}};
}
inline TOperace Presun(int x, int y) { return {TDruhOperace::MoveTo, x, y, 0, 0, {}, {}}; }
inline TOperace Cara(int x, int y) { return {TDruhOperace::LineTo, x, y, 0, 0, {}, {}}; }
inline TOperace Pismo(TBarva b) { return {TDruhOperace::BarvaPisma, 0, 0, 0, 0, b, {}}; }
inline TOperace Velikost(int s) { return {TDruhOperace::VelikostPisma, s, 0, 0, 0, {}, {}}; }
inline TOperace Text(int x, int y, std::string t) {
  return {TDruhOperace::TextOut, x, y, 0, 0, {}, std::move(t)};
}

/// A text as it appears on the plot: where, what, in which colour and size.
struct TText {
  int x = 0, y = 0;
  std::string Text;
  TBarva Barva{};
  int Velikost = 0;
  friend bool operator==(const TText&, const TText&) = default;
  friend void PrintTo(const TText& t, std::ostream* os) {
    *os << "\"" << t.Text << "\" at (" << t.x << "," << t.y << ") size " << t.Velikost << " ";
    PrintTo(t.Barva, os);
  }
};

/// The texts drawn by `Ops` from index `Od` on, with the font colour and size
/// that the operations before each had set.
inline std::vector<TText> Texty(const std::vector<TOperace>& Ops, std::size_t Od = 0) {
  std::vector<TText> t;
  TBarva barva{};
  int velikost = 0;
  for (std::size_t i = 0; i < Ops.size(); ++i) {
    const TOperace& o = Ops[i];
    if (o.Druh == TDruhOperace::BarvaPisma) barva = o.Barva;
    if (o.Druh == TDruhOperace::VelikostPisma) velikost = o.A;
    if (o.Druh == TDruhOperace::TextOut && i >= Od)
      t.push_back({o.A, o.B, o.Text, barva, velikost});
  }
  return t;
}

inline int Pocet(const std::vector<TOperace>& Ops, TDruhOperace Druh) {
  int n = 0;
  for (const TOperace& o : Ops) n += o.Druh == Druh;
  return n;
}

/// The operations from the start of the last empty plot (brush, then the
/// background fill) to the end.
inline std::vector<TOperace> OdPoslednichOs(const std::vector<TOperace>& Ops) {
  for (std::size_t i = Ops.size(); i-- > 1;) {
    if (Ops[i].Druh == TDruhOperace::FillRect && Ops[i - 1].Druh == TDruhOperace::Stetec)
      return {Ops.begin() + static_cast<std::ptrdiff_t>(i - 1), Ops.end()};
  }
  return {};
}

/// Compares two long operation lists, naming the first difference only.
inline ::testing::AssertionResult StejneOperace(const std::vector<TOperace>& Skutecne,
                                                const std::vector<TOperace>& Ocekavane) {
  const std::size_t n = std::min(Skutecne.size(), Ocekavane.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!(Skutecne[i] == Ocekavane[i]))
      return ::testing::AssertionFailure()
             << "operation " << i << " is " << ::testing::PrintToString(Skutecne[i])
             << ", expected " << ::testing::PrintToString(Ocekavane[i]);
  }
  if (Skutecne.size() != Ocekavane.size())
    return ::testing::AssertionFailure()
           << Skutecne.size() << " operations, expected " << Ocekavane.size();
  return ::testing::AssertionSuccess();
}

using scenare::StavLetu;
using scenare::TPolozky;

inline std::uint64_t Bity(double x) { return std::bit_cast<std::uint64_t>(x); }

/// The plot's geometry, ranges and scales.
inline TPolozky StavGrafu(const TGraf& g) {
  return {
      {"Vlevo", static_cast<std::uint64_t>(g.Vlevo)},
      {"Vpravo", static_cast<std::uint64_t>(g.Vpravo)},
      {"Nahore", static_cast<std::uint64_t>(g.Nahore)},
      {"Dole", static_cast<std::uint64_t>(g.Dole)},
      {"YHorni", static_cast<std::uint64_t>(g.YHorni)},
      {"VyskaGrafu", static_cast<std::uint64_t>(g.VyskaGrafu)},
      {"X0", static_cast<std::uint64_t>(g.X0)},
      {"Y0", static_cast<std::uint64_t>(g.Y0)},
      {"YNuly", static_cast<std::uint64_t>(g.YNuly)},
      {"VyskaMaxKm", static_cast<std::uint64_t>(g.VyskaMaxKm)},
      {"VyskaMax", static_cast<std::uint64_t>(g.VyskaMax)},
      {"RychlostMax", static_cast<std::uint64_t>(g.RychlostMax)},
      {"RychlostMin", static_cast<std::uint64_t>(g.RychlostMin)},
      {"PixNaMetr", Bity(g.PixNaMetr)},
      {"PixNaRychlost", Bity(g.PixNaRychlost)},
      {"PixNaKelvin", Bity(g.PixNaKelvin)},
      {"PixNaZrychleni", Bity(g.PixNaZrychleni)},
      {"PixNaDilek", Bity(g.PixNaDilek)},
      {"PixNaSekundu", Bity(g.PixNaSekundu)},
      {"Znacky.Vrchol", g.Znacky.Vrchol},
      {"Znacky.Vrchol30", g.Znacky.Vrchol30},
      {"Znacky.Rychlost", g.Znacky.Rychlost},
  };
}

inline std::vector<std::pair<double, std::string>> Popisky(const TGraf& g) {
  std::vector<std::pair<double, std::string>> p;
  for (const TPopisek& x : g.Popisky) p.push_back({x.Cas, x.Text});
  return p;
}

using scenare::PodleJmena;

using scenare::TFalesneOvladani;

class GrafTest : public ::testing::Test {
 protected:
  static constexpr int Sirka = 1000, VyskaOkna = 700, Panel1 = 103, Panel2 = 37;

  GrafTest() {
    Graf.Geometrie(Sirka, VyskaOkna, Panel1, Panel2);
    Graf.Dilky();
    NovyLet({});
  }

  /// What the new-flight command does to the flight and the plot.
  void NovyLet(const TParametry& p) {
    Let.NovyLet(p);
    Graf.VychoziRozsahy();
    Graf.Osy();
  }

  /// A new flight of `Plan`, flown live on a cleared canvas.
  void Proletet(const TPlanLetu& Plan, std::int32_t MaxKroku = INT32_MAX,
                const std::function<void()>& PoKroku = {}) {
    Graf.VychoziRozsahy();
    Platno.Vymaz();
    Graf.Osy();
    ProletetPlan(Let, Plan, MaxKroku, PoKroku);
  }

  /// Number of operations an empty plot takes.
  static std::size_t OperaciOs() {
    TLet l;
    TZaznamovePlatno p;
    TGraf g(l, p);
    g.Geometrie(Sirka, VyskaOkna, Panel1, Panel2);
    g.Osy();
    return p.Operace.size();
  }

  TLet Let;
  TZaznamovePlatno Platno;
  TFalesneOvladani Ovladani;
  TGraf Graf{Let, Platno, &Ovladani};
};

}  // namespace testy
}  // namespace oblakar
