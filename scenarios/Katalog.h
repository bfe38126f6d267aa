// The catalogue of flights the suites share: each by a readable name, with
// the step it is stopped at. Every suite keeps its own assertions about them
// (fingerprints, round trips through a file, the runner's bytes).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "model/Plan.h"
#include "scenarios/RadekTabulky.h"

namespace oblakar::scenare {

struct TLetKatalogu {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TLetKatalogu)
  TPlanLetu Plan;
  std::int32_t MaxKroku = INT32_MAX;  ///< where it is stopped; INT32_MAX: flown to its end
};

/// Every flight of the catalogue, in a fixed order.
const std::vector<TLetKatalogu>& Katalog();

/// The flight of that name; a name not in the catalogue is a fault of the
/// test that asks (it aborts).
const TLetKatalogu& LetKatalogu(std::string_view Jmeno);

/// The flights of these names, in this order.
std::vector<TLetKatalogu> LetyKatalogu(std::initializer_list<std::string_view> Jmena);

}  // namespace oblakar::scenare
