// The cursor read-out over the plot, driven by real mouse moves and key
// presses on the client area: which step's values its box shows, when it
// hides, and that it never draws into the plot's image.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <vector>

#include "OknoTestu.h"
#include "model/Plan.h"
#include "plot/Cisla.h"
#include "scenarios/Scenare.h"
#include "ui/KurzorGrafu.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

const QSize Velikost(1000, 700);

/// One step's values as the flight computed them, captured on their own.
struct THodnoty {
  double Cas, Vyska, Rychlost, Zrychleni, Teplota, Objem;
};

class TZapisovac final : public oblakar::TPozorovatelLetu {
 public:
  std::vector<THodnoty> Kroky;
  const oblakar::TLet* Let = nullptr;
  void PoKroku() override {
    const oblakar::TLet& l = *Let;
    Kroky.push_back({l.Cas, l.VyskaNova, l.RychlostNova, l.ZrychleniNove, l.Teplota, l.AktObjem});
  }
  void BalonVypusten() override {}
  void HmotnostKleslaNaNulu() override {}
};

/// The release-and-drop flight's steps, flown without a window.
const std::vector<THodnoty>& KrokyLetu() {
  static const std::vector<THodnoty> k = [] {
    oblakar::TLet let;
    TZapisovac z;
    z.Let = &let;
    let.NastavPozorovatele(&z);
    oblakar::ProletetPlan(let, oblakar::scenare::VypusteniAOdhod());
    return z.Kroky;
  }();
  return k;
}

QString F(long double x, int Sirka, int Desetin) {
  return QString::fromStdString(oblakar::Pevne(x, Sirka, Desetin)).trimmed();
}

QStringList Texty(const THodnoty& h) {
  return {F(h.Cas, 8, 1),
          F(static_cast<long double>(h.Vyska) / 1000.0L, 7, 2),
          F(h.Rychlost, 8, 2),
          F(h.Zrychleni, 9, 2),
          F(static_cast<long double>(h.Teplota) - 273.0L, 8, 2),
          F(h.Objem, 11, 2)};
}

}  // namespace

class TestKurzoru : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> Okno;

  QWidget* Klient() { return Okno->Klient(); }
  TKurzorGrafu& Kurzor() { return Okno->Kurzor(); }
  const oblakar::TGraf& Graf() { return Okno->Graf; }
  void Klikni(const char* Jmeno) {
    QTest::mouseClick(Okno->findChild<QPushButton*>(QString::fromLatin1(Jmeno)), Qt::LeftButton);
  }
  /// A row in the middle of the plot.
  int Radek() { return (Graf().Nahore + Graf().Dole) / 2; }

  /// What the box must show at column x of the first `Kroku` steps of the
  /// flight: the values of the step nearest in time, found by a plain search.
  QStringList Ocekavane(int x, std::size_t Kroku) {
    const std::vector<THodnoty>& k = KrokyLetu();
    if (x < Graf().X0 || Kroku == 0 || x > Graf().XCasu(k[Kroku - 1].Cas)) return {};
    const long double t = static_cast<long double>(x - Graf().X0) / Graf().PixNaSekundu;
    std::size_t nej = 0;
    for (std::size_t i = 1; i < Kroku; ++i)
      if (std::fabs(k[i].Cas - t) < std::fabs(k[nej].Cas - t)) nej = i;
    return Texty(k[nej]);
  }

  /// Flies the release-and-drop flight by hand, 1000 steps a tick, to `Kroku` steps.
  void Let(std::int32_t Kroku) {
    QSpinBox* s = Okno->findChild<QSpinBox*>(QStringLiteral("SpinEditKolikrat"));
    QLineEdit* r = s->findChild<QLineEdit*>();
    QTest::mouseClick(r, Qt::LeftButton);
    QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(r, QStringLiteral("1000"));
    QTest::keyClick(r, Qt::Key_Tab);
    while (Okno->Let.PocetKroku < Kroku && !Okno->Let.LetSkoncil()) {
      Klikni("Dalsi");
      if (Okno->Let.PocetKroku == 20000) Klikni("Vypust");
      if (Okno->Let.PocetKroku == 30000) Klikni("Odhod");
    }
  }

  void Najed(int x, int y) { QTest::mouseMove(Klient(), QPoint(x, y)); }

 private slots:
  void init() {
    Okno = std::make_unique<TForm1>();
    QVERIFY(oblakar::testy::UkazOkno(*Okno, Velikost));
  }

  void cleanup() { Okno.reset(); }

  // Columns from the time axis on, as offsets from it; past the last step's
  // column and left of the axis the box shows nothing.
  void HodnotySHotovymLetem_data() {
    QTest::addColumn<int>("Odsazeni");
    QTest::addColumn<bool>("SHodnotami");
    QTest::newRow("NaOseCasu") << 0 << true;
    QTest::newRow("PrvniSloupec") << 1 << true;
    QTest::newRow("PopisekRychlosti") << 61 << true;
    QTest::newRow("PrvniVrchol") << 171 << true;
    QTest::newRow("Vypusteni") << 321 << true;
    QTest::newRow("Odhod") << 482 << true;
    QTest::newRow("PosledniSloupec") << 851 << true;
    QTest::newRow("ZaPoslednimKrokem") << 852 << false;
    QTest::newRow("VlevoOdOsy") << -1 << false;
  }
  void HodnotySHotovymLetem() {
    QFETCH(int, Odsazeni);
    QFETCH(bool, SHodnotami);
    Let(INT32_MAX);
    QVERIFY(Okno->Let.LetSkoncil());
    const int x = Graf().X0 + Odsazeni;
    Najed(x, Radek());
    QVERIFY(Kurzor().Viditelny());
    QCOMPARE(Kurzor().Sloupec(), x);
    QCOMPARE(Kurzor().Hodnoty(), Ocekavane(x, KrokyLetu().size()));
    QCOMPARE(!Kurzor().Hodnoty().isEmpty(), SHodnotami);
    QCOMPARE(Kurzor().Nazvy(), (QStringList{QStringLiteral("Čas"), QStringLiteral("Výška"),
                                            QStringLiteral("Rychlost"), QStringLiteral("Zrychlení"),
                                            QStringLiteral("Teplota"), QStringLiteral("Objem")}));
  }

  // A still mouse over the plot while the flight goes on: the box shows
  // nothing until the flight reaches the cursor's time, then the step there.
  void HodnotyBehemLetu() {
    Let(1000);
    const int x = Graf().X0 + 300;  // about 1869 s
    Najed(x, Radek());
    QVERIFY(Kurzor().Hodnoty().isEmpty());
    for (std::int32_t k : {10000, 18000, 19000, 25000}) {
      Let(k);
      QCOMPARE(Kurzor().Hodnoty(), Ocekavane(x, static_cast<std::size_t>(Okno->Let.PocetKroku)));
    }
    QVERIFY(!Kurzor().Hodnoty().isEmpty());

    // And on the timer: the box follows the ticks with no mouse move.
    const int dale = Graf().X0 + 433;  // about 2698 s, before the drop the timer does not make
    Najed(dale, Radek());
    QVERIFY(Kurzor().Hodnoty().isEmpty());
    Klikni("Start");
    QTRY_VERIFY_WITH_TIMEOUT(!Kurzor().Hodnoty().isEmpty(), 20000);
    Klikni("Stop");
    QCOMPARE(Kurzor().Hodnoty(), Ocekavane(dale, static_cast<std::size_t>(Okno->Let.PocetKroku)));
  }

  // A click gives the plot the keys; the arrows move the cursor one column,
  // ten with Shift, and never out of the plot.
  void Klavesy() {
    Let(INT32_MAX);
    const int x = Graf().X0 + 100;
    QTest::mouseClick(Klient(), Qt::LeftButton, {}, QPoint(x, Radek()));
    QCOMPARE(QApplication::focusWidget(), Klient());
    QCOMPARE(Kurzor().Sloupec(), x);
    struct {
      Qt::Key Klavesa;
      Qt::KeyboardModifiers Modifikator;
      int Sloupec;
    } const Kroky[] = {{Qt::Key_Right, {}, x + 1},
                       {Qt::Key_Right, Qt::ShiftModifier, x + 11},
                       {Qt::Key_Left, {}, x + 10},
                       {Qt::Key_Left, Qt::ShiftModifier, x},
                       {Qt::Key_Left, Qt::ShiftModifier, x - 10}};
    for (const auto& k : Kroky) {
      QTest::keyClick(Klient(), k.Klavesa, k.Modifikator);
      QCOMPARE(Kurzor().Sloupec(), k.Sloupec);
      QCOMPARE(Kurzor().Hodnoty(), Ocekavane(k.Sloupec, KrokyLetu().size()));
    }
    for (int i = 0; i < 30; ++i) QTest::keyClick(Klient(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Kurzor().Sloupec(), Graf().Vlevo);
    QVERIFY(Kurzor().Hodnoty().isEmpty());
    for (int i = 0; i < 120; ++i) QTest::keyClick(Klient(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Kurzor().Sloupec(), Graf().Vpravo - 1);
    QVERIFY(Kurzor().Hodnoty().isEmpty());

    // The keys bring back a cursor the mouse took away.
    Najed(x, 50);
    QVERIFY(!Kurzor().Viditelny());
    QTest::keyClick(Klient(), Qt::Key_Left);
    QVERIFY(Kurzor().Viditelny());
    QCOMPARE(Kurzor().Sloupec(), Graf().Vpravo - 2);
  }

  // Over the panels, or with the mouse gone, there is no cursor.
  void SkrytyMimoGraf_data() {
    QTest::addColumn<QPoint>("Bod");
    QTest::newRow("HorniPanel") << QPoint(400, 50);
    QTest::newRow("DolniPanel") << QPoint(400, 680);
    QTest::newRow("TesneNadGrafem") << QPoint(400, 103);
  }
  void SkrytyMimoGraf() {
    QFETCH(QPoint, Bod);
    Let(30000);
    Najed(Graf().X0 + 200, Radek());
    QVERIFY(Kurzor().Viditelny());
    QVERIFY(!Kurzor().Hodnoty().isEmpty());
    Najed(Bod.x(), Bod.y());
    QVERIFY(!Kurzor().Viditelny());
    QVERIFY(Kurzor().Hodnoty().isEmpty());
  }

  // The cursor is painted over the image: the window shows it, the image
  // the plot draws into (what the runner saves) stays as it was.
  void ObrazBezKurzoru() {
    Let(INT32_MAX);
    QApplication::processEvents();
    const QImage pred = Okno->Platno.Obraz().copy();
    const int x = Graf().X0 + 400;
    for (int d : {0, 37, 250, 400}) Najed(Graf().X0 + d, Radek() - d / 4);
    Najed(x, Radek());
    QApplication::processEvents();
    QCOMPARE(Okno->Platno.Obraz(), pred);

    const QImage okno = Klient()->grab().toImage();
    const int y = Graf().Nahore + 3;  // above every trace
    QCOMPARE(QColor(okno.pixel(x, y)), QColor(0, 200, 255));
    QCOMPARE(okno.pixel(x - 3, y), pred.pixel(x - 3, y - Okno->Platno.Pocatek()));

    // Gone with the mouse: the window shows the image alone again.
    Najed(400, 50);
    QApplication::processEvents();
    const QImage bez = Klient()->grab().toImage();
    QCOMPARE(bez.pixel(x, y), pred.pixel(x, y - Okno->Platno.Pocatek()));
    QCOMPARE(Okno->Platno.Obraz(), pred);
  }

  // A new flight empties the record: the box under the mouse shows nothing.
  void NovyLetSkryjeHodnoty() {
    Let(30000);
    Najed(Graf().X0 + 100, Radek());
    QVERIFY(!Kurzor().Hodnoty().isEmpty());
    QTimer::singleShot(0, Okno.get(), [this] { Okno->Form2().accept(); });
    Klikni("Novy");
    QVERIFY(Kurzor().Hodnoty().isEmpty());
  }

  // An opened flight file: its redraw rebuilds the record, and the box shows
  // the file's steps.
  void OtevrenySoubor() {
    Let(INT32_MAX);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString cesta = dir.filePath(QStringLiteral("let.oblakar"));
    QVERIFY(Okno->UlozSoubor(cesta));
    QTimer::singleShot(0, Okno.get(), [this] { Okno->Form2().accept(); });
    Klikni("Novy");
    const int x = Graf().X0 + 482;
    Najed(x, Radek());
    QVERIFY(Kurzor().Hodnoty().isEmpty());
    QVERIFY(Okno->OtevriSoubor(cesta));
    QCOMPARE(Kurzor().Hodnoty(), Ocekavane(x, KrokyLetu().size()));
    QVERIFY(!Kurzor().Hodnoty().isEmpty());
  }
};

QTEST_MAIN(TestKurzoru)
#include "TestKurzoru.moc"
