// "Tabulka hodnot": rows at the chosen spacing from the plot's record, the
// live flight followed, a new flight taken whole, the keys and the cursor
// following each other, the copy.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "plot/NulovePlatno.h"
#include "scenarios/Scenare.h"
#include "ui/TabulkaHodnot.h"

using namespace oblakar;

class TestTabulky : public QObject {
  Q_OBJECT

  TLet Let;
  TNulovePlatno Platno;
  TGraf Graf{Let, Platno};

  void Let500s() {
    scenare::PripravGraf(Graf);
    ProletetPlan(Let, scenare::VychoziLet(), 5000);
  }

 private slots:
  void Rozestup_data() {
    QTest::addColumn<int>("Volba");
    QTest::addColumn<int>("Radku");
    QTest::addColumn<double>("CasDruheho");
    QTest::newRow("kazdy krok") << 0 << 5001 << 0.1;
    QTest::newRow("1 s") << 1 << 501 << 1.0;
    QTest::newRow("10 s") << 2 << 51 << 10.0;
    QTest::newRow("60 s") << 3 << 9 << 60.0;
  }
  void Rozestup() {
    QFETCH(int, Volba);
    QFETCH(int, Radku);
    QFETCH(double, CasDruheho);
    Let500s();
    TTabulkaHodnot t(Graf);
    t.findChild<QComboBox*>(QStringLiteral("Rozestup"))->setCurrentIndex(Volba);
    QCOMPARE(t.Model().rowCount(), Radku);
    QCOMPARE(t.Model().CasRadku(0), 0.0);
    QVERIFY(std::abs(t.Model().CasRadku(1) - CasDruheho) < 1e-6);
    QCOMPARE(t.Model().data(t.Model().index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("0.00"));
  }

  void SledujeLetANovyLet() {
    Let500s();
    TTabulkaHodnot t(Graf);
    t.show();
    t.Obnov();
    QCOMPARE(t.Model().rowCount(), 51);
    Let.Pocitej(1000);  // 100 s more
    t.Obnov();
    QCOMPARE(t.Model().rowCount(), 61);
    QCOMPARE(t.Pohled()->currentIndex().row(), 60);
    // A new flight: its record taken whole, the old rows gone.
    ProletetPlan(Let, scenare::VychoziLet(), 300);
    t.Obnov();
    QCOMPARE(t.Model().rowCount(), 4);
  }

  void KurzorATabulkaSeSleduji() {
    Let500s();
    TTabulkaHodnot t(Graf);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QSignalSpy zvolen(&t, &TTabulkaHodnot::CasZvolen);
    // The cursor moved: the row follows, without telling the cursor back.
    t.UkazCas(123.0);
    QCOMPARE(t.Pohled()->currentIndex().row(), 12);
    QCOMPARE(zvolen.count(), 0);
    // A key in the table moves the cursor.
    t.Pohled()->setFocus();
    QTest::keyClick(t.Pohled(), Qt::Key_Down);
    QCOMPARE(t.Pohled()->currentIndex().row(), 13);
    QCOMPARE(zvolen.count(), 1);
    QVERIFY(std::abs(zvolen.at(0).at(0).toDouble() - 130.0) < 1e-6);

    // Copy: the header and the chosen row.
    QTest::keyClick(t.Pohled(), Qt::Key_C, Qt::ControlModifier);
    const QStringList r = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(r.size(), 2);
    QVERIFY(r[1].startsWith(QStringLiteral("130.0\t")));
  }
};

QTEST_MAIN(TestTabulky)
#include "TestTabulky.moc"
