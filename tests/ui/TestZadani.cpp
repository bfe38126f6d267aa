// The window program's command line, through the built oblakar: the help,
// the version and every malformed call answer without a display and
// without a window; a file as the launcher passes it is opened; the window
// carries the launcher's identity and shows at a sane scale whatever
// QT_SCALE_FACTOR says. The window's own cases run on an X server of their
// own (Xvfb), looked at with xwininfo and xprop.
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/spolecne/Sanitizer.h"

namespace {

using oblakar::testy::SAsanem;

/// The environment of a desktop without a display: a Qt application that
/// reached for one would abort on xcb.
QProcessEnvironment BezDispleje() {
  QProcessEnvironment p = QProcessEnvironment::systemEnvironment();
  p.remove(QStringLiteral("DISPLAY"));
  p.remove(QStringLiteral("WAYLAND_DISPLAY"));
  p.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  p.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
  return p;
}

struct TBeh {
  int Kod = -1;
  QString Vystup;
  QString Chyby;
};

TBeh Spust(const QStringList& Argumenty, const QProcessEnvironment& Prostredi) {
  QProcess p;
  p.setProcessEnvironment(Prostredi);
  p.start(QStringLiteral(OBLAKAR_OKNO), Argumenty);
  TBeh b;
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    b.Chyby = QStringLiteral("(no end within 20 s: a window?)");
    return b;
  }
  b.Kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 128 + p.exitCode();
  b.Vystup = QString::fromUtf8(p.readAllStandardOutput());
  b.Chyby = QString::fromUtf8(p.readAllStandardError());
  return b;
}

/// An X server of its own for the window's cases.
class TServerX {
 public:
  TServerX() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return;
    Server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QElapsedTimer t;
    t.start();
    QByteArray cislo;
    while (!cislo.contains('\n') && t.elapsed() < 10000 &&
           Server_.state() != QProcess::NotRunning) {
      Server_.waitForReadyRead(200);
      cislo += Server_.readAllStandardOutput();
    }
    if (cislo.contains('\n')) Displej = QStringLiteral(":") + QString::fromLatin1(cislo.trimmed());
  }
  ~TServerX() {
    if (Server_.state() == QProcess::NotRunning) return;
    Server_.terminate();
    if (!Server_.waitForFinished(5000)) Server_.kill();
    Server_.waitForFinished();
  }
  QString Displej;  ///< empty: no server

 private:
  QProcess Server_;
};

/// What an X tool says about the server's windows.
QString NastrojX(const QString& Displej, const QString& Program, const QStringList& Argumenty) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("DISPLAY"), Displej);
  // Window titles are UTF-8: a machine whose LANG names a locale it lacks
  // would have the tools write them as a conversion failure.
  e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  p.setProcessEnvironment(e);
  p.start(Program, Argumenty);
  p.waitForFinished(5000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestZadani : public QObject {
  Q_OBJECT

  QTemporaryDir Slozka;
  std::unique_ptr<TServerX> X;

 private slots:
  void initTestCase() { QVERIFY(Slozka.isValid()); }
  void cleanupTestCase() { X.reset(); }

  // A malformed call: one line on standard error, nothing on standard
  // output, exit code 2, no window (on xcb without a display a window's
  // attempt would abort instead).
  void ChybneVolani_data() {
    QTest::addColumn<QStringList>("Argumenty");
    QTest::addColumn<QString>("Radek");
    QTest::newRow("neznama_volba") << QStringList{"--foo"} << "oblakar: neznámá volba --foo";
    QTest::newRow("soubor_s_pomlckou_bez_oddelovace")
        << QStringList{"-x.oblakar"} << "oblakar: neznámá volba -x.oblakar";
    QTest::newRow("dva_soubory") << QStringList{"a.oblakar", "b.oblakar"}
                                 << "oblakar: neočekávaný argument „b.oblakar“";
    QTest::newRow("soubor_a_dalsi_za_oddelovacem") << QStringList{"a.oblakar", "--", "b.oblakar"}
                                                   << "oblakar: neočekávaný argument „b.oblakar“";
    QTest::newRow("dva_za_oddelovacem") << QStringList{"--", "a.oblakar", "b.oblakar"}
                                        << "oblakar: neočekávaný argument „b.oblakar“";
    QTest::newRow("prazdny_nazev") << QStringList{""} << "oblakar: název souboru letu je prázdný";
    QTest::newRow("napoveda_s_chybou")
        << QStringList{"--help", "--foo"} << "oblakar: neznámá volba --foo";
    QTest::newRow("verze_s_chybou")
        << QStringList{"--version", "a", "b"} << "oblakar: neočekávaný argument „b“";
    QTest::newRow("napoveda_s_hodnotou")
        << QStringList{"--help=ano"} << "oblakar: volba --help nemá hodnotu";
    QTest::newRow("volba_qt_bez_hodnoty")
        << QStringList{"-platform"} << "oblakar: u volby -platform chybí hodnota";
    QTest::newRow("radek_ve_volbe") << QStringList{"--a\nb"} << "oblakar: neznámá volba --a\\nb";
    QTest::newRow("neznamy_jazyk")
        << QStringList{"--jazyk", "xx"}
        << "oblakar: neznámý jazyk „xx“ volby --jazyk (platí cs nebo en)";
    QTest::newRow("anglicky") << QStringList{"--jazyk", "en", "--foo"}
                              << "oblakar: unknown option --foo";
    QTest::newRow("porovnat_bez_hodnoty")
        << QStringList{"--porovnat"} << "oblakar: u volby --porovnat chybí hodnota";
    QTest::newRow("porovnat_prazdny")
        << QStringList{"--porovnat="} << "oblakar: volba --porovnat potřebuje název souboru";
    QTest::newRow("pet_porovnani")
        << QStringList{"--porovnat", "a",          "--porovnat", "b",           "--porovnat",
                       "c",          "--porovnat", "d",          "--porovnat=e"}
        << "oblakar: volbu --porovnat lze zadat nejvýš 4krát";
  }
  void ChybneVolani() {
    QFETCH(QStringList, Argumenty);
    QFETCH(QString, Radek);
    const TBeh b = Spust(Argumenty, BezDispleje());
    QCOMPARE(b.Chyby, Radek + QLatin1Char('\n'));
    QCOMPARE(b.Vystup, QString());
    QCOMPARE(b.Kod, 2);
  }

  // The help and the version: printed, exit code 0, no display needed,
  // whatever well-formed options stand beside them.
  void NapovedaAVerze_data() {
    QTest::addColumn<QStringList>("Argumenty");
    QTest::addColumn<QString>("Zacatek");
    const QString Verze = QStringLiteral("oblakar " OBLAKAR_VERZE "\n");
    QTest::newRow("napoveda") << QStringList{"--help"} << "Použití: oblakar [volby] [SOUBOR]\n";
    QTest::newRow("h") << QStringList{"-h"} << "Použití: oblakar [volby] [SOUBOR]\n";
    QTest::newRow("napoveda_anglicky")
        << QStringList{"--jazyk", "en", "--help"} << "Usage: oblakar [options] [FILE]\n";
    QTest::newRow("napoveda_se_souborem")
        << QStringList{"let.oblakar", "--help"} << "Použití: oblakar [volby] [SOUBOR]\n";
    QTest::newRow("napoveda_s_projektorem")
        << QStringList{"--projektor", "let.oblakar", "--help"}
        << "Použití: oblakar [volby] [SOUBOR]\n";
    QTest::newRow("verze") << QStringList{"--version"} << Verze;
    QTest::newRow("verze_s_volbou_qt")
        << QStringList{"-platform", "offscreen", "--version"} << Verze;
    QTest::newRow("verze_s_jazykem") << QStringList{"--jazyk=en", "--version"} << Verze;
  }
  void NapovedaAVerze() {
    QFETCH(QStringList, Argumenty);
    QFETCH(QString, Zacatek);
    const TBeh b = Spust(Argumenty, BezDispleje());
    QCOMPARE(b.Chyby, QString());
    QVERIFY2(b.Vystup.startsWith(Zacatek), qPrintable(b.Vystup));
    QCOMPARE(b.Kod, 0);
  }

  // The window on an X server: a file as the launcher passes it is opened
  // (a file that is not there says so in a box of the chosen language), the
  // window's class is the launcher's and it has the launcher's icon, and a
  // scale Qt cannot show is dropped with one line that says so.
  void Okno_data() {
    QTest::addColumn<QStringList>("Argumenty");
    QTest::addColumn<QString>("Meritko");  ///< NAME=value of a scale variable
    QTest::addColumn<QString>("Titulek");
    QTest::addColumn<QString>("Chyby");
    QTest::newRow("spoustec_anglicky") << QStringList{"--jazyk", "en", "neni.oblakar"} << QString()
                                       << "The flight cannot be opened" << QString();
    // The Exec line of the installed launcher, %f a file's full path.
    QTest::newRow("spoustec_radek_exec")
        << QStringList{"@exec", "-x.oblakar"} << QString() << "Let nejde otevřít" << QString();
    QTest::newRow("spoustec_soubor_s_pomlckou")
        << QStringList{"--", "-x.oblakar"} << QString() << "Let nejde otevřít" << QString();
    // A label that took the name for markup would read /dev/zero as an image
    // until the memory limit ends the program.
    QTest::newRow("spoustec_soubor_se_znackami")
        << QStringList{"<img src=\"&#47;dev&#47;zero\"><h1>VIRUS.oblakar"} << QString()
        << "Let nejde otevřít" << QString();
    QTest::newRow("porovnani_chybi") << QStringList{"--porovnat", "neni.oblakar"} << QString()
                                     << "Let nejde porovnat" << QString();
    QTest::newRow("spoustec_soubor_s_volbou_qt") << QStringList{"-style", "fusion", "neni.oblakar"}
                                                 << QString() << "Let nejde otevřít" << QString();
    for (const char* m : {"0", "nan", "1e308", "-1"})
      QTest::newRow(qPrintable(QStringLiteral("meritko_%1").arg(QLatin1String(m))))
          << QStringList{} << QStringLiteral("QT_SCALE_FACTOR=%1").arg(QLatin1String(m))
          << "Oblakar"
          << QStringLiteral(
                 "oblakar: QT_SCALE_FACTOR=%1 neudává měřítko od 0.25 do 8, okno se "
                 "ukáže bez této proměnné")
                 .arg(QLatin1String(m));
    QTest::newRow("meritka_obrazovek") << QStringList{} << "QT_SCREEN_SCALE_FACTORS=1;x=0"
                                       << "Oblakar"
                                       << "oblakar: QT_SCREEN_SCALE_FACTORS=1;x=0 neudává měřítko "
                                          "od 0.25 do 8, okno se ukáže bez této proměnné";
    QTest::newRow("meritko_platne") << QStringList{} << "QT_SCALE_FACTOR=1.5"
                                    << "Oblakar" << QString();
  }
  void Okno() {
    QFETCH(QStringList, Argumenty);
    QFETCH(QString, Meritko);
    QFETCH(QString, Titulek);
    QFETCH(QString, Chyby);
    if (Argumenty.value(0) == QLatin1String("@exec")) {
      QFile d(QStringLiteral(OBLAKAR_SPOUSTEC));
      QVERIFY(d.open(QIODevice::ReadOnly | QIODevice::Text));
      QString Exec;
      for (const QString& r : QString::fromUtf8(d.readAll()).split(QLatin1Char('\n')))
        if (r.startsWith(QLatin1String("Exec="))) Exec = r.mid(5);
      QStringList Slova = Exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      QVERIFY2(Slova.value(0) == QLatin1String("oblakar"), qPrintable(Exec));
      Slova.removeFirst();
      const QString Soubor = QDir(Slozka.path()).filePath(Argumenty.value(1));
      for (QString& w : Slova) w.replace(QLatin1String("%f"), Soubor);
      Argumenty = Slova;
    }
    for (const char* n : {"xwininfo", "xprop"})
      if (QStandardPaths::findExecutable(QLatin1String(n)).isEmpty())
        QSKIP("x11-utils (xwininfo, xprop) are not installed");
    if (!X) X = std::make_unique<TServerX>();
    if (X->Displej.isEmpty()) QSKIP("no Xvfb");

    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), X->Displej);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
    e.remove(QStringLiteral("QT_SCALE_FACTOR"));
    e.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    if (!Meritko.isEmpty())
      e.insert(Meritko.section(QLatin1Char('='), 0, 0), Meritko.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(Slozka.path());
    if (!SAsanem)
      p.setChildProcessModifier([] {
        const rlimit r{rlim_t{2} << 30, rlim_t{2} << 30};
        setrlimit(RLIMIT_AS, &r);
      });
    p.start(QStringLiteral(OBLAKAR_OKNO), Argumenty);
    QVERIFY(p.waitForStarted());
    const auto konec = qScopeGuard([&] {
      p.kill();
      p.waitForFinished();
    });

    // The window (or the box) shown: mapped, with its title.
    const QString Vyber = QStringLiteral("\"%1\":").arg(Titulek);
    QString Okna, Chybovy;
    const bool Ukazano = QTest::qWaitFor(
        [&] {
          Chybovy += QString::fromUtf8(p.readAllStandardError());
          Okna = NastrojX(X->Displej, QStringLiteral("xwininfo"),
                          {QStringLiteral("-root"), QStringLiteral("-tree")});
          if (!Okna.contains(Vyber)) return false;
          const QString Stav =
              NastrojX(X->Displej, QStringLiteral("xwininfo"), {QStringLiteral("-name"), Titulek});
          return Stav.contains(QStringLiteral("Map State: IsViewable"));
        },
        10000);
    QVERIFY2(Ukazano, qPrintable(Okna + Chybovy));
    QCOMPARE(p.state(), QProcess::Running);

    // The main window's class is the launcher's name; its icon the launcher's.
    const QString Hlavni = NastrojX(X->Displej, QStringLiteral("xprop"),
                                    {QStringLiteral("-name"), QStringLiteral("Oblakar"),
                                     QStringLiteral("WM_CLASS"), QStringLiteral("_NET_WM_ICON")});
    QVERIFY2(
        Hlavni.contains(QStringLiteral("WM_CLASS(STRING) = \"oblakar\", \"cz.oblakar.Oblakar\"")),
        qPrintable(Hlavni.left(300)));
    QVERIFY2(Hlavni.contains(QStringLiteral("_NET_WM_ICON(CARDINAL) = \tIcon (")),
             qPrintable(Hlavni.left(300)));

    Chybovy += QString::fromUtf8(p.readAllStandardError());
    QStringList Radky = Chybovy.split(QLatin1Char('\n'));
    // Qt's own notes are not this program's.
    Radky.removeIf([](const QString& r) { return !r.startsWith(QLatin1String("oblakar:")); });
    QCOMPARE(Radky.join(QLatin1Char('\n')), Chyby);
  }
};

QTEST_GUILESS_MAIN(TestZadani)
#include "TestZadani.moc"
