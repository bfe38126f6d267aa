// oblakar-let's comparisons under the image (--porovnat) and its series of
// flights (--serie, --vlakna): their options and their output.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <cstdio>

#include "cli/Volby.h"
#include "plot/Graf.h"

namespace oblakar::cli {

/// Reads --porovnat, --serie and --vlakna into Volby; empty when they are
/// well formed, else the one line that says why not.
QString RozeberPorovnaniASerii(const QCommandLineParser& Parser, TVolby& Volby);

/// "PARAM=OD:DO:POCET" as a series (PARAM with an intervention's number for
/// krok and podil: krok2, podil1; krok and podil alone are the first); the
/// limits are checked against a plan later.
std::optional<TSerie> SerieZTextu(const QString& Text, QString& Chyba);

/// Flies the comparison files of Volby into Graf.Porovnani; false, with the
/// message written, when one cannot be read.
bool NactiPorovnani(const TVolby& Volby, TGraf& Graf, std::FILE* Chyby);

/// Flies the series of Volby and writes its table as CSV, one row per
/// flight in the order of the values. Returns the exit code.
int ProletetSerii(const TVolby& Volby, std::FILE* Vystup, std::FILE* Chyby);

/// The header of the series' CSV.
extern const char* const HlavickaSerie;

}  // namespace oblakar::cli
