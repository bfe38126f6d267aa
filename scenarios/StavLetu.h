// The whole state of a flight as a list of named bit patterns, the one list
// of fields that every replay comparison (tests, fuzzer) goes by.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Let.h"

namespace oblakar::scenare {

using TPolozky = std::vector<std::pair<std::string, std::uint64_t>>;

/// Every field of the flight, its starting parameters and its journal; reals
/// as their bits, so a NaN equals the same NaN and -0 differs from +0.
TPolozky StavLetu(const TLet& l);

/// The names of the items in which two flights differ; empty when their
/// states are the same bit for bit.
std::vector<std::string> RozdilyStavu(const TLet& a, const TLet& b);

}  // namespace oblakar::scenare
