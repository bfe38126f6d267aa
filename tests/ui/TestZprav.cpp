// Names and texts from outside the program shown as written: the message box
// of every road that can fail on a path (open, save, the exports, the PDF and
// the print to a file), and the tooltips. A name holding markup must neither
// be drawn as markup nor load what an <img> in it names.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>
#include <utility>

#include "tests/spolecne/Sanitizer.h"
#include "OknoTestu.h"
#include "ui/Tisk.h"
#include "ui/Unit1.h"
#include "ui/Zpravy.h"

namespace {

using oblakar::testy::SAsanem;

/// What a message box showed.
struct TZprava {
  QString Titulek;
  QString Text;
  Qt::TextFormat Format = Qt::AutoText;
  Qt::TextFormat FormatPopisku = Qt::AutoText;
};

/// Watches for the modal message boxes a road opens, records and closes them
/// (No where a box asks). A file dialog is given Soubor and accepted, and
/// cancelled when it comes back after a box.
class THlidac {
 public:
  explicit THlidac(QString Soubor = {}) : Soubor_(std::move(Soubor)) {
    Casovac_.setInterval(5);
    QObject::connect(&Casovac_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible()) return;
      if (auto* d = qobject_cast<QFileDialog*>(w)) {
        if (Prijato_) {
          d->reject();
        } else {
          Prijato_ = true;
          d->selectFile(Soubor_);
          QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        }
        return;
      }
      auto* m = qobject_cast<QMessageBox*>(w);
      if (!m) return;
      const auto* l = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      Zpravy << TZprava{m->windowTitle(), m->text(), m->textFormat(),
                        l ? l->textFormat() : Qt::AutoText};
      m->done(m->standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
    });
    Casovac_.start();
  }
  QList<TZprava> Zpravy;

 private:
  QString Soubor_;
  bool Prijato_ = false;
  QTimer Casovac_;
};

enum class TCesta { Otevrit, UlozitLet, Csv, Png, Pdf, Tisk };

}  // namespace

Q_DECLARE_METATYPE(TCesta)

class TestZprav : public QObject {
  Q_OBJECT

  QTemporaryDir Slozka;

 private slots:
  void initTestCase() {
    QVERIFY(Slozka.isValid());
    // As the program's main does.
    oblakar::ui::HlidejZpravy();
    // Were a label to read /dev/zero as an image again, the run ends at this
    // limit instead of taking the machine's memory.
    if (!SAsanem) {
      const rlimit r{rlim_t{4} << 30, rlim_t{4} << 30};
      QVERIFY(setrlimit(RLIMIT_AS, &r) == 0);
    }
  }

  // Each road's box shows the name as written, as plain text.
  void ZpravaUkazeJmenoJakoText_data() {
    QTest::addColumn<TCesta>("Cesta");
    QTest::addColumn<QString>("Jmeno");
    QTest::addColumn<QString>("Titulek");
    const QString Nadpis = QStringLiteral("<h1 style=\"color:red\">VIRUS</h1>.oblakar");
    const QString Obrazek = QStringLiteral("<img src=\"&#47;dev&#47;zero\">.oblakar");
    QTest::newRow("otevrit_nadpis") << TCesta::Otevrit << Nadpis << "Let nejde otevřít";
    QTest::newRow("otevrit_obrazek") << TCesta::Otevrit << Obrazek << "Let nejde otevřít";
    QTest::newRow("ulozit_let") << TCesta::UlozitLet << Nadpis << "Let nejde uložit";
    QTest::newRow("csv") << TCesta::Csv << Obrazek << "Data nejde uložit";
    QTest::newRow("png") << TCesta::Png << Nadpis << "Obrázek nejde uložit";
    QTest::newRow("pdf") << TCesta::Pdf << Obrazek << "Oblakar";
    QTest::newRow("tisk_do_souboru") << TCesta::Tisk << Nadpis << "Oblakar";
  }
  void ZpravaUkazeJmenoJakoText() {
    QFETCH(TCesta, Cesta);
    QFETCH(QString, Jmeno);
    QFETCH(QString, Titulek);
    const QDir d(Slozka.path());
    // Opening a name that does not exist; saving into a folder of that name
    // (the message names it); printing into a folder that does not exist.
    QString c = d.filePath(Jmeno);
    if (Cesta == TCesta::Tisk)
      c = d.filePath(QStringLiteral("neni/") + Jmeno);
    else if (Cesta != TCesta::Otevrit)
      QVERIFY(d.mkpath(Jmeno));

    auto Okno = std::make_unique<TForm1>();
    QVERIFY(oblakar::testy::UkazOkno(*Okno, QSize(1000, 700)));
    Okno->VyberSoubor = [&](TForm1::TVolbaSouboru) { return c; };
    TTiskOkna& t = *Okno->Tisk();
    t.VyberSouborPdf = [&] { return c; };
    t.VyberTiskarnu = [&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(c);
      return true;
    };
    const char* Akce = nullptr;
    switch (Cesta) {
      case TCesta::Otevrit:
        Akce = "AkceOtevrit";
        break;
      case TCesta::UlozitLet:
        Akce = "AkceUlozit";
        break;
      case TCesta::Csv:
        Akce = "AkceCsv";
        break;
      case TCesta::Png:
        Akce = "AkcePng";
        break;
      case TCesta::Pdf:
        Akce = "AkceExportPdf";
        break;
      case TCesta::Tisk:
        Akce = "AkceTisk";
        break;
    }
    QAction* a = Okno->findChild<QAction*>(QLatin1String(Akce));
    QVERIFY(a);

    THlidac h;
    a->trigger();
    QCOMPARE(h.Zpravy.size(), 1);
    const TZprava& z = h.Zpravy.constFirst();
    QCOMPARE(z.Titulek, Titulek);
    QVERIFY2(z.Text.contains(Jmeno), qPrintable(z.Text));
    QCOMPARE(z.Format, Qt::PlainText);
    QCOMPARE(z.FormatPopisku, Qt::PlainText);
  }

  // Qt's own file dialog, as the window and the PDF export open it, puts the
  // name chosen into its boxes ("already exists", "not found"): plain text
  // there too, and the road goes on as the answer says.
  void DialogQtUkazeJmenoJakoText_data() {
    QTest::addColumn<QString>("Akce");
    QTest::addColumn<QString>("Jmeno");
    QTest::addColumn<bool>("Existuje");
    // No "/" in these names (the dialog shows a name without its folder) and no
    // quotes (it reads "a" "b" as two names).
    QTest::newRow("ulozit_let_prepsat") << "AkceUlozit"
                                        << "<h1 style=color:red>VIRUS.oblakar" << true;
    QTest::newRow("pdf_prepsat") << "AkceExportPdf"
                                 << "<img src=&#47;dev&#47;zero>.pdf" << true;
    QTest::newRow("otevrit_neexistujici") << "AkceOtevrit"
                                          << "<h1 style=color:red>VIRUS.oblakar" << false;
  }
  void DialogQtUkazeJmenoJakoText() {
    QFETCH(QString, Akce);
    QFETCH(QString, Jmeno);
    QFETCH(bool, Existuje);
    const QString c = QDir(Slozka.path()).filePath(Jmeno);
    QFile::remove(c);
    if (Existuje) {
      QFile f(c);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("puvodni");
    }
    auto Okno = std::make_unique<TForm1>();
    QStringList Upozorneni;
    Okno->Upozorni = [&](const QString&, const QString& t) { Upozorneni << t; };
    QVERIFY(oblakar::testy::UkazOkno(*Okno, QSize(1000, 700)));
    THlidac h(c);
    Okno->findChild<QAction*>(Akce)->trigger();
    QCOMPARE(h.Zpravy.size(), 1);
    const TZprava& z = h.Zpravy.constFirst();
    QVERIFY2(z.Text.contains(Jmeno), qPrintable(z.Text));
    QCOMPARE(z.FormatPopisku, Qt::PlainText);
    // "No" to replacing, the dialog then cancelled: the file as it was.
    QVERIFY(Upozorneni.isEmpty());
    if (Existuje) {
      QFile f(c);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), QByteArray("puvodni"));
    } else {
      QVERIFY(!QFile::exists(c));
    }
  }

  // Every message box is plain text, whoever makes it; the about box alone
  // shows the program's own markup.
  void JenOProgramuMaZnacky() {
    THlidac h;
    QMessageBox::question(nullptr, QStringLiteral("Qt"),
                          QStringLiteral("<h1>VIRUS</h1> already exists.\nReplace?"));
    auto Okno = std::make_unique<TForm1>();
    QVERIFY(oblakar::testy::UkazOkno(*Okno, QSize(1000, 700)));
    Okno->findChild<QAction*>(QStringLiteral("AkceOProgramu"))->trigger();
    QCOMPARE(h.Zpravy.size(), 2);
    QCOMPARE(h.Zpravy[0].FormatPopisku, Qt::PlainText);
    QVERIFY(h.Zpravy[1].Text.startsWith(QLatin1String("<p><b>Oblakar")));
    QVERIFY(h.Zpravy[1].FormatPopisku != Qt::PlainText);
  }

  // A tooltip reads as the text it was given, markup or not.
  void TipJeText_data() {
    QTest::addColumn<QString>("Text");
    QTest::newRow("prosty") << QStringLiteral("Výška balónu nad zemí, v km");
    QTest::newRow("dva_radky") << QStringLiteral("Zbylá zátěž\n      1500");
    QTest::newRow("nadpis") << QStringLiteral("<h1>VIRUS</h1>");
    QTest::newRow("obrazek_na_druhem_radku")
        << QStringLiteral("popis\n<img src=\"&#47;dev&#47;zero\">");
    QTest::newRow("entita") << QStringLiteral("<b>a &amp; b</b> &lt;");
  }
  void TipJeText() {
    QFETCH(QString, Text);
    const QString Tip = oblakar::ui::TipJakoText(Text);
    // As QToolTip decides: markup only when Qt takes it for markup.
    QTextDocument d;
    if (Qt::mightBeRichText(Tip))
      d.setHtml(Tip);
    else
      d.setPlainText(Tip);
    QString Ukazano = d.toPlainText();
    Ukazano.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QCOMPARE(Ukazano, Text);
    // Text Qt takes as plain stays as it was.
    if (!Qt::mightBeRichText(Text)) QCOMPARE(Tip, Text);
  }
};

QTEST_MAIN(TestZprav)
#include "TestZprav.moc"
