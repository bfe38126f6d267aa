// The flight as a spreadsheet workbook (XLSX, through libxlsxwriter): a sheet
// of the flight at a chosen spacing with the units in the header, one of the
// parameters, one of the interventions, and a native chart of the altitude
// against time.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "model/Let.h"
#include "soubor/SouborLetu.h"

namespace oblakar {

/// Most rows a sheet holds (the format's limit), the header's included.
inline constexpr std::int64_t MaxRadkuListu = 1048576;

struct TVolbySesitu {
  std::int32_t Kazdy = 1;  ///< a row every Kazdy steps, the last step always
  bool Sily = false;       ///< the forces and the air's columns too
};

/// The rows the flight's sheet takes for a flight of PocetKroku steps: the
/// header, the start, every Kazdy-th step and the last one.
std::int64_t RadkuSesitu(std::int32_t PocetKroku, std::int32_t Kazdy);

/// Writes the file's flight as a workbook at Cesta. The flight is flown
/// anew on Let (whose observer, if any, sees it as it would the live one),
/// to the file's step count. The workbook is written whole into a temporary
/// file first and only then put in place of Cesta, so a failed write leaves
/// the previous file as it was. Prubeh, if given, is told the step every so
/// often and cancels the export by returning false (no file is left then,
/// and the result is empty). Empty on success, else the message.
QString UlozSesit(const QString& Cesta, const TSouborLetu& Soubor, const TVolbySesitu& Volby,
                  TLet& Let, const std::function<bool(std::int32_t)>& Prubeh = {},
                  bool* Zruseno = nullptr);

}  // namespace oblakar
