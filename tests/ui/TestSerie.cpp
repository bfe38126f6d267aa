// "Série letů…": a malformed series refused in place, the table against the
// flights flown alone, sorting by number, copying, the CSV, the chosen rows
// as comparisons, and a cancel that leaves no part of a table.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "scenarios/Scenare.h"
#include "ui/SerieLetu.h"

using namespace oblakar;

class TestSerie : public QObject {
  Q_OBJECT

 private:
  template <typename T>
  static T* Prvek(const TOknoSerie& o, const char* Jmeno) {
    T* w = o.findChild<T*>(QString::fromLatin1(Jmeno));
    if (!w) qFatal("no control %s", Jmeno);
    return w;
  }
  static void Zadej(TOknoSerie& o, int Velicina, const QString& Od, const QString& Do, int Pocet) {
    Prvek<QComboBox>(o, "Velicina")->setCurrentIndex(Velicina);
    for (auto [jmeno, text] : {std::pair{"Od", Od}, std::pair{"Do", Do}}) {
      QLineEdit* e = Prvek<QLineEdit>(o, jmeno);
      e->selectAll();
      QTest::keyClicks(e, text);
    }
    Prvek<QSpinBox>(o, "Pocet")->setValue(Pocet);
  }

 private slots:
  void ChybnaSerie_data() {
    QTest::addColumn<int>("Velicina");
    QTest::addColumn<QString>("Od");
    QTest::addColumn<QString>("Do");
    QTest::newRow("od neni cislo") << 0 << "dvacet" << "30000";
    QTest::newRow("objem mimo cela cisla") << 0 << "0" << "3e9";
    QTest::newRow("interval pod 10 ms") << 4 << "5" << "100";
    QTest::newRow("podil nad 1") << 6 << "0" << "1.5";
    QTest::newRow("krok zaporny") << 5 << "-1" << "100";
  }
  void ChybnaSerie() {
    QFETCH(int, Velicina);
    QFETCH(QString, Od);
    QFETCH(QString, Do);
    TOknoSerie o(scenare::VypusteniAOdhod());
    Zadej(o, Velicina, Od, Do, 5);
    QVERIFY(!Prvek<QPushButton>(o, "Spustit")->isEnabled());
    QVERIFY(!Prvek<QLabel>(o, "Chyba")->text().isEmpty());
    QVERIFY(!o.Spust());
    QCOMPARE(Prvek<QTableWidget>(o, "Tabulka")->rowCount(), 0);
  }

  void TabulkaJeLetySamotnymi() {
    TOknoSerie o(scenare::VypusteniAOdhod());
    o.show();
    // A decimal comma is taken as written on a Czech keyboard.
    Zadej(o, 0, "12000", "24000", 4);
    QVERIFY(Prvek<QPushButton>(o, "Spustit")->isEnabled());
    QTest::mouseClick(Prvek<QPushButton>(o, "Spustit"), Qt::LeftButton);
    QTableWidget* t = Prvek<QTableWidget>(o, "Tabulka");
    QCOMPARE(t->rowCount(), 4);
    const TSerie s{TVelicinaSerie::Objem, 0, 12000, 24000, 4};
    for (int r = 0; r < 4; ++r) {
      const TVysledekLetu samotny = ProletetASectiSerie(PlanSerie(s, scenare::VypusteniAOdhod(), r));
      TVysledekLetu s1 = samotny;
      s1.Hodnota = HodnotaSerie(s, r);
      QStringList radek;
      for (int i = 0; i < t->columnCount(); ++i) radek << t->item(r, i)->text();
      QCOMPARE(radek, TOknoSerie::Radek(s1));
    }
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("12000"));
    // Sorted by the peak, high to low, by number.
    t->sortItems(4, Qt::DescendingOrder);
    for (int r = 1; r < 4; ++r)
      QVERIFY(t->item(r - 1, 4)->text().toDouble() >= t->item(r, 4)->text().toDouble());

    // The chosen rows go to the plot as their plans.
    QSignalSpy porovnat(&o, &TOknoSerie::Porovnat);
    t->clearSelection();
    t->selectRow(0);
    t->setSelectionMode(QAbstractItemView::MultiSelection);
    t->selectRow(2);
    QTest::mouseClick(Prvek<QPushButton>(o, "Porovnat"), Qt::LeftButton);
    QCOMPARE(porovnat.count(), 1);
    const auto plany = porovnat.at(0).at(0).value<std::vector<TPlanLetu>>();
    QCOMPARE(plany.size(), std::size_t{2});
    QCOMPARE(plany[0].Parametry.Objem, static_cast<std::int32_t>(t->item(0, 0)->text().toInt()));

    // Copy: the header and the chosen rows, tab-separated. The shortcut
    // reaches the table only once its window is active and it has the focus.
    o.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o));
    t->setFocus();
    QTRY_VERIFY(t->hasFocus());
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    const QStringList kopie = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(kopie.size(), 3);
    QCOMPARE(kopie[0], TOknoSerie::Sloupce().join('\t'));

    // The CSV: the table as shown.
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("serie.csv"));
    o.VyberSoubor = [&] { return cesta; };
    QTest::mouseClick(Prvek<QPushButton>(o, "Export"), Qt::LeftButton);
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), o.TabulkaCsv());
    QCOMPARE(o.TabulkaCsv().count('\n'), 5);
  }

  void ZrusenaSerieNechaTabulku() {
    TOknoSerie o(scenare::VychoziLet());
    o.show();
    Zadej(o, 4, "10", "10", 400);  // 400 flights of 530 000 steps: seconds
    bool zruseno = false;
    QTimer hlidac;
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
      if (auto* p = o.findChild<QProgressDialog*>(QStringLiteral("PrubehSerie"));
          p && p->isVisible() && !zruseno) {
        zruseno = true;
        p->cancel();
      }
    });
    hlidac.start(20);
    QVERIFY(!o.Spust());
    QVERIFY(zruseno);
    QCOMPARE(Prvek<QTableWidget>(o, "Tabulka")->rowCount(), 0);
    QVERIFY(o.Vysledky().empty());
  }
};

Q_DECLARE_METATYPE(std::vector<oblakar::TPlanLetu>)

QTEST_MAIN(TestSerie)
#include "TestSerie.moc"
