// The built oblakar-let run as a script runs it: its exit code and both
// streams. Shared by the runner's tests.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

namespace oblakar::testy {

struct TBeh {
  int Kod = -1;
  QByteArray Vystup, Chyby;
};

/// Runs the runner (OBLAKAR_LET) with the arguments in the given environment;
/// a run that does not end normally within two minutes is a test failure.
/// VPotomkovi runs in the child between its fork and its exec.
inline TBeh Spust(const QStringList& Argumenty,
                  const QProcessEnvironment& Prostredi = QProcessEnvironment::systemEnvironment(),
                  const std::function<void()>& VPotomkovi = {}) {
  QProcess p;
  p.setProcessEnvironment(Prostredi);
  if (VPotomkovi) p.setChildProcessModifier(VPotomkovi);
  p.start(QStringLiteral(OBLAKAR_LET), Argumenty);
  TBeh b;
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "oblakar-let did not finish: " << Argumenty.join(' ').toStdString();
    return b;
  }
  b.Kod = p.exitCode();
  b.Vystup = p.readAllStandardOutput();
  b.Chyby = p.readAllStandardError();
  return b;
}

}  // namespace oblakar::testy
