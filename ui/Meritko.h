// Qt's scale variables checked before Qt reads them: a scale of 0, nan or
// 1e308 would leave the window never shown, without a word.
#pragma once

#include <QString>
#include <QStringList>

namespace oblakar::ui {

/// The smallest and largest scale the window is shown at.
inline constexpr double MeritkoMin = 0.25;
inline constexpr double MeritkoMax = 8;

/// Removes QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS from the environment
/// where a value in them is no number from MeritkoMin to MeritkoMax, before
/// the application object exists. Returns "NAME=value" of each one removed.
QStringList OdeberChybnaMeritka();

/// The one line that says a removed variable ("NAME=value") is not used
/// (needs the application object for its language).
QString ZpravaOMeritku(const QString& Promenna);

}  // namespace oblakar::ui
