// The built oblakar-let run as a script runs it: its exit code and both
// streams. Shared by every suite that runs the runner (OBLAKAR_LET).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

/// Runs the built runner with the arguments in the given environment; one
/// that has not ended within `Milisekund` is killed (Skoncil false).
inline TBeh SpustBezce(const QStringList& Argumenty,
                       const QProcessEnvironment& Prostredi = CeskeProstredi(),
                       int Milisekund = 120000) {
  QProcess p;
  p.setProcessEnvironment(Prostredi);
  p.start(QStringLiteral(OBLAKAR_LET), Argumenty);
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
