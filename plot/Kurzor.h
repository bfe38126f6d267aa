// Where the plot's cursor read-out stands and what it shows: plain geometry
// over the plot's mapping and its record, without painting.
#pragma once

#include <cstddef>
#include <optional>

#include "plot/Graf.h"

namespace oblakar {

/// A rectangle in client pixels.
struct TObdelnik {
  int x = 0, y = 0, Sirka = 0, Vyska = 0;
  friend bool operator==(const TObdelnik&, const TObdelnik&) = default;
};

/// The point lies in the plot rectangle: Vlevo <= x < Vpravo, Nahore <= y < Dole.
bool VGrafu(const TGraf& Graf, int x, int y);

/// Flight time at pixel column x: (x - X0) / PixNaSekundu, s.
double CasSloupce(const TGraf& Graf, int x);

/// The recorded step the cursor at column x shows: the one whose time is
/// nearest the column's time. None left of the time axis (x < X0), with no
/// step recorded, or right of the column where the last step ends.
std::optional<std::size_t> KrokKurzoru(const TGraf& Graf, int x);

/// The column a cursor key moves to: Posun columns on, kept in the plot.
int PosunKurzoru(const TGraf& Graf, int x, int Posun);

/// The box of Sirka x Vyska beside the cursor line at x: right of it, or left
/// where the plot ends first; its middle at y, kept inside the plot.
TObdelnik RamecekKurzoru(const TGraf& Graf, int x, int y, int Sirka, int Vyska);

}  // namespace oblakar
