/*
 * Computes the air's temperature, pressure and density at an altitude in two ways, from a layered
 * standard and from the flight model's own formulas, and sets them side by side with differences
 * in per cent. The standard's values start from layer bases chained upward from the ground; the
 * model's come from a temporary flight, so no running flight is touched.
 */
#include "model/Atmosfera.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "model/Let.h"
#include "model/Sily.h"

namespace oblakar {

namespace {

// The standard's constants.
constexpr double G0 = 9.80665;           // m/s^2
constexpr double RHvezda = 8.31432;      // J/(mol K), the standard's gas constant
constexpr double M0 = 0.0289644;         // kg/mol, the air's molar mass
constexpr double PolomerZeme = 6356766;  // m, for the geopotential altitude
constexpr double T0 = 288.15;            // K
constexpr double P0 = 101325;            // Pa

struct TVrstva {
  double Zaklad;  // geopotential altitude of the base, m
  double Spad;    // lapse rate, K/m
};

constexpr TVrstva Vrstvy[] = {
    {0, -0.0065}, {11000, 0},       {20000, 0.001},  {32000, 0.0028},
    {47000, 0},   {51000, -0.0028}, {71000, -0.002},
};

// Temperature and pressure at the base of every layer, from the ground up.
struct TZaklady {
  double T[std::size(Vrstvy)];
  double P[std::size(Vrstvy)];
  TZaklady() {
    T[0] = T0;
    P[0] = P0;
    // Goes upward because each base continues the layer below, whose T and P must already be
    // filled: T[1] = 288.15 - 0.0065 * 11000 = 216.65 K.
    for (std::size_t i = 1; i < std::size(Vrstvy); ++i) {
      const double dh = Vrstvy[i].Zaklad - Vrstvy[i - 1].Zaklad;
      T[i] = T[i - 1] + Vrstvy[i - 1].Spad * dh;
      P[i] = TlakVrstvy(i - 1, dh);
    }
  }
  double TlakVrstvy(std::size_t i, double dh) const {
    const double L = Vrstvy[i].Spad;
    // Constant temperature needs the exponential form: the power below would divide by L.
    if (L == 0) return P[i] * std::exp(-G0 * M0 * dh / (RHvezda * T[i]));
    return P[i] * std::pow(T[i] / (T[i] + L * dh), G0 * M0 / (RHvezda * L));
  }
};

double Procenta(double Model, double Standard) { return (Model - Standard) / Standard * 100; }

}  // namespace

TStavVzduchu StandardniAtmosfera(double z) {
  static const TZaklady zaklady;
  // Layer bases are geopotential, so z is converted first: 11000 m gives about 10981 m, still the
  // lowest layer.
  const double H = PolomerZeme * z / (PolomerZeme + z);
  // A height exactly on a base takes the layer starting there; beyond the last base the last layer
  // goes on.
  std::size_t i = 0;
  while (i + 1 < std::size(Vrstvy) && H >= Vrstvy[i + 1].Zaklad) ++i;
  const double dh = H - Vrstvy[i].Zaklad;
  TStavVzduchu s;
  s.Teplota = zaklady.T[i] + Vrstvy[i].Spad * dh;
  s.Tlak = zaklady.TlakVrstvy(i, dh);
  s.Hustota = s.Tlak * M0 / (RHvezda * s.Teplota);
  return s;
}

TStavVzduchu AtmosferaModelu(double h, double Tlak0) {
  TLet l;
  TParametry p;
  // Drops any fraction of a pascal; NovyLet must then load the value before l.Tlak uses it.
  p.Tlak = static_cast<std::int32_t>(Tlak0);
  l.NovyLet(p);
  TStavVzduchu s;
  s.Teplota = TLet::TeplotaVzduchu(h);
  s.Tlak = l.Tlak(h);
  s.Hustota = SilyPri(l, s.Tlak, s.Teplota, 0).Hustota;
  return s;
}

const std::vector<double>& VyskyPorovnani() {
  static const std::vector<double> v{0,     5000,  10000, 11000, 15000,
                                     20000, 25000, 32000, 40000, 47000};
  return v;
}

std::vector<TRadekPorovnani> PorovnejAtmosfery(const std::vector<double>& Vysky) {
  std::vector<TRadekPorovnani> r;
  r.reserve(Vysky.size());
  for (const double h : Vysky) {
    TRadekPorovnani p;
    p.Vyska = h;
    p.Model = AtmosferaModelu(h);
    p.Standard = StandardniAtmosfera(h);
    p.RozdilTeploty = Procenta(p.Model.Teplota, p.Standard.Teplota);
    p.RozdilTlaku = Procenta(p.Model.Tlak, p.Standard.Tlak);
    p.RozdilHustoty = Procenta(p.Model.Hustota, p.Standard.Hustota);
    r.push_back(p);
  }
  return r;
}

}  // namespace oblakar
