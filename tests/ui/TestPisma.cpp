// The window without any font (run with a font set-up that has none): its
// PNG export, PDF export and print refuse a page or picture whose texts
// would be empty boxes, say why and write nothing; the flight file and the
// CSV need no font.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "OknoTestu.h"
#include "ui/Tisk.h"
#include "ui/Unit1.h"

class TestPisma : public QObject {
  Q_OBJECT

 private slots:
  void Export_data() {
    QTest::addColumn<QString>("Akce");
    QTest::addColumn<QString>("Soubor");
    QTest::addColumn<QString>("Zprava");
    QTest::newRow("png") << "AkcePng"
                         << "graf.png"
                         << "Obrázek nejde nakreslit: v systému chybí písmo pro texty grafu.";
    QTest::newRow("pdf") << "AkceExportPdf"
                         << "let.pdf"
                         << "PDF nejde vytvořit: v systému chybí písmo pro texty stránky.";
    QTest::newRow("tisk_do_souboru")
        << "AkceTisk"
        << "tisk.pdf"
        << "Tisk nejde spustit: v systému chybí písmo pro texty stránky.";
    QTest::newRow("csv") << "AkceCsv"
                         << "data.csv" << QString();
    QTest::newRow("let") << "AkceUlozit"
                         << "let.oblakar" << QString();
  }
  void Export() {
    QFETCH(QString, Akce);
    QFETCH(QString, Soubor);
    QFETCH(QString, Zprava);
    QVERIFY2(qEnvironmentVariableIsSet("FONTCONFIG_FILE"), "run with a font set-up of no fonts");
    QTemporaryDir d;
    QVERIFY(d.isValid());
    const QString c = QDir(d.path()).filePath(Soubor);
    auto Okno = std::make_unique<TForm1>();
    QStringList Zpravy;
    Okno->Upozorni = [&](const QString&, const QString& t) { Zpravy << t; };
    Okno->VyberSoubor = [&](TForm1::TVolbaSouboru) { return c; };
    TTiskOkna& t = *Okno->Tisk();
    t.OznamChybu = [&](const QString& s) { Zpravy << s; };
    t.VyberSouborPdf = [&] { return c; };
    t.VyberTiskarnu = [&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(c);
      return true;
    };
    QVERIFY(oblakar::testy::UkazOkno(*Okno, QSize(1000, 700)));
    // Some steps, so that the plot has labels with digits.
    QTest::mouseClick(oblakar::testy::Prvek<QPushButton>(*Okno, "Dalsi"), Qt::LeftButton);
    Okno->findChild<QAction*>(Akce)->trigger();
    QCOMPARE(Zpravy.join(QLatin1Char('\n')), Zprava);
    QCOMPARE(QFile::exists(c), Zprava.isEmpty());
  }
};

QTEST_MAIN(TestPisma)
#include "TestPisma.moc"
