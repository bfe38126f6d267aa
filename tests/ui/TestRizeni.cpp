// The flight controller: the one map from a run state to the buttons and the
// state text, and the run state after the commands, with and without the
// window above it.
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "OknoTestu.h"
#include "scenarios/Scenare.h"
#include "soubor/PreletLetu.h"
#include "soubor/SouborLetu.h"
#include "ui/RizeniLetu.h"
#include "ui/Udaj.h"
#include "ui/Unit1.h"

using oblakar::TBeh;
using oblakar::TKonec;
using oblakar::TRizeniLetu;

Q_DECLARE_METATYPE(TBeh)
Q_DECLARE_METATYPE(TKonec)

namespace {

/// Start, Stop, Dalsi, Novy, Odhod, Vypust as 1 (on) or 0 (off).
QString Tlacitka(const oblakar::TOvladaniBehu& o) {
  QString s;
  for (bool b : {o.Start, o.Stop, o.Dalsi, o.Novy, o.Odhod, o.Vypust}) s += b ? '1' : '0';
  return s;
}

}  // namespace

class TestRizeni : public QObject {
  Q_OBJECT

 private slots:
  void Ovladani_data() {
    QTest::addColumn<TBeh>("Beh");
    QTest::addColumn<TKonec>("Konec");
    QTest::addColumn<bool>("BezKroku");
    QTest::addColumn<QString>("Tlacitka");
    QTest::addColumn<QString>("Text");

    const auto r = [](const char* Jmeno, TBeh b, TKonec k, bool BezKroku, const char* t,
                      const char* Text) {
      QTest::newRow(Jmeno) << b << k << BezKroku << QString::fromLatin1(t)
                           << QString::fromUtf8(Text);
    };
    r("nothing drawn yet", TBeh::BezGrafu, TKonec::Trva, true, "000100", "připraven");
    r("ready", TBeh::Pripraven, TKonec::Trva, true, "101100", "připraven");
    r("flying", TBeh::Leti, TKonec::Trva, false, "010111", "letí");
    r("flying, no step yet", TBeh::Leti, TKonec::Trva, true, "010111", "letí");
    r("paused", TBeh::Pozastaven, TKonec::Trva, false, "101111", "pozastaven");
    // An opened flight of no steps, or one stopped before its first tick.
    r("paused before a step", TBeh::Pozastaven, TKonec::Trva, true, "101111", "připraven");
    r("paused by a resize", TBeh::PozastavenZmenou, TKonec::Trva, false, "101111",
      "pozastaven změnou velikosti okna");
    r("landed", TBeh::Skoncil, TKonec::Zem, false, "000100", "přistál");
    r("landed at once", TBeh::Skoncil, TKonec::Zem, true, "000100", "přistál");
    r("time limit", TBeh::Skoncil, TKonec::Cas, false, "000100", "dosažen časový limit 5300 s");
    r("failure", TBeh::Skoncil, TKonec::Chyba, false, "000100", "chyba výpočtu");
  }

  void Ovladani() {
    QFETCH(TBeh, Beh);
    QFETCH(TKonec, Konec);
    QFETCH(bool, BezKroku);
    QFETCH(QString, Tlacitka);
    QFETCH(QString, Text);
    const oblakar::TOvladaniBehu o = oblakar::OvladaniBehu(Beh, Konec, BezKroku);
    QCOMPARE(::Tlacitka(o), Tlacitka);
    QCOMPARE(oblakar::TextBehu(o), Text);
    QVERIFY(oblakar::TextyBehu().contains(Text));
  }

  // The controller alone, without a window: the commands' run states and
  // the timer, and a signal for every change a window must show.
  void Prikazy_data() {
    QTest::addColumn<QStringList>("Prikazy");
    QTest::addColumn<TBeh>("Beh");
    QTest::addColumn<bool>("Casovac");

    QTest::newRow("start-up") << QStringList{} << TBeh::BezGrafu << false;
    QTest::newRow("first drawing") << QStringList{"kresli"} << TBeh::Pripraven << false;
    QTest::newRow("start") << QStringList{"kresli", "start"} << TBeh::Leti << true;
    QTest::newRow("start stop") << QStringList{"kresli", "start", "stop"} << TBeh::Pozastaven
                                << false;
    QTest::newRow("step") << QStringList{"kresli", "krok"} << TBeh::Pozastaven << false;
    QTest::newRow("start resize") << QStringList{"kresli", "start", "rozmer", "kresli"}
                                  << TBeh::PozastavenZmenou << false;
    QTest::newRow("paused resize") << QStringList{"kresli", "krok", "rozmer", "kresli"}
                                   << TBeh::Pozastaven << false;
    QTest::newRow("resize step") << QStringList{"kresli", "start", "rozmer", "kresli", "krok"}
                                 << TBeh::Pozastaven << false;
    QTest::newRow("start new") << QStringList{"kresli", "start", "novy"} << TBeh::Leti << true;
    QTest::newRow("step new") << QStringList{"kresli", "krok", "novy"} << TBeh::Pripraven << false;
    QTest::newRow("heavy: a step lands") << QStringList{"kresli", "tezky", "krok"}
                                         << TBeh::Skoncil << false;
    QTest::newRow("heavy: a tick lands the flying flight")
        << QStringList{"kresli", "tezky", "start", "tik"} << TBeh::Skoncil << false;
    QTest::newRow("landed, resize") << QStringList{"kresli", "tezky", "krok", "rozmer", "kresli"}
                                    << TBeh::Skoncil << false;
    QTest::newRow("landed, new") << QStringList{"kresli", "tezky", "krok", "novy"}
                                 << TBeh::Pripraven << false;
    QTest::newRow("opened") << QStringList{"kresli", "otevri"} << TBeh::Pozastaven << false;
    QTest::newRow("opened while flying") << QStringList{"kresli", "start", "otevri"}
                                         << TBeh::Pozastaven << false;
    QTest::newRow("opened, landed") << QStringList{"kresli", "otevri tezky"} << TBeh::Skoncil
                                    << false;
  }

  void Prikazy() {
    QFETCH(QStringList, Prikazy);
    QFETCH(TBeh, Beh);
    QFETCH(bool, Casovac);
    TRizeniLetu r(1000, 700, oblakar::BarvaOkna);
    r.Inicializuj(1000, 700, 0.1, 0.1);
    QSignalSpy zmeny(&r, &TRizeniLetu::BehZmenen);
    TBeh pred = r.Beh();
    for (const QString& p : Prikazy) {
      const qsizetype pocet = zmeny.count();
      if (p == QLatin1String("kresli")) {
        r.Prekresli();
      } else if (p == QLatin1String("rozmer")) {
        r.ZmenVelikost(1100, 760, 1.0);
      } else if (p == QLatin1String("start")) {
        r.Spust();
      } else if (p == QLatin1String("stop")) {
        r.Zastav();
      } else if (p == QLatin1String("krok")) {
        r.Krok();
      } else if (p == QLatin1String("tik")) {
        r.Tik();
      } else if (p == QLatin1String("novy")) {
        r.NovyLet({});
      } else if (p == QLatin1String("tezky")) {
        r.NovyLet({20000, 100000, 30000, 100000});
      } else if (p.startsWith(QLatin1String("otevri"))) {
        oblakar::TSouborLetu s;
        if (p.endsWith(QLatin1String("tezky"))) {
          s.Parametry = {20000, 100000, 30000, 100000};
          s.PocetKroku = 1;
        } else {
          s.PocetKroku = 120;
          s.Zasahy = {{oblakar::TDruhZasahu::Odhod, 150, 100, 0}};
        }
        oblakar::TPreletLetu prelet(1000, 700, false);
        prelet.Zacni();
        QVERIFY(oblakar::OverLet(s, &prelet.Let).isEmpty());
        r.Otevri(prelet);
        QCOMPARE(r.Let.PocetKroku, s.PocetKroku);
        QVERIFY(r.Graf.ZeZaznamu());
      }
      // A changed state is always told; a resize alone waits for its drawing.
      if (r.Beh() != pred && p != QLatin1String("rozmer"))
        QVERIFY2(zmeny.count() > pocet, qPrintable(p));
      pred = r.Beh();
    }
    QCOMPARE(r.Beh(), Beh);
    QCOMPARE(r.Casovac()->isActive(), Casovac);
    QCOMPARE(r.Beh() == TBeh::Skoncil, r.Let.LetSkoncil());
  }

  // A range doubling inside a running flight redraws the plot; the buttons
  // stay those of a flying flight (the redraw once turned Start and Další
  // on under the running timer).
  void ZdvojeniRozsahuZaLetu() {
    TForm1 Okno;
    QVERIFY(oblakar::testy::UkazOkno(Okno, QSize(1000, 700)));
    Okno.Rizeni().NovyLet(oblakar::scenare::RychlyLet().Parametry);
    Okno.StartClick();
    Okno.Rizeni().Casovac()->stop();  // the ticks by hand
    const std::int32_t Rychlost = Okno.Graf.RychlostMax;
    for (int i = 0; i < 400 && Okno.Graf.RychlostMax == Rychlost; ++i) Okno.Simulace_letu();
    QVERIFY(Okno.Graf.RychlostMax != Rychlost);
    Okno.Rizeni().Casovac()->start();
    QCOMPARE(oblakar::testy::StavTlacitek(Okno), QStringLiteral("0101111"));
    QCOMPARE(Okno.findChild<QLabel*>(QStringLiteral("LabelStav"))->text(), QStringLiteral("letí"));
  }

  // A resize of the window redraws the plot once: the window filters only
  // its client area's events (it was the application's filter too, and each
  // resize ran FormResize and the whole redraw twice).
  void ZmenaVelikostiKresliJednou() {
    TForm1 Okno;
    QVERIFY(oblakar::testy::UkazOkno(Okno, QSize(1000, 700)));
    QSignalSpy Prekresleni(&Okno.Rizeni(), &TRizeniLetu::BehZmenen);
    Okno.resize(oblakar::testy::VelikostOkna(Okno, QSize(1100, 760)));
    QTRY_COMPARE(Okno.Klient()->size(), QSize(1100, 760));
    QCoreApplication::processEvents();
    QCOMPARE(Prekresleni.count(), 1);
  }

  // A tick's read-outs set together lay the row out as setting them one by
  // one did: the same places, texts and tooltips, values that grow into the
  // free room and values cut where there is none.
  void UdajeNajednou_data() {
    QTest::addColumn<QStringList>("Hodnoty");  // height, velocity, acceleration, volume, temperature, time
    QTest::newRow("a tick") << QStringList{"   0.13", "   26.61", "     0.02", "   20342.88",
                                           "   19.18", "    5.0"};
    QTest::newRow("wide values")
        << QStringList{"123456789.12", "-98765432.10", "chyba", "1234567890123.00", "-273.00",
                       "99999999.9"};
    QTest::newRow("far too wide") << QStringList{QString(60, QLatin1Char('9')), "1", "2",
                                                 QString(80, QLatin1Char('8')), "3", "4"};
  }

  void UdajeNajednou() {
    QFETCH(QStringList, Hodnoty);
    const char* Pole[] = {"EditVyska",  "EditRychlost", "EditZrychleni",
                          "EditObjem", "EditTeplota",  "EditCas"};
    TForm1 Jednotlive, Najednou;
    for (TForm1* o : {&Jednotlive, &Najednou})
      QVERIFY(oblakar::testy::UkazOkno(*o, QSize(1000, 700)));
    const auto pole = [&](TForm1& o, int i) {
      return oblakar::testy::Prvek<QLineEdit>(o, Pole[i]);
    };
    for (int i = 0; i < 6; ++i) oblakar::NastavUdaj(pole(Jednotlive, i), Hodnoty[i]);
    oblakar::NastavUdaje({{pole(Najednou, 0), Hodnoty[0]},
                          {pole(Najednou, 1), Hodnoty[1]},
                          {pole(Najednou, 2), Hodnoty[2]},
                          {pole(Najednou, 3), Hodnoty[3]},
                          {pole(Najednou, 4), Hodnoty[4]},
                          {pole(Najednou, 5), Hodnoty[5]}});
    const auto radek = [](TForm1& o) {
      QStringList r;
      for (QWidget* w : oblakar::testy::Prvek<QWidget>(o, "Panel2")->findChildren<QWidget*>(
               QString(), Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        QString t;
        if (auto* e = qobject_cast<QLineEdit*>(w)) t = e->text();
        if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
        r << QStringLiteral("%1 %2,%3 %4x%5 [%6] {%7}")
                 .arg(w->objectName())
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(t, w->toolTip());
      }
      return r;
    };
    QCOMPARE(radek(Najednou), radek(Jednotlive));
    for (int i = 0; i < 6; ++i) QCOMPARE(oblakar::HodnotaUdaje(pole(Najednou, i)), Hodnoty[i]);
  }
};

QTEST_MAIN(TestRizeni)
#include "TestRizeni.moc"
