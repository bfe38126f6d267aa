// What the window tests share: a main window shown with a given client area
// (the panels and the plot under the menu bar).
#pragma once

#include <QMenuBar>
#include <QSize>
#include <QTest>

#include "ui/Unit1.h"

namespace oblakar::testy {

/// The window's size for a client area of Klient.
inline QSize VelikostOkna(const TForm1& Okno, QSize Klient) {
  return Klient + QSize(0, Okno.Nabidka()->sizeHint().height());
}

/// Shows the window with a client area of Klient and makes it active; false
/// when the platform does not expose, activate or size it in time.
[[nodiscard]] inline bool UkazOkno(TForm1& Okno, QSize Klient) {
  Okno.resize(VelikostOkna(Okno, Klient));
  Okno.show();
  if (!QTest::qWaitForWindowExposed(&Okno)) return false;
  Okno.activateWindow();
  if (!QTest::qWaitForWindowActive(&Okno)) return false;
  return QTest::qWaitFor([&] { return Okno.Klient()->size() == Klient; });
}

}  // namespace oblakar::testy
