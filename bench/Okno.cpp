/*
 * Drives a TForm1 for the benchmarks and pumps Qt's events by hand, as no event loop is running.
 * Each operation acts on the window and then drains the events, so the repaint falls inside the
 * caller's measured time. Sizes are those of the client area; the menu bar's height is added
 * before they reach resize().
 */
#include "bench/Okno.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>

namespace oblakar::mereni {

namespace {

QSize VelikostOkna(const TForm1& Okno, int Sirka, int Vyska) {
  // With a menu 22 high, a client area of 1920 x 1080 asks for a window of 1920 x 1102.
  return QSize(Sirka, Vyska) + QSize(0, Okno.Nabidka()->sizeHint().height());
}

// The platform delivers a resize as an event: wait for the client area to
// take the size, without sleeping in between.
bool PockejNaKlienta(TForm1& Okno, int Sirka, int Vyska) {
  QElapsedTimer hodiny;
  hodiny.start();
  while (Okno.Klient()->size() != QSize(Sirka, Vyska)) {
    if (hodiny.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  Zpracuj();
  return true;
}

}  // namespace

void Zpracuj() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::unique_ptr<TForm1> UkazOkno(int Sirka, int Vyska) {
  auto okno = std::make_unique<TForm1>();
  okno->resize(VelikostOkna(*okno, Sirka, Vyska));
  okno->show();
  if (!QTest::qWaitForWindowExposed(okno.get())) return nullptr;
  if (!PockejNaKlienta(*okno, Sirka, Vyska)) return nullptr;
  return okno;
}

bool ZmenKlienta(TForm1& Okno, int Sirka, int Vyska) {
  Okno.resize(VelikostOkna(Okno, Sirka, Vyska));
  return PockejNaKlienta(Okno, Sirka, Vyska);
}

void ProletetVOkne(TForm1& Okno, const TPlanLetu& Plan) {
  Okno.Graf.VychoziRozsahy();
  Okno.Graf.Osy();
  ProletetPlan(Okno.Let, Plan);
  Okno.Klient()->update();
  Zpracuj();
}

bool OtevriVOkne(TForm1& Okno, const QString& Cesta) {
  const bool otevren = Okno.OtevriSoubor(Cesta);
  Zpracuj();
  return otevren;
}

bool ProletetZive(TForm1& Okno, int LimitMs) {
  Okno.StartClick();
  QElapsedTimer hodiny;
  hodiny.start();
  // Waiting blocks between timer ticks instead of spinning, which would count as CPU time. The
  // limit is looked at only after an event has woken the loop.
  while (!Okno.Let.LetSkoncil() && hodiny.elapsed() < LimitMs)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Zpracuj();
  return Okno.Let.LetSkoncil();
}

}  // namespace oblakar::mereni
