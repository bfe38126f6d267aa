// The forces on the balloon and the air around it, as the acceleration
// function computes them. The step takes its acceleration from SilyPri, and
// the read-outs, the cursor box and the runner's full CSV take the forces
// from it too, so what they show is what the flight uses.
#pragma once

#include <cmath>

#include "model/Let.h"

namespace oblakar {

/// The air, the forces (N, upward positive) and the acceleration at one
/// evaluation of the acceleration function.
struct TSily {
  double Tlak = 0;           ///< Pa, the air's pressure
  double Teplota = 0;        ///< K, the air's temperature the density takes
  double Hustota = 0;        ///< kg/m^3, the air's density
  double Objem = 0;          ///< m^3
  double Prurez = 0;         ///< m^2
  double Hmotnost = 0;       ///< kg, the total mass (with the hydrogen)
  double Vztlak = 0;         ///< N, rho V g
  double Tiha = 0;           ///< N, -m g
  double Odpor = 0;          ///< N, -Cx rho A v|v| / 2, against the motion
  long double Vysledna = 0;  ///< N, the resultant m a: the three's sum
  double Zrychleni = 0;      ///< m/s^2, the acceleration the flight uses
};

/// The acceleration function at pressure Tlak (Pa), air temperature Teplota
/// (K) and velocity v (m/s), with the flight's volume, cross-section, total
/// mass and constants as they stand:
///   rho = p M / R / T / 1000;   a = rho / m (V g - Cx A v v / 2 sgn v) - g
/// Zrychleni is that formula to the bit, in the order the flight's figures
/// depend on; the forces are its terms, each rounded from extended
/// precision once; Vysledna over the mass is Zrychleni to the bit.
inline TSily SilyPri(const TLet& l, double Tlak, double Teplota, double v) {
  using ext = long double;
  TSily s;
  s.Tlak = Tlak;
  s.Teplota = Teplota;
  s.Objem = l.AktObjem;
  s.Prurez = l.Prurez;
  s.Hmotnost = l.CelkovaHmotnost;
  const ext zn = v >= 0 ? 1.0L : -1.0L;
  s.Hustota = static_cast<double>(ext{Tlak} * l.MolHmotnostVzduchu / l.PlynovaKonstanta / Teplota /
                                  1000.0L);
  const ext vv = v;
  const ext odpor = ext{l.SoucinitelOdporu} * l.Prurez * vv * vv / 2.0L * zn;
  const ext a =
      ext{s.Hustota} / l.CelkovaHmotnost * (ext{l.AktObjem} * l.Gravitace - odpor) - l.Gravitace;
  s.Zrychleni = static_cast<double>(a);
  s.Vztlak = static_cast<double>(ext{s.Hustota} * l.AktObjem * l.Gravitace);
  s.Tiha = static_cast<double>(-(ext{l.CelkovaHmotnost} * l.Gravitace));
  s.Odpor = static_cast<double>(-(ext{s.Hustota} * odpor));
  // The resultant is m a, Newton's law read backwards, kept in extended
  // precision: its quotient by the mass rounds to the acceleration's very
  // bits, which no double next to m a always does. The three terms add up to
  // it within their own rounding.
  // Where a lies on a midpoint of two doubles, the product's rounding can
  // tip the quotient over it: a few units of the extended last place set it
  // right.
  s.Vysledna = ext{l.CelkovaHmotnost} * a;
  for (int i = 0; i < 8 && std::isfinite(s.Vysledna); ++i) {
    const double q = static_cast<double>(s.Vysledna / l.CelkovaHmotnost);
    if (q == s.Zrychleni || std::isnan(q)) break;
    s.Vysledna = std::nextafter(
        s.Vysledna, (q < s.Zrychleni) == (l.CelkovaHmotnost > 0) ? HUGE_VALL : -HUGE_VALL);
  }
  return s;
}

/// The air and the forces at the balloon now: its altitude and velocity, the
/// air's temperature there, the volume, cross-section and mass as they stand.
/// It is what the next step's first evaluation computes (its Zrychleni is
/// that step's start acceleration, to the bit).
inline TSily SilyLetu(const TLet& l) {
  return SilyPri(l, l.Tlak(l.Vyska), TLet::TeplotaVzduchu(l.Vyska), l.Rychlost);
}

}  // namespace oblakar
