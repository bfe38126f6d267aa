// A flying flight's paints: its ticks set the read-outs at once, the window
// paints them once a frame, and what a paused flight last did is on screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "OknoTestu.h"
#include "ui/Udaj.h"
#include "ui/Snimky.h"
#include "ui/Unit1.h"

namespace {

using oblakar::testy::Prvek;

// What a widget last painted: the paints and the read-out's text at the last one.
class TMalby final : public QObject {
 public:
  explicit TMalby(QWidget* w) : w_(w) { w->installEventFilter(this); }
  int Pocet = 0;
  QString Text;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == w_ && e->type() == QEvent::Paint) {
      ++Pocet;
      if (auto* p = qobject_cast<QLineEdit*>(w_)) Text = p->text();
    }
    return false;
  }

 private:
  QWidget* w_;
};

class TestSnimku : public QObject {
  Q_OBJECT

 private slots:
  void LetKresliJednouZaSnimek();
  void PozastavenyLetJeNaObrazovce_data();
  void PozastavenyLetJeNaObrazovce();
};

void TestSnimku::LetKresliJednouZaSnimek() {
  TForm1 Okno;
  QVERIFY(oblakar::testy::UkazOkno(Okno, QSize(1000, 700)));
  const auto* Snimky = Okno.findChild<oblakar::TSnimky*>();
  QVERIFY(Snimky);
  auto* Cas = Prvek<QLineEdit>(Okno, "EditCas");
  TMalby Udaj(Cas), Graf(Okno.Klient());
  int Zmen = 0;
  connect(Cas, &QLineEdit::textChanged, this, [&] { ++Zmen; });
  QElapsedTimer Hodiny;
  Okno.StartClick();
  Hodiny.start();
  while (Hodiny.elapsed() < 400) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const qint64 Ms = Hodiny.elapsed();
  // Every tick's read-out is set as it comes...
  QCOMPARE(oblakar::HodnotaUdaje(Cas), Cas->text());
  Okno.StopClick();
  // ...but painted at most once a frame (and once more for the start).
  const qint64 Snimku = Ms / Snimky->PeriodaMs() + 2;
  QVERIFY2(Udaj.Pocet <= Snimku && Graf.Pocet <= Snimku,
           qPrintable(QStringLiteral("%1 ms, %2 ticks: %3 paints of the read-out, %4 of the "
                                     "plot, over %5")
                          .arg(Ms)
                          .arg(Zmen)
                          .arg(Udaj.Pocet)
                          .arg(Graf.Pocet)
                          .arg(Snimku)));
  QVERIFY(Udaj.Pocet > 0 && Graf.Pocet > 0);
}

void TestSnimku::PozastavenyLetJeNaObrazovce_data() {
  QTest::addColumn<QString>("Jak");
  QTest::newRow("Stop") << "Stop";
  QTest::newRow("konec letu") << "konec";
  QTest::newRow("krok pozastaveneho") << "krok";
  QTest::newRow("zmena velikosti") << "velikost";
}

// Once the flight no longer flies, its last tick is painted within a frame;
// a step by hand of a paused flight is painted at once.
void TestSnimku::PozastavenyLetJeNaObrazovce() {
  QFETCH(QString, Jak);
  TForm1 Okno;
  QVERIFY(oblakar::testy::UkazOkno(Okno, QSize(1000, 700)));
  const int Perioda = Okno.findChild<oblakar::TSnimky*>()->PeriodaMs();
  auto* Cas = Prvek<QLineEdit>(Okno, "EditCas");
  TMalby Udaj(Cas);
  if (Jak == "konec") Okno.Kolikrat = 5000;
  Okno.StartClick();
  // Several ticks within one frame: the last ones' paint is held.
  QTest::qWait(Perioda + 5);
  if (Jak == "konec") {
    QVERIFY(QTest::qWaitFor([&] { return Okno.Let.LetSkoncil(); }, 5000));
  } else if (Jak == "velikost") {
    Okno.resize(Okno.size() - QSize(10, 0));
    QVERIFY(QTest::qWaitFor([&] { return Okno.Klient()->width() == 990; }));
  } else {
    Okno.StopClick();
  }
  if (Jak == "krok") {
    QTest::qWait(Perioda + 5);
    const QString Pred = Cas->text();
    Okno.DalsiClick();
    QVERIFY(Cas->text() != Pred);
    // Painted without waiting for the frames of a flying flight (a loaded
    // machine may take a few passes of the event loop).
    QTRY_COMPARE_WITH_TIMEOUT(Udaj.Text, Cas->text(), 1000);
    return;
  }
  const QString Posledni = Cas->text();
  // Within a frame on an idle machine; the bound leaves room for a loaded one,
  // and a held paint that never comes fails all the same.
  QVERIFY(QTest::qWaitFor([&] { return Udaj.Text == Posledni; }, 20 * Perioda + 500));
  QCOMPARE(oblakar::HodnotaUdaje(Cas), Posledni);
}

}  // namespace

QTEST_MAIN(TestSnimku)
#include "TestSnimku.moc"
