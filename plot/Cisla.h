// Number formats of the read-outs and labels, and the rounding of values to
// integers. Independent of the C library's locale: the decimal point is
// always ".", whatever LC_NUMERIC says.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace oblakar {

/// x in fixed point with `Desetin` decimals, right-aligned in at least
/// `Sirka` characters; a longer number is not cut, "-0.00" keeps its sign.
std::string Pevne(long double x, int Sirka, int Desetin);

/// An integer right-aligned in at least `Sirka` characters.
std::string Cele(long long x, int Sirka);

/// Round half to even from the extended value, clamped to [Min, Max];
/// NaN gives 0. Nothing out of range or NaN reaches the integer conversion.
/// Inline: the plot maps ten values a step through it.
inline long long Zaokrouhli(long double x, long long Min, long long Max) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<long double>(Min)) return Min;
  if (x >= static_cast<long double>(Max)) return Max;
  return llrintl(x);
}

/// Round half to even into the 32-bit range (dialog values, read-outs).
inline std::int32_t Zaokrouhli32(long double x) {
  return static_cast<std::int32_t>(Zaokrouhli(x, INT32_MIN, INT32_MAX));
}

}  // namespace oblakar
