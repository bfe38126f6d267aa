// What the window tests share: a main window shown with a given client area
// (the panels and the plot under the menu bar).
#pragma once

#include <QApplication>
#include <QPalette>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>
#include <QSpinBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include "plot/Pas.h"
#include "ui/Unit1.h"

namespace oblakar::testy {

/// The window's size for a client area of Klient.
inline QSize VelikostOkna(const TForm1& Okno, QSize Klient) {
  return Klient + QSize(0, Okno.Nabidka()->sizeHint().height());
}

/// The windows' background as the runner's image has it (BarvaOkna), so
/// that the window's plot band and the runner's picture compare whole.
inline void PodkladJakoBezec() {
  QPalette p = QApplication::palette();
  const TBarva b = BarvaOkna;
  p.setColor(QPalette::Window, QColor(b.R, b.G, b.B));
  QApplication::setPalette(p);
}

/// Answers the question before an unsaved flight is discarded with
/// "Zahodit", as the window went on before it asked; the tests of the
/// question give their own answers.
inline void ZahazujBezOtazky(TForm1& Okno) {
  Okno.ZeptejSe = [] { return TForm1::TOdpoved::Zahodit; };
}

/// Shows the window with a client area of Klient and makes it active; false
/// when the platform does not expose, activate or size it in time. An
/// unsaved flight is discarded without a question (ZahazujBezOtazky).
[[nodiscard]] inline bool UkazOkno(TForm1& Okno, QSize Klient) {
  ZahazujBezOtazky(Okno);
  Okno.resize(VelikostOkna(Okno, Klient));
  Okno.show();
  if (!QTest::qWaitForWindowExposed(&Okno)) return false;
  Okno.activateWindow();
  if (!QTest::qWaitForWindowActive(&Okno)) return false;
  return QTest::qWaitFor([&] { return Okno.Klient()->size() == Klient; });
}

/// The window's child of that name; a missing one ends the test run.
template <typename T>
T* Prvek(const TForm1& Okno, const char* Jmeno) {
  T* w = Okno.findChild<T*>(QString::fromLatin1(Jmeno));
  if (!w) qFatal("no control %s", Jmeno);
  return w;
}

/// Start, Stop, Dalsi, Novy, Odhod, Vypust and the timer as 1 (on) or 0 (off).
inline QString StavTlacitek(const TForm1& Okno) {
  QString s;
  for (const char* b : {"Start", "Stop", "Dalsi", "Novy", "Odhod", "Vypust"})
    s += Prvek<QPushButton>(Okno, b)->isEnabled() ? '1' : '0';
  return s + (Prvek<QTimer>(Okno, "Timer")->isActive() ? '1' : '0');
}

/// Types Text over a spin box's contents as a user does; leaves the field
/// with Klavesa, or not at all with Qt::Key_unknown.
inline void Napis(QSpinBox* Pole, const QString& Text, Qt::Key Klavesa = Qt::Key_Tab) {
  QLineEdit* Radek = Pole->findChild<QLineEdit*>();
  QTest::mouseClick(Radek, Qt::LeftButton);
  QTest::keyClick(Radek, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Radek, Qt::Key_Backspace);
  QTest::keyClicks(Radek, Text);
  if (Klavesa != Qt::Key_unknown) QTest::keyClick(Radek, Klavesa);
}

}  // namespace oblakar::testy
