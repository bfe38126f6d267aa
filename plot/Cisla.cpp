#include "plot/Cisla.h"

#include <charconv>
#include <cmath>

namespace oblakar {

namespace {

std::string Zarovnej(std::string s, int Sirka) {
  if (static_cast<int>(s.size()) < Sirka)
    s.insert(0, static_cast<std::size_t>(Sirka) - s.size(), ' ');
  return s;
}

}  // namespace

std::string Pevne(long double x, int Sirka, int Desetin) {
  char buf[128];
  // A value beyond 1e60 needs more room than the buffer gives in fixed point;
  // scientific form keeps it readable instead of failing.
  auto r = std::fabs(x) < 1e60L
               ? std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, Desetin)
               : std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, Desetin);
  if (r.ec != std::errc{}) return Zarovnej("?", Sirka);
  return Zarovnej(std::string(buf, r.ptr), Sirka);
}

std::string Cele(long long x, int Sirka) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  return Zarovnej(std::string(buf, r.ptr), Sirka);
}

}  // namespace oblakar
