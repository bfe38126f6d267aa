// A lesson's instrument: the tempo (its names, its command line, the window's
// pacing against a clock moved by hand, the same steps as at max), the marks
// of the interventions over the plot, the question before an unsaved flight
// is discarded, the title, the focus after STOP and the time's decimals.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OknoTestu.h"
#include "model/Let.h"
#include "model/Tempo.h"
#include "scenarios/Falesne.h"
#include "scenarios/StavLetu.h"
#include "soubor/SouborLetu.h"
#include "ui/Dokument.h"
#include "ui/Formaty.h"
#include "ui/RizeniLetu.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/VolbaTempa.h"

using oblakar::TLet;
using oblakar::scenare::TRucniHodiny;

namespace {

const QSize Velikost(1000, 700);
constexpr std::int64_t Ms = 1'000'000;
constexpr std::int64_t Snimek60 = 16'666'667;

/// Where a test discards a flight.
enum class TCesta { Novy, Otevrit, Konec, Zavreni };

QByteArray Obsah(const QString& Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(TCesta)
Q_DECLARE_METATYPE(TForm1::TOdpoved)

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class TestLekce : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir Dir;
  std::unique_ptr<TForm1> Okno;
  TRucniHodiny Hodiny;
  int Otazek = 0;

  template <typename T>
  T* Prvek(const char* Jmeno) {
    return oblakar::testy::Prvek<T>(*Okno, Jmeno);
  }
  void Klikni(const char* Jmeno) { QTest::mouseClick(Prvek<QPushButton>(Jmeno), Qt::LeftButton); }
  QString Cas() { return Prvek<QLineEdit>("EditCas")->text(); }
  QAction* Akce(const char* Jmeno) {
    auto* a = Okno->findChild<QAction*>(QString::fromLatin1(Jmeno));
    if (!a) qFatal("no action %s", Jmeno);
    return a;
  }
  QString Cesta(const char* Jmeno) const { return Dir.filePath(QString::fromLatin1(Jmeno)); }

  /// Clicks "Nový let" and accepts the dialog as it is.
  void NovyLet() {
    QTimer::singleShot(0, Okno.get(), [this] { Okno->Form2().accept(); });
    Klikni("Novy");
  }

  /// The frames of a paced flight under the hand-moved clock: Snimku ticks of
  /// the timer, the clock moved by Krok before each.
  void Snimky(int Snimku, std::int64_t Krok = Snimek60) {
    for (int i = 0; i < Snimku && !Okno->Let.LetSkoncil(); ++i) {
      Hodiny.Posun(Krok);
      Okno->Simulace_letu();
    }
  }

  /// A window with a few steps and a drop, ready to be discarded.
  void LetSeZasahem() {
    Okno->NastavTempo(oblakar::TempoMax);
    Klikni("Dalsi");
    Klikni("Odhod");
    Klikni("Dalsi");
    QCOMPARE(Okno->Let.PocetKroku, 100);
  }

 private slots:
  void initTestCase() { QVERIFY(Dir.isValid()); }

  void init() {
    Okno = std::make_unique<TForm1>();
    QVERIFY(oblakar::testy::UkazOkno(*Okno, Velikost));
    Otazek = 0;
    // Questions the tests did not expect fail them.
    Okno->ZeptejSe = [this] {
      ++Otazek;
      return TForm1::TOdpoved::Zrusit;
    };
    Hodiny.Cas = 1000 * Ms;
    Okno->NastavHodiny(Hodiny);
  }

  void cleanup() { Okno.reset(); }

  // The start-up tempo is max: the 1 ms timer of old. The panel's control,
  // the menu's items and their keys choose the same tempo.
  void VolbaTempaVOkne() {
    auto* Combo = Prvek<QComboBox>("ComboTempo");
    auto* Timer = Prvek<QTimer>("Timer");
    QCOMPARE(Okno->Tempo(), oblakar::TempoMax);
    QCOMPARE(Combo->currentText(), QStringLiteral("max"));
    QCOMPARE(Timer->interval(), 1);
    QCOMPARE(Combo->count(), 10);

    QTest::keyClick(Okno.get(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(Okno->Tempo(), 5);
    QCOMPARE(Combo->currentText(), QString::fromUtf8("5×"));
    QVERIFY(Akce("AkceTempo5")->isChecked());
    QVERIFY(!Akce("AkceTempoMax")->isChecked());
    QCOMPARE(Timer->interval(), Okno->IntervalSnimku());
    QVERIFY(Okno->IntervalSnimku() >= 1 && Okno->IntervalSnimku() <= 33);

    Combo->setCurrentIndex(Combo->findText(QString::fromUtf8("100×")));
    emit Combo->activated(Combo->currentIndex());
    QCOMPARE(Okno->Tempo(), 100);
    QVERIFY(Akce("AkceTempo100")->isChecked());

    QTest::keyClick(Okno.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Okno->Tempo(), oblakar::TempoMax);
    QCOMPARE(Timer->interval(), 1);
    QCOMPARE(Combo->currentText(), QStringLiteral("max"));

    // In the menu "Zobrazení", between the files and help.
    const QList<QAction*> m = Okno->Nabidka()->actions();
    QCOMPARE(m.size(), 3);
    QCOMPARE(m[1]->menu(), Okno->MenuZobrazeni());
  }

  // The controller takes the clock: while its timer flies at a paced tempo
  // a tick takes the steps the clock asks for, from START or from a new
  // tempo; "Další hodnota" is Kolikrat steps at any tempo; max is the 1 ms
  // timer, deaf to the clock.
  void RizeniPodleHodin() {
    oblakar::TRizeniLetu r(1000, 700, oblakar::BarvaOkna);
    r.Inicializuj(1000, 700, 0.1, 0.1);
    r.Prekresli();
    TRucniHodiny h;
    r.NastavHodiny(h);
    QCOMPARE(r.Casovac()->interval(), 1);
    r.NastavTempo(10, 16);
    QCOMPARE(r.Casovac()->interval(), 16);
    r.Krok();
    QCOMPARE(r.Let.PocetKroku, 50);  // by hand: Kolikrat, not the clock's
    h.Posun(1000 * Ms);
    r.Spust();
    r.Tik();
    QCOMPARE(r.Let.PocetKroku, 50);  // START anchors now
    h.Posun(200 * Ms);
    r.Tik();
    QCOMPARE(r.Let.PocetKroku, 70);
    r.NastavTempo(100, 16);
    h.Posun(200 * Ms);
    r.Tik();
    QCOMPARE(r.Let.PocetKroku, 270);
    r.Zastav();
    h.Posun(200 * Ms);
    r.Krok();
    QCOMPARE(r.Let.PocetKroku, 320);
    r.NastavTempo(oblakar::TempoMax, 16);
    QCOMPARE(r.Casovac()->interval(), 1);
    r.Spust();
    h.Posun(10'000 * Ms);
    r.Tik();
    QCOMPARE(r.Let.PocetKroku, 370);
    // A new flight the timer flies on into is paced from its start.
    r.NastavTempo(100, 16);
    h.Posun(200 * Ms);
    r.NovyLet({});
    h.Posun(100 * Ms);
    r.Tik();
    QCOMPARE(r.Let.PocetKroku, 100);
    r.Zastav();
  }

  // A paced flight follows the clock, not the machine: 100x for 1 s of wall
  // time is 100 s of flight, in frames of any length, whatever the steps per
  // tick and "Zobrazovat všechny hodnoty".
  void TempoPodleHodin_data() {
    QTest::addColumn<int>("Tempo");
    QTest::addColumn<qint64>("Snimek");
    QTest::addColumn<bool>("VsechnyHodnoty");
    QTest::addColumn<QString>("CasPoSekunde");
    QTest::newRow("1x") << 1 << qint64(Snimek60) << false << "    1.0";
    QTest::newRow("100x") << 100 << qint64(Snimek60) << false << "  100.0";
    QTest::newRow("100x, every value") << 100 << qint64(Snimek60) << true << "  100.0";
    QTest::newRow("100x, 30 Hz") << 100 << qint64(33 * Ms) << false << "  100.0";
    QTest::newRow("500x") << 500 << qint64(Snimek60) << false << "  500.0";
  }
  void TempoPodleHodin() {
    QFETCH(int, Tempo);
    QFETCH(qint64, Snimek);
    QFETCH(bool, VsechnyHodnoty);
    QFETCH(QString, CasPoSekunde);
    if (VsechnyHodnoty) QTest::mouseClick(Prvek<QCheckBox>("CheckBox1"), Qt::LeftButton);
    Okno->NastavTempo(Tempo);
    Klikni("Start");
    const std::int64_t Start = Hodiny.Cas;
    while (Hodiny.Cas - Start + Snimek <= 1000 * Ms) Snimky(1, Snimek);
    Hodiny.Cas = Start + 1000 * Ms;
    Okno->Simulace_letu();
    QCOMPARE(Cas(), CasPoSekunde);
    // The clock standing still, the flight stands too.
    const std::int32_t Kroku = Okno->Let.PocetKroku;
    Okno->Simulace_letu();
    QCOMPARE(Okno->Let.PocetKroku, Kroku);
  }

  // The whole 5300 s flight at 100x lasts 53 s of the clock, within 1 %.
  void CelyLetBezDriftu() {
    Okno->NastavTempo(100);
    Klikni("Start");
    const std::int64_t Start = Hodiny.Cas;
    Snimky(10'000);
    QVERIFY(Okno->Let.LetSkoncil());
    const double s = static_cast<double>(Hodiny.Cas - Start) / 1e9;
    QVERIFY2(std::abs(s - 53.0) <= 0.53, qPrintable(QString::number(s)));
    QVERIFY(!Prvek<QTimer>("Timer")->isActive());
  }

  // STOP halts a paced flight at once; the focus goes to START, so Space
  // goes on with the flight instead of reaching "Nový let".
  void FokusPoStopu_data() {
    QTest::addColumn<int>("Tempo");
    QTest::addColumn<bool>("Mnemonika");
    QTest::newRow("max, click") << int(oblakar::TempoMax) << false;
    QTest::newRow("100x, click") << 100 << false;
    QTest::newRow("100x, Alt+T") << 100 << true;
  }
  void FokusPoStopu() {
    QFETCH(int, Tempo);
    QFETCH(bool, Mnemonika);
    Okno->NastavTempo(Tempo);
    Klikni("Start");
    Snimky(30);
    if (Mnemonika)
      QTest::keyClick(Okno.get(), Qt::Key_T, Qt::AltModifier);  // a click some 100 ms later
    else
      Klikni("Stop");
    QTRY_VERIFY(!Prvek<QTimer>("Timer")->isActive());
    const std::int32_t Kroku = Okno->Let.PocetKroku;
    Hodiny.Posun(1000 * Ms);
    QTest::qWait(50);
    QCOMPARE(Okno->Let.PocetKroku, Kroku);
    QCOMPARE(QApplication::focusWidget(), Prvek<QPushButton>("Start"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(Prvek<QTimer>("Timer")->isActive());
    QCOMPARE(Otazek, 0);
  }

  // A drop or a release lands on the step the read-outs show.
  void ZasahNaUkazanemKroku() {
    Okno->NastavTempo(20);
    Klikni("Start");
    Snimky(47);
    const QString Ukazano = Cas();
    Klikni("Odhod");
    const oblakar::TZasah& z = Okno->Let.Zasahy.back();
    QCOMPARE(z.Krok, Okno->Let.PocetKroku);
    QCOMPARE(oblakar::ui::Formatuj(Okno->Let.Cas, oblakar::ui::FormatCasu), Ukazano);
    QCOMPARE(Okno->Znacky().Znacky().back().Cas, Okno->Let.Cas);
  }

  // A flight paced through frames of its own, with a drop and a release
  // clicked between them, is bit for bit, pixel for pixel and byte for byte
  // the flight the same clicks give at max.
  void StejnyLetJakoMax() {
    Okno->NastavTempo(100);
    Klikni("Start");
    // Frames of 0.2 s: every frame 200 steps, so the clicks land on whole
    // ticks of 50 steps, where a click at max lands too.
    Snimky(100, 200 * Ms);
    Klikni("Vypust");
    Snimky(50, 200 * Ms);
    Klikni("Odhod");
    Snimky(1000, 200 * Ms);
    QVERIFY(Okno->Let.LetSkoncil());
    QCOMPARE(Okno->Let.Zasahy.size(), std::size_t{2});
    const QString Paced = Cesta("paced.oblakar");
    QVERIFY(Okno->UlozSoubor(Paced));

    TForm1 Max;
    QVERIFY(oblakar::testy::UkazOkno(Max, Velikost));
    QCOMPARE(Max.Tempo(), oblakar::TempoMax);
    std::size_t i = 0;
    while (!Max.Let.LetSkoncil()) {
      if (i < Okno->Let.Zasahy.size() && Max.Let.PocetKroku == Okno->Let.Zasahy[i].Krok) {
        QTest::mouseClick(
            oblakar::testy::Prvek<QPushButton>(
                Max, Okno->Let.Zasahy[i].Druh == oblakar::TDruhZasahu::Odhod ? "Odhod" : "Vypust"),
            Qt::LeftButton);
        ++i;
        continue;
      }
      QTest::mouseClick(oblakar::testy::Prvek<QPushButton>(Max, "Dalsi"), Qt::LeftButton);
    }
    QCOMPARE(i, std::size_t{2});
    const std::vector<std::string> Rozdily = oblakar::scenare::RozdilyStavu(Okno->Let, Max.Let);
    QVERIFY2(Rozdily.empty(), Rozdily.empty() ? "" : Rozdily.front().c_str());
    QVERIFY(Okno->Platno.Obraz() == Max.Platno.Obraz());
    const QString MaxCesta = Cesta("max.oblakar");
    QVERIFY(Max.UlozSoubor(MaxCesta));
    QCOMPARE(Obsah(Paced), Obsah(MaxCesta));
  }

  // The marks are painted over the image: the window shows them, the image
  // stays what a replay of the flight draws (the PNG's, the runner's), and
  // hidden they leave the window the image alone.
  void ZnackyPresObraz() {
    Okno->NastavTempo(oblakar::TempoMax);
    for (int i = 0; i < 30; ++i) Klikni("Dalsi");
    Klikni("Odhod");
    for (int i = 0; i < 30; ++i) Klikni("Dalsi");
    Klikni("Vypust");
    Klikni("Dalsi");
    const auto& z = Okno->Znacky().Znacky();
    QCOMPARE(z.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(z[0].Text), QString::fromUtf8("−150 kg"));
    QCOMPARE(QString::fromStdString(z[1].Text), QString::fromUtf8("−10 % H₂"));
    QCOMPARE(z[0].Cas, 150.0 * 0.1 * 10);

    const QImage Obraz = Okno->Platno.Obraz().copy();
    QVERIFY(Obraz == Okno->ObrazLetu());
    const int Pocatek = Okno->Platno.Pocatek();
    const QRect Pas(QPoint(0, Pocatek), Obraz.size());
    const auto okno = [&] {
      Okno->repaint();
      return Okno->Klient()->grab(Pas).toImage().convertToFormat(Obraz.format());
    };
    const QImage S = okno();
    const QColor Barva(oblakar::BarvaZnacek.R, oblakar::BarvaZnacek.G, oblakar::BarvaZnacek.B);
    for (const oblakar::TZnackaZasahu& m : z) {
      const int y = (m.yOsy + m.yVrchol) / 2 - Pocatek;
      QCOMPARE(S.pixelColor(m.x, y), Barva);
      QVERIFY(Obraz.pixelColor(m.x, y) != Barva);
    }
    // Outside the marks the window is the image.
    const QRect Oblast = Okno->Znacky().Oblast().translated(0, -Pocatek);
    int Jinde = 0, Uvnitr = 0;
    for (int y = 0; y < Obraz.height(); ++y)
      for (int x = 0; x < Obraz.width(); ++x) {
        const bool Jine = S.pixel(x, y) != Obraz.pixel(x, y);
        (Oblast.contains(x, y) ? Uvnitr : Jinde) += Jine;
      }
    QCOMPARE(Jinde, 0);
    QVERIFY(Uvnitr > 20);

    Akce("AkceZnacky")->trigger();
    QVERIFY(!Okno->Znacky().Viditelne());
    QVERIFY(okno() == Obraz);
    Akce("AkceZnacky")->trigger();
    QVERIFY(okno() == S);
    QVERIFY(Okno->Platno.Obraz() == Obraz);

    // A new flight has none.
    Okno->ZeptejSe = [] { return TForm1::TOdpoved::Zahodit; };
    NovyLet();
    QVERIFY(Okno->Znacky().Znacky().empty());
  }

  // Every road that discards a flight with unsaved steps asks first, and
  // each answer does what it says: Zrušit leaves the flight and the window
  // as they were, Zahodit goes on, Uložit saves the flight, then goes on
  // (or, when the save does not happen, does not go on).
  void PredZahozenim_data() {
    QTest::addColumn<TCesta>("Kudy");
    QTest::addColumn<TForm1::TOdpoved>("Odpoved");
    QTest::addColumn<bool>("Ulozit");  // the save's chooser gives a path
    using O = TForm1::TOdpoved;
    const struct {
      const char* Jmeno;
      TCesta Kudy;
    } Cesty[] = {{"Novy let", TCesta::Novy},
                 {"Otevrit", TCesta::Otevrit},
                 {"Konec", TCesta::Konec},
                 {"zavreni okna", TCesta::Zavreni}};
    for (const auto& c : Cesty) {
      QTest::addRow("%s: Zrusit", c.Jmeno) << c.Kudy << O::Zrusit << true;
      QTest::addRow("%s: Zahodit", c.Jmeno) << c.Kudy << O::Zahodit << true;
      QTest::addRow("%s: Ulozit", c.Jmeno) << c.Kudy << O::Ulozit << true;
      QTest::addRow("%s: Ulozit, save cancelled", c.Jmeno) << c.Kudy << O::Ulozit << false;
    }
  }
  void PredZahozenim() {
    QFETCH(TCesta, Kudy);
    QFETCH(TForm1::TOdpoved, Odpoved);
    QFETCH(bool, Ulozit);
    const QString Jiny = Cesta("jiny.oblakar");
    {
      TLet l;
      l.NovyLet({});
      l.Pocitej(7);
      QVERIFY(oblakar::UlozLet(Jiny, oblakar::ZLetu(l)).isEmpty());
    }
    const QString Ulozeny = Cesta("ulozeny.oblakar");
    QFile::remove(Ulozeny);
    LetSeZasahem();
    const QByteArray Byl = oblakar::ZapisLet(oblakar::ZLetu(Okno->Let));
    QStringList Vybery;
    Okno->VyberSoubor = [&](TForm1::TVolbaSouboru v) {
      Vybery << (v == TForm1::TVolbaSouboru::UlozitLet ? "ulozit" : "otevrit");
      if (v == TForm1::TVolbaSouboru::UlozitLet) return Ulozit ? Ulozeny : QString();
      return Jiny;
    };
    Okno->ZeptejSe = [&] {
      ++Otazek;
      // Asked before anything changed.
      if (oblakar::ZapisLet(oblakar::ZLetu(Okno->Let)) != Byl) qWarning("changed before asking");
      return Odpoved;
    };
    switch (Kudy) {
      case TCesta::Novy:
        NovyLet();
        break;
      case TCesta::Otevrit:
        Akce("AkceOtevrit")->trigger();
        break;
      case TCesta::Konec:
        Akce("AkceKonec")->trigger();
        break;
      case TCesta::Zavreni:
        Okno->close();
        break;
    }
    QCOMPARE(Otazek, 1);
    const bool Ulozeno = Odpoved == TForm1::TOdpoved::Ulozit && Ulozit;
    const bool Dal = Odpoved == TForm1::TOdpoved::Zahodit || Ulozeno;
    QCOMPARE(QFile::exists(Ulozeny), Ulozeno);
    if (Ulozeno) QCOMPARE(Obsah(Ulozeny), Byl);
    QCOMPARE(Vybery.contains(QStringLiteral("ulozit")), Odpoved == TForm1::TOdpoved::Ulozit);
    QCOMPARE(Vybery.contains(QStringLiteral("otevrit")), Kudy == TCesta::Otevrit && Dal);
    const bool Zavreno = Kudy == TCesta::Konec || Kudy == TCesta::Zavreni;
    QCOMPARE(Okno->isVisible(), !(Zavreno && Dal));
    QCOMPARE(Okno->Zavirani, Zavreno && Dal);
    if (!Dal) {
      QCOMPARE(oblakar::ZapisLet(oblakar::ZLetu(Okno->Let)), Byl);
    } else if (Kudy == TCesta::Novy) {
      QCOMPARE(Okno->Let.PocetKroku, 0);
    } else if (Kudy == TCesta::Otevrit) {
      QCOMPARE(Okno->Let.PocetKroku, 7);
    }
  }

  // No question where nothing would be lost: a flight without steps, a
  // flight just saved or opened; a step after the save asks again.
  void BezOtazky() {
    NovyLet();
    QCOMPARE(Otazek, 0);
    LetSeZasahem();
    const QString c = Cesta("lekce1.oblakar");
    QVERIFY(Okno->UlozSoubor(c));
    NovyLet();
    QCOMPARE(Otazek, 0);
    QVERIFY(Okno->OtevriSoubor(c));
    QCOMPARE(Okno->Let.PocetKroku, 100);
    Okno->VyberSoubor = [&](TForm1::TVolbaSouboru) { return c; };
    Akce("AkceOtevrit")->trigger();
    QCOMPARE(Otazek, 0);
    Klikni("Dalsi");
    NovyLet();
    QCOMPARE(Otazek, 1);
    QCOMPARE(Okno->Let.PocetKroku, 150);  // Zrušit keeps the flight
  }

  // The title names the flight's file and marks unsaved steps; after a new
  // flight the save proposes no earlier flight's name.
  void Titulek() {
    QCOMPARE(Okno->windowTitle(), QStringLiteral("Oblakar"));
    QVERIFY(!Okno->isWindowModified());
    Klikni("Dalsi");
    QVERIFY(Okno->isWindowModified());
    QCOMPARE(Okno->windowTitle(), QStringLiteral("Oblakar[*]"));
    const QString c = Cesta("lekce1.oblakar");
    QVERIFY(Okno->UlozSoubor(c));
    QCOMPARE(Okno->windowTitle(), QString::fromUtf8("Oblakar – lekce1.oblakar[*]"));
    QVERIFY(!Okno->isWindowModified());
    QCOMPARE(Okno->NavrhSouboru(TForm1::TVolbaSouboru::UlozitLet), c);
    QCOMPARE(Okno->NavrhSouboru(TForm1::TVolbaSouboru::UlozitCsv), Cesta("lekce1.csv"));
    Klikni("Odhod");
    QVERIFY(Okno->isWindowModified());
    Klikni("Dalsi");
    QVERIFY(Okno->isWindowModified());

    Okno->ZeptejSe = [] { return TForm1::TOdpoved::Zahodit; };
    NovyLet();
    QCOMPARE(Okno->windowTitle(), QStringLiteral("Oblakar"));
    QVERIFY(!Okno->isWindowModified());
    for (auto v : {TForm1::TVolbaSouboru::UlozitLet, TForm1::TVolbaSouboru::UlozitCsv,
                   TForm1::TVolbaSouboru::UlozitPng})
      QVERIFY(Okno->NavrhSouboru(v).isEmpty());

    QVERIFY(Okno->OtevriSoubor(c));
    QCOMPARE(Okno->windowTitle(), QString::fromUtf8("Oblakar – lekce1.oblakar[*]"));
    QVERIFY(!Okno->isWindowModified());
  }

  // The time shows each step: two decimals below 100 ms, one from 100 ms.
  void DesetinyVOkne_data() {
    QTest::addColumn<QString>("Interval");
    QTest::addColumn<QString>("PoKroku");
    QTest::newRow("10 ms") << "10"
                           << "   0.01";
    QTest::newRow("50 ms") << "50"
                           << "   0.05";
    QTest::newRow("100 ms") << "100"
                            << "    0.1";
  }
  void DesetinyVOkne() {
    QFETCH(QString, Interval);
    QFETCH(QString, PoKroku);
    oblakar::testy::Napis(Prvek<QSpinBox>("SpinEditInterval"), Interval);
    NovyLet();
    QTest::mouseClick(Prvek<QCheckBox>("CheckBox1"), Qt::LeftButton);
    Klikni("Dalsi");
    QCOMPARE(Cas(), PoKroku);
  }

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

QTEST_MAIN(TestLekce)
#include "TestLekce.moc"
