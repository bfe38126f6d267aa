// The US Standard Atmosphere 1976 below 86 km, and the model's atmosphere
// beside it: what the window's notes on the model compare.
#pragma once

#include <vector>

namespace oblakar {

/// The air at one altitude: temperature (K), pressure (Pa), density (kg/m^3).
struct TStavVzduchu {
  double Teplota = 0;
  double Tlak = 0;
  double Hustota = 0;
};

/// The standard atmosphere at geometric altitude z (m, 0 to 86 km): its seven
/// layers of constant lapse rate in geopotential altitude, the pressure by
/// the barometric formula of each layer, the density by the gas law.
TStavVzduchu StandardniAtmosfera(double z);

/// The model's atmosphere at altitude h (m) for ground pressure Tlak0 (Pa):
/// the flight's own temperature bands, pressure and density formulas.
TStavVzduchu AtmosferaModelu(double h, double Tlak0 = 100000);

/// One altitude of the comparison; the differences are the model's values
/// against the standard's, in per cent.
struct TRadekPorovnani {
  double Vyska = 0;  ///< m
  TStavVzduchu Model;
  TStavVzduchu Standard;
  double RozdilTeploty = 0;
  double RozdilTlaku = 0;
  double RozdilHustoty = 0;
};

/// The altitudes the notes tabulate, m: the ground, the standard's layer
/// boundaries up to 47 km and a few between.
const std::vector<double>& VyskyPorovnani();

/// The comparison at the given altitudes, for the default ground pressure.
std::vector<TRadekPorovnani> PorovnejAtmosfery(const std::vector<double>& Vysky);

}  // namespace oblakar
