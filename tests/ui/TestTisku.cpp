// The flight on paper: the PDF page's text, size and make (read back with
// poppler's pdftotext, pdfinfo and pdfimages), the window's print and export
// items, and the writes that fail.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "model/Plan.h"
#include "scenarios/CileUlozeni.h"
#include "plot/NulovePlatno.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"
#include "tests/spolecne/JinyUzivatel.h"
#include "ui/Tisk.h"
#include "ui/Unit1.h"

using namespace oblakar;

namespace {

const QDate Den(2026, 12, 22);

// Output of a poppler tool run on a file; fails the test when it is missing.
QString Poppler(const char* Program, const QStringList& Argumenty) {
  const QString Cesta = QStandardPaths::findExecutable(QString::fromLatin1(Program));
  if (Cesta.isEmpty()) qFatal("%s is missing (package poppler-utils)", Program);
  QProcess p;
  p.start(Cesta, Argumenty);
  if (!p.waitForFinished(30000) || p.exitCode() != 0)
    return QStringLiteral("(%1 failed)").arg(Program);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The page's text as pdftotext lays it out, every run of blanks made one space.
QString Text(const QString& Pdf) {
  QString t = Poppler("pdftotext", {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
  t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
  return t;
}

QByteArray Obsah(const QString& Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nelze číst)");
}

void Zapis(const QString& Cesta, const QByteArray& Data) {
  QFile f(Cesta);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(Data), Data.size());
}

TLet Prolet(const TPlanLetu& Plan, std::int32_t Kroku = INT32_MAX) {
  TLet l;
  ProletetPlan(l, Plan, Kroku);
  return l;
}


}  // namespace

class TestTisku : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir Dir;
  QString Cesta(const QString& Jmeno) const { return Dir.filePath(Jmeno); }

  std::unique_ptr<TForm1> Okno() {
    auto o = std::make_unique<TForm1>();
    o->Klient()->resize(1000, 700);
    o->show();
    QTest::qWait(0);
    return o;
  }

 private slots:
  void initTestCase() {
    QVERIFY(Dir.isValid());
    chmod(QFile::encodeName(Dir.path()).constData(), 0755);  // nobody enters it too
  }

  void Stranka_data() {
    QTest::addColumn<TPlanLetu>("Plan");
    QTest::addColumn<int>("Kroku");
    QTest::addColumn<QStringList>("Ma");
    QTest::addColumn<QStringList>("Nema");
    using D = TDruhZasahu;
    QTest::newRow("vypusteni_a_odhod") << scenare::VypusteniAOdhod() << INT32_MAX
                                       << QStringList{"Zásahy během letu (2)",
                                                      "20000 2000.00 vypuštění vodíku 10 %",
                                                      "30000 3000.00 odhoz zátěže 150 kg",
                                                      "Čas letu 5300.00 s",
                                                      "Počet kroků 53000",
                                                      "Výška 32.84 km",
                                                      "Objem 100000.00 m³",
                                                      "Zbylá zátěž 1350 kg",
                                                      "Let dosáhl nejdelší doby letu 5300 s.",
                                                      "32.91 km"}
                                       << QStringList{};
    QTest::newRow("vychozi_let") << scenare::VychoziLet() << INT32_MAX
                                 << QStringList{"Zásahy během letu (0)", "Počet kroků 53000",
                                                "28.04 km", "35.39 m/s", "40 km"}
                                 << QStringList{};
    QTest::newRow("pred_prvnim_krokem")
        << scenare::VypusteniAOdhod() << 0
        << QStringList{"Čas letu 0.00 s", "Počet kroků 0", "Let ještě neskončil.",
                       "Zásahy během letu (0)", "Během letu nebyl proveden žádný zásah."}
        << QStringList{"krok čas (s)"};
    QTest::newRow("pristani") << scenare::Plan({}, 100, {{4000, D::Vypusteni, 0.95}}) << INT32_MAX
                              << QStringList{"4000 400.00 vypuštění vodíku 95 %",
                                             "Balón přistál: klesl zpět na zem."}
                              << QStringList{};
    QTest::newRow("chyba_vypoctu")
        << scenare::Plan({20000, 100000, 1500, 0}) << INT32_MAX
        << QStringList{"Tlak při zemi 0 Pa", "Let byl ukončen chybou výpočtu.", "Výška chyba",
                       "Rychlost chyba"}
        << QStringList{"nan", "inf"};
    // The time of a record counts the steps at each interval of the flight.
    QTest::newRow("zmeny_intervalu") << scenare::Plan({23456, 98765, 1234, 101325}, 50,
                                                      {{0, D::Odhod, 0.5},
                                                       {10, D::ZmenaIntervalu, 10},
                                                       {20, D::ZmenaIntervalu, 200},
                                                       {25, D::Vypusteni, 0.125}})
                                     << 2000
                                     << QStringList{"Objem vodíku při zemi 23456 m³",
                                                    "Největší objem balónu 98765 m³",
                                                    "Hmotnost bez vodíku 1234 kg",
                                                    "Tlak při zemi 101325 Pa",
                                                    "Časový interval řešení 50 ms",
                                                    "0 0.00 odhoz zátěže 617 kg",
                                                    "10 0.50 změna intervalu 10 ms",
                                                    "20 0.60 změna intervalu 200 ms",
                                                    "25 1.60 vypuštění vodíku 12.5 %",
                                                    "Počet kroků 2000",
                                                    "Let ještě neskončil."}
                                     << QStringList{};
    // The velocity range doubles: the page holds the plot redrawn, not the one under it.
    QTest::newRow("rychly_let") << scenare::RychlyLet() << INT32_MAX
                                << QStringList{"80 m/s", "-40 m/s",
                                               "Největší objem balónu 300000 m³"}
                                << QStringList{"\n40 m/s", "-20 m/s"};
  }

  // One page, A4 in landscape, the plot as vectors, and the page's text.
  void Stranka() {
    QFETCH(TPlanLetu, Plan);
    QFETCH(int, Kroku);
    QFETCH(QStringList, Ma);
    QFETCH(QStringList, Nema);
    const TLet l = Prolet(Plan, Kroku);
    const QByteArray Pdf = PdfLetu(l, Den);
    const QString c = Cesta(QStringLiteral("stranka.pdf"));
    Zapis(c, Pdf);
    QVERIFY2(Pdf.size() < 150'000, qPrintable(QString::number(Pdf.size())));

    const QString Info = Poppler("pdfinfo", {c});
    QVERIFY2(Info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(Info));
    // Qt writes A4 in whole points.
    QVERIFY2(
        Info.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts \\(A4\\)"))),
        qPrintable(Info));
    // The listing's two header lines and no image.
    const QString Obrazky = Poppler("pdfimages", {QStringLiteral("-list"), c});
    QCOMPARE(Obrazky.trimmed().split(QLatin1Char('\n')).size(), 2);

    const QString t = Text(c);
    for (const char* s :
         {"Let vodíkového balónu", "Datum: 22. 12. 2026", "Parametry startu", "Stav na konci",
          "Konec letu", "5000", "výška rychlost zrychlení teplota"})
      QVERIFY2(t.contains(QString::fromUtf8(s)), s);
    for (const QString& s : Ma) QVERIFY2(t.contains(s), qPrintable(s + "\n---\n" + t));
    for (const QString& s : Nema) QVERIFY2(!t.contains(s), qPrintable(s + "\n---\n" + t));
  }

  // The page's plot carries the interventions' marks as the window shows
  // them, one label each; an interval change has none, nor a flight without
  // interventions.
  void ZnackyNaStrance() {
    TPlanLetu p = scenare::VypusteniAOdhod();
    p.Zasahy.insert(p.Zasahy.begin() + 1, {25000, TDruhZasahu::ZmenaIntervalu, 50});
    const QString c = Cesta(QStringLiteral("znacky.pdf"));
    Zapis(c, PdfLetu(Prolet(p), Den));
    const QString t = Text(c);
    QCOMPARE(t.count(QString::fromUtf8("−10 % H₂")), 1);
    QCOMPARE(t.count(QString::fromUtf8("−150 kg")), 1);
    Zapis(c, PdfLetu(Prolet(scenare::VychoziLet()), Den));
    QVERIFY(!Text(c).contains(QString::fromUtf8("−")));
  }

  void SvetlaStranka_data() {
    QTest::addColumn<bool>("Tmavy");
    QTest::newRow("light by default") << false;
    QTest::newRow("dark kept by choice") << true;
  }

  // The page's plot is the projector's light one unless the dark one is
  // asked for: read back from the PDF as pixels, the plot's area is white
  // paper with the traces on it, or the screen's black.
  void SvetlaStranka() {
    QFETCH(bool, Tmavy);
    // Through the window's export and its menu's choice.
    const auto w = Okno();
    w->DalsiClick();
    const QString c = Cesta(QStringLiteral("svetla.pdf"));
    w->Tisk()->VyberSouborPdf = [&] { return c; };
    QVERIFY(!w->Tisk()->AkceTmavy()->isChecked());
    w->Tisk()->AkceTmavy()->setChecked(Tmavy);
    QVERIFY(w->Tisk()->ExportujPdf());
    const QString Png = Cesta(QStringLiteral("svetla"));
    Poppler("pdftoppm", {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), c, Png});
    const QImage o(Png + QStringLiteral(".png"));
    QVERIFY(!o.isNull());
    // Inside the plot: the left half of the page, between the heading and the journal.
    const QRect Graf(o.width() / 10, o.height() / 5, o.width() * 45 / 100, o.height() * 35 / 100);
    int Tmavych = 0, Bodu = 0;
    for (int y = Graf.top(); y <= Graf.bottom(); ++y)
      for (int x = Graf.left(); x <= Graf.right(); ++x, ++Bodu)
        if (qGray(o.pixel(x, y)) < 128) ++Tmavych;
    const double Podil = static_cast<double>(Tmavych) / Bodu;
    QVERIFY2(Tmavy ? Podil > 0.8 : Podil < 0.2, qPrintable(QString::number(Podil)));
    // The light page names the quantities on the plot too.
    if (!Tmavy) QVERIFY(Text(c).contains(QStringLiteral("výška")));
  }

  // A journal longer than the page: as many records as fit, and how many more.
  void DlouhyDenik_data() {
    QTest::addColumn<int>("Zaznamu");
    QTest::newRow("vejde_se") << 30;
    QTest::newRow("o_jeden_vic") << 34;
    QTest::newRow("tisic") << 1000;
  }
  void DlouhyDenik() {
    QFETCH(int, Zaznamu);
    TPlanLetu p;
    for (int i = 0; i < Zaznamu; ++i)
      p.Zasahy.push_back({100 + i, TDruhZasahu::ZmenaIntervalu, i % 2 ? 100.0 : 150.0});
    const QString c = Cesta(QStringLiteral("denik.pdf"));
    Zapis(c, PdfLetu(Prolet(p), Den));
    QVERIFY(Poppler("pdfinfo", {c}).contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));
    const QString t = Text(c);
    QVERIFY(t.contains(QStringLiteral("Zásahy během letu (%1)").arg(Zaznamu)));
    const qsizetype Radku = t.count(QStringLiteral(" změna intervalu "));
    const QRegularExpressionMatch Zbytek =
        QRegularExpression(QStringLiteral("… a dalš(í|ích) (\\d+) zásah(y|ů)")).match(t);
    if (Radku == Zaznamu) {
      QVERIFY(!Zbytek.hasMatch());
    } else {
      QVERIFY2(Zbytek.hasMatch(), qPrintable(t));
      QCOMPARE(Radku + Zbytek.captured(2).toInt(), Zaznamu);
      QCOMPARE(Zbytek.captured(1) == QStringLiteral("ích"), Zbytek.captured(2).toInt() >= 5);
    }
    // Three columns of ten at least, one place kept for the line of the rest.
    QVERIFY(Radku >= (Radku == Zaznamu ? 30 : 29));
    // The first record and the last one shown, with their times.
    QVERIFY(t.contains(QStringLiteral("100 10.00 změna intervalu 150 ms")));
  }

  // The Soubor menu's two items, and the export through the window.
  // The page's plot drawn from the window's record paints what its replay
  // paints, for flights with range doublings, a landing and interval changes.
  void ZeZaznamuOkna_data() {
    QTest::addColumn<int>("Scenar");
    QTest::newRow("release and drop") << 0;
    QTest::newRow("fast flight, doublings") << 1;
    QTest::newRow("landing") << 2;
    QTest::newRow("interval changes") << 3;
  }

  void ZeZaznamuOkna() {
    QFETCH(int, Scenar);
    using D = TDruhZasahu;
    const TPlanLetu Plany[] = {
        scenare::VypusteniAOdhod(),
        scenare::RychlyLet(),
        scenare::Plan({}, 100, {{4000, D::Vypusteni, 0.95}}),
        scenare::Plan({}, 10, {{300, D::ZmenaIntervalu, 37}, {2000, D::Vypusteni, 0.5}}),
    };
    TLet l;
    TNulovePlatno Nic;
    TGraf Okna(l, Nic);
    scenare::PripravGraf(Okna, 1400, 900);
    ProletetPlan(l, Plany[Scenar], 30000);
    const auto Strana = [&](const TGraf* g) {
      QImage o(1190, 842, QImage::Format_RGB32);
      o.fill(Qt::white);
      QPainter m(&o);
      KresliZpravu(m, QRectF(0, 0, 1190, 842), l, Den, g);
      m.end();
      return o;
    };
    const QImage Prehrana = Strana(nullptr);
    QVERIFY(Strana(&Okna) == Prehrana);
  }

  void ExportZOkna() {
    auto o = Okno();
    ProletetPlan(o->Let, scenare::VypusteniAOdhod());
    const scenare::TPolozky Stav = scenare::StavLetu(o->Let);
    const QImage Obraz = o->Platno.Obraz().copy();
    QMenu* m = o->MenuSoubor();
    QAction* Pdf = o->findChild<QAction*>(QStringLiteral("AkceExportPdf"));
    QAction* Tisk = o->findChild<QAction*>(QStringLiteral("AkceTisk"));
    QVERIFY(Pdf && Tisk);
    QVERIFY(m->actions().contains(Pdf) && m->actions().contains(Tisk));
    QCOMPARE(Tisk->text(), QStringLiteral("&Tisk…"));
    QCOMPARE(Pdf->text(), QStringLiteral("Exportovat do PD&F…"));
    QVERIFY(!Tisk->shortcut().isEmpty());
    QVERIFY(o->actions().contains(Tisk));
    // They come before Konec.
    const QList<QAction*> a = m->actions();
    const QAction* Konec = o->findChild<QAction*>(QStringLiteral("AkceKonec"));
    QVERIFY(a.indexOf(Pdf) < a.indexOf(Konec) && a.indexOf(Tisk) < a.indexOf(Konec));

    TTiskOkna& t = *o->Tisk();
    QStringList Chyby;
    t.OznamChybu = [&](const QString& s) { Chyby << s; };
    t.Dnes = [] { return Den; };
    // A name without a suffix gets ".pdf".
    t.VyberSouborPdf = [&] { return Cesta(QStringLiteral("z-okna")); };
    Pdf->trigger();
    QVERIFY2(Chyby.isEmpty(), qPrintable(Chyby.join('\n')));
    const QString Text_ = Text(Cesta(QStringLiteral("z-okna.pdf")));
    QVERIFY(Text_.contains(QStringLiteral("Datum: 22. 12. 2026")));
    QVERIFY(Text_.contains(QStringLiteral("30000 3000.00 odhoz zátěže 150 kg")));
    // The page replays a copy: the window's flight and plot are left as they were.
    QVERIFY(scenare::StavLetu(o->Let) == Stav);
    QVERIFY(o->Platno.Obraz() == Obraz);

    // Cancelled: nothing written, nothing said.
    t.VyberSouborPdf = [] { return QString(); };
    QVERIFY(!t.ExportujPdf());
    QVERIFY(Chyby.isEmpty());

    // A folder that cannot be made: the message, and no file.
    t.VyberSouborPdf = [&] { return Cesta(QStringLiteral("neni/let.pdf")); };
    Pdf->trigger();
    QCOMPARE(Chyby.size(), 1);
    QVERIFY2(Chyby[0].contains(QStringLiteral("složka neexistuje")), qPrintable(Chyby[0]));
    QVERIFY(!QFileInfo::exists(Cesta(QStringLiteral("neni"))));
  }

  // Printing goes through the printer the dialog set up; a cancelled dialog prints nothing.
  void TiskZOkna() {
    auto o = Okno();
    ProletetPlan(o->Let, scenare::VypusteniAOdhod());
    TTiskOkna& t = *o->Tisk();
    t.Dnes = [] { return Den; };
    QStringList Chyby;
    t.OznamChybu = [&](const QString& s) { Chyby << s; };
    const QString c = Cesta(QStringLiteral("tisk.pdf"));
    // The dialog is offered A4 in landscape; cancelled, it prints nothing.
    bool Nabidnuto = false;
    t.VyberTiskarnu = [&](QPrinter& p) {
      Nabidnuto = p.pageLayout().orientation() == QPageLayout::Landscape &&
                  p.pageLayout().pageSize().id() == QPageSize::A4;
      return false;
    };
    o->Tisk()->AkceTisk()->trigger();
    QVERIFY(Nabidnuto);
    QVERIFY(!QFileInfo::exists(c));
    t.VyberTiskarnu = [&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(c);
      return true;
    };
    o->Tisk()->AkceTisk()->trigger();
    QVERIFY(Chyby.isEmpty());
    const QString Info = Poppler("pdfinfo", {c});
    QVERIFY2(Info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(Info));
    QVERIFY2(Info.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts"))),
             qPrintable(Info));
    const QString Text_ = Text(c);
    QVERIFY(Text_.contains(QStringLiteral("Let vodíkového balónu")));
    QVERIFY(Text_.contains(QStringLiteral("20000 2000.00 vypuštění vodíku 10 %")));
    QVERIFY(Text_.contains(QStringLiteral("Let dosáhl nejdelší doby letu 5300 s.")));
  }

  // The PDF export and the print into a file sent to every target: the page
  // where the path leads (a link kept), or one message naming the cause with
  // nothing changed. The export adds ".pdf" to a name without a suffix, so
  // the devices are no path it can be given.
  void Cile_data() {
    QTest::addColumn<bool>("Tisk");
    QTest::addColumn<int>("Radek");
    const auto& cile = scenare::CileUlozeni();
    for (const bool tisk : {false, true})
      for (std::size_t r = 0; r < cile.size(); ++r) {
        if (!tisk &&
            (cile[r].Cil == scenare::TCil::DevFull || cile[r].Cil == scenare::TCil::DevNull))
          continue;
        QTest::addRow("%s_%s", tisk ? "tisk" : "export", cile[r].Jmeno)
            << tisk << static_cast<int>(r);
      }
  }
  void Cile() {
    QFETCH(bool, Tisk);
    QFETCH(int, Radek);
    scenare::TMistoUlozeni m(scenare::CileUlozeni()[static_cast<std::size_t>(Radek)],
                             QStringLiteral("let.pdf"));
    if (!m.Preskoc().isEmpty()) QSKIP(qPrintable(m.Preskoc()));
    auto o = Okno();
    ProletetPlan(o->Let, scenare::VypusteniAOdhod());
    TTiskOkna& t = *o->Tisk();
    QStringList Chyby;
    t.OznamChybu = [&](const QString& s) { Chyby << s; };
    t.Dnes = [] { return Den; };
    t.VyberSouborPdf = [&] { return m.Cesta(); };
    t.VyberTiskarnu = [&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(m.Cesta());
      return true;
    };
    m.Proved([&] {
      if (Tisk)
        t.Tiskni();
      else
        t.ExportujPdf();
    });
    QVERIFY2(Chyby.size() <= 1, qPrintable(Chyby.join('\n')));
    const QString Chyba = m.Over(Chyby.value(0), QStringLiteral("PDF"));
    QVERIFY2(Chyba.isEmpty(), qPrintable(Chyba));
    if (!Chyby.isEmpty()) return;
    const QByteArray Pdf = m.Ulozene();
    QVERIFY(Pdf.startsWith("%PDF-") && Pdf.trimmed().endsWith("%%EOF"));
    const QString Text_ = Text(m.Cesta());
    QVERIFY2(Text_.contains(QStringLiteral("30000 3000.00 odhoz zátěže 150 kg")),
             qPrintable(Text_));
    const QString Info = Poppler("pdfinfo", {m.Cesta()});
    QVERIFY2(Info.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts"))),
             qPrintable(Info));
  }

  // A PDF smaller than Qt's write buffer onto a full disk: through the buffer
  // the failed last flush would go unseen and the cut file replace the
  // earlier one as if saved.
  void MalePdfNaPlnyDisk() {
    QByteArray Male;
    {
      QBuffer b(&Male);
      b.open(QIODevice::WriteOnly);
      QPdfWriter w(&b);
      QPainter p(&w);
      p.drawLine(0, 0, 100, 100);
    }
    QVERIFY2(Male.size() > 64 && Male.size() < 16384, qPrintable(QString::number(Male.size())));
    scenare::TMistoUlozeni m(scenare::CilUlozeni(scenare::TCil::PlnyDisk),
                             QStringLiteral("male.pdf"));
    QString Chyba;
    m.Proved([&] { Chyba = UlozPdf(m.Cesta(), Male); });
    const QString Spatne = m.Over(Chyba, QStringLiteral("PDF"));
    QVERIFY2(Spatne.isEmpty(), qPrintable(Spatne));
  }

  // Failed writes: a message, the earlier file as it was, no file left behind.
  void NepovedenyZapis() {
    const QByteArray Pdf = PdfLetu(Prolet(scenare::VypusteniAOdhod()), Den);
    const QString Slozka = Cesta(QStringLiteral("jen-cteni"));
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("jen-cteni")));
    Zapis(Slozka + QStringLiteral("/stary.pdf"), "stary");
    chmod(QFile::encodeName(Slozka).constData(), 0555);
    const auto Selze = [&](const QString& Kam, const char* Zprava) {
      return oblakar::testy::VPotomkovi([&] {
        const QString c = UlozPdf(Kam, Pdf);
        return c.contains(QString::fromUtf8(Zprava)) ? 0 : 1;
      });
    };
    QCOMPARE(Selze(Slozka + QStringLiteral("/novy.pdf"), "nejde zapisovat"), 0);
    QCOMPARE(Selze(Slozka + QStringLiteral("/stary.pdf"), "nejde zapisovat"), 0);
    chmod(QFile::encodeName(Slozka).constData(), 0755);
    QCOMPARE(QDir(Slozka).entryList(QDir::Files | QDir::Hidden), QStringList{"stary.pdf"});
    QCOMPARE(Obsah(Slozka + QStringLiteral("/stary.pdf")), QByteArray("stary"));

    QVERIFY(UlozPdf(Slozka, Pdf).contains(QStringLiteral("je to složka")));
    QVERIFY(UlozPdf(QStringLiteral("/dev/full"), Pdf)
                .contains(QStringLiteral("není to obyčejný soubor")));
    struct stat st {};
    QCOMPARE(stat("/dev/full", &st), 0);
    QVERIFY(S_ISCHR(st.st_mode));

    // Written over an earlier file: the new bytes.
    QCOMPARE(UlozPdf(Slozka + QStringLiteral("/stary.pdf"), Pdf), QString());
    QCOMPARE(Obsah(Slozka + QStringLiteral("/stary.pdf")), Pdf);
  }
};

QTEST_MAIN(TestTisku)
#include "TestTisku.moc"
