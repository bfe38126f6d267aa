/*
 * A pixel column becomes a flight time, the time picks a recorded step, and the read-out box is
 * placed from the column; no state is kept between calls.
 */
#include "plot/Kurzor.h"

#include <algorithm>

namespace oblakar {

namespace {

constexpr int MeziraOdCary = 6;  // between the cursor line and its box
constexpr int OkrajRamecku = 2;  // between the box and the plot's edges

}  // namespace

bool VGrafu(const TGraf& Graf, int x, int y) {
  return x >= Graf.Vlevo && x < Graf.Vpravo && y >= Graf.Nahore && y < Graf.Dole;
}

double CasSloupce(const TGraf& Graf, int x) {
  return static_cast<double>(static_cast<long double>(x - Graf.X0) /
                             static_cast<long double>(Graf.PixNaSekundu));
}

std::optional<std::size_t> KrokKurzoru(const TGraf& Graf, int x) {
  const std::vector<TKrokLetu>& k = Graf.Zaznam().Kroky();
  // The negated comparison also rejects a NaN scale, and the empty test must precede k.back().
  if (x < Graf.X0 || k.empty() || !(Graf.PixNaSekundu > 0)) return std::nullopt;
  if (x > Graf.XCasu(k.back().Cas)) return std::nullopt;
  return Graf.Zaznam().Nejblizsi(CasSloupce(Graf, x));
}

int PosunKurzoru(const TGraf& Graf, int x, int Posun) {
  // An empty plot (Vpravo <= Vlevo) yields Vlevo; std::clamp needs ordered bounds.
  return std::clamp(x + Posun, Graf.Vlevo, std::max(Graf.Vlevo, Graf.Vpravo - 1));
}

TObdelnik RamecekKurzoru(const TGraf& Graf, int x, int y, int Sirka, int Vyska) {
  TObdelnik r{x + MeziraOdCary, y - Vyska / 2, Sirka, Vyska};
  // With Vpravo 500, x 400 and Sirka 100, the right edge 506 passes 498, so r.x becomes 294.
  if (r.x + Sirka > Graf.Vpravo - OkrajRamecku) r.x = x - MeziraOdCary - Sirka;
  const int Horni = Graf.Nahore + OkrajRamecku;
  const int Dolni = Graf.Dole - OkrajRamecku - Vyska;
  // The outer max wins: a box too tall for the plot keeps its top at Horni and overruns the
  // bottom.
  r.y = std::max(Horni, std::min(r.y, Dolni));
  return r;
}

}  // namespace oblakar
