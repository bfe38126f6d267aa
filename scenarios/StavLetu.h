// The whole state of a flight as a list of named bit patterns, the one list
// of fields that every replay comparison (tests, fuzzer) goes by.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Let.h"
#include "plot/Graf.h"

namespace oblakar::scenare {

using TPolozky = std::vector<std::pair<std::string, std::uint64_t>>;

/// Every field of the flight, its starting parameters and its journal; reals
/// as their bits, so a NaN equals the same NaN and -0 differs from +0. The
/// plot's one-time label flags keep their place in the list (the per-step
/// fingerprints hash it): those of the flight's plot, or none set. A record's
/// time is left out: it follows from its step and the flight.
TPolozky StavLetu(const TLet& l, const TGraf::TZnacky& Znacky = {});

/// The names of the items in which two flights differ; empty when their
/// states are the same bit for bit.
std::vector<std::string> RozdilyStavu(const TLet& a, const TLet& b);

/// The same for two flights with their plots (the label flags included).
std::vector<std::string> RozdilyStavu(const TLet& a, const TGraf& ga, const TLet& b,
                                      const TGraf& gb);

}  // namespace oblakar::scenare
