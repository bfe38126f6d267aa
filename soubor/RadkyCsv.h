// The rows of a flight as CSV, one per step: the runner prints them, the
// window exports them, byte for byte the same. The Czech spreadsheet form
// (semicolons, decimal commas, units in the header) is the window's other
// export.
#pragma once

#include <string>

#include "model/Let.h"

namespace oblakar {

inline constexpr const char* HlavickaCsv =
    "krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost";
/// The columns the full CSV adds after those of HlavickaCsv: the forces at
/// the balloon (N, upward positive), the air's pressure there (Pa) and its
/// density (kg/m^3), as model/Sily.h computes them for the row's state.
inline constexpr const char* HlavickaCsvSil = ",vztlak,tiha,odpor,vysledna,tlak_vzduchu,hustota";

/// Shortest text that reads back to the same double; "nan", "inf", "-inf".
std::string CsvCislo(double x);

/// Appends the row of the flight's current step, with its line end; with
/// Sily the full row (HlavickaCsvSil's columns too).
void PridejRadekCsv(std::string& Blok, const TLet& Let, bool Sily = false);

/// The Czech spreadsheet form: a UTF-8 byte order mark (so that a
/// spreadsheet takes the text as UTF-8) and the header with units as the
/// window shows them (altitude in km, temperature in °C), in the language
/// of the user; columns separated by semicolons.
std::string HlavickaCeskehoCsv(bool Sily = false);
/// The row in the Czech form: the same numbers to the last digit (altitude
/// in km, temperature in °C as the read-outs give them) with a decimal
/// comma; a value that is not finite reads "chyba".
void PridejCeskyRadekCsv(std::string& Blok, const TLet& Let, bool Sily = false);

}  // namespace oblakar
