// The flight of oblakar-let: flown through the plot as the window flies it,
// written out as CSV rows or as a JSON summary, the plot saved as PNG.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <cstdio>
#include <string>

#include "cli/Volby.h"
#include "plot/Graf.h"
#include "soubor/RadkyCsv.h"

namespace oblakar::cli {

// The CSV rows are the window's export too.
using oblakar::CsvCislo;
using oblakar::HlavickaCsv;

/// The number, or null when it is not finite; -0 keeps its sign once the
/// document is written by TextSouhrnu.
QJsonValue JsonCislo(double x);

/// Why the flight ended, as the summary writes it: "cas", "zem", "chyba", or
/// "kroky" for a flight stopped while it went on.
const char* TextKonce(TKonec Konec);

/// The summary of a flight at its end.
QJsonObject Souhrn(const TLet& Let, const TGraf& Graf);

/// The summary's bytes: indented JSON, -0 written as -0 (as the CSV has it).
QByteArray TextSouhrnu(const QJsonObject& Souhrn);

/// One line "oblakar-let: Text" with invisible characters written out
/// (Citelne), flushed at once.
void Zprava(std::FILE* Chyby, const QString& Text);

/// Flies the flight of `Volby` and writes it to `Vystup`; messages go to
/// `Chyby`. With an image, the image is written first and the output only
/// then (a closed pipe cannot cut the image short). Returns the exit code;
/// std::bad_alloc may escape (nothing is left half-written then).
int Proletet(const TVolby& Volby, std::FILE* Vystup, std::FILE* Chyby);

}  // namespace oblakar::cli
