// The physics in view: the forces' window against the model's function, in
// its formats and never cut; the example lessons and their notes; the
// atmospheres in "O modelu"; the workbook and the spreadsheet CSV from the
// window.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "OknoTestu.h"
#include "model/Sily.h"
#include "preklad/Jazyk.h"
#include "soubor/RadkyCsv.h"
#include "soubor/SouborLetu.h"
#include "soubor/Ukazky.h"
#include "soubor/Zip.h"
#include "ui/Formaty.h"
#include "ui/Krivky.h"
#include "ui/KurzorGrafu.h"
#include "ui/Sily.h"
#include "ui/Udaj.h"
#include "ui/Unit1.h"

using oblakar::TSily;
using oblakar::ui::TOknoSil;

Q_DECLARE_METATYPE(oblakar::TParametry)

class TestFyziky : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> Okno;
  QStringList Zpravy;
  QList<QPair<QString, QString>> Poznamky;
  QTemporaryDir Dir;

  void Otevri(const oblakar::TSouborLetu& s) {
    const QString c = Dir.filePath(QStringLiteral("let.oblakar"));
    QCOMPARE(oblakar::UlozLet(c, s), QString());
    QVERIFY(Okno->OtevriSoubor(c));
  }

  // Every read-out is the model's value in its format, whole.
  void OverSily() {
    TOknoSil* o = Okno->OknoSil();
    QVERIFY(o && o->isVisible());
    const TSily s = oblakar::SilyLetu(Okno->Let);
    using namespace oblakar::ui;
    const QString ocekavane[] = {
        Formatuj(s.Vztlak, FormatSily),         Formatuj(s.Tiha, FormatSily),
        Formatuj(s.Odpor, FormatSily),          Formatuj(s.Vysledna, FormatSily),
        Formatuj(s.Zrychleni, FormatZrychleni), Formatuj(s.Hmotnost, FormatHmotnosti),
        Formatuj(s.Tlak, FormatTlaku),          Formatuj(s.Hustota, FormatHustoty)};
    for (int i = 0; i < TOknoSil::PocetUdaju; ++i) {
      QLineEdit* p = o->Pole(static_cast<TOknoSil::TUdaj>(i));
      QCOMPARE(oblakar::HodnotaUdaje(p), ocekavane[i]);
      QVERIFY2(p->text() == ocekavane[i], qPrintable(p->text()));  // never cut
    }
  }

 private slots:
  void init() {
    QVERIFY(Dir.isValid());
    Okno = std::make_unique<TForm1>();
    Zpravy.clear();
    Poznamky.clear();
    Okno->Upozorni = [this](const QString&, const QString& t) { Zpravy << t; };
    Okno->UkazPoznamkuLetu = [this](const QString& n, const QString& t) {
      Poznamky << qMakePair(n, t);
    };
    QVERIFY(oblakar::testy::UkazOkno(*Okno, QSize(1000, 700)));
  }
  void cleanup() {
    Okno.reset();
    oblakar::NastavJazyk(oblakar::TJazyk::Cestina);
  }

  // The menu item shows the window, closing the window unticks the item, and
  // the plot does not change for it.
  void SilyZMenu() {
    auto* a = Okno->findChild<QAction*>(QStringLiteral("AkceSily"));
    QVERIFY(a && a->isCheckable() && !a->isChecked());
    QVERIFY(!Okno->OknoSil());
    const QImage pred = Okno->Klient()->grab().toImage();
    a->trigger();
    QVERIFY(a->isChecked());
    OverSily();
    QCOMPARE(Okno->Klient()->grab().toImage(), pred);
    Okno->OknoSil()->close();
    QVERIFY(!a->isChecked());
    a->trigger();
    QVERIFY(Okno->OknoSil()->isVisible());
  }

  // During a climb, after a drop and after a release the read-outs follow.
  void SilyZaLetu() {
    Okno->UkazSily(true);
    auto* dalsi = oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi");
    OverSily();
    for (int i = 0; i < 30; ++i) dalsi->click();
    OverSily();
    QVERIFY(oblakar::SilyLetu(Okno->Let).Odpor < 0);  // climbing: the drag pulls down
    oblakar::testy::Prvek<QPushButton>(*Okno, "Odhod")->click();
    OverSily();
    oblakar::testy::Prvek<QPushButton>(*Okno, "Vypust")->click();
    OverSily();
  }

  void SilyNikdyUseknute_data() {
    QTest::addColumn<oblakar::TParametry>("Parametry");
    QTest::addColumn<int>("Kroku");
    QTest::addColumn<bool>("Chyba");
    QTest::newRow("the largest balloon")
        << oblakar::TParametry{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX} << 5 << false;
    QTest::newRow("negative ballast")
        << oblakar::TParametry{20000, 100000, -1000, 100000} << 3 << false;
    QTest::newRow("no pressure") << oblakar::TParametry{20000, 100000, 1500, 0} << 1 << true;
  }
  void SilyNikdyUseknute() {
    QFETCH(oblakar::TParametry, Parametry);
    QFETCH(int, Kroku);
    QFETCH(bool, Chyba);
    oblakar::TSouborLetu s;
    s.Parametry = Parametry;
    s.PocetKroku = Kroku;
    Okno->UkazSily(true);
    Otevri(s);
    OverSily();
    if (Chyba) QCOMPARE(Okno->OknoSil()->Pole(TOknoSil::Vysledna)->text(), QStringLiteral("chyba"));
  }

  // An extra trace paints over the plot in its colour; with none chosen the
  // plot is the four traces' image again, pixel for pixel.
  void KrivkyZapnuteAVypnute() {
    using oblakar::ui::TKrivky;
    auto* menu = Okno->findChild<QMenu*>(QStringLiteral("MenuKrivky"));
    QVERIFY(menu);
    // The four, a separator, the others.
    QCOMPARE(menu->actions().size(), static_cast<qsizetype>(4 + 1 + TKrivky::PocetKrivek));
    auto* dalsi = oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi");
    for (int i = 0; i < 100; ++i) dalsi->click();
    const QImage pred = Okno->Klient()->grab().toImage();
    const auto pocet = [](const QImage& o, oblakar::TBarva b) {
      int n = 0;
      for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) n += o.pixelColor(x, y) == QColor(b.R, b.G, b.B);
      return n;
    };
    for (int k = 0; k < TKrivky::PocetKrivek; ++k) {
      const auto krivka = static_cast<TKrivky::TKrivka>(k);
      const int drive = pocet(pred, TKrivky::Barva(krivka));
      Okno->findChild<QAction*>(QStringLiteral("AkceKrivka%1").arg(k))->trigger();
      const QImage s = Okno->Klient()->grab().toImage();
      QVERIFY2(pocet(s, TKrivky::Barva(krivka)) > drive + 60, TKrivky::Nazev(krivka));
      Okno->findChild<QAction*>(QStringLiteral("AkceKrivka%1").arg(k))->trigger();
      QVERIFY(Okno->Krivky().Zadna());
      QCOMPARE(Okno->Klient()->grab().toImage(), pred);
    }
  }

  // Each of the plot's four traces can be hidden and shown again: the plot
  // comes back pixel for pixel, the flight and the buttons untouched.
  void CtyriStopy() {
    auto* dalsi = oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi");
    for (int i = 0; i < 100; ++i) dalsi->click();
    const QImage pred = Okno->Klient()->grab().toImage();
    const QString tlacitka = oblakar::testy::StavTlacitek(*Okno);
    const double vyska = Okno->Let.Vyska;
    const oblakar::TBarva barvy[] = {oblakar::TGraf::BarvaVysky, oblakar::TGraf::BarvaRychlosti,
                                     oblakar::TGraf::BarvaZrychleni, oblakar::TGraf::BarvaTeploty};
    const auto pocet = [](const QImage& o, oblakar::TBarva b) {
      int n = 0;
      for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) n += o.pixelColor(x, y) == QColor(b.R, b.G, b.B);
      return n;
    };
    for (int k = 0; k < 4; ++k) {
      auto* a = Okno->findChild<QAction*>(QStringLiteral("AkceStopa%1").arg(k));
      QVERIFY(a && a->isChecked());
      a->trigger();
      QVERIFY(!Okno->Graf.Stopy[static_cast<std::size_t>(k)]);
      const QImage bez = Okno->Klient()->grab().toImage();
      // Its segments are gone (the legend and the panels keep the colour).
      QVERIFY2(pocet(bez, barvy[k]) < pocet(pred, barvy[k]) - 50, qPrintable(a->text()));
      QCOMPARE(oblakar::testy::StavTlacitek(*Okno), tlacitka);
      a->trigger();
      QCOMPARE(Okno->Klient()->grab().toImage(), pred);
    }
    QCOMPARE(Okno->Let.Vyska, vyska);
    QCOMPARE(Okno->Let.PocetKroku, 5000);
  }

  // The traces' values are the flight's, step by step, across interventions,
  // a redraw and an opened file.
  void KrivkySledujiLet() {
    using oblakar::ui::TKrivky;
    Okno->UkazKrivku(TKrivky::Vysledna, true);
    auto* dalsi = oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi");
    const auto over = [&] {
      const auto& v = Okno->Krivky().Vzorky();
      QCOMPARE(v.size(), static_cast<std::size_t>(Okno->Let.PocetKroku) + 1);
      const TSily s = oblakar::SilyLetu(Okno->Let);
      QCOMPARE(v.back().x[TKrivky::Vysledna], static_cast<double>(s.Vysledna));
      QCOMPARE(v.back().x[TKrivky::Hmotnost], Okno->Let.CelkovaHmotnost);
      QCOMPARE(v.back().Cas, Okno->Let.Cas);
    };
    for (int i = 0; i < 10; ++i) dalsi->click();
    over();
    oblakar::testy::Prvek<QPushButton>(*Okno, "Odhod")->click();
    over();
    for (int i = 0; i < 3; ++i) dalsi->click();
    oblakar::testy::Prvek<QPushButton>(*Okno, "Vypust")->click();
    over();
    Okno->resize(Okno->size() + QSize(100, 50));
    QTRY_COMPARE(Okno->Klient()->width(), 1100);
    dalsi->click();
    over();
    oblakar::TSouborLetu s;
    s.PocetKroku = 700;
    s.Zasahy = {{oblakar::TDruhZasahu::Odhod, 100, 300}};
    Otevri(s);
    over();
  }

  // While the forces are shown the cursor box shows them too, those of the
  // step under the cursor.
  void SilyVKurzoru() {
    auto* dalsi = oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi");
    for (int i = 0; i < 10; ++i) dalsi->click();
    TKurzorGrafu& k = Okno->Kurzor();
    const QPoint bod(Okno->Graf.XCasu(25.0), (Okno->Graf.Nahore + Okno->Graf.Dole) / 2);
    QTest::mouseMove(Okno->Klient(), bod);
    QTRY_VERIFY(k.Krok());
    QCOMPARE(k.Nazvy().size(), 6);
    Okno->UkazSily(true);
    QCOMPARE(k.Nazvy().size(), 13);
    QCOMPARE(k.Jednotky().size(), 13);
    QCOMPARE(k.Nazvy()[6], QStringLiteral("vztlak"));
    const QStringList h = k.Hodnoty();
    QCOMPARE(h.size(), 13);
    oblakar::TLet l;
    l.NovyLet(oblakar::TParametry{});
    l.Pocitej(static_cast<std::int32_t>(*k.Krok()) + 1);
    QCOMPARE(h[0], oblakar::ui::Formatuj(l.Cas, oblakar::ui::FormatCasu).trimmed());
    const TSily s = oblakar::SilyLetu(l);
    using namespace oblakar::ui;
    QCOMPARE(h[6], Formatuj(s.Vztlak, FormatSily).trimmed());
    QCOMPARE(h[8], Formatuj(s.Odpor, FormatSily).trimmed());
    QCOMPARE(h[9], Formatuj(static_cast<double>(s.Vysledna), FormatSily).trimmed());
    QCOMPARE(h[12], Formatuj(s.Hustota, FormatHustoty).trimmed());
    Okno->UkazSily(false);
    QCOMPARE(k.Nazvy().size(), 6);
    QCOMPARE(k.Hodnoty().size(), 6);
  }

  // Every lesson of the menu opens with its note, in the file's words.
  void Ukazky() {
    auto* menu = Okno->findChild<QMenu*>(QStringLiteral("MenuUkazky"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), static_cast<qsizetype>(oblakar::Ukazky().size()));
    for (const oblakar::TUkazka& u : oblakar::Ukazky()) {
      Poznamky.clear();
      Okno->findChild<QAction*>(QStringLiteral("Ukazka_") + QLatin1StringView(u.Soubor))->trigger();
      QVERIFY2(Zpravy.isEmpty(), qPrintable(Zpravy.join(' ')));
      QCOMPARE(Poznamky.size(), 1);
      QCOMPARE(Poznamky[0].first, QString::fromUtf8(u.Nazev));
      QCOMPARE(Poznamky[0].second, QString::fromUtf8(u.Poznamka));
      const auto soubor = oblakar::OtevriLet(oblakar::SlozkaUkazek() + '/' + u.Soubor);
      QVERIFY(soubor.Let);
      QCOMPARE(Okno->Let.PocetKroku, soubor.Let->PocetKroku);
      QCOMPARE(Okno->Let.Zasahy.size(), soubor.Let->Zasahy.size());
    }
    // A file of one's own without a title or a note opens without one.
    Poznamky.clear();
    Otevri(oblakar::TSouborLetu{});
    QVERIFY(Poznamky.isEmpty());
  }

  // In English the lesson's title and note are the translation's.
  void UkazkaAnglicky() {
    QVERIFY(oblakar::NastavJazyk(oblakar::TJazyk::Anglictina));
    QVERIFY(Okno->OtevriUkazku(QStringLiteral("meteobalon.oblakar")));
    QCOMPARE(Poznamky.size(), 1);
    QCOMPARE(Poznamky[0].first, QStringLiteral("A weather balloon"));
    QVERIFY2(Poznamky[0].second.startsWith(QStringLiteral("A small balloon with 5 m³")),
             qPrintable(Poznamky[0].second));
    QVERIFY(Poznamky[0].second.contains(QStringLiteral("A question for the class")));
  }

  void OModeluSAtmosferou() {
    QTest::keyClick(Okno.get(), Qt::Key_F1);
    auto* t = Okno->findChild<QDialog*>(QStringLiteral("OModelu"))->findChild<QTextBrowser*>();
    const QString text = t->toPlainText();
    // The standard's published values at 10 km, and the model's pressure there.
    for (const char* kus :
         {"US Standard Atmosphere 1976", "223.25", "26500", "0.4135", "24935", "-5.9 %", "47 km",
          "Tlak nedbá teplotních pásem", "Vodík má stále teplotu země", "Průřez není průřez koule",
          "26 m/s", "5 m/s"})
      QVERIFY2(text.contains(QString::fromUtf8(kus)), kus);
  }

  // The workbook from the window: the forces' columns while they are shown.
  void Sesit() {
    auto* dalsi = oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi");
    for (int i = 0; i < 4; ++i) dalsi->click();
    for (const bool sily : {false, true}) {
      Okno->UkazSily(sily);
      const QString c = Dir.filePath(QStringLiteral("let.xlsx"));
      QVERIFY(Okno->UlozSesit(c, 10));
      QFile f(c);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray list =
          oblakar::CtiZip(f.readAll()).value(QStringLiteral("xl/worksheets/sheet1.xml"));
      QVERIFY(list.contains("výška (km)"));
      QCOMPARE(list.contains("vztlak (N)"), sily);
      QVERIFY(list.contains("<row r=\"22\""));  // header, start, 200 steps every 10
      QVERIFY(!list.contains("<row r=\"23\""));
    }
    QVERIFY(!Okno->UlozSesit(Dir.path(), 1));
    QCOMPARE(Zpravy.size(), 1);
  }

  // The spreadsheet CSV from the window: the rows of the flight flown again.
  void CeskeCsv() {
    auto* dalsi = oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi");
    for (int i = 0; i < 2; ++i) dalsi->click();
    const QString c = Dir.filePath(QStringLiteral("let.csv"));
    QVERIFY(Okno->UlozCsv(c, true));
    QFile f(c);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    std::string ocekavane = oblakar::HlavickaCeskehoCsv();
    oblakar::TLet l;
    oblakar::ProletetLet(l, oblakar::ZLetu(Okno->Let), Okno->Let.PocetKroku,
                         [&] { oblakar::PridejCeskyRadekCsv(ocekavane, l); });
    QCOMPARE(b, QByteArray::fromStdString(ocekavane));
    QVERIFY(b.contains(";0,1;"));
  }
};

QTEST_MAIN(TestFyziky)
#include "TestFyziky.moc"
