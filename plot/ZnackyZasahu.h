// The marks of a flight's interventions: where each ballast drop and hydrogen
// release stands on the time axis and what its label says, as plain
// geometry over the plot's mapping and record. The window paints them over
// the plot's image, never into it; the printed page draws them through its
// canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Let.h"
#include "plot/Graf.h"
#include "plot/Platno.h"
#include "plot/Preklad.h"

namespace oblakar {

/// One intervention's mark: a pole from the time axis up to its label.
struct TZnackaZasahu {
  TDruhZasahu Druh = TDruhZasahu::Odhod;
  double Cas = 0;    ///< the flight's time when it was made, s
  std::string Text;  ///< in the program's language: "−150 kg", "−10 % H₂"
  int x = 0;         ///< the pole's column, client pixels
  int yOsy = 0;      ///< the pole's foot, just under the time axis
  int yVrchol = 0;   ///< the pole's top: the label's bottom edge
  int xTextu = 0, yTextu = 0, SirkaTextu = 0, VyskaTextu = 0;  ///< the label's box
  int Rada = 0;  ///< 0 just above the axis; a higher row where a label would cover another
  friend bool operator==(const TZnackaZasahu&, const TZnackaZasahu&) = default;
};

/// The labels as written; shown translated.
inline constexpr const char* TextOdhozu = QT_TRANSLATE_NOOP("TGraf", "−%1 kg");
inline constexpr const char* TextVypusteni = QT_TRANSLATE_NOOP("TGraf", "−%1 % H₂");
/// The marks' colour: the plot's warnings', the other texts of interventions.
inline constexpr TBarva BarvaZnacek = TGraf::BarvaVarovani;
/// The labels' font size, points: the plot's labels'.
inline constexpr int PismoZnacek = 10;

/// What a record's label says: the mass a drop took, the share a release let out.
std::string TextZnacky(const TZasah& z);

/// The flight time after Krok live steps, from the plot's record of steps;
/// negative when the record does not reach that far.
double CasPoKrocich(const TZaznamLetu& Zaznam, std::int32_t Krok);

/// The marks of every drop and release in the journal whose time the record
/// knows and that falls inside the plot, in the journal's order. Each label
/// takes the lowest row where it covers no earlier label; it stands right of
/// its pole, or left where the plot ends first. SirkaTextu measures a label
/// in pixels; VyskaTextu is a label's height.
std::vector<TZnackaZasahu> ZnackyZasahu(const TGraf& Graf, const TLet& Let,
                                        const std::function<int(const std::string&)>& SirkaTextu,
                                        int VyskaTextu);

/// Draws the marks through a canvas (the printed page's plot): poles and
/// labels on opaque boxes of the plot's background, as the plot's labels, in
/// the colours of the plot's look (its warnings' colour, BarvaZnacek on the
/// screen's look).
void KresliZnacky(TPlatno& Platno, const std::vector<TZnackaZasahu>& Znacky,
                  const TVzhledGrafu& Vzhled = VzhledObrazovky);

}  // namespace oblakar
