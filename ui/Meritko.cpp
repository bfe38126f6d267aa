/*
 * Tests Qt's scale variables with one range check and takes a bad one out of the environment,
 * keeping its name and value for a message that can be translated later, once the application
 * object exists.
 */
#include "ui/Meritko.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cmath>

namespace oblakar::ui {

namespace {

bool Meritko(const QString& Text) {
  bool ok = false;
  const double f = Text.toDouble(&ok);
  return ok && std::isfinite(f) && f >= MeritkoMin && f <= MeritkoMax;
}

}  // namespace

QStringList OdeberChybnaMeritka() {
  QStringList Odebrane;
  const auto odeber = [&](const char* Promenna) {
    // Read before it is unset, or the returned value would be empty.
    Odebrane << QString::fromLatin1(Promenna) + QLatin1Char('=') + qEnvironmentVariable(Promenna);
    qunsetenv(Promenna);
  };
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") &&
      !Meritko(qEnvironmentVariable("QT_SCALE_FACTOR")))
    odeber("QT_SCALE_FACTOR");
  // "2;1.5", or by screen name: "DP-1=2;HDMI-1=1.5".
  if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
    const QStringList Obrazovky =
        qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // One bad entry drops the whole variable: "2;0.1" goes because 0.1 is below 0.25. Section -1
    // is the text after the last '=', or the whole entry without one.
    for (const QString& o : Obrazovky) {
      if (!Meritko(o.section(QLatin1Char('='), -1))) {
        odeber("QT_SCREEN_SCALE_FACTORS");
        break;
      }
    }
  }
  return Odebrane;
}

QString ZpravaOMeritku(const QString& Promenna) {
  return QCoreApplication::translate(
             "Meritko", "%1 neudává měřítko od %2 do %3, okno se ukáže bez této proměnné")
      .arg(Promenna, QString::number(MeritkoMin), QString::number(MeritkoMax));
}

}  // namespace oblakar::ui
