// A lesson's instrument: the tempo's names and its command line, the time
// read-out's decimals and the flight as a document (what is unsaved, the
// title).
#include <QTest>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Let.h"
#include "model/Tempo.h"
#include "ui/Dokument.h"
#include "ui/Formaty.h"
#include "ui/VolbaTempa.h"

using oblakar::TLet;

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class TestLekce : public QObject {
  Q_OBJECT

 private slots:
  void DesetinyCasu_data() {
    QTest::addColumn<int>("Interval");
    QTest::addColumn<double>("Cas");
    QTest::addColumn<QString>("Text");
    QTest::newRow("200 ms") << 200 << 0.2 << "    0.2";
    QTest::newRow("150 ms") << 150 << 0.45 << "    0.5";
    // The start-up interval keeps the read-out the window has always shown.
    QTest::newRow("100 ms") << 100 << 5300.1 << " 5300.1";
    QTest::newRow("99 ms") << 99 << 0.99 << "   0.99";
    QTest::newRow("50 ms") << 50 << 0.05 << "   0.05";
    QTest::newRow("10 ms, a whole flight") << 10 << 5300.01 << "5300.01";
    QTest::newRow("9 ms") << 9 << 0.009 << "  0.009";
  }
  void DesetinyCasu() {
    QFETCH(int, Interval);
    QFETCH(double, Cas);
    QFETCH(QString, Text);
    QCOMPARE(oblakar::ui::Formatuj(Cas, oblakar::ui::FormatCasuPro(Interval)), Text);
  }

  void TempoZTextu_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<std::optional<std::int32_t>>("Tempo");
    const std::optional<std::int32_t> Zadne;
    QTest::newRow("max") << "max" << std::optional<std::int32_t>(oblakar::TempoMax);
    QTest::newRow("MAX") << "MAX" << std::optional<std::int32_t>(oblakar::TempoMax);
    QTest::newRow("1") << "1" << std::optional<std::int32_t>(1);
    QTest::newRow("100") << "100" << std::optional<std::int32_t>(100);
    QTest::newRow("100 with blanks") << " 100 " << std::optional<std::int32_t>(100);
    QTest::newRow("500×") << QString::fromUtf8("500×") << std::optional<std::int32_t>(500);
    QTest::newRow("20x") << "20x" << std::optional<std::int32_t>(20);
    QTest::newRow("not a choice") << "3" << Zadne;
    QTest::newRow("zero") << "0" << Zadne;
    QTest::newRow("negative") << "-5" << Zadne;
    QTest::newRow("plus") << "+5" << Zadne;
    QTest::newRow("too fast") << "1000" << Zadne;
    QTest::newRow("empty") << "" << Zadne;
    QTest::newRow("x alone") << "x" << Zadne;
    QTest::newRow("word") << "rychle" << Zadne;
  }
  void TempoZTextu() {
    QFETCH(QString, Text);
    QFETCH(std::optional<std::int32_t>, Tempo);
    QCOMPARE(oblakar::TempoZTextu(Text), Tempo);
    if (Tempo) QCOMPARE(oblakar::TempoZTextu(oblakar::NazevTempa(*Tempo)), Tempo);
  }

  void VolbaTempa_data() {
    QTest::addColumn<QStringList>("Argumenty");
    QTest::addColumn<bool>("Zadana");
    QTest::addColumn<bool>("Chybna");
    QTest::addColumn<int>("Tempo");
    QTest::addColumn<QString>("Chyba");
    QTest::newRow("none") << QStringList{"lekce.oblakar"} << false << false << -1 << "";
    QTest::newRow("--tempo 100") << QStringList{"--tempo", "100"} << true << false << 100 << "";
    QTest::newRow("--tempo=max") << QStringList{"--tempo=max"} << true << false << 0 << "";
    QTest::newRow("the last counts")
        << QStringList{"--tempo", "5", "--tempo=50"} << true << false << 50 << "";
    QTest::newRow("after --") << QStringList{"--", "--tempo", "5"} << false << false << -1 << "";
    QTest::newRow("wrong") << QStringList{"--tempo", "3"} << true << true << -1
                           << QString::fromUtf8(
                                  "neznámé tempo „3“ volby --tempo (platí 1, 2, 5, 10, 20, "
                                  "50, 100, 200, 500 nebo max)");
    QTest::newRow("missing") << QStringList{"--tempo"} << true << true << -1
                             << QString::fromUtf8(
                                    "u volby --tempo chybí tempo (1, 2, 5, 10, 20, 50, 100, "
                                    "200, 500 nebo max)");
  }
  void VolbaTempa() {
    QFETCH(QStringList, Argumenty);
    QFETCH(bool, Zadana);
    QFETCH(bool, Chybna);
    QFETCH(int, Tempo);
    QFETCH(QString, Chyba);
    std::vector<QByteArray> Bajty{"oblakar"};
    for (const QString& a : Argumenty) Bajty.push_back(a.toLocal8Bit());
    std::vector<const char*> argv;
    for (const QByteArray& b : Bajty) argv.push_back(b.constData());
    const oblakar::TVolbaTempa v = oblakar::VolbaTempa(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(v.Zadana, Zadana);
    QCOMPARE(v.Chybna, Chybna);
    QCOMPARE(v.Tempo.value_or(-1), Tempo);
    if (Chybna) QCOMPARE(oblakar::ChybaVolbyTempa(v), Chyba);
  }

  // What counts as unsaved, and the title that shows it, over a flight's
  // life: a fresh flight, its steps, a save, more steps, an intervention,
  // the same flight flown again elsewhere, a new flight.
  void Dokument() {
    oblakar::TDokumentLetu d;
    TLet l;
    l.NovyLet({});
    QVERIFY(!d.Zmenen(l));
    QCOMPARE(d.Titulek(d.Zmenen(l)), QStringLiteral("Oblakar"));
    l.Pocitej(10);
    QVERIFY(d.Zmenen(l));
    QCOMPARE(d.Titulek(true), QStringLiteral("Oblakar[*]"));

    d.Ulozen(QStringLiteral("/tmp/tridy/lekce1.oblakar"), l);
    QVERIFY(!d.Zmenen(l));
    QCOMPARE(d.Titulek(false), QString::fromUtf8("Oblakar – lekce1.oblakar[*]"));
    QCOMPARE(d.Cesta(), QStringLiteral("/tmp/tridy/lekce1.oblakar"));

    // The same flight flown again is the saved one; a step or a drop more is not.
    TLet Znovu;
    Znovu.NovyLet({});
    Znovu.Pocitej(10);
    QVERIFY(!d.Zmenen(Znovu));
    Znovu.Pocitej(1);
    QVERIFY(d.Zmenen(Znovu));
    l.Odhod();
    QVERIFY(d.Zmenen(l));
    TLet Jiny;
    Jiny.NovyLet({20000, 100000, 1499, 100000});
    Jiny.Pocitej(10);
    QVERIFY(d.Zmenen(Jiny));
    TLet JinyInterval;
    JinyInterval.NastavInterval(50);
    JinyInterval.NovyLet({});
    JinyInterval.Pocitej(10);
    QVERIFY(d.Zmenen(JinyInterval));

    d.Novy();
    QVERIFY(d.Cesta().isEmpty());
    TLet Novy;
    Novy.NovyLet({});
    QVERIFY2(!d.Zmenen(Novy), "no steps, nothing to lose");
    QCOMPARE(d.Titulek(false), QStringLiteral("Oblakar"));
    Novy.Pocitej(1);
    QVERIFY(d.Zmenen(Novy));
  }
};

QTEST_GUILESS_MAIN(TestLekce)
#include "TestLekce.moc"
