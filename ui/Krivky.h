// The extra traces over the plot ("Zobrazení → Křivky"): the forces, the
// air's pressure and density, the volume and the mass against time, each on
// a scale of its own. They are painted over the plot's image, never into it:
// with none chosen the plot is exactly the four traces' image.
#pragma once

#include <array>
#include <vector>

#include "model/Let.h"
#include "plot/Graf.h"

class QPainter;

namespace oblakar::ui {

class TKrivky {
 public:
  enum TKrivka { Vztlak, Tiha, Odpor, Vysledna, Tlak, Hustota, Objem, Hmotnost, PocetKrivek };

  TKrivky(const TLet& Let, const TGraf& Graf) : Let_(Let), Graf_(Graf) {}

  void Zapni(TKrivka k, bool Ano);
  bool Zapnuta(TKrivka k) const { return Zapnute_[k]; }
  bool Zadna() const;
  /// Follows the flight also with no trace chosen (the forces in the cursor
  /// box while their window is shown).
  void Sleduj(bool Ano);
  bool Sleduje() const { return Sleduj_ || !Zadna(); }

  /// Brings the samples up to the live flight: a flight of its own follows
  /// the live one step by step (its journal too), so every step has its
  /// values whatever the plot redraws; a new or another flight starts it anew.
  void Obnov();
  /// Paints the chosen traces and their scales over the plot (client pixels).
  void Kresli(QPainter& Malir) const;

  /// One step's values, in TKrivka's order, and its time.
  struct TVzorek {
    double Cas = 0;
    std::array<double, PocetKrivek> x{};
  };
  const std::vector<TVzorek>& Vzorky() const { return Vzorky_; }

  static const char* Nazev(TKrivka k);
  static const char* Jednotka(TKrivka k);
  static TBarva Barva(TKrivka k);

 private:
  void Vzorek();
  const TLet& Let_;
  const TGraf& Graf_;
  std::array<bool, PocetKrivek> Zapnute_{};
  TLet Stin_;
  bool StinBezi_ = false;
  bool Sleduj_ = false;
  std::vector<TVzorek> Vzorky_;
};

}  // namespace oblakar::ui
