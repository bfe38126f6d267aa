// A flight flown off screen as the runner flies it: a new flight through a
// plot of its own, drawing into an image of a client area's band or into
// nothing. The runner, the window's CSV and image exports and the window's
// opening of a file all fly through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/Let.h"
#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "plot/ObrazovePlatno.h"
#include "soubor/SouborLetu.h"

namespace oblakar {

class TPreletLetu {
 public:
  /// The plot of a client area of Sirka x Vyska with the window's two
  /// panels, its geometry and scales set; with an image of the band (the
  /// runner's background, a pixel ratio of 1) or drawing nothing; Vzhled is
  /// how the plot looks (the projector's is scaled to the band, as the
  /// window scales it).
  TPreletLetu(int SirkaKlienta, int VyskaKlienta, bool SObrazem,
              const TVzhledGrafu& Vzhled = VzhledObrazovky);
  TPreletLetu(const TPreletLetu&) = delete;
  TPreletLetu& operator=(const TPreletLetu&) = delete;

  TLet Let;

  TGraf& Graf() { return *Graf_; }
  const TGraf& Graf() const { return *Graf_; }
  /// The image, or none when the plot draws nothing.
  const TObrazovePlatno* Obraz() const { return Obraz_.get(); }

  /// The empty plot of a new flight: default ranges, the axes.
  void Zacni();

  /// Zacni, then the file's flight flown live (ProletetLet): each record
  /// made live after its step, until the flight is over or MaxKroku steps
  /// have been taken; PoKroku after every step. Returns the records made.
  std::size_t Proletet(const TSouborLetu& Soubor, std::int32_t MaxKroku,
                       const std::function<void()>& PoKroku = {});

  /// Draws a flight another plot has drawn (the window's): a copy of it, the
  /// other plot's record and ranges, one redraw. Flies nothing when the
  /// record holds the flight.
  void Nakresli(const TLet& Zdroj, const TGraf& GrafZdroje);

 private:
  TNulovePlatno Nulove_;
  std::unique_ptr<TObrazovePlatno> Obraz_;
  std::unique_ptr<TGraf> Graf_;
};

}  // namespace oblakar
