// The window's views: the projector's plot is the runner's --projektor
// image pixel for pixel and leaves the screen's untouched when switched off;
// the plot is read out when the flight rests, not on every tick; the table
// of values and the plot's cursor follow each other and the live flight;
// every control the keyboard reaches has a name.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/spolecne/Bezec.h"
#include "tests/ui/OknoTestu.h"
#include "ui/KurzorGrafu.h"
#include "ui/TabulkaHodnot.h"
#include "ui/Unit1.h"
#include "ui/ZobrazeniOkna.h"

using oblakar::testy::Prvek;
using oblakar::testy::UkazOkno;

namespace {

/// The share of pixels of a rectangle of the image darker than mid-grey.
double TmavychBodu(const QImage& o, const QRect& r) {
  int n = 0, tmavych = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++n)
      if (qGray(o.pixel(x, y)) < 128) ++tmavych;
  return n ? static_cast<double>(tmavych) / n : 0;
}

}  // namespace

class TestZobrazeni : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> Okno;
  QTemporaryDir Dir;

  void Otevri(QSize Klient) {
    Okno = std::make_unique<TForm1>();
    QVERIFY(UkazOkno(*Okno, Klient));
  }

  /// Kroku steps by "Další hodnota", 1000 a press.
  void Let(int Kroku) {
    Okno->Kolikrat = 1000;
    for (int i = 0; i < Kroku / 1000; ++i)
      QTest::mouseClick(Prvek<QPushButton>(*Okno, "Dalsi"), Qt::LeftButton);
    QCOMPARE(Okno->Let.PocetKroku, Kroku);
  }

 private slots:
  void initTestCase() { QVERIFY(Dir.isValid()); }
  void cleanup() { Okno.reset(); }

  void ProjektorJakoBezec_data() {
    QTest::addColumn<QSize>("Klient");
    QTest::addColumn<int>("Kroku");
    QTest::newRow("1000x700, rising") << QSize(1000, 700) << 3000;
    QTest::newRow("1024x768, past the peak") << QSize(1024, 768) << 14000;
    QTest::newRow("1920x1080, velocity doubled") << QSize(1920, 1080) << 20000;
  }

  // The window's projector plot is the runner's --projektor PNG of the same
  // client area, pixel for pixel: light, with lines of 3 pixels and more.
  void ProjektorJakoBezec() {
    QFETCH(QSize, Klient);
    QFETCH(int, Kroku);
    Otevri(Klient);
    if (QTest::currentTestFailed()) return;
    Okno->Zobrazeni().AkceProjektor()->trigger();
    QVERIFY(Okno->Rizeni().Projektor());
    Let(Kroku);
    const QString png = Dir.filePath(QStringLiteral("projektor.png"));
    const oblakar::testy::TBeh b = oblakar::testy::SpustBezce(
        {"--kroky", QString::number(Kroku), "--obrazek", png, "--rozmer",
         QStringLiteral("%1x%2").arg(Klient.width()).arg(Klient.height()), "--projektor"});
    QVERIFY2(b.Skoncil && b.Kod == 0, b.Chyby.constData());
    const QImage Okna = Okno->Platno.Obraz().convertToFormat(QImage::Format_RGB32);
    const QImage Bezce = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Bezce.size(), Klient - QSize(0, 140));
    QVERIFY(Okna == Bezce);
    // Light: the plot's background white, most of the band.
    QVERIFY(TmavychBodu(Okna, Okna.rect()) < 0.1);
    QVERIFY(Okno->Graf.Vzhled.SirkaCar >= 3);
    QVERIFY(Okno->Graf.Vzhled.Popsany);
  }

  // Switched off again, the screen's plot is as it was before, pixel for
  // pixel; a flying flight flies on through both switches.
  void ProjektorTamAZpet() {
    Otevri(QSize(1000, 700));
    if (QTest::currentTestFailed()) return;
    Let(5000);
    const QImage Pred = Okno->Platno.Obraz().copy();
    QVERIFY(TmavychBodu(Pred, Pred.rect()) > 0.5);
    QAction* p = Okno->Zobrazeni().AkceProjektor();
    QTest::keyClick(Okno.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(p->isChecked());
    QVERIFY(Okno->Platno.Obraz() != Pred);
    QTest::keyClick(Okno.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!p->isChecked());
    QVERIFY(Okno->Platno.Obraz() == Pred);

    QTest::mouseClick(Prvek<QPushButton>(*Okno, "Start"), Qt::LeftButton);
    QVERIFY(Okno->Rizeni().Beh() == oblakar::TBeh::Leti);
    p->trigger();
    QVERIFY(Okno->Rizeni().Beh() == oblakar::TBeh::Leti);
    const int Kroku = Okno->Let.PocetKroku;
    QTRY_VERIFY(Okno->Let.PocetKroku > Kroku);
  }

  // F11 puts the window on the whole screen and takes it back.
  void CelaObrazovka() {
    Otevri(QSize(1000, 700));
    if (QTest::currentTestFailed()) return;
    QTest::keyClick(Okno.get(), Qt::Key_F11);
    QVERIFY(Okno->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(Okno.get(), Qt::Key_F11);
    QVERIFY(!(Okno->windowState() & Qt::WindowFullScreen));
  }

  // The plot's description is read anew when the flight pauses, steps or
  // ends; the ticks of a flying flight say nothing.
  void PopisPriZastaveni() {
    Otevri(QSize(1000, 700));
    if (QTest::currentTestFailed()) return;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Okno->Klient());
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Chart);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Graf letu"));

    QSignalSpy Oznameni(&Okno->Zobrazeni(), &TZobrazeniOkna::PopisOznamen);
    Let(11000);
    QCOMPARE(Oznameni.size(), 11);
    QVERIFY2(i->text(QAccessible::Description).contains(QStringLiteral("pozastaven; vrchol ")),
             qPrintable(i->text(QAccessible::Description)));

    Okno->Kolikrat = 1;
    QTest::mouseClick(Prvek<QPushButton>(*Okno, "Start"), Qt::LeftButton);
    Oznameni.clear();
    const int Kroku = Okno->Let.PocetKroku;
    QTRY_VERIFY(Okno->Let.PocetKroku > Kroku + 20);
    QCOMPARE(Oznameni.size(), 0);
    QTest::mouseClick(Prvek<QPushButton>(*Okno, "Stop"), Qt::LeftButton);
    QCOMPARE(Oznameni.size(), 1);
    QVERIFY(i->text(QAccessible::Description)
                .startsWith(QStringLiteral("Čas %1 s,").arg(Okno->Let.Cas, 0, 'f', 1)));
  }

  // Every control the Tab key or a click reaches has a name an assistive
  // tool reads, and so has every read-out.
  void KazdyOvladacMaJmeno() {
    Otevri(QSize(1000, 700));
    if (QTest::currentTestFailed()) return;
    QStringList Bez;
    for (QWidget* w : Okno->Klient()->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow()) continue;
      const bool Ctene = qobject_cast<QLineEdit*>(w) && w->parentWidget() != nullptr &&
                         !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
      if (w->focusPolicy() == Qt::NoFocus && !Ctene) continue;
      if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
      if (!i || i->text(QAccessible::Name).trimmed().isEmpty()) Bez << w->objectName();
    }
    QVERIFY2(Bez.isEmpty(), qPrintable(Bez.join(QStringLiteral(", "))));
  }

  // Ctrl+G gives the plot's cursor the keys: it stands at the last step,
  // the arrows move it back through the flight.
  void KurzorKlavesami() {
    Otevri(QSize(1000, 700));
    if (QTest::currentTestFailed()) return;
    Let(3000);
    TKurzorGrafu& k = Okno->Kurzor();
    QVERIFY(!k.Viditelny());
    QTest::keyClick(Okno.get(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(Okno->Klient()->hasFocus());
    QVERIFY(k.Krok());
    // At the last step's column: within a column's time of it.
    QVERIFY(std::abs(Okno->Graf.Zaznam().Kroky()[*k.Krok()].Cas - Okno->Let.Cas) <=
            1.0 / Okno->Graf.PixNaSekundu);
    QTest::keyClick(Okno->Klient(), Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(k.Krok());
    QVERIFY(Okno->Graf.Zaznam().Kroky()[*k.Krok()].Cas < Okno->Let.Cas - 10);
  }

  // An assistive tool reads the upper panel's controls in the tab order.
  void PoradiCteni() {
    Otevri(QSize(1000, 700));
    if (QTest::currentTestFailed()) return;
    const QStringList Tabulator{"Start",
                                "Stop",
                                "Dalsi",
                                "Novy",
                                "Odhod",
                                "Vypust",
                                "SpinEditInterval",
                                "SpinEditKolikrat",
                                "CheckBox1",
                                "TrackBarObjem",
                                "TrackBarHmotnost",
                                "EditOdhHmotnost",
                                "EditVypObjem"};
    QAccessibleInterface* p =
        QAccessible::queryAccessibleInterface(Prvek<QWidget>(*Okno, "Panel1"));
    QVERIFY(p);
    QStringList Cteni;
    for (int i = 0; i < p->childCount(); ++i)
      if (QObject* o = p->child(i)->object(); Tabulator.contains(o->objectName()))
        Cteni << o->objectName();
    QCOMPARE(Cteni, Tabulator);
  }

  // The table follows the live flight; its current row and the cursor on
  // the plot follow each other, by keys on either side.
  void TabulkaAKurzor() {
    Otevri(QSize(1000, 700));
    if (QTest::currentTestFailed()) return;
    Let(2000);
    QTest::keyClick(Okno.get(), Qt::Key_T, Qt::ControlModifier);
    oblakar::TTabulkaHodnot* t = Okno->Zobrazeni().Tabulka();
    QVERIFY(t && t->isVisible());
    // Rows every 10 s from the start: 200 s of flight.
    QCOMPARE(t->Model().rowCount(), 21);
    Okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Okno.get()));
    QTest::mouseClick(Prvek<QPushButton>(*Okno, "Dalsi"), Qt::LeftButton);
    QCOMPARE(t->Model().rowCount(), 31);

    // The cursor moved by keys: the table's row at its time.
    TKurzorGrafu& k = Okno->Kurzor();
    Okno->Klient()->setFocus();
    QTest::mouseMove(Okno->Klient(), QPoint(Okno->Graf.X0 + 10, Okno->Klient()->height() / 2));
    QVERIFY(k.Krok());
    for (int i = 0; i < 5; ++i) QTest::keyClick(Okno->Klient(), Qt::Key_Right);
    QVERIFY(k.Krok());
    const double CasKurzoru = Okno->Graf.Zaznam().Kroky()[*k.Krok()].Cas;
    const int Radek = t->Pohled()->currentIndex().row();
    QCOMPARE(Radek, t->Model().RadekCasu(CasKurzoru));

    // The row moved by keys: the cursor at its time.
    t->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t));
    t->Pohled()->setFocus();
    QTest::keyClick(t->Pohled(), Qt::Key_Down);
    QTest::keyClick(t->Pohled(), Qt::Key_Down);
    const double CasRadku = t->Model().CasRadku(Radek + 2);
    QVERIFY(k.Krok());
    QVERIFY2(std::abs(Okno->Graf.Zaznam().Kroky()[*k.Krok()].Cas - CasRadku) <=
                 1.0 / Okno->Graf.PixNaSekundu,
             qPrintable(QString::number(Okno->Graf.Zaznam().Kroky()[*k.Krok()].Cas)));
  }
};

QTEST_MAIN(TestZobrazeni)
#include "TestZobrazeni.moc"
