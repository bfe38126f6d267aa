// The main window's layout as the plot sees it: the two panels and the image
// band of a client area between them. The window, the runner, the tests and
// the benchmarks all take the band from here.
#pragma once

#include "plot/Platno.h"

namespace oblakar {

/// Heights of the main window's top and bottom panels, px.
inline constexpr int VyskaHornihoPanelu = 103;
inline constexpr int VyskaDolnihoPanelu = 37;

/// The smallest client area of the window, and of the runner's image.
struct TRozmerKlienta {
  int Sirka = 0;
  int Vyska = 0;
};
inline constexpr TRozmerKlienta NejmensiKlient{700, 560};

/// The image band of a client area: the full width, the height between the
/// panels, its top row in client coordinates.
struct TPas {
  int Sirka = 0;
  int Vyska = 0;
  int Pocatek = 0;
};

constexpr TPas PasKlienta(int SirkaKlienta, int VyskaKlienta) {
  return {SirkaKlienta, VyskaKlienta - VyskaHornihoPanelu - VyskaDolnihoPanelu, VyskaHornihoPanelu};
}

/// The background of a window around the plot, where no window supplies one
/// (the runner's image, tests, benchmarks); the window itself takes its
/// palette's colour.
inline constexpr TBarva BarvaOkna{240, 240, 240};

}  // namespace oblakar
