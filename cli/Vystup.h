// The flight of oblakar-let: flown through the plot as the window flies it,
// written out as CSV rows or as a JSON summary, the plot saved as PNG.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <cstdio>
#include <string>

#include "cli/Volby.h"
#include "plot/Graf.h"

namespace oblakar::cli {

inline constexpr const char* HlavickaCsv =
    "krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost";

/// Shortest text that reads back to the same double; "nan", "inf", "-inf".
std::string CsvCislo(double x);

/// The number, or null when it is not finite.
QJsonValue JsonCislo(double x);

/// Why the flight ended, as the summary writes it: "cas", "zem", "chyba", or
/// "kroky" for a flight stopped while it went on.
const char* TextKonce(TKonec Konec);

/// The summary of a flight at its end.
QJsonObject Souhrn(const TLet& Let, const TGraf& Graf);

/// Flies the flight of `Volby` and writes it to `Vystup`; messages go to
/// `Chyby`. Returns the exit code.
int Proletet(const TVolby& Volby, std::FILE* Vystup, std::FILE* Chyby);

}  // namespace oblakar::cli
