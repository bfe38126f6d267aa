// Flights to compare with the live one, from a flight file or a plan: each
// flown once through a plot that draws nothing, kept as its record.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "model/Plan.h"
#include "plot/Porovnani.h"
#include "soubor/SouborLetu.h"

namespace oblakar {

/// The plan of a flight as it is now: the plan of its file (PlanLetu of
/// soubor/SouborLetu.h: its starting parameters, interval and shares, its
/// journal as records), so it flies again bit for bit.
TPlanLetu PlanLetu(const TLet& Let);

/// Flies a plan to its end (or MaxKroku steps) and keeps it as a comparison
/// called Nazev.
TPorovnavanyLet ProletetPorovnani(std::string Nazev, const TPlanLetu& Plan,
                                  std::int32_t MaxKroku = INT32_MAX);

/// A comparison read from a file, or why not.
struct TCteniPorovnani {
  std::optional<TPorovnavanyLet> Let;
  QString Chyba;  ///< the message opening the file would give
};

/// Reads the file at Cesta as OtevriLet does (the same checks, the same
/// messages) and flies its flight on to its end, named after the file.
TCteniPorovnani OtevriPorovnani(const QString& Cesta);

}  // namespace oblakar
