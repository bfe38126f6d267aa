// What an assistive tool reads: the names and descriptions of the controls,
// the plot as a chart with a sentence on the flight.
#include <QAccessible>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "plot/NulovePlatno.h"
#include "scenarios/Scenare.h"
#include "ui/Pristupnost.h"

using namespace oblakar;

// Builds bare widgets, runs the ui helpers on them and reads the result back through QAccessible,
// as an assistive tool would. One data-driven test checks names and descriptions of input
// controls. The other flies a planned flight, turns it into a sentence and expects a plain widget
// to report that sentence as a chart's description.
class TestPristupnosti : public QObject {
  Q_OBJECT

 private slots:
  void NazvyBezZnacekJednotek_data() {
    QTest::addColumn<QString>("Objekt");
    QTest::addColumn<QString>("Nazev");
    QTest::newRow("objem") << "EditObjem" << "Objem v metrech krychlových";
    QTest::newRow("zrychleni") << "EditZrychleni" << "Zrychlení v metrech za sekundu na druhou";
    QTest::newRow("posuvnik") << "TrackBarHmotnost" << "Podíl odhazované zátěže";
  }
  void NazvyBezZnacekJednotek() {
    QFETCH(QString, Objekt);
    QFETCH(QString, Nazev);
    QWidget okno;
    // The casts give both branches one type, as QSlider* and QLineEdit* don't convert to each
    // other.
    auto* w = Objekt.startsWith("Track") ? static_cast<QWidget*>(new QSlider(&okno))
                                         : static_cast<QWidget*>(new QLineEdit(&okno));
    // The rows differ in object name while the tooltip stays the same, so the expected name can't
    // come from the tooltip.
    w->setObjectName(Objekt);
    w->setToolTip(QStringLiteral("popis z tooltipu"));
    ui::PojmenujOvladani(&okno);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QVERIFY(i);
    QCOMPARE(i->text(QAccessible::Name), Nazev);
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("popis z tooltipu"));
  }

  void GrafJeObjektSVetou() {
    TLet l;
    TNulovePlatno p;
    TGraf g(l, p);
    scenare::PripravGraf(g);
    // 15000 steps must read as 1500.0 s below, so a step is 0.1 s.
    ProletetPlan(l, scenare::VychoziLet(), 15000);
    const QString veta = ui::PopisLetu(l, g.Zaznam(), QStringLiteral("pozastaven"));
    QVERIFY2(veta.startsWith(QStringLiteral("Čas 1500.0 s, výška ")), qPrintable(veta));
    QVERIFY2(veta.contains(QStringLiteral(" °C, pozastaven; vrchol 28.04 km v 1")), qPrintable(veta));
    QVERIFY(veta.endsWith('.'));

    QWidget klient;
    // The lambda holds veta by reference; veta is declared before klient and so outlives it.
    ui::ZpristupniGraf(&klient, [&] { return veta; });
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&klient);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Chart);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Graf letu"));
    QCOMPARE(i->text(QAccessible::Description), veta);
  }
};

QTEST_MAIN(TestPristupnosti)
#include "TestPristupnosti.moc"
