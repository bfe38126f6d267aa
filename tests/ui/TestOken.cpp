// The main window and the settings dialog, driven by clicks and key presses
// as a user would drive them.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "OknoTestu.h"
#include "plot/Cisla.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

// Drives the main window through simulated mouse clicks and key presses, then compares button
// states, read-outs, flight fields and image pixels with fixed expectations. Each test row starts
// from a newly built, shown window and ends with its destruction, so nothing carries over between
// tests. Button and timer states are condensed into a seven-digit string that many tests compare.
// The settings dialog blocks the click that opens it, so work inside it is queued beforehand and
// runs from the dialog's own event loop. Tests that need a flight usually begin it with that
// helper and then advance it by clicking or by letting the timer run.
const QSize Velikost(1000, 700);

/// How the settings dialog is closed: its two buttons, the title bar, keys.
enum class TZavreni { Ok, Krizek, Escape, Zrusit, Enter };
// Differs from Velikost in both directions, so switching between the two changes the width as well
// as the height.
const QSize JinaVelikost(1100, 760);

/// Restores the C library's and Qt's default locale on leaving a scope.
class TJazyk {
 public:
  // With false nothing is touched: Nastaven stays false and the destructor leaves both locales
  // alone.
  explicit TJazyk(bool Cesky) {
    if (!Cesky) return;
    // A null locale argument only queries. The returned text may be overwritten by the next
    // setlocale call, so it is copied into a string before the locale is changed.
    Puvodni = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null and changes nothing when the system lacks the locale. Qt's default is
    // then left alone too, which keeps both in step.
    Nastaven = std::setlocale(LC_ALL, "cs_CZ.UTF-8") != nullptr;
    if (Nastaven) QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
  }
  ~TJazyk() {
    if (!Nastaven) return;
    std::setlocale(LC_ALL, Puvodni.c_str());
    QLocale::setDefault(QLocale::c());
  }
  // Public so that a test can skip itself when the Czech locale is not installed.
  bool Nastaven = false;

 private:
  std::string Puvodni;
};

}  // namespace

class TestOken : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init for every test row, so pointers obtained through Prvek are valid only within
  // the row that fetched them.
  std::unique_ptr<TForm1> Okno;

  template <typename T>
  T* Prvek(const char* Jmeno) {
    return oblakar::testy::Prvek<T>(*Okno, Jmeno);
  }
  QPushButton* Tlacitko(const char* Jmeno) { return Prvek<QPushButton>(Jmeno); }
  QString Udaj(const char* Jmeno) { return Prvek<QLineEdit>(Jmeno)->text(); }
  QTimer* Casovac() { return Prvek<QTimer>("Timer"); }
  TForm2& Form2() { return Okno->Form2(); }

  void Klikni(const char* Jmeno) { QTest::mouseClick(Tlacitko(Jmeno), Qt::LeftButton); }

  /// Start, Stop, Dalsi, Novy, Odhod, Vypust and the timer as 1 (on) or 0 (off).
  QString Stav() { return oblakar::testy::StavTlacitek(*Okno); }

  // The closing key is what ends the edit: Tab and Backtab commit by moving the focus away, Return
  // commits in place. It also decides where the focus stands afterwards, which matters to a test
  // that presses another key next.
  static void Napis(QSpinBox* Pole, const QString& Text, Qt::Key Klavesa = Qt::Key_Tab) {
    oblakar::testy::Napis(Pole, Text, Klavesa);
  }

  /// The window's size for a client area (the panels and the plot) of s.
  QSize VelikostOkna(QSize s) const { return oblakar::testy::VelikostOkna(*Okno, s); }

  /// Resizes the window so that its client area is s.
  void ZmenVelikost(QSize s) {
    // The layout may settle only after further events, so the client size is polled rather than
    // read at once. A failed check returns from this helper only: the failure is recorded, but the
    // calling test runs on.
    Okno->resize(VelikostOkna(s));
    QTRY_COMPARE(Okno->Klient()->size(), s);
  }

  /// Clicks Novy; while the dialog runs, Uprav acts on it, then the dialog is
  /// closed as Jak says.
  void NovyLet(const std::function<void(TForm2&)>& Uprav = {}, TZavreni Jak = TZavreni::Ok) {
    // The click on Novy does not return while the dialog is open, so the callback must be queued
    // before it. The callback runs inside that click, which is why capturing these locals by
    // reference is sound. Otevren stays false if the dialog never became visible and active, and
    // the check after the click reports it.
    bool Otevren = false;
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Form2();
      // The offscreen platform has no window manager to activate the dialog.
      d.activateWindow();
      // Activation is waited for because the Escape and Enter cases send their key to the
      // application's focus widget, which has to belong to the dialog by then.
      Otevren = d.isVisible() &&
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 2000);
      // Whatever fails in here, the dialog is closed below, or exec() would hang.
      if (Otevren && Uprav) Uprav(d);
      // The two key cases depend on where Uprav left the focus: Return on a focused push button
      // may press that button instead of the dialog's default one.
      switch (Jak) {
        case TZavreni::Ok:
          QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
          break;
        case TZavreni::Krizek:
          d.close();
          break;
        case TZavreni::Escape:
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
          break;
        case TZavreni::Zrusit:
          QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Zrusit")), Qt::LeftButton);
          break;
        case TZavreni::Enter:
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          break;
      }
      // Whatever the key did, the dialog must not stay open.
      if (d.isVisible()) d.done(QDialog::Rejected);
    });
    Klikni("Novy");
    QVERIFY(Otevren);
    QVERIFY(!Form2().isVisible());
    // The main window has to be active again before the test goes on, since later steps read the
    // application's focus widget and send keys to it.
    Okno->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == Okno.get());
  }

  // Flies to the end in large strides. The cap of 100 clicks allows 100,000 steps, or 10,000 s at
  // the start-up step of 0.1 s, so a flight that never ends fails the check instead of looping
  // forever. Kolikrat remains at 1000 afterwards.
  void DoKonce() {
    Napis(Prvek<QSpinBox>("SpinEditKolikrat"), QStringLiteral("1000"));
    for (int i = 0; i < 100 && !Okno->Let.LetSkoncil(); ++i) Klikni("Dalsi");
    QVERIFY(Okno->Let.LetSkoncil());
  }

 private slots:
  // Qt Test calls this before every data row, not just once per test function. If the window
  // cannot be shown, the row's test body is not run.
  void init() {
    Okno = std::make_unique<TForm1>();
    QVERIFY(oblakar::testy::UkazOkno(*Okno, Velikost));
  }

  void cleanup() { Okno.reset(); }

  // Eight fields, two moments and two locales give 32 rows. The Czech rows expect the same texts
  // as the others, with a decimal point, although that locale writes a decimal comma.
  void Udaje_data() {
    QTest::addColumn<bool>("Tik");
    QTest::addColumn<bool>("Cesky");
    QTest::addColumn<QString>("Pole");
    QTest::addColumn<QString>("Text");

    // PoNovem is the text right after a new flight, PoTiku the text after one click on Dalsi,
    // which is 50 steps at the start-up setting.
    struct TRadek {
      const char* Pole;
      const char* PoNovem;
      const char* PoTiku;
    };
    // Leading blanks are part of the expectation, because the read-outs are padded to a fixed
    // width. The last two rows are the shares of a drop and a release: 10 % of 1500 is 150, and 10
    // % of 20342.88 rounds to 2034.
    const TRadek Radky[] = {
        {"EditVyska", "0", "   0.13"},
        {"EditRychlost", "0", "   26.61"},
        {"EditZrychleni", "0", "     0.02"},
        {"EditObjem", "   20000.00", "   20342.88"},
        {"EditTeplota", "       20", "   19.18"},
        {"EditZatez", "       1500", "       1500"},
        {"EditOdhHmotnost", "     150", "     150"},
        {"EditVypObjem", "    2000", "    2034"},
    };
    for (bool Cesky : {false, true}) {
      for (const TRadek& r : Radky) {
        const char* Jazyk = Cesky ? "cs " : "";
        QTest::addRow("%snovy let: %s", Jazyk, r.Pole)
            << false << Cesky << r.Pole << QString::fromUtf8(r.PoNovem);
        QTest::addRow("%sprvni tik: %s", Jazyk, r.Pole)
            << true << Cesky << r.Pole << QString::fromUtf8(r.PoTiku);
      }
    }
  }

  void Udaje() {
    QFETCH(bool, Tik);
    QFETCH(bool, Cesky);
    QFETCH(QString, Pole);
    QFETCH(QString, Text);
    // The locale is changed after init has built the window, so this covers formatting done at the
    // time of the clicks. The object must live until the comparison, as its destructor switches
    // the locale back.
    TJazyk Jazyk(Cesky);
    if (Cesky && !Jazyk.Nastaven) QSKIP("no cs_CZ.UTF-8 locale");

    NovyLet();
    if (Tik) Klikni("Dalsi");
    QCOMPARE(Udaj(Pole.toLatin1().constData()), Text);
  }

  void TeplotaVeStratosfere() {
    // The loop stops at 15 km, inside the constant layer. Its cap of 300 clicks is 15,000 steps or
    // 1500 s, so a balloon that fails to climb ends in a failed comparison.
    NovyLet();
    // 12 to 23 km: the air is at 213 K.
    for (int i = 0; i < 300 && Okno->Let.VyskaNova < 15000; ++i) Klikni("Dalsi");
    QCOMPARE(Okno->Let.Teplota, 213.0);
    // The flight keeps kelvins and the read-out shows degrees Celsius with an offset of 273: 213 -
    // 273 = -60.
    QCOMPARE(Udaj("EditTeplota"), QStringLiteral("  -60.00"));
  }

  // Looks at a window that has been constructed but never shown. Only Novy is enabled then; Start
  // and Dalsi become available with the first resize, which init has already caused for the shared
  // window. The lookups are spelled out because the helpers work on Okno.
  void PoInicializaci() {
    TForm1 Nove;
    QCOMPARE(Nove.isVisible(), false);
    QString s;
    for (const char* b : {"Start", "Stop", "Dalsi", "Novy", "Odhod", "Vypust"})
      s += Nove.findChild<QPushButton*>(QString::fromLatin1(b))->isEnabled() ? '1' : '0';
    s += Nove.findChild<QTimer*>(QStringLiteral("Timer"))->isActive() ? '1' : '0';
    QCOMPARE(s, QStringLiteral("0001000"));
    QVERIFY(Nove.PrvniSpusteni);
    QCOMPARE(Nove.Kolikrat, 50);
    QCOMPARE(Nove.Let.CasovyKrok, 0.1);
  }

  void Povoleni_data() {
    // Each row is a sequence of events followed by the state expected after the last one. For
    // example 0101111 is a running flight: Start and Dalsi are off, while Stop, Novy, both
    // interventions and the timer are on.
    QTest::addColumn<QStringList>("Udalosti");
    QTest::addColumn<QString>("Ocekavany");  // Start Stop Dalsi Novy Odhod Vypust Timer

    QTest::newRow("first resize") << QStringList{} << "1011000";
    QTest::newRow("start") << QStringList{"start"} << "0101111";
    QTest::newRow("start stop") << QStringList{"start", "stop"} << "1011110";
    QTest::newRow("start stop start") << QStringList{"start", "stop", "start"} << "0101111";
    QTest::newRow("dalsi") << QStringList{"dalsi"} << "1011110";
    QTest::newRow("novy") << QStringList{"novy"} << "1011000";
    QTest::newRow("dalsi novy") << QStringList{"dalsi", "novy"} << "1011000";
    // The timer runs on into the new flight: a running flight's buttons.
    QTest::newRow("start novy") << QStringList{"start", "novy"} << "0101111";
    // A resize during a running flight stops the timer, so the state equals that after Stop. In
    // the reverse order the flight starts normally.
    QTest::newRow("start resize") << QStringList{"start", "resize"} << "1011110";
    QTest::newRow("resize start") << QStringList{"resize", "start"} << "0101111";
    QTest::newRow("flight over") << QStringList{"konec"} << "0001000";
    QTest::newRow("flight over, resize") << QStringList{"konec", "resize"} << "0001000";
    QTest::newRow("flight over, novy") << QStringList{"konec", "novy"} << "1011000";
  }

  void Povoleni() {
    QFETCH(QStringList, Udalosti);
    QFETCH(QString, Ocekavany);
    // Alternates between the two sizes so that every resize event is a real change; asking for the
    // current size would produce no resize at all.
    bool Jina = false;
    for (const QString& u : Udalosti) {
      if (u == QLatin1String("start")) {
        Klikni("Start");
      } else if (u == QLatin1String("stop")) {
        Klikni("Stop");
      } else if (u == QLatin1String("dalsi")) {
        Klikni("Dalsi");
      } else if (u == QLatin1String("novy")) {
        NovyLet();
      } else if (u == QLatin1String("resize")) {
        Jina = !Jina;
        ZmenVelikost(Jina ? JinaVelikost : Velikost);
      } else if (u == QLatin1String("konec")) {
        DoKonce();
      }
    }
    QCOMPARE(Stav(), Ocekavany);
  }

  // The check box forces one step per click without forgetting the number typed before. One click
  // while it is ticked gives 1 step, and the next click after unticking adds the kept 7, making 8.
  void VsechnyHodnoty() {
    auto* Kolikrat = Prvek<QSpinBox>("SpinEditKolikrat");
    Napis(Kolikrat, QStringLiteral("7"));
    QCOMPARE(Okno->Kolikrat, 7);

    QTest::mouseClick(Prvek<QCheckBox>("CheckBox1"), Qt::LeftButton);
    QVERIFY(Prvek<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(!Kolikrat->isEnabled());
    QVERIFY(!Prvek<QLabel>("Label13")->isEnabled());
    QVERIFY(!Prvek<QLabel>("Label14")->isEnabled());
    Klikni("Dalsi");
    QCOMPARE(Okno->Let.PocetKroku, 1);

    QTest::mouseClick(Prvek<QCheckBox>("CheckBox1"), Qt::LeftButton);
    QVERIFY(Kolikrat->isEnabled());
    QVERIFY(Prvek<QLabel>("Label13")->isEnabled());
    QVERIFY(Prvek<QLabel>("Label14")->isEnabled());
    Klikni("Dalsi");
    QCOMPARE(Okno->Let.PocetKroku, 8);
  }

  void ZmenaVelikostiPozastaviLet() {
    Klikni("Start");
    // Waiting for 100 steps means at least two timer ticks of 50, so the flight is under way when
    // the resize comes.
    QTRY_VERIFY(Okno->Let.PocetKroku >= 100);
    ZmenVelikost(JinaVelikost);
    QCOMPARE(Stav(), QStringLiteral("1011110"));
    const std::int32_t Kroky = Okno->Let.PocetKroku;
    const double Vyska = Okno->Let.VyskaNova;
    // Long enough for a 1 ms timer to fire many times, so a flight that had not really stopped
    // would show up in the step count.
    QTest::qWait(30);
    QCOMPARE(Okno->Let.PocetKroku, Kroky);
    QCOMPARE(Okno->Let.VyskaNova, Vyska);
    Klikni("Start");
    QTRY_VERIFY(Okno->Let.PocetKroku > Kroky);
  }

  // The menu bar's mnemonics are clear of the panel's six, and inside each
  // menu no two items share one; Quit closes the window.
  void Nabidka() {
    // Returns the upper-case letter after the first ampersand, or a null character when there is
    // none or it ends the text. Callers treat the null character as a failure, so an item without
    // a mnemonic is reported as well.
    const auto Klavesa = [](const QString& Text) {
      const qsizetype i = Text.indexOf(QLatin1Char('&'));
      return i >= 0 && i + 1 < Text.size() ? Text.at(i + 1).toUpper() : QChar();
    };
    // Starts with the letters the panel's six buttons occupy. Each menu title adds its own, so
    // titles are checked against the panel and each other, whereas items are checked only within
    // their menu.
    QString Pouzite = QStringLiteral("STDNOV");
    for (QAction* m : Okno->Nabidka()->actions()) {
      const QChar k = Klavesa(m->text());
      QVERIFY2(!k.isNull() && !Pouzite.contains(k), qPrintable(m->text()));
      Pouzite += k;
      QString VMenu;
      for (QAction* a : m->menu()->actions()) {
        if (a->isSeparator()) continue;
        const QChar j = Klavesa(a->text());
        QVERIFY2(!j.isNull() && !VMenu.contains(j), qPrintable(a->text()));
        VMenu += j;
      }
    }
    QVERIFY(Okno->Nabidka()->geometry().bottom() < Okno->Klient()->geometry().top());
    QTest::keyClick(Okno.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!Okno->isVisible());
    QVERIFY(Okno->Zavirani);
  }

  void Panely() {
    ZmenVelikost(JinaVelikost);
    // The two panels take 103 and 37 pixels, 140 together, so a client height of 760 leaves an
    // image 620 high. The plot's bottom row is 760 - 38 = 722, directly above the lower panel,
    // which begins at 723.
    QCOMPARE(Prvek<QWidget>("Panel1")->geometry(), QRect(0, 0, JinaVelikost.width(), 103));
    QCOMPARE(Prvek<QWidget>("Panel2")->geometry(),
             QRect(0, JinaVelikost.height() - 37, JinaVelikost.width(), 37));
    QCOMPARE(Okno->Platno.Obraz().size(), QSize(JinaVelikost.width(), JinaVelikost.height() - 140));
    QCOMPARE(Okno->Graf.Dole, JinaVelikost.height() - 38);
  }

  void PopiskyNezakryte_data() {
    QTest::addColumn<bool>("VDialogu");
    QTest::newRow("main window") << false;
    QTest::newRow("dialog") << true;
  }

  // Every label shows its whole text and runs under no other control.
  void PopiskyNezakryte() {
    QFETCH(bool, VDialogu);
    const QWidget* Koren = VDialogu ? static_cast<QWidget*>(&Form2()) : Okno.get();
    const auto Popisky = Koren->findChildren<QLabel*>();
    // The minimum counts keep the loop below from passing merely because few or no labels were
    // found.
    QVERIFY(Popisky.size() >= (VDialogu ? 11 : 23));
    for (const QLabel* l : Popisky) {
      QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
      // Only siblings are compared, since geometries are relative to the parent and meaningful
      // only within it. Other labels and children that are not widgets are passed over.
      for (const QObject* o : l->parentWidget()->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || qobject_cast<const QLabel*>(w)) continue;
        QVERIFY2(!l->geometry().intersects(w->geometry()),
                 qPrintable(l->objectName() + QStringLiteral(" under ") + w->objectName()));
      }
    }
  }

  void PoradiTabulatoru() {
    Klikni("Dalsi");  // focuses Dalsi and enables Odhod and Vypust; Stop stays off
    QCOMPARE(QApplication::focusWidget(), Tlacitko("Dalsi"));
    const QStringList Ocekavane{
        "Novy",      "Odhod",         "Vypust",           "SpinEditInterval", "SpinEditKolikrat",
        "CheckBox1", "TrackBarObjem", "TrackBarHmotnost", "EditOdhHmotnost",  "EditVypObjem",
        "Start",     "Dalsi"};
    QStringList Skutecne;
    // The walk starts at Dalsi and the expected list ends with it, so this also proves that the
    // tab order closes into a ring, with the disabled Stop left out.
    for (int i = 0; i < Ocekavane.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* w = QApplication::focusWidget();
      // A spin box's focus lands on its line edit.
      while (w && w->objectName().isEmpty()) w = w->parentWidget();
      Skutecne << (w ? w->objectName() : QString());
    }
    QCOMPARE(Skutecne, Ocekavane);
  }

  void DialogNaplneniACteni_data() {
    // The way of closing travels as an int and is cast back in the test, so the enum needs no
    // metatype declaration.
    QTest::addColumn<int>("Jak");
    QTest::addColumn<bool>("Prijato");
    QTest::newRow("OK") << int(TZavreni::Ok) << true;
    QTest::newRow("Enter") << int(TZavreni::Enter) << true;
    QTest::newRow("title bar cancels") << int(TZavreni::Krizek) << false;
    QTest::newRow("Escape cancels") << int(TZavreni::Escape) << false;
    QTest::newRow("Zrusit cancels") << int(TZavreni::Zrusit) << false;
  }

  void DialogNaplneniACteni() {
    QFETCH(int, Jak);
    QFETCH(bool, Prijato);
    // Filled inside the callback and compared after the dialog has closed: a failing check in the
    // callback would leave only the callback, before the edits were made.
    int Hodnoty[4] = {};
    QPoint Stred;
    QString Zamereni;
    NovyLet(
        [&](TForm2& d) {
          Hodnoty[0] = d.Objem();
          Hodnoty[1] = d.ObjemMax();
          Hodnoty[2] = d.Hmotnost();
          Hodnoty[3] = d.Tlak();
          Stred = d.frameGeometry().center();
          Zamereni =
              QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
          Napis(d.findChild<QSpinBox*>(QStringLiteral("Objem")), QStringLiteral("30000"));
          Napis(d.findChild<QSpinBox*>(QStringLiteral("Hmotnost")), QStringLiteral("1200"));
          // Backtab moves the focus back to Hmotnost. A Tab would land on Zrusit, where the Return
          // of the Enter case could press the cancel button instead of accepting.
          Napis(d.findChild<QSpinBox*>(QStringLiteral("Tlak")), QStringLiteral("95000"),
                Qt::Key_Backtab);
        },
        static_cast<TZavreni>(Jak));
    QCOMPARE(Hodnoty[0], 20000);
    QCOMPARE(Hodnoty[1], 100000);
    QCOMPARE(Hodnoty[2], 1500);
    QCOMPARE(Hodnoty[3], 100000);
    QCOMPARE(Zamereni, QStringLiteral("Button1"));
    // Centring halves odd sizes, so a total offset of up to two pixels across both axes is
    // accepted.
    QVERIFY((Stred - Okno->frameGeometry().center()).manhattanLength() <= 2);

    if (Prijato) {
      // The second number is the maximum volume, which the callback left untouched; the other
      // three are the typed values.
      const oblakar::TParametry Ocekavane{30000, 100000, 1200, 95000};
      QVERIFY(Okno->Let.Parametry == Ocekavane);
      QCOMPARE(Okno->Let.Zatez, 1200.0);
      QCOMPARE(Okno->Let.Tlak0, 95000.0);
      QCOMPARE(Udaj("EditObjem"), QStringLiteral("   30000.00"));
      QCOMPARE(Udaj("EditZatez"), QStringLiteral("       1200"));
      QVERIFY(!Okno->PrvniSpusteni);
    } else {
      // Nothing changes: the flight, the read-outs, and what the dialog holds.
      QVERIFY(Okno->Let.Parametry == oblakar::TParametry{});
      QCOMPARE(Udaj("EditObjem"), QString());
      QCOMPARE(Udaj("EditZatez"), QString());
      QCOMPARE(Stav(), QStringLiteral("1011000"));
      QCOMPARE(Form2().Objem(), 20000);
      QCOMPARE(Form2().Hmotnost(), 1500);
      QCOMPARE(Form2().Tlak(), 100000);
    }
  }

  // Only the first new flight fills the dialog; later ones show what it holds.
  void DialogDruhehoLetu() {
    NovyLet([](TForm2& d) { d.findChild<QSpinBox*>(QStringLiteral("Hmotnost"))->setValue(900); });
    Klikni("Dalsi");
    Klikni("Odhod");
    int Hmotnost = 0;
    // The load must come back as the 900 entered earlier, not as what the drop left in the flight.
    // This shows that the dialog is not refilled from the current flight.
    NovyLet([&](TForm2& d) { Hmotnost = d.Hmotnost(); });
    QCOMPARE(Hmotnost, 900);
    QCOMPARE(Okno->Let.Zatez, 900.0);
    QCOMPARE(Okno->Let.PocetKroku, 0);
    QVERIFY(Okno->Let.Zasahy.empty());
  }

  void PoradiTabulatoruDialogu() {
    QStringList Skutecne;
    // Starts from Button1, which has the focus when the dialog opens.
    NovyLet([&](TForm2&) {
      for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Skutecne << QApplication::focusWidget()->objectName();
      }
    });
    QCOMPARE(Skutecne, (QStringList{"Objem", "ObjemMax", "Hmotnost", "Tlak", "Zrusit"}));
  }

  // A new flight starts at the velocity and altitude ranges 40/-20 m/s and 40 km.
  void NovyLetVratiRozsahy() {
    // A larger maximum volume and a lighter load make the balloon rise fast enough to outgrow the
    // 40 m/s scale.
    NovyLet([](TForm2& d) {
      Napis(d.findChild<QSpinBox*>(QStringLiteral("ObjemMax")), QStringLiteral("300000"));
      Napis(d.findChild<QSpinBox*>(QStringLiteral("Hmotnost")), QStringLiteral("1000"));
    });
    Napis(Prvek<QSpinBox>("SpinEditKolikrat"), QStringLiteral("1000"));
    // At 1000 steps of 0.1 s per click, eight clicks cover at most 800 s. The loop ends as soon as
    // the range changes, so the next checks see the first doubling, from 40/-20 to 80/-40.
    for (int i = 0; i < 8 && Okno->Graf.RychlostMax == 40; ++i) Klikni("Dalsi");
    QCOMPARE(Okno->Graf.RychlostMax, 80);
    QCOMPARE(Okno->Graf.RychlostMin, -40);
    NovyLet();
    QCOMPARE(Okno->Graf.RychlostMax, 40);
    QCOMPARE(Okno->Graf.RychlostMin, -20);
    QCOMPARE(Okno->Graf.VyskaMax, 40000);
    // The scale must be recomputed along with the range: 40 - (-20) spans 60 m/s. A factor left
    // over from the 120 m/s span would be half as large.
    QCOMPARE(Okno->Graf.PixNaRychlost, Okno->Graf.VyskaGrafu / 60.0);
  }

  void LetBeziPriOtevrenemDialogu() {
    Klikni("Start");
    QTRY_VERIFY(Okno->Let.PocetKroku > 0);
    std::int32_t Pred = 0, Po = 0;
    // The dialog runs its own event loop, which goes on delivering the main window's timer. The
    // waiting here lets ticks arrive while it is open.
    NovyLet([&](TForm2&) {
      Pred = Okno->Let.PocetKroku;
      QTest::qWait(50);
      Po = Okno->Let.PocetKroku;
    });
    QVERIFY2(Po > Pred, qPrintable(QStringLiteral("%1 -> %2").arg(Pred).arg(Po)));
    // The new flight runs on: the timer was left as it was.
    QVERIFY(Casovac()->isActive());
    QTRY_VERIFY(Okno->Let.PocetKroku > 0);
  }

  void PrekresleniPriOtevrenemDialogu() {
    NovyLet();
    for (int i = 0; i < 3; ++i) Klikni("Dalsi");
    const double Vyska = Okno->Let.VyskaNova;
    NovyLet([&](TForm2& d) {
      // Half-edited values must not leak into the flight being redrawn.
      auto* Pole = d.findChild<QSpinBox*>(QStringLiteral("Hmotnost"));
      // The field is edited without a closing Tab or Return, so the dialog is caught in the middle
      // of an edit when the resize redraws the flight behind it.
      QTest::mouseClick(Pole->findChild<QLineEdit*>(), Qt::LeftButton);
      QTest::keyClick(Pole->findChild<QLineEdit*>(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(Pole->findChild<QLineEdit*>(), QStringLiteral("500"));
      ZmenVelikost(JinaVelikost);
      QCOMPARE(Okno->Let.Zatez, 1500.0);
      QCOMPARE(Okno->Let.VyskaNova, Vyska);
      QCOMPARE(Okno->Let.PocetKroku, 150);
    });
    // Once the dialog is accepted, the typed 500 does apply, but to the new flight.
    QCOMPARE(Okno->Let.Zatez, 500.0);
  }

  // Before any new flight a resize must not take an intervention into the
  // starting parameters and apply it a second time.
  void ZmenaVelikostiPredNovymLetem() {
    Klikni("Dalsi");
    Klikni("Dalsi");
    Klikni("Odhod");
    // The start-up share is a tenth, so 1500 becomes 1350. Taking that as the starting load and
    // repeating the drop during a redraw would give 1215.
    QCOMPARE(Okno->Let.Zatez, 1350.0);
    QCOMPARE(Udaj("EditZatez"), QStringLiteral("       1350"));
    const double Vyska = Okno->Let.VyskaNova;
    // Resizing there and back redraws the flight twice at different sizes, so any effect that
    // accumulates with each redraw would show.
    ZmenVelikost(JinaVelikost);
    ZmenVelikost(Velikost);
    QCOMPARE(Okno->Let.Zatez, 1350.0);
    QCOMPARE(Okno->Let.VyskaNova, Vyska);
    QCOMPARE(Okno->Let.PocetKroku, 100);
    QCOMPARE(Form2().Hmotnost(), 1500);
    QVERIFY(Okno->PrvniSpusteni);
  }

  // The rows show the limits 10 to 200 for the interval and 2 to 1000 for the step count. Empty or
  // non-numeric text and values that are too small end at the lower limit. In the -30 row the
  // minus sign is not accepted, and the digits alone give 30.
  void CiselnaPole_data() {
    QTest::addColumn<QString>("Pole");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Klavesa");
    QTest::addColumn<int>("Hodnota");

    QTest::newRow("interval 50") << "SpinEditInterval"
                                 << "50" << int(Qt::Key_Tab) << 50;
    QTest::newRow("interval 50, Enter") << "SpinEditInterval"
                                        << "50" << int(Qt::Key_Return) << 50;
    QTest::newRow("interval abc") << "SpinEditInterval"
                                  << "abc" << int(Qt::Key_Tab) << 10;
    QTest::newRow("interval empty") << "SpinEditInterval"
                                    << "" << int(Qt::Key_Tab) << 10;
    QTest::newRow("interval 5") << "SpinEditInterval"
                                << "5" << int(Qt::Key_Tab) << 10;
    QTest::newRow("interval 0") << "SpinEditInterval"
                                << "0" << int(Qt::Key_Tab) << 10;
    QTest::newRow("interval -30") << "SpinEditInterval"
                                  << "-30" << int(Qt::Key_Tab) << 30;
    // Beyond the range, the nearest bound: the third key press counts.
    QTest::newRow("interval huge") << "SpinEditInterval"
                                   << "99999999999999" << int(Qt::Key_Tab) << 200;
    QTest::newRow("interval 250") << "SpinEditInterval"
                                  << "250" << int(Qt::Key_Tab) << 200;
    QTest::newRow("interval 250, Enter") << "SpinEditInterval"
                                         << "250" << int(Qt::Key_Return) << 200;
    QTest::newRow("kolikrat 1") << "SpinEditKolikrat"
                                << "1" << int(Qt::Key_Tab) << 2;
    QTest::newRow("kolikrat 1000") << "SpinEditKolikrat"
                                   << "1000" << int(Qt::Key_Tab) << 1000;
    QTest::newRow("kolikrat 5000") << "SpinEditKolikrat"
                                   << "5000" << int(Qt::Key_Tab) << 1000;
    QTest::newRow("kolikrat 99999") << "SpinEditKolikrat"
                                    << "99999" << int(Qt::Key_Tab) << 1000;
    QTest::newRow("kolikrat 0") << "SpinEditKolikrat"
                                << "0" << int(Qt::Key_Tab) << 2;
    QTest::newRow("kolikrat empty") << "SpinEditKolikrat"
                                    << "" << int(Qt::Key_Return) << 2;
    QTest::newRow("kolikrat abc") << "SpinEditKolikrat"
                                  << "abc" << int(Qt::Key_Tab) << 2;
  }

  void CiselnaPole() {
    QFETCH(QString, Pole);
    QFETCH(QString, Text);
    QFETCH(int, Klavesa);
    QFETCH(int, Hodnota);
    auto* s = Prvek<QSpinBox>(Pole.toLatin1().constData());
    Napis(s, Text, static_cast<Qt::Key>(Klavesa));
    QCOMPARE(s->value(), Hodnota);
    // The field shows the value in force.
    QCOMPARE(s->text(), QString::number(Hodnota));
    oblakar::TLet& l = Okno->Let;
    if (Pole == QLatin1String("SpinEditInterval")) {
      QCOMPARE(l.IntervalReseni, Hodnota);
      // The interval is in milliseconds and the step in seconds, so 50 becomes 0.05.
      QCOMPARE(l.CasovyKrok, static_cast<double>(Hodnota / 1000.0L));
      Klikni("Dalsi");
      // One click makes 50 steps, so an interval of 200 ms advances the time by 10 s. The
      // tolerance allows for floating-point rounding.
      QVERIFY(std::abs(l.Cas - 50 * Hodnota / 1000.0) < 1e-9);
    } else {
      QCOMPARE(Okno->Kolikrat, Hodnota);
      Klikni("Dalsi");
      QCOMPARE(l.PocetKroku, Hodnota);
    }
  }

  void ZmenaIntervaluVZaznamu() {
    Klikni("Dalsi");
    Napis(Prvek<QSpinBox>("SpinEditInterval"), QStringLiteral("50"));
    // Leaving the field again with the same value records nothing more.
    Napis(Prvek<QSpinBox>("SpinEditInterval"), QStringLiteral("50"));
    QCOMPARE(Okno->Let.Zasahy.size(), std::size_t{1});
    QCOMPARE(Okno->Let.Zasahy[0].Druh, oblakar::TDruhZasahu::ZmenaIntervalu);
    // The change is recorded with the step at which it took effect, here after the first click's
    // 50 steps.
    QCOMPARE(Okno->Let.Zasahy[0].Krok, 50);
    Klikni("Dalsi");
    // 50 steps of 0.1 s make 5 s, and 50 more of 0.05 s add 2.5 s. Steps already flown keep their
    // old length.
    QVERIFY(std::abs(Okno->Let.Cas - 7.5) < 1e-9);
  }

  void DialogNesmyslneHodnoty() {
    NovyLet([&](TForm2& d) {
      Napis(d.findChild<QSpinBox*>(QStringLiteral("Objem")), QStringLiteral("abc"));
      Napis(d.findChild<QSpinBox*>(QStringLiteral("ObjemMax")), QStringLiteral(""));
      Napis(d.findChild<QSpinBox*>(QStringLiteral("Hmotnost")),
            QStringLiteral("99999999999999999999"));
      Napis(d.findChild<QSpinBox*>(QStringLiteral("Tlak")), QStringLiteral("-"));
    });
    // Unusable text falls back to 0, and a number that is too long stops at nine digits.
    QCOMPARE(Okno->Let.Parametry.Objem, 0);
    QCOMPARE(Okno->Let.Parametry.ObjemMax, 0);
    QCOMPARE(Okno->Let.Parametry.Hmotnost, 999999999);
    QCOMPARE(Okno->Let.Parametry.Tlak, 0);
    Klikni("Dalsi");
    // With no gas volume the flight is over within the first click, so only Novy remains enabled.
    QCOMPARE(Stav(), QStringLiteral("0001000"));
  }

  void ChybaVypoctu() {
    NovyLet([](TForm2& d) {
      Napis(d.findChild<QSpinBox*>(QStringLiteral("Tlak")), QStringLiteral("0"));
    });
    Klikni("Start");
    // Nobody presses Stop here: zero pressure makes the calculation fail, and the failure itself
    // has to stop the timer.
    QTRY_VERIFY(!Casovac()->isActive());
    QVERIFY(Okno->Let.ChybaVypoctu);
    QCOMPARE(Stav(), QStringLiteral("0001000"));
    const auto& p = Okno->Graf.Popisky;
    QVERIFY(std::any_of(p.begin(), p.end(), [](const oblakar::TPopisek& t) {
      return t.Text == oblakar::TGraf::TextChyby;
    }));
    // A redraw of the failed flight ends it again.
    ZmenVelikost(JinaVelikost);
    QCOMPARE(Stav(), QStringLiteral("0001000"));
  }

  void OdhodCeleZateze() {
    NovyLet();
    auto* Posuvnik = Prvek<QSlider>("TrackBarHmotnost");
    QTest::keyClick(Posuvnik, Qt::Key_End);
    // The slider has 20 positions of 5 % each, so its end means dropping the whole load.
    QCOMPARE(Posuvnik->value(), 20);
    QCOMPARE(Okno->Let.PodilOdhozu, 1.0);
    QCOMPARE(Udaj("EditOdhHmotnost"), QStringLiteral("    1500"));
    Klikni("Dalsi");
    Klikni("Odhod");
    // The load field shows 0 although the flight goes on with 10 kg. The drop read-out already
    // offers the full share of those 10 kg.
    QCOMPARE(Udaj("EditZatez"), QStringLiteral("          0"));
    QCOMPARE(Udaj("EditOdhHmotnost"), QStringLiteral("      10"));
    QCOMPARE(Okno->Let.Zatez, 10.0);

    // The warning is in the image the window shows: text in RGB (239, 205, 0),
    // which no trace has, antialiased on black.
    const oblakar::TGraf& g = Okno->Graf;
    const QImage& Obraz = Okno->Platno.Obraz();
    int Body = 0;
    // Scans only the strip near the plot's upper right corner where the warning is drawn, 17 rows
    // by 200 columns.
    for (int y = g.Nahore + 45; y < g.Nahore + 62; ++y) {
      for (int x = g.Vpravo - 200; x < g.Vpravo; ++x) {
        // Plot coordinates count from the top of the client area, while the image begins below the
        // upper panel, hence the subtraction.
        const QRgb c = Obraz.pixel(x, y - Okno->Platno.Pocatek());
        // The full colour has red 34 above green. Blending with black shrinks both in proportion,
        // so at 65 % it is about (155, 133, 0) and still counts, while dimmer edge pixels and
        // colours with equal red and green do not.
        if (qBlue(c) == 0 && qRed(c) > 150 && qRed(c) > qGreen(c) + 20) ++Body;
      }
    }
    QVERIFY2(Body > 100, qPrintable(QString::number(Body)));
    QCOMPARE(Okno->Graf.Popisky.back().Text, std::string(oblakar::TGraf::TextHmotnosti));
  }

  void PosuvnikVypousteni() {
    NovyLet();
    auto* Posuvnik = Prvek<QSlider>("TrackBarObjem");
    // Home gives a known starting position, so the two arrow presses end at 4, which is 20 %.
    QTest::keyClick(Posuvnik, Qt::Key_Home);
    QTest::keyClick(Posuvnik, Qt::Key_Right);
    QCOMPARE(Posuvnik->value(), 2);  // arrows move by two positions
    QTest::keyClick(Posuvnik, Qt::Key_Right);
    QCOMPARE(Posuvnik->value(), 4);
    QCOMPARE(Udaj("EditVypObjem"), QStringLiteral("    4000"));
    Klikni("Dalsi");
    // The volume on offer follows the current gas volume: 20 % of 20342.88 is 4068.58, shown as
    // 4069.
    QCOMPARE(Udaj("EditVypObjem"), QStringLiteral("    4069"));
    Klikni("Vypust");
    // The intervention is recorded as a share of the gas, not as a volume.
    QCOMPARE(Okno->Let.Zasahy.back().Mnozstvi, 0.2);
    // The reference volume is the read-out rounded to two decimals, so the comparison allows for
    // that rounding.
    QVERIFY(std::abs(Okno->Let.AktObjem - 0.8 * 20342.88) < 0.01);
    QCOMPARE(Udaj("EditObjem"), QString::fromStdString(oblakar::Pevne(Okno->Let.AktObjem, 11, 2)));
    // After the release the offer is recalculated from what is left: 20 % of about 16274.30 is
    // shown as 3255.
    QCOMPARE(Udaj("EditVypObjem"),
             QString::fromStdString(oblakar::Cele(std::lround(Okno->Let.AktObjem * 0.2), 8)));
  }

  void Mnemoniky_data() {
    QTest::addColumn<int>("Klavesa");
    QTest::addColumn<bool>("PoStartu");
    QTest::addColumn<QString>("Ocekavany");
    QTest::newRow("Alt+S starts") << int(Qt::Key_S) << false << "0101111";
    QTest::newRow("Alt+T stops") << int(Qt::Key_T) << true << "1011110";
    QTest::newRow("Alt+D next value") << int(Qt::Key_D) << false << "1011110";
  }

  void Mnemoniky() {
    QFETCH(int, Klavesa);
    QFETCH(bool, PoStartu);
    QFETCH(QString, Ocekavany);
    // Stop is disabled until a flight runs, so its mnemonic has nothing to press without this
    // click.
    if (PoStartu) Klikni("Start");
    QTest::keyClick(Okno.get(), static_cast<Qt::Key>(Klavesa), Qt::AltModifier);
    // A mnemonic presses its button with a short animated click.
    QTRY_COMPARE(Stav(), Ocekavany);
  }

  // A repaint shows the kept image; it neither replays nor touches the buttons.
  void VykresleniNeprehrava() {
    Klikni("Start");
    QTRY_VERIFY(Okno->Let.PocetKroku > 0);
    // Stopping the timer directly, not through Stop, keeps the buttons in their running state. If
    // the repaint replayed the flight or reset the buttons, Start or Dalsi would become enabled.
    Casovac()->stop();  // holds the flight still while the picture is compared
    const std::int32_t Kroky = Okno->Let.PocetKroku;
    const QImage Pred = Okno->Platno.Obraz().copy();
    Okno->repaint();
    QVERIFY(!Tlacitko("Start")->isEnabled());
    QVERIFY(!Tlacitko("Dalsi")->isEnabled());
    QCOMPARE(Okno->Let.PocetKroku, Kroky);
    QVERIFY(Okno->Platno.Obraz() == Pred);
    // Takes the part of the client area below the 103-pixel upper panel and converts it to the
    // image's format so the two can be compared. No intervention was made, so no marks lie over
    // the plot.
    const QImage Okenni = Okno->Klient()
                              ->grab(QRect(QPoint(0, 103), Pred.size()))
                              .toImage()
                              .convertToFormat(Pred.format());
    QVERIFY(Okenni == Pred);
  }

  void Zavreni() {
    Klikni("Start");
    Okno->close();
    QVERIFY(Okno->Zavirani);
    // The graph holds its own closing flag, so closing has to reach it as well as the window.
    QVERIFY(Okno->Graf.Zavirani);
    QVERIFY(!Casovac()->isActive());
  }

  // Closing the main window while the dialog is open, mid-flight, then
  // destroying it: nothing may crash, draw after the close or leak (the
  // sanitizer build runs this with LeakSanitizer).
  void ZavreniSOtevrenymDialogem() {
    Klikni("Start");
    QTRY_VERIFY(Okno->Let.PocetKroku > 0);
    bool Otevren = false;
    // Closes the main window first and the dialog second, so the click on Novy resumes in a window
    // that is already closing.
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Form2();
      Otevren = d.isVisible();
      Okno->close();
      d.close();
    });
    Klikni("Novy");
    QVERIFY(Otevren);
    QVERIFY(Okno->Zavirani);
    QVERIFY(!Casovac()->isActive());
    // The image shares its pixels until one side is painted on, so this keeps the picture as it
    // was at closing.
    const QImage Pred = Okno->Platno.Obraz();
    Okno->Graf.Prekresli();
    QVERIFY(Okno->Platno.Obraz() == Pred);
    // Destroyed here rather than in cleanup so that pending events can be processed afterwards,
    // with the window gone. The later reset of the empty pointer does nothing.
    Okno.reset();
    QCoreApplication::processEvents();
  }
};

QTEST_MAIN(TestOken)
#include "TestOken.moc"
