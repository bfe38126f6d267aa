// The built oblakar-let run as a script runs it: its exit code and both
// streams. Shared by every suite that runs the runner (OBLAKAR_LET).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <charconv>
#include <functional>

#include "model/Plan.h"

namespace oblakar::testy {

struct TBeh {
  bool Skoncil = false;  ///< it ended normally in time
  int Kod = -1;
  QByteArray Vystup, Chyby;
};

/// This process's environment with Czech as the preferred language: the
/// tests read the programs' texts in Czech, whatever the machine prefers.
inline QProcessEnvironment CeskeProstredi() {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
  return e;
}

/// The runner's options that fly a plan: the parameters and interval (joined
/// by "=", so that a negative value is never taken for an option), then the
/// interventions in order, each number as the shortest text that reads back
/// to it.
inline QStringList ArgumentyPlanu(const TPlanLetu& Plan) {
  const auto text = [](double x) {
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, x);
    return QString::fromLatin1(b, r.ptr - b);
  };
  const TParametry& p = Plan.Parametry;
  QStringList a{QStringLiteral("--objem=%1").arg(p.Objem),
                QStringLiteral("--max-objem=%1").arg(p.ObjemMax),
                QStringLiteral("--hmotnost=%1").arg(p.Hmotnost),
                QStringLiteral("--tlak=%1").arg(p.Tlak),
                QStringLiteral("--interval=%1").arg(Plan.Interval)};
  for (const TPlanovanyZasah& z : Plan.Zasahy) {
    a << (z.Druh == TDruhZasahu::Odhod       ? QStringLiteral("--odhod")
          : z.Druh == TDruhZasahu::Vypusteni ? QStringLiteral("--vypust")
                                             : QStringLiteral("--zmena-intervalu"));
    a << QString::number(z.Krok) + QLatin1Char(':') + text(z.Hodnota);
  }
  return a;
}

/// Runs the built runner with the arguments in the given environment; one
/// that has not ended within `Milisekund` is killed (Skoncil false).
/// VPotomkovi, if given, runs in the child between its fork and its exec;
/// Program, if given, is a copy of the runner to start instead (one the
/// user nobody can reach).
inline TBeh SpustBezce(const QStringList& Argumenty,
                       const QProcessEnvironment& Prostredi = CeskeProstredi(),
                       int Milisekund = 120000, const std::function<void()>& VPotomkovi = {},
                       const QString& Program = {}) {
  QProcess p;
  p.setProcessEnvironment(Prostredi);
  if (VPotomkovi) p.setChildProcessModifier(VPotomkovi);
  p.start(Program.isEmpty() ? QStringLiteral(OBLAKAR_LET) : Program, Argumenty);
  TBeh b;
  const bool vCas = p.waitForFinished(Milisekund);
  if (!vCas && p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
  }
  b.Skoncil = vCas && p.exitStatus() == QProcess::NormalExit;
  b.Kod = b.Skoncil ? p.exitCode() : -1;
  b.Vystup = p.readAllStandardOutput();
  b.Chyby = p.readAllStandardError();
  return b;
}

}  // namespace oblakar::testy
