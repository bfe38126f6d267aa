// The rows of a flight as CSV, one per step: the runner prints them, the
// window exports them, byte for byte the same.
#pragma once

#include <string>

#include "model/Let.h"

namespace oblakar {

inline constexpr const char* HlavickaCsv =
    "krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost";

/// Shortest text that reads back to the same double; "nan", "inf", "-inf".
std::string CsvCislo(double x);

/// Appends the row of the flight's current step, with its line end.
void PridejRadekCsv(std::string& Blok, const TLet& Let);

}  // namespace oblakar
