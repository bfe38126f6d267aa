// The read-outs' number formats, shared by the lower panel and the plot's
// cursor box.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <cstdint>

#include "plot/Cisla.h"

namespace oblakar::ui {

/// At least Sirka characters, Desetin decimals.
struct TFormat {
  int Sirka;
  int Desetin;
};
inline constexpr TFormat FormatCasu{7, 1};       // s
inline constexpr TFormat FormatVysky{7, 2};      // km
inline constexpr TFormat FormatRychlosti{8, 2};  // m/s
inline constexpr TFormat FormatZrychleni{9, 2};  // m/s^2
inline constexpr TFormat FormatObjemu{11, 2};    // m^3
inline constexpr TFormat FormatTeploty{8, 2};    // °C
inline constexpr TFormat FormatZateze{11, 0};    // kg, the remaining ballast
inline constexpr int SirkaPodilu = 8;            // kg or m^3 a drop or a release takes
// The forces' window.
inline constexpr TFormat FormatSily{12, 1};       // N
inline constexpr TFormat FormatHmotnosti{11, 2};  // kg, the total mass
inline constexpr TFormat FormatTlaku{10, 1};      // Pa
inline constexpr TFormat FormatHustoty{9, 5};     // kg/m^3

/// What the altitude, velocity and acceleration read-outs show before a
/// flight's first step, and the temperature's read-out then.
inline constexpr const char* UdajStartu = "0";
inline constexpr const char* TeplotaStartu = "       20";

/// The time read-out for steps of Interval ms: as many decimals as make every
/// step show (one from 100 ms, two below, three below 10 ms).
constexpr TFormat FormatCasuPro(std::int32_t Interval) {
  TFormat f = FormatCasu;
  for (std::int32_t Mez = 100; Interval < Mez && f.Desetin < 3; Mez /= 10) ++f.Desetin;
  return f;
}

/// A value a numerical failure has left undefined reads "chyba".
inline QString Formatuj(long double x, TFormat f) {
  return std::isfinite(x) ? QString::fromStdString(Pevne(x, f.Sirka, f.Desetin))
                          : QCoreApplication::translate("TForm1", "chyba");
}

}  // namespace oblakar::ui
