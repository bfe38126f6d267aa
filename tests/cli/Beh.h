// The built oblakar-let for the runner's tests: a run that does not end
// normally within two minutes is a test failure.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/spolecne/Bezec.h"

namespace oblakar::testy {

/// Runs the runner with the arguments, in Czech unless `Prostredi` says
/// otherwise.
/// VPotomkovi runs in the child between its fork and its exec; Program, if
/// given, is the copy of the runner to start.
inline TBeh Spust(const QStringList& Argumenty,
                  const QProcessEnvironment& Prostredi = CeskeProstredi(),
                  const std::function<void()>& VPotomkovi = {}, const QString& Program = {}) {
  TBeh b = SpustBezce(Argumenty, Prostredi, 120000, VPotomkovi, Program);
  if (!b.Skoncil) ADD_FAILURE() << "oblakar-let did not finish: " << Argumenty.join(' ').toStdString();
  return b;
}

/// The lines of an output, without the empty one after its last newline.
inline QList<QByteArray> Radky(const QByteArray& Text) {
  QList<QByteArray> r = Text.split('\n');
  if (!r.isEmpty() && r.back().isEmpty()) r.pop_back();
  return r;
}

}  // namespace oblakar::testy
