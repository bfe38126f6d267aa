// Names and texts from outside the program shown as written: the message box
// of every road that can fail on a path (open, save, the exports, the PDF and
// the print to a file), and the tooltips. A name holding markup must neither
// be drawn as markup nor load what an <img> in it names.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#include "OknoTestu.h"
#include "ui/Tisk.h"
#include "ui/Unit1.h"
#include "ui/Zpravy.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SAsanem = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SAsanem = true;
#else
constexpr bool SAsanem = false;
#endif
#else
constexpr bool SAsanem = false;
#endif

/// What a message box showed.
struct TZprava {
  QString Titulek;
  QString Text;
  Qt::TextFormat Format = Qt::AutoText;
  Qt::TextFormat FormatPopisku = Qt::AutoText;
};

/// Watches for the modal message boxes a road opens, records and closes them.
class THlidac {
 public:
  THlidac() {
    Casovac_.setInterval(5);
    QObject::connect(&Casovac_, &QTimer::timeout, [this] {
      auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!m || !m->isVisible()) return;
      const auto* l = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      Zpravy << TZprava{m->windowTitle(), m->text(), m->textFormat(),
                        l ? l->textFormat() : Qt::AutoText};
      m->done(QMessageBox::Ok);
    });
    Casovac_.start();
  }
  QList<TZprava> Zpravy;

 private:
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
      case TCesta::Otevrit: Akce = "AkceOtevrit"; break;
      case TCesta::UlozitLet: Akce = "AkceUlozit"; break;
      case TCesta::Csv: Akce = "AkceCsv"; break;
      case TCesta::Png: Akce = "AkcePng"; break;
      case TCesta::Pdf: Akce = "AkceExportPdf"; break;
      case TCesta::Tisk: Akce = "AkceTisk"; break;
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
