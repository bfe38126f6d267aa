// Helpers of the model tests: the replay the redraw performs, and a bit-exact
// comparison of two flights' fields.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/Let.h"
#include "scenarios/Falesne.h"
#include "scenarios/RadekTabulky.h"
#include "scenarios/StavLetu.h"

namespace oblakar::testy {

/// Replays the flight from its starting parameters and its journal, the way
/// the plot's redraw does: every record after exactly its step, then the
/// steps taken since the last record, with counting suspended.
inline void Prehraj(TLet& Let) {
  Let.ZpetNaStart();
  Let.PrehrajZurnal();
}

using scenare::PodleJmena;

/// Every field of two flights, reals compared by their bits (so NaN equals
/// the same NaN and -0 differs from +0). Names the fields that differ.
inline ::testing::AssertionResult StejnyStav(const TLet& a, const TLet& b) {
  const std::vector<std::string> rozdily = scenare::RozdilyStavu(a, b);
  if (rozdily.empty()) return ::testing::AssertionSuccess();
  auto chyba = ::testing::AssertionFailure() << "fields differ:";
  for (const std::string& r : rozdily) chyba << ' ' << r;
  return chyba;
}

using scenare::TPocitadlo;

}  // namespace oblakar::testy
