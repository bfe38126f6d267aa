// Earlier flights drawn under the live one: each flown once, kept as the
// plot recorded it, drawn from that record in the live flight's axes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Let.h"
#include "plot/Platno.h"
#include "plot/ZaznamLetu.h"

namespace oblakar {

/// The most comparison flights a plot draws at once.
inline constexpr std::size_t NejvicPorovnani = 4;

/// A flight to compare with the live one.
struct TPorovnavanyLet {
  std::string Nazev;  ///< what the legend calls it (a file's name, "let 1")
  TParametry Parametry;
  std::int32_t Interval = VychoziInterval;
  std::vector<TZasah> Zasahy;
  TKrokLetu Start;               ///< where its traces start
  std::vector<TKrokLetu> Kroky;  ///< its steps' end values
};

/// The comparison flight of a finished record (the plot that drew it).
TPorovnavanyLet PorovnavanyLet(std::string Nazev, const TLet& Let, const TZaznamLetu& Zaznam);

/// The dash pattern of the i-th comparison: no two alike, none solid.
TStylPera StylPorovnani(std::size_t i);

/// A trace colour at reduced intensity: half way to the background.
TBarva Ztlumena(TBarva Barva, TBarva Pozadi);

/// The comparison's value at flight time Cas: the recorded step nearest to
/// it (the earlier of two as near); false when Cas is past its last step or
/// before its start.
bool HodnotaPorovnani(const TPorovnavanyLet& Let, double Cas, TKrokLetu& Krok);

/// What differs in a comparison's set-up from the live flight's, as the
/// legend writes it ("objem 25000 m³, 2 zásahy"); empty when nothing does.
std::string RozdilyPorovnani(const TPorovnavanyLet& Porovnani, const TLet& Zivy);

}  // namespace oblakar
