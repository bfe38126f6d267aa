// How the plot looks: the screen's design (black background, one-pixel
// lines, the design's text sizes), or the projector's and the paper's (a
// white background, colours apart for every colour vision, each trace in a
// line style of its own, lines and texts scaled to the band, a legend of the
// quantities and the scale values at the ticks).
#pragma once

#include <algorithm>
#include <array>

#include "plot/Platno.h"
#include "plot/Preklad.h"

namespace oblakar {

struct TVzhledGrafu {
  TBarva Pozadi{0, 0, 0};
  TBarva Osy{255, 255, 255};
  TBarva Vysky{255, 255, 255};
  TBarva Rychlosti{255, 255, 0};
  TBarva Zrychleni{0, 255, 0};
  TBarva Teploty{255, 0, 0};
  TBarva Varovani{239, 205, 0};
  TStylPera StylVysky = TStylPera::psSolid;
  TStylPera StylRychlosti = TStylPera::psSolid;
  TStylPera StylZrychleni = TStylPera::psSolid;
  TStylPera StylTeploty = TStylPera::psSolid;
  int SirkaCar = 1;    ///< px, of the traces and the axes
  int Zvetseni = 100;  ///< per cent, of the texts and the offsets around them
  /// The legend names the quantities and the scales carry their values.
  bool Popsany = false;

  friend bool operator==(const TVzhledGrafu&, const TVzhledGrafu&) = default;
};

/// The screen's design: the plot as it has always been drawn.
inline constexpr TVzhledGrafu VzhledObrazovky{};

/// The projector's and the paper's: every pair of trace colours at least 15
/// apart in OKLab (x 100) under protanopia, deuteranopia and tritanopia
/// (Machado's simulation at full severity), each at least 3:1 against the
/// white background.
inline constexpr TVzhledGrafu VzhledProjektoru{
    {255, 255, 255},       {0, 0, 0},           {0, 0, 0},          {34, 136, 255},
    {85, 0, 102},          {255, 68, 0},        {153, 102, 0},      TStylPera::psSolid,
    TStylPera::psDash,     TStylPera::psDashDot, TStylPera::psLongDash, 1, 100, true};

/// The projector's look for a band of VyskaPasu pixels: lines at least 3
/// pixels wide from a 1080-row screen up, texts at least 1/50 of the band's
/// height.
constexpr TVzhledGrafu VzhledProjektoruPro(int VyskaPasu) {
  TVzhledGrafu v = VzhledProjektoru;
  v.SirkaCar = std::max(3, (VyskaPasu + 299) / 300);
  // The smallest text is 10 pt, 40/3 px at 96 dpi.
  v.Zvetseni = std::max(100, (VyskaPasu * 3 * 100 + 50 * 40 - 1) / (50 * 40));
  return v;
}

/// One of the plot's four traces as a look draws it.
struct TStopaGrafu {
  TBarva Barva;
  TStylPera Styl;
  const char* Nazev;  ///< as written, context "TGraf"
};

/// The four traces in their order: altitude, velocity, acceleration,
/// temperature (the legends of the plot and of the printed page).
constexpr std::array<TStopaGrafu, 4> StopyGrafu(const TVzhledGrafu& v) {
  return {{{v.Vysky, v.StylVysky, QT_TRANSLATE_NOOP("TGraf", "výška")},
           {v.Rychlosti, v.StylRychlosti, QT_TRANSLATE_NOOP("TGraf", "rychlost")},
           {v.Zrychleni, v.StylZrychleni, QT_TRANSLATE_NOOP("TGraf", "zrychlení")},
           {v.Teploty, v.StylTeploty, QT_TRANSLATE_NOOP("TGraf", "teplota")}}};
}

}  // namespace oblakar
