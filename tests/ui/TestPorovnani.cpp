// Comparison flights in the window: drawn under the live flight as the
// runner draws them, following a rescale and a resize; the cursor's values;
// the kept flight; bad files and the fifth comparison.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "soubor/Porovnani.h"
#include "soubor/SouborLetu.h"
#include "ui/KurzorGrafu.h"
#include "ui/PorovnaniOkna.h"
#include "ui/SerieLetu.h"
#include "OknoTestu.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

using namespace oblakar;

namespace {

struct TOkno {
  std::unique_ptr<TForm1> Okno = std::make_unique<TForm1>();
  QStringList Zpravy;

  explicit TOkno(QSize Klient = {1000, 700}) {
    Okno->Upozorni = [this](const QString&, const QString& Text) { Zpravy << Text; };
    Okno->VyberSoubor = [](TForm1::TVolbaSouboru) { return QString(); };
    testy::ZahazujBezOtazky(*Okno);
    Velikost(Klient);
    Okno->show();
    if (!QTest::qWaitForWindowExposed(Okno.get())) qFatal("window not exposed");
    Okno->activateWindow();
    if (!QTest::qWaitForWindowActive(Okno.get())) qFatal("window not active");
    if (!QTest::qWaitFor([&] { return Okno->Klient()->size() == Klient; }))
      qFatal("client area not resized");
  }
  void Velikost(QSize Klient) {
    Okno->resize(Klient + QSize(0, Okno->Nabidka()->sizeHint().height()));
  }
  TForm1* operator->() const { return Okno.get(); }

  void NovyLet(const TParametry& p = {}) {
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Okno->Form2();
      d.NastavObjem(p.Objem);
      d.NastavObjemMax(p.ObjemMax);
      d.NastavHmotnost(p.Hmotnost);
      d.NastavTlak(p.Tlak);
      d.accept();
    });
    Okno->NovyClick();
    Okno->activateWindow();
  }
  /// Kroku steps by "Další hodnota" at Kolikrat steps a tick.
  void Dalsi(int Kroku, int Kolikrat = 1000) {
    Okno->Kolikrat = Kolikrat;
    while (Okno->Let.PocetKroku < Kroku && !Okno->Let.LetSkoncil()) Okno->DalsiClick();
  }
};

/// oblakar-let with these arguments; its exit code.
int Bezec(const QStringList& Argumenty) {
  QProcess p;
  // In Czech, as the window here draws its plot's texts.
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
  p.setProcessEnvironment(e);
  p.start(QStringLiteral(OBLAKAR_LET), Argumenty);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return -1;
  if (p.exitCode() != 0) qWarning("oblakar-let: %s", p.readAllStandardError().constData());
  return p.exitCode();
}

QImage Rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

/// How many pixels of the band have this colour.
int Pixelu(const QImage& Obraz, QColor Barva) {
  const QImage o = Rgb(Obraz);
  int n = 0;
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) n += o.pixelColor(x, y) == Barva;
  return n;
}

}  // namespace

class TestPorovnani : public QObject {
  Q_OBJECT

  QTemporaryDir Slozka;
  QString Cesta(const QString& Jmeno) const { return Slozka.filePath(Jmeno); }

  /// A flight file made by the runner from these options.
  QString Let(const QString& Jmeno, QStringList Volby) {
    const QString c = Cesta(Jmeno + ".oblakar");
    if (!QFile::exists(c)) {
      Volby << "--souhrn"
            << "--uloz-let" << c;
      if (Bezec(Volby) != 0) qFatal("no flight file");
    }
    return c;
  }

 private slots:
  void initTestCase() {
    QVERIFY(Slozka.isValid());
    testy::PodkladJakoBezec();
  }

  // The live band with comparisons is the runner's image with them, pixel
  // for pixel, at the start size and after a resize; the live flight's
  // rescale (the fast flight) redraws them too.
  void JakoBezec_data() {
    QTest::addColumn<QStringList>("Porovnani");
    QTest::addColumn<int>("Objem");
    QTest::addColumn<int>("ObjemMax");
    QTest::addColumn<int>("Kroku");
    QTest::newRow("jedno") << QStringList{"objem30000"} << 20000 << 100000 << 12000;
    QTest::newRow("dve") << QStringList{"objem30000", "odhod"} << 20000 << 100000 << 30000;
    QTest::newRow("dve_pod_rychlym_letem")
        << QStringList{"objem30000", "odhod"} << 60000 << 1000000 << 4000;
  }
  void JakoBezec() {
    QFETCH(QStringList, Porovnani);
    QFETCH(int, Objem);
    QFETCH(int, ObjemMax);
    QFETCH(int, Kroku);
    const QMap<QString, QStringList> volby{
        {"objem30000", {"--objem", "30000"}},
        {"odhod", {"--odhod", "10000:0.3", "--vypust", "25000:0.05"}}};
    TOkno o;
    QStringList argumenty{"--objem",     QString::number(Objem),
                          "--max-objem", QString::number(ObjemMax),
                          "--kroky",     QString::number(Kroku)};
    for (const QString& p : Porovnani) {
      const QString c = Let(p, volby[p]);
      QVERIFY(o->Porovnani().PridejSoubor(c));
      argumenty << "--porovnat" << c;
    }
    QVERIFY(o.Zpravy.isEmpty());
    QCOMPARE(o->Graf.Porovnani.size(), static_cast<std::size_t>(Porovnani.size()));
    o.NovyLet({Objem, ObjemMax, 1500, 100000});
    o.Dalsi(Kroku);
    QCOMPARE(o->Let.PocetKroku, Kroku);
    if (ObjemMax > 100000) QVERIFY(o->Graf.RychlostMax > 40 || o->Graf.VyskaMaxKm > 40);

    for (const QSize klient : {QSize(1000, 700), QSize(1237, 815)}) {
      o.Velikost(klient);
      QTRY_COMPARE(o->Klient()->size(), klient);
      const QString png = Cesta("bezec.png");
      QCOMPARE(Bezec(QStringList(argumenty)
                     << "--obrazek" << png << "--rozmer"
                     << QStringLiteral("%1x%2").arg(klient.width()).arg(klient.height())),
               0);
      const QImage okno = Rgb(o->Platno.Obraz());
      QCOMPARE(okno.size(), QSize(klient.width(), klient.height() - 140));
      QVERIFY2(okno == Rgb(QImage(png)),
               qPrintable(QStringLiteral("%1x%2").arg(klient.width()).arg(klient.height())));
      // The exported PNG is the same band.
      QVERIFY(Rgb(o->ObrazLetu()) == okno);
    }
    // Drawn in the dimmed colours; removing every comparison gives the band
    // of the flight alone.
    const TBarva z = Ztlumena(o->Graf.Vzhled.Vysky, o->Graf.Vzhled.Pozadi);
    const int ztlumenych = Pixelu(o->Platno.Obraz(), QColor(z.R, z.G, z.B));
    o->Porovnani().OdeberVse();
    QVERIFY(o->Graf.Porovnani.empty());
    QVERIFY(Pixelu(o->Platno.Obraz(), QColor(z.R, z.G, z.B)) < ztlumenych - 100);
    const QString sam = Cesta("sam.png");
    QCOMPARE(Bezec(QStringList(argumenty.mid(0, 6)) << "--obrazek" << sam << "--rozmer"
                                                    << "1237x815"),
             0);
    QVERIFY(Rgb(o->Platno.Obraz()) == Rgb(QImage(sam)));
  }

  // The cursor box: with a comparison that is the live flight itself, its
  // column reads as the live one; one that landed early reads "–" after it.
  void Kurzor() {
    TOkno o;
    QCOMPARE(o->Kurzor().HodnotyPorovnani().size(), std::size_t{0});
    QVERIFY(o->Porovnani().PridejSoubor(Let("vychozi", {})));
    QVERIFY(o->Porovnani().PridejSoubor(Let("pristani", {"--vypust", "1000:1"})));
    const auto& kratky = o->Graf.Porovnani[1];
    QVERIFY(!kratky.Kroky.empty() && kratky.Kroky.back().Cas < 200);
    o.NovyLet();
    o.Dalsi(3000);
    const QPoint bod(o->Graf.XCasu(250), (o->Graf.Nahore + o->Graf.Dole) / 2);
    QMouseEvent pohyb(QEvent::MouseMove, bod, o->Klient()->mapToGlobal(bod), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(o->Klient(), &pohyb);
    QVERIFY(o->Kurzor().Krok().has_value());
    const std::vector<QStringList> v = o->Kurzor().HodnotyPorovnani();
    QCOMPARE(v.size(), std::size_t{2});
    QCOMPARE(v[0], o->Kurzor().Hodnoty());
    QCOMPARE(v[1], QStringList(6, QStringLiteral("–")));
    // After its release and before it landed: its own values.
    const QPoint brzy(o->Graf.XCasu(115), bod.y());
    QMouseEvent pohyb2(QEvent::MouseMove, brzy, o->Klient()->mapToGlobal(brzy), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(o->Klient(), &pohyb2);
    const double cas = o->Graf.Zaznam().Kroky()[*o->Kurzor().Krok()].Cas;
    TKrokLetu k;
    QVERIFY(HodnotaPorovnani(kratky, cas, k));
    const QStringList kratke = o->Kurzor().HodnotyPorovnani()[1];
    QCOMPARE(kratke[0], QString::number(k.Cas, 'f', 1));
    QVERIFY(kratke != o->Kurzor().Hodnoty());
  }

  // "Ponechat let pro porovnání": the flight that took steps becomes a
  // comparison when a new one starts, its record whole; not without the
  // check or without a step; a fifth is refused with a message.
  void PonechatLet() {
    TOkno o;
    o.NovyLet();
    o.Dalsi(700, 100);
    o.NovyLet();
    QVERIFY(o->Graf.Porovnani.empty());
    o->Porovnani().AkcePonechat()->setChecked(true);
    o.Dalsi(500, 100);
    const TLet pred = o->Let;
    o.NovyLet({25000, 100000, 1500, 100000});
    QCOMPARE(o->Graf.Porovnani.size(), std::size_t{1});
    const TPorovnavanyLet& p = o->Graf.Porovnani[0];
    QCOMPARE(p.Nazev, std::string("let 1"));
    QCOMPARE(p.Kroky.size(), std::size_t{500});
    QCOMPARE(p.Kroky.back().Vyska, pred.Vyska);
    QCOMPARE(p.Kroky.back().Cas, pred.Cas);
    QCOMPARE(p.Parametry.Objem, 20000);
    QCOMPARE(QString::fromStdString(RozdilyPorovnani(p, o->Let)), QStringLiteral("objem 20000 m³"));
    // A new flight without a step keeps nothing.
    o.NovyLet();
    QCOMPARE(o->Graf.Porovnani.size(), std::size_t{1});
    QCOMPARE(o->Porovnani().MenuOdebrat()->actions().first()->text(), QStringLiteral("let 1"));
    for (int i = 0; i < 3; ++i) {
      o.Dalsi(10, 10);
      o.NovyLet();
    }
    QCOMPARE(o->Graf.Porovnani.size(), NejvicPorovnani);
    QVERIFY(o.Zpravy.isEmpty());
    o.Dalsi(10, 10);
    o.NovyLet();
    QCOMPARE(o->Graf.Porovnani.size(), NejvicPorovnani);
    QCOMPARE(o.Zpravy.size(), 1);
    // Each one removable by its item.
    o->Porovnani().MenuOdebrat()->actions().at(1)->trigger();
    QCOMPARE(o->Graf.Porovnani.size(), NejvicPorovnani - 1);
    QCOMPARE(o->Graf.Porovnani[1].Nazev, std::string("let 3"));
  }

  // A comparison file that cannot be read gets the message opening it gives
  // and changes nothing.
  void SpatnySoubor_data() {
    QTest::addColumn<QString>("Jmeno");
    QTest::addColumn<QByteArray>("Obsah");
    QTest::newRow("chybi") << "chybi.oblakar" << QByteArray();
    QTest::newRow("slozka") << "slozka" << QByteArray();
    QTest::newRow("neni_json") << "zlomeny.oblakar" << QByteArray("{\"format\": ");
    QTest::newRow("jiny_format") << "jiny.oblakar" << QByteArray("{\"format\": \"jiny\"}");
  }
  void SpatnySoubor() {
    QFETCH(QString, Jmeno);
    QFETCH(QByteArray, Obsah);
    const QString c = Cesta(Jmeno);
    if (Jmeno == "slozka") QDir().mkpath(c);
    if (!Obsah.isEmpty()) {
      QFile f(c);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(Obsah);
    }
    TOkno o;
    o.NovyLet();
    o.Dalsi(200, 100);
    const QImage pred = Rgb(o->Platno.Obraz());
    QVERIFY(!o->Porovnani().PridejSoubor(c));
    QCOMPARE(o.Zpravy, QStringList{OtevriLet(c).Chyba});
    QVERIFY(!o.Zpravy[0].isEmpty());
    QVERIFY(o->Graf.Porovnani.empty());
    QVERIFY(Rgb(o->Platno.Obraz()) == pred);
    QCOMPARE(o->Let.PocetKroku, 200);
  }

  // "Série letů…" varies the current flight as it was made: its plan flies
  // to the same state, and the chosen rows come back as comparisons.
  void Serie() {
    TOkno o;
    o.NovyLet();
    o.Dalsi(900, 100);
    o->findChild<QSlider*>("TrackBarHmotnost")->setValue(7);
    o->OdhodClick();
    o.Dalsi(1500, 100);
    TOknoSerie* d = o->Porovnani().OtevriSerii();
    QVERIFY(d);
    emit d->Porovnat({PlanLetu(o->Let)});
    QCOMPARE(o->Graf.Porovnani.size(), std::size_t{1});
    const TPorovnavanyLet& p = o->Graf.Porovnani[0];
    // Flown on past where the live flight stands, the same up to there.
    QVERIFY(p.Kroky.size() > 1500);
    QCOMPARE(p.Kroky[1499].Vyska, o->Let.Vyska);
    QCOMPARE(p.Kroky[1499].Rychlost, o->Let.Rychlost);
    QCOMPARE(p.Zasahy.size(), o->Let.Zasahy.size());
    QCOMPARE(p.Zasahy[0].Mnozstvi, o->Let.Zasahy[0].Mnozstvi);
    d->close();
  }
};

QTEST_MAIN(TestPorovnani)
#include "TestPorovnani.moc"
