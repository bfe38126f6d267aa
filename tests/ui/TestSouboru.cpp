// The main window's files: a saved flight opened in a fresh window is the
// same flight bit for bit and pixel for pixel; the exports are the runner's
// bytes and pixels; bad files and failed writes change nothing.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "OknoTestu.h"
#include "scenarios/CileUlozeni.h"
#include "scenarios/StavLetu.h"
#include "soubor/SouborLetu.h"
#include "tests/spolecne/Bezec.h"
#include "tests/spolecne/Sanitizer.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

using oblakar::TSouborLetu;

namespace {

const QSize Velikost(1000, 700);

/// A window shown with a client area of Velikost, its messages kept instead
/// of shown in a box.
struct TOkno {
  std::unique_ptr<TForm1> Okno = std::make_unique<TForm1>();
  QStringList Zpravy;

  TOkno() {
    Okno->Upozorni = [this](const QString&, const QString& Text) { Zpravy << Text; };
    Okno->VyberSoubor = [](TForm1::TVolbaSouboru) { return QString(); };
    Okno->ZeptejSe = [] { return TForm1::TOdpoved::Zahodit; };
    Okno->resize(Velikost + QSize(0, Okno->Nabidka()->sizeHint().height()));
    Okno->show();
    if (!QTest::qWaitForWindowExposed(Okno.get())) qFatal("window not exposed");
    Okno->activateWindow();
    if (!QTest::qWaitForWindowActive(Okno.get())) qFatal("window not active");
    if (!QTest::qWaitFor([&] { return Okno->Klient()->size() == Velikost; }))
      qFatal("client area not resized");
  }
  TForm1* operator->() const { return Okno.get(); }

  template <typename T>
  T* Prvek(const char* Jmeno) const {
    T* w = Okno->findChild<T*>(QString::fromLatin1(Jmeno));
    if (!w) qFatal("no control %s", Jmeno);
    return w;
  }

  /// Start, Stop, Dalsi, Novy, Odhod, Vypust and the timer as 1 (on) or 0 (off).
  QString Tlacitka() const {
    QString s;
    for (const char* b : {"Start", "Stop", "Dalsi", "Novy", "Odhod", "Vypust"})
      s += Prvek<QPushButton>(b)->isEnabled() ? '1' : '0';
    return s + (Prvek<QTimer>("Timer")->isActive() ? '1' : '0');
  }

  /// What the window shows besides the plot: every read-out and field, the
  /// sliders, the dialog's four values.
  QStringList Ukazuje() const {
    QStringList s;
    for (const QLineEdit* e : Okno->findChildren<QLineEdit*>())
      if (e->objectName().startsWith(QLatin1String("Edit")))
        s << e->objectName() + QLatin1Char('=') + e->text();
    for (const char* p : {"TrackBarHmotnost", "TrackBarObjem"})
      s << QString::number(Prvek<QSlider>(p)->value());
    s << QString::number(Prvek<QSpinBox>("SpinEditInterval")->value());
    TForm2& d = Okno->Form2();
    for (const int v : {d.Objem(), d.ObjemMax(), d.Hmotnost(), d.Tlak()}) s << QString::number(v);
    return s;
  }

  /// Novy, with the dialog's parameters set by Uprav and closed by OK.
  void NovyLet(const std::function<void(TForm2&)>& Uprav = {}) {
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Okno->Form2();
      if (Uprav) Uprav(d);
      d.accept();
    });
    Okno->NovyClick();
    // The offscreen platform has no window manager to give the focus back.
    Okno->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == Okno.get(); }))
      qFatal("window not active");
  }

  void Dalsi(int Kolikrat = 1) {
    for (int i = 0; i < Kolikrat && !Okno->Let.LetSkoncil(); ++i) Okno->DalsiClick();
  }
  void Posuvniky(int Hmotnost, int Objem) {
    Prvek<QSlider>("TrackBarHmotnost")->setValue(Hmotnost);
    Prvek<QSlider>("TrackBarObjem")->setValue(Objem);
  }
  void Interval(int ms) {
    Prvek<QSpinBox>("SpinEditInterval")->setValue(ms);
    Okno->SpinEditIntervalExit();
  }
};

/// A flight made in the window as a user makes it.
struct TScenar {
  const char* Jmeno;
  std::function<void(TOkno&)> Let;
};

const std::vector<TScenar>& Scenare() {
  static const std::vector<TScenar> s{
      {"zadny", [](TOkno& o) { o.NovyLet(); }},
      {"zasahy_v_kroku_0",
       [](TOkno& o) {
         o.NovyLet();
         o->StartClick();
         o->OdhodClick();
         o->VypustClick();
         o->StopClick();
       }},
      {"vice_zasahu_v_jednom_kroku",
       [](TOkno& o) {
         o.NovyLet();
         o.Dalsi(3);
         o.Posuvniky(7, 13);
         o->OdhodClick();
         o->OdhodClick();
         o->VypustClick();
         o->OdhodClick();
         o.Dalsi(2);
       }},
      {"obe_podlahy",
       [](TOkno& o) {
         o.NovyLet();
         o.Dalsi(2);
         o.Posuvniky(20, 20);
         o->OdhodClick();
         o->VypustClick();
         o.Dalsi(3);
       }},
      {"zmeny_intervalu",
       [](TOkno& o) {
         o.NovyLet();
         o.Dalsi(2);
         o.Interval(37);
         o.Dalsi(3);
         o->VypustClick();
         o.Interval(150);
         o.Dalsi(2);
       }},
      {"zmena_rozsahu",
       [](TOkno& o) {
         o.NovyLet([](TForm2& d) {
           d.NastavObjem(60000);
           d.NastavObjemMax(1000000);
         });
         o->Kolikrat = 200;
         o.Dalsi(30);
         QVERIFY(o->Graf.RychlostMax > 40 || o->Graf.VyskaMaxKm > 40);
       }},
      {"chyba_vypoctu",
       [](TOkno& o) {
         o.NovyLet([](TForm2& d) { d.NastavTlak(0); });
         o.Dalsi(2);
         QVERIFY(o->Let.ChybaVypoctu);
       }},
      {"dokonceny_let",
       [](TOkno& o) {
         o.NovyLet();
         o->Kolikrat = 1000;
         o.Dalsi(20);
         o.Posuvniky(5, 0);
         o->OdhodClick();
         o.Dalsi(100);
         QVERIFY(o->Let.LetSkoncil());
       }},
      // Before any new flight: the start-up parameters, a tick, a drop.
      {"bez_noveho_letu",
       [](TOkno& o) {
         o.Dalsi(2);
         o->OdhodClick();
         o.Dalsi(1);
       }},
  };
  return s;
}

/// The names of the fields in which two flights differ, for a readable failure.
QString Rozdily(const oblakar::TLet& a, const oblakar::TLet& b) {
  QStringList s;
  for (const std::string& r : oblakar::scenare::RozdilyStavu(a, b)) s << QString::fromStdString(r);
  return s.join(QLatin1Char(' '));
}

QByteArray Precti(const QString& Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nelze číst)");
}

void Zapis(const QString& Cesta, const QByteArray& Data) {
  QFile f(Cesta);
  if (!f.open(QIODevice::WriteOnly) || f.write(Data) != Data.size()) qFatal("cannot write");
}

/// oblakar-let with these arguments, in Czech as the window speaks here: its
/// standard output, or empty on failure.
QByteArray Bezec(const QStringList& Argumenty) {
  const oblakar::testy::TBeh b = oblakar::testy::SpustBezce(Argumenty);
  if (!b.Skoncil) return {};
  if (b.Kod != 0 && b.Kod != 3) {
    qWarning("oblakar-let: %s", b.Chyby.constData());
    return {};
  }
  return b.Vystup;
}

}  // namespace

class TestSouboru : public QObject {
  Q_OBJECT

  QTemporaryDir Slozka;
  QString Cesta(const char* Jmeno) const { return Slozka.filePath(QString::fromUtf8(Jmeno)); }

  static void Scenare_data() {
    QTest::addColumn<int>("Scenar");
    for (std::size_t i = 0; i < Scenare().size(); ++i)
      QTest::newRow(Scenare()[i].Jmeno) << static_cast<int>(i);
  }

 private slots:
  void initTestCase() {
    QVERIFY(Slozka.isValid());
    oblakar::testy::PodkladJakoBezec();
  }

  void Nabidka() {
    TOkno o;
    QStringList texty;
    for (QAction* a : o->MenuSoubor()->actions()) texty << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(
        texty,
        QStringList({"&Otevřít let…", "Ukázkové &lety", "&Uložit let…", "-",
                     "Exportovat data do &CSV…", "Exportovat data pro tabulkový p&rocesor (CSV)…",
                     "Exportovat do &sešitu (XLSX)…", "Exportovat graf do P&NG…", "Kopírovat &graf",
                     "-", "Porovn&at s letem…", "&Ponechat let pro porovnání", "O&debrat porovnání",
                     "Sér&ie letů…", "-", "&Tisk…", "Exportovat do PD&F…",
                     "Tisk v t&mavém zobrazení", "-", "&Konec"}));
    QCOMPARE(o->findChild<QAction*>("AkceOtevrit")->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(o->findChild<QAction*>("AkceUlozit")->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(o->findChild<QAction*>("AkceKopirovat")->shortcut(), QKeySequence(QKeySequence::Copy));
    QStringList grafu;
    for (QAction* a : o->MenuGrafu()->actions()) grafu << a->objectName();
    QCOMPARE(grafu, QStringList({"AkceCsv", "AkcePng", "AkceKopirovat"}));
  }

  // A right click on the plot opens the export menu; on a panel it does not.
  void NabidkaGrafu() {
    TOkno o;
    const auto klik = [&](int y) {
      QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(300, y),
                          o->Klient()->mapToGlobal(QPoint(300, y)));
      QApplication::sendEvent(o->Klient(), &e);
      const bool otevreno = o->MenuGrafu()->isVisible();
      o->MenuGrafu()->hide();
      return otevreno;
    };
    QVERIFY(klik(300));
    QVERIFY(!klik(50));
    QVERIFY(!klik(Velikost.height() - 10));
  }

  // The shortcuts go through the menu's chooser; Ctrl+C copies a text
  // field's text while it has the focus, the plot otherwise.
  void Klavesy() {
    TOkno o;
    o.NovyLet();
    o.Dalsi(3);
    QList<TForm1::TVolbaSouboru> volby;
    o->VyberSoubor = [&](TForm1::TVolbaSouboru v) {
      volby << v;
      return QString();
    };
    QTest::keyClick(o.Okno.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(o.Okno.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(volby, QList<TForm1::TVolbaSouboru>(
                        {TForm1::TVolbaSouboru::OtevritLet, TForm1::TVolbaSouboru::UlozitLet}));

    QClipboard* s = QGuiApplication::clipboard();
    auto* pole = o.Prvek<QLineEdit>("EditOdhHmotnost");
    pole->setFocus();
    QTRY_VERIFY(pole->hasFocus());
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(s->text(), pole->text());
    QVERIFY(s->image().isNull());

    o.Prvek<QPushButton>("Start")->setFocus();
    QTest::keyClick(o.Prvek<QPushButton>("Start"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(s->image().convertToFormat(QImage::Format_RGB32),
             o->ObrazLetu().convertToFormat(QImage::Format_RGB32));
  }

  // Saved and opened in a fresh window, a flight is the same bit for bit,
  // shows the same plot and read-outs, stands stopped, and flies on the same.
  void Pruchod_data() { Scenare_data(); }
  void Pruchod() {
    QFETCH(int, Scenar);
    TOkno a;
    Scenare()[static_cast<std::size_t>(Scenar)].Let(a);
    if (QTest::currentTestFailed()) return;
    const QString c = Cesta("pruchod.oblakar");
    QVERIFY(a->UlozSoubor(c));

    TOkno b;
    QVERIFY(b->OtevriSoubor(c));
    QVERIFY(b.Zpravy.isEmpty());
    QCOMPARE(Rozdily(a->Let, b->Let), QString());
    QVERIFY(a->Platno.Obraz() == b->Platno.Obraz());
    QCOMPARE(b.Ukazuje(), a.Ukazuje());
    QCOMPARE(b->Graf.VyskaMaxKm, a->Graf.VyskaMaxKm);
    QCOMPARE(b->Graf.RychlostMax, a->Graf.RychlostMax);
    const bool konec = a->Let.LetSkoncil();
    QCOMPARE(b.Tlacitka(), konec ? QStringLiteral("0001000") : QStringLiteral("1011110"));
    QVERIFY(!b->PrvniSpusteni);

    // Saved again, the same bytes.
    QVERIFY(b->UlozSoubor(Cesta("znovu.oblakar")));
    QCOMPARE(Precti(Cesta("znovu.oblakar")), Precti(c));

    if (konec) return;
    // Steps per tick are the window's setting, not the flight's.
    b->Kolikrat = a->Kolikrat;
    for (TOkno* o : {&a, &b}) {
      o->Dalsi(2);
      (*o)->OdhodClick();
      o->Dalsi(1);
    }
    QCOMPARE(Rozdily(a->Let, b->Let), QString());
    QVERIFY(a->Platno.Obraz() == b->Platno.Obraz());
    QCOMPARE(b.Ukazuje(), a.Ukazuje());
  }

  // START continues the opened flight live; the next new flight offers the
  // file's parameters.
  void PokracovaniAZnovu() {
    TSouborLetu s;
    s.Parametry = {30000, 90000, 2000, 95000};
    s.IntervalStartu = 50;
    s.PocetKroku = 120;
    s.Zasahy = {{oblakar::TDruhZasahu::Vypusteni, 0.15, 100}};
    const QString c = Cesta("start.oblakar");
    QVERIFY(oblakar::UlozLet(c, s).isEmpty());
    TOkno o;
    QVERIFY(o->OtevriSoubor(c));
    QCOMPARE(o->Let.PocetKroku, 120);
    o.Prvek<QPushButton>("Start")->click();
    QTRY_VERIFY(o->Let.PocetKroku > 200);
    o->StopClick();
    QCOMPARE(o->Let.IntervalReseni, 50);
    TForm2& d = o->Form2();
    QTimer::singleShot(0, o.Okno.get(), [&] {
      QCOMPARE(QList<int>({d.Objem(), d.ObjemMax(), d.Hmotnost(), d.Tlak()}),
               QList<int>({30000, 90000, 2000, 95000}));
      d.accept();
    });
    o->NovyClick();
    QCOMPARE(o->Let.Zatez, 2000.0);
  }

  // A share that is no twentieth: the slider stands at the nearest one, the
  // flight keeps the exact share.
  void PodilMimoDilky() {
    TSouborLetu s;
    s.PodilOdhozu = 0.123;
    s.PodilVypusteni = 0.98;
    s.PocetKroku = 50;
    const QString c = Cesta("podil.oblakar");
    QVERIFY(oblakar::UlozLet(c, s).isEmpty());
    TOkno o;
    QVERIFY(o->OtevriSoubor(c));
    QCOMPARE(o.Prvek<QSlider>("TrackBarHmotnost")->value(), 2);
    QCOMPARE(o.Prvek<QSlider>("TrackBarObjem")->value(), 20);
    QCOMPARE(o->Let.PodilOdhozu, 0.123);
    QCOMPARE(o->Let.PodilVypusteni, 0.98);
    QCOMPARE(o.Prvek<QLineEdit>("EditOdhHmotnost")->text(), QStringLiteral("     184"));
    o->OdhodClick();
    QCOMPARE(o->Let.Zasahy.back().Mnozstvi, 184.0);
  }

  // A bad file: the library's message, and the flight, the plot and every
  // field as they were.
  void SpatnySoubor_data() {
    QTest::addColumn<QByteArray>("Data");
    QTest::addColumn<QString>("Zacatek");
    const QByteArray dobry = oblakar::ZapisLet(TSouborLetu{});
    const auto zmen = [&](const char* Klic, const QJsonValue& Hodnota) {
      QJsonObject o = QJsonDocument::fromJson(dobry).object();
      o[QLatin1String(Klic)] = Hodnota;
      return QJsonDocument(o).toJson();
    };
    QTest::newRow("useknuty") << dobry.left(dobry.size() / 2)
                              << "Soubor je poškozený: jeho text je neúplný";
    QTest::newRow("prazdny") << QByteArray() << "Soubor je prázdný.";
    QTest::newRow("jiny_format") << zmen("format", "tabulka") << "Soubor není let Oblakaře.";
    QTest::newRow("novejsi_verze") << zmen("verze", 2) << "Soubor je z novější verze";
    QTest::newRow("spatny_typ") << zmen("pocetKroku", "10")
                                << "Soubor je poškozený: údaj „pocetKroku“";
    QTest::newRow("nan") << zmen("podilOdhozu", "nan") << "Soubor je poškozený: údaj „podilOdhozu“";
    QTest::newRow("zaporne") << zmen("intervalStartu", -5)
                             << "Soubor je poškozený: údaj „intervalStartu“";
    QTest::newRow("kroky_po_konci")
        << zmen("pocetKroku", 530001) << "Soubor je poškozený: let skončil";
    QTest::newRow("ne_utf8") << QByteArray("{\"format\": \"\xff\xfe\"}")
                             << "Soubor není let Oblakaře";
    QTest::newRow("smeti") << QByteArray(200000, '\x07') << "Soubor není let Oblakaře";
    QTest::newRow("neuplne_utf8_na_konci")
        << dobry + "\xc3"
        << "Soubor není let Oblakaře: jeho text není v kódování UTF-8.";
    QTest::newRow("hluboke_vnoreni")
        << dobry.left(dobry.lastIndexOf('}')) + ", \"x\": " + QByteArray(5000, '[') +
               QByteArray(5000, ']') + "}"
        << "Soubor není let Oblakaře: jeho údaje jsou do sebe vnořené";
    QTest::newRow("podil_nad_jednou_jen_v_textu")
        << zmen("podilOdhozu", "1.0000000000000001") << "Soubor je poškozený: údaj „podilOdhozu“";
    // Made in the folder by the test: a pipe, and two links to each other.
    QTest::newRow("roura") << QByteArray("roura") << "„";
    QTest::newRow("smycka") << QByteArray("smycka") << "Soubor „";
    QTest::newRow("slozka") << QByteArray("slozka") << "„";
    QTest::newRow("chybi") << QByteArray("chybi") << "Soubor „";
  }
  void SpatnySoubor() {
    QFETCH(QByteArray, Data);
    QFETCH(QString, Zacatek);
    TOkno o;
    o.NovyLet([](TForm2& d) { d.NastavHmotnost(1200); });
    o.Dalsi(4);
    o->OdhodClick();
    const oblakar::TLet pred = o->Let;
    const QImage obraz = o->Platno.Obraz().copy();
    const QStringList ukazuje = o.Ukazuje();
    const QString tlacitka = o.Tlacitka();

    QString c = Cesta("spatny.oblakar");
    // What an earlier row left (a pipe, a link) is not this row's file.
    QFile::remove(c);
    QFile::remove(Cesta("smycka.oblakar"));
    if (Data == "slozka")
      c = Slozka.path();
    else if (Data == "chybi")
      c = Cesta("neni.oblakar");
    else if (Data == "roura")
      QVERIFY(mkfifo(QFile::encodeName(c).constData(), 0644) == 0);
    else if (Data == "smycka")
      QVERIFY(QFile::link(Cesta("smycka.oblakar"), c) && QFile::link(c, Cesta("smycka.oblakar")));
    else
      Zapis(c, Data);
    QVERIFY(!o->OtevriSoubor(c));
    QCOMPARE(o.Zpravy.size(), 1);
    QCOMPARE(o.Zpravy.front(), oblakar::OtevriLet(c).Chyba);
    QVERIFY2(o.Zpravy.front().startsWith(Zacatek), qPrintable(o.Zpravy.front()));
    // The made rows' causes stand after their paths.
    if (Data == "roura" || Data == "smycka")
      QVERIFY2(
          o.Zpravy.front().contains(QString::fromUtf8(
              Data == "roura" ? "není obyčejný soubor" : "odkazy na cestě k němu tvoří smyčku")),
          qPrintable(o.Zpravy.front()));
    QCOMPARE(Rozdily(pred, o->Let), QString());
    QVERIFY(o->Platno.Obraz() == obraz);
    QCOMPARE(o.Ukazuje(), ukazuje);
    QCOMPARE(o.Tlacitka(), tlacitka);
  }

  // Too little memory to read a file is a refusal of that file, nothing more:
  // the window keeps its flight and says why. The test runs again in a
  // process of its own with one malloc arena (another thread's arena grows
  // inside address space it already holds, where no limit applies); there
  // the address space is limited to 10 MB more than the process holds, not
  // enough for the bytes of a file padded to 30 MB.
  void OtevreniBezPameti() {
    if (oblakar::testy::SAsanem) QSKIP("AddressSanitizer ends the process when memory runs out");
    if (!qEnvironmentVariableIsSet("OBLAKAR_BEZ_PAMETI")) {
      QProcess p;
      QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
      prostredi.insert(QStringLiteral("OBLAKAR_BEZ_PAMETI"), QStringLiteral("1"));
      prostredi.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
      p.setProcessEnvironment(prostredi);
      p.setProcessChannelMode(QProcess::MergedChannels);
      p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("OtevreniBezPameti")});
      QVERIFY(p.waitForFinished(120000));
      const QByteArray vystup = p.readAll();
      QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, vystup.constData());
      return;
    }
    TOkno o;
    o.NovyLet([](TForm2& d) { d.NastavHmotnost(1200); });
    o.Dalsi(4);
    const QString c = Cesta("velky.oblakar");
    {
      // Written in pieces: no block of the file's size is left free to reuse.
      const QByteArray b = oblakar::ZapisLet(TSouborLetu{});
      QFile f(c);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(b.left(b.lastIndexOf('}')) + ", \"x\": \"");
      const QByteArray kus(1 << 20, 'a');
      for (int i = 0; i < 30; ++i) f.write(kus);
      QVERIFY(f.write("\"}") == 2);
    }
    const oblakar::TLet pred = o->Let;
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    long stranek = 0;
    QVERIFY(std::sscanf(statm.readAll().constData(), "%ld", &stranek) == 1);
    rlimit r{};
    QVERIFY(getrlimit(RLIMIT_AS, &r) == 0);
    const rlim_t puvodni = r.rlim_cur;
    r.rlim_cur = static_cast<rlim_t>(stranek) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                 (rlim_t{10} << 20);
    QVERIFY(setrlimit(RLIMIT_AS, &r) == 0);
    const bool otevreno = o->OtevriSoubor(c);
    r.rlim_cur = puvodni;
    QVERIFY(setrlimit(RLIMIT_AS, &r) == 0);
    QVERIFY(!otevreno);
    QCOMPARE(o.Zpravy.size(), 1);
    QVERIFY2(o.Zpravy.front().endsWith(QString::fromUtf8("nejde přečíst: nestačí paměť.")),
             qPrintable(o.Zpravy.front()));
    QCOMPARE(Rozdily(pred, o->Let), QString());
    QFile::remove(c);
  }

  // A write that fails says so and leaves the previous file as it was.
  void NeuspesnyZapis_data() {
    QTest::addColumn<int>("Co");  // 0 the flight, 1 CSV, 2 PNG
    QTest::addColumn<QString>("Kam");
    QTest::addColumn<QString>("Zprava");
    const char* co[] = {"let", "csv", "png"};
    // Each message names what is saved.
    const char* nazev[] = {"Let", "Data", "Obrázek"};
    for (int i = 0; i < 3; ++i) {
      QTest::addRow("%s_dev_full", co[i])
          << i << "/dev/full"
          << QString::fromUtf8(nazev[i]) + " nejde uložit do „/dev/full“: není to obyčejný soubor.";
      QTest::addRow("%s_slozka", co[i]) << i << "."
                                        << "je to složka.";
      QTest::addRow("%s_chybi_slozka", co[i]) << i << "neni/x"
                                              << "složka neexistuje.";
      QTest::addRow("%s_plny_disk", co[i])
          << i << "plny"
          << "disk je možná plný. Dřívější soubor zůstal beze změny.";
      QTest::addRow("%s_slozka_jen_pro_cteni", co[i])
          << i << "zamceno/x"
          << "do této složky nebo souboru nejde zapisovat. Dřívější soubor zůstal beze změny.";
      // Read-only even for root, who writes into a folder of mode 0555.
      QTest::addRow("%s_proc", co[i]) << i << "/proc/oblakar"
                                      << "do této složky nebo souboru nejde zapisovat.";
    }
  }
  void NeuspesnyZapis() {
    QFETCH(int, Co);
    QFETCH(QString, Kam);
    QFETCH(QString, Zprava);
    TOkno o;
    o.NovyLet();
    o.Dalsi(3);
    QString c = Kam;
    if (Kam == ".") c = Slozka.path();
    if (Kam == "neni/x") c = Cesta("neni/x");
    const QByteArray stary("dřívější obsah\n");
    struct rlimit puvodni {};
    if (Kam == "plny") {
      c = Cesta("plny");
      Zapis(c, stary);
      // A full disk: writes past 32 bytes fail (EFBIG), even for root.
      std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &puvodni);
      struct rlimit mez = puvodni;
      mez.rlim_cur = 32;
      setrlimit(RLIMIT_FSIZE, &mez);
    }
    if (Kam == "zamceno/x") {
      if (geteuid() == 0) QSKIP("root writes into a read-only folder (the /proc rows stand in)");
      QDir(Slozka.path()).mkdir("zamceno");
      c = Cesta("zamceno/x");
      Zapis(c, stary);
      chmod(QFile::encodeName(Cesta("zamceno")).constData(), 0555);
    }
    const bool ok = Co == 0 ? o->UlozSoubor(c) : Co == 1 ? o->UlozCsv(c) : o->UlozPng(c);
    if (Kam == "plny") setrlimit(RLIMIT_FSIZE, &puvodni);
    if (Kam == "zamceno/x") chmod(QFile::encodeName(Cesta("zamceno")).constData(), 0755);
    QVERIFY(!ok);
    QCOMPARE(o.Zpravy.size(), 1);
    QVERIFY2(o.Zpravy.front().endsWith(Zprava), qPrintable(o.Zpravy.front()));
    if (Kam == "plny" || Kam == "zamceno/x") QCOMPARE(Precti(c), stary);
    if (Kam == "/dev/full") {
      struct stat st {};
      QCOMPARE(stat("/dev/full", &st), 0);
      QVERIFY(S_ISCHR(st.st_mode));
    }
  }

  // The window's three saves sent to every target: the bytes of a save into a
  // new file where the path leads (a link kept), or one message naming what
  // is saved and why, with nothing changed.
  void Cile_data() {
    QTest::addColumn<int>("Co");  // 0 the flight, 1 CSV, 2 PNG
    QTest::addColumn<int>("Radek");
    const char* co[] = {"let", "csv", "png"};
    const auto& cile = oblakar::scenare::CileUlozeni();
    for (int i = 0; i < 3; ++i)
      for (std::size_t r = 0; r < cile.size(); ++r)
        QTest::addRow("%s_%s", co[i], cile[r].Jmeno) << i << static_cast<int>(r);
  }
  void Cile() {
    QFETCH(int, Co);
    QFETCH(int, Radek);
    const char* jmeno[] = {"let.oblakar", "data.csv", "graf.png"};
    const char* nazev[] = {"Let", "Data", "Obrázek"};
    oblakar::scenare::TMistoUlozeni m(
        oblakar::scenare::CileUlozeni()[static_cast<std::size_t>(Radek)],
        QString::fromLatin1(jmeno[Co]));
    if (!m.Preskoc().isEmpty()) QSKIP(qPrintable(m.Preskoc()));
    TOkno o;
    o.NovyLet();
    o.Dalsi(3);
    const auto uloz = [&](const QString& c) {
      return Co == 0 ? o->UlozSoubor(c) : Co == 1 ? o->UlozCsv(c) : o->UlozPng(c);
    };
    const QString vzor = Cesta("vzor");
    QVERIFY(uloz(vzor));
    bool ulozeno = false;
    m.Proved([&] { ulozeno = uloz(m.Cesta()); });
    QCOMPARE(o.Zpravy.size(), ulozeno ? 0 : 1);
    const QString chyba = m.Over(o.Zpravy.value(0), QString::fromUtf8(nazev[Co]));
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    if (ulozeno) QVERIFY(m.Ulozene() == Precti(vzor));
  }

  // The window's CSV is the runner's, byte for byte; its PNG the runner's
  // image and the window's own plot, pixel for pixel.
  void Vyvoz_data() { Scenare_data(); }
  void Vyvoz() {
    QFETCH(int, Scenar);
    TOkno o;
    Scenare()[static_cast<std::size_t>(Scenar)].Let(o);
    if (QTest::currentTestFailed()) return;
    const QString let = Cesta("vyvoz.oblakar"), csv = Cesta("vyvoz.csv"), png = Cesta("vyvoz.png"),
                  pngBezce = Cesta("bezec.png");
    QVERIFY(o->UlozSoubor(let));
    QVERIFY(o->UlozCsv(csv));
    QVERIFY(o->UlozPng(png));
    const QString kroky = QString::number(o->Let.PocetKroku);
    const QByteArray bezec = Bezec({"--let", let, "--kroky", kroky});
    QVERIFY(!bezec.isEmpty());
    QCOMPARE(Precti(csv), bezec);
    Bezec({"--let", let, "--kroky", kroky, "--obrazek", pngBezce, "--rozmer", "1000x700"});
    const QImage obraz(png);
    QCOMPARE(obraz.size(), QSize(1000, 700 - 140));
    QVERIFY(obraz == QImage(pngBezce));
    QVERIFY(obraz.convertToFormat(QImage::Format_RGB32) ==
            o->Platno.Obraz().convertToFormat(QImage::Format_RGB32));
  }

  // The CSV of the longest flight: a progress dialog that lets the window
  // run meanwhile, and a cancel that leaves no file and the old one intact.
  void DlouhyVyvoz() {
    TSouborLetu s;
    s.IntervalStartu = 10;
    oblakar::TLet l;
    oblakar::ProletetLet(l, s);
    s = oblakar::ZLetu(l);
    QVERIFY(s.PocetKroku > 500000);
    const QString c = Cesta("dlouhy.oblakar");
    QVERIFY(oblakar::UlozLet(c, s).isEmpty());
    TOkno o;
    QElapsedTimer otevreni;
    otevreni.start();
    QVERIFY(o->OtevriSoubor(c));
    qInfo("opening a flight of %d steps: %lld ms", s.PocetKroku, otevreni.elapsed());

    int tiku = 0;
    QTimer mezitim;
    connect(&mezitim, &QTimer::timeout, [&] { ++tiku; });
    mezitim.start(10);
    QElapsedTimer t;
    t.start();
    QVERIFY(o->UlozCsv(Cesta("dlouhy.csv")));
    qInfo("CSV of %d steps: %lld ms, %d ticks of a 10 ms timer meanwhile", s.PocetKroku,
          t.elapsed(), tiku);
    QVERIFY(tiku > 5);
    QCOMPARE(Precti(Cesta("dlouhy.csv")).count('\n'), s.PocetKroku + 1);

    const QString zrusit = Cesta("zruseny.csv");
    Zapis(zrusit, "stary\n");
    // The dialog shows only after a while: cancel as soon as it does.
    bool videl = false;
    QTimer hlidka;
    connect(&hlidka, &QTimer::timeout, o.Okno.get(), [&] {
      auto* p = o->findChild<QProgressDialog*>();
      if (!p || !p->isVisible() || videl) return;
      videl = true;
      p->cancel();
    });
    hlidka.start(5);
    QVERIFY(!o->UlozCsv(zrusit));
    hlidka.stop();
    QVERIFY(videl);
    QVERIFY(o.Zpravy.isEmpty());
    QCOMPARE(Precti(zrusit), QByteArray("stary\n"));
  }

  // Opening a file of 10 000 records: its time.
  void OtevreniDlouhehoZurnalu() {
    TSouborLetu s;
    for (int i = 0; i < 10000; ++i)
      s.Zasahy.push_back({i % 2 ? oblakar::TDruhZasahu::Vypusteni : oblakar::TDruhZasahu::Odhod,
                          i % 2 ? 0.0001 : 0.0, 5 * i});
    s.PocetKroku = 53000;
    const QString c = Cesta("zurnal.oblakar");
    QVERIFY(oblakar::UlozLet(c, s).isEmpty());
    TOkno o;
    QElapsedTimer t;
    t.start();
    QVERIFY(o->OtevriSoubor(c));
    qInfo("opening 10000 records over %d steps: %lld ms", o->Let.PocetKroku, t.elapsed());
    QCOMPARE(o->Let.Zasahy.size(), std::size_t{10000});
  }
};

QTEST_MAIN(TestSouboru)
#include "TestSouboru.moc"
