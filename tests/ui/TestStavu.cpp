// The lower panel's flight time and state, the tooltips of both windows and
// the help menu, driven as a user would drive them.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "OknoTestu.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

// Sizes here are those of the client area: init shows the window at this one, and ZmenVelikost
// first turns it into a window size before resizing.
const QSize Velikost(1000, 700);
// Must differ from Velikost, or ZmenVelikost would ask for the size the window already has and no
// resize would happen.
const QSize JinaVelikost(1100, 760);

// The state texts are UTF-8 bytes compared whole with the label, so each use goes through
// QString::fromUtf8 and a change of wording in the window has to be repeated here.
const char* const Pripraven = "připraven";
const char* const Leti = "letí";
const char* const Pozastaven = "pozastaven";
const char* const PozastavenZmenou = "pozastaven změnou velikosti okna";
const char* const Pristal = "přistál";
const char* const Limit = "dosažen časový limit 5300 s";
const char* const Chyba = "chyba výpočtu";

}  // namespace

// Each test gets a fresh main window from init, works it through clicks and typed text on widgets
// found by object name, and then compares the label, the time field and the step count in
// Okno->Let. Renaming a widget in the window therefore breaks these tests.
class TestStavu : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> Okno;
  // Tells which of the two sizes the client area has now; it has to agree with the size init
  // shows.
  bool JinaVelikostOkna = false;

  template <typename T>
  T* Prvek(const char* Jmeno) {
    return oblakar::testy::Prvek<T>(*Okno, Jmeno);
  }
  void Klikni(const char* Jmeno) { QTest::mouseClick(Prvek<QPushButton>(Jmeno), Qt::LeftButton); }
  QString Stav() { return Prvek<QLabel>("LabelStav")->text(); }
  // The text comes with its padding: the expected values are seven characters wide, such as "
  // 0.0" or " 5300.0".
  QString Cas() { return Prvek<QLineEdit>("EditCas")->text(); }

  // Static because the lambda in NovyLetSHmotnosti calls it without capturing this.
  static void Napis(QSpinBox* Pole, const QString& Text, Qt::Key Klavesa = Qt::Key_Tab) {
    oblakar::testy::Napis(Pole, Text, Klavesa);
  }

  void ZmenVelikost() {
    // The sizes alternate, so every call is a real change: the first gives 1100 x 760, the second
    // 1000 x 700 again.
    JinaVelikostOkna = !JinaVelikostOkna;
    const QSize s = JinaVelikostOkna ? JinaVelikost : Velikost;
    Okno->resize(oblakar::testy::VelikostOkna(*Okno, s));
    // The new size may arrive only with later events, so the check is retried until the client
    // area has it.
    QTRY_COMPARE(Okno->Klient()->size(), s);
  }

  /// Clicks Novy, lets Uprav act on the open dialog, then closes it by OK.
  void NovyLet(const std::function<void(TForm2&)>& Uprav = {}) {
    bool Otevren = false;
    // Queued before the click because the dialog is handled from inside it: the callback uses this
    // method's locals by reference, and Otevren is checked as soon as Klikni returns.
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Okno->Form2();
      d.activateWindow();
      // Visible is not enough: the dialog must also become the active window within 2 s, since
      // Uprav types into its fields.
      Otevren = d.isVisible() &&
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 2000);
      if (Otevren && Uprav) Uprav(d);
      // Clicked even when Otevren stayed false, so that the dialog is closed and the failure is
      // reported by the check after Klikni.
      QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    Klikni("Novy");
    QVERIFY(Otevren);
    // Callers such as CasPoTiku and DoKonce type into the main window next, so it has to be active
    // again before this returns.
    Okno->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == Okno.get());
  }

  void NovyLetSHmotnosti(int Hmotnost) {
    NovyLet([Hmotnost](TForm2& d) {
      Napis(d.findChild<QSpinBox*>(QStringLiteral("Hmotnost")), QString::number(Hmotnost));
    });
    // Proves that the typed mass reached the flight; a value the spin box refused or altered would
    // otherwise test a different flight.
    QCOMPARE(Okno->Let.Zatez, double(Hmotnost));
  }

  /// 1000 steps a tick by "Další hodnota" until the flight is over.
  void DoKonce() {
    Napis(Prvek<QSpinBox>("SpinEditKolikrat"), QStringLiteral("1000"));
    // A flight of 53000 steps takes 53 clicks; the bound of 100 stops the loop if the flight never
    // ends, and the check after it then fails.
    for (int i = 0; i < 100 && !Okno->Let.LetSkoncil(); ++i) Klikni("Dalsi");
    QVERIFY(Okno->Let.LetSkoncil());
  }

  /// A tooltip where the mouse would ask for one: on the widget or, for a
  /// spin box's inner edit, on the control that holds it.
  static QString Napoveda(const QWidget* w, const QWidget* Koren) {
    // The climb stops before Koren, so a tooltip on the panel or dialog itself does not count for
    // a control that has none.
    for (; w && w != Koren; w = w->parentWidget())
      if (!w->toolTip().isEmpty()) return w->toolTip();
    return {};
  }

 private slots:
  void init() {
    Okno = std::make_unique<TForm1>();
    JinaVelikostOkna = false;
    QVERIFY(oblakar::testy::UkazOkno(*Okno, Velikost));
  }

  // Destroys the window after each test, so no running flight or open child window reaches the
  // next one.
  void cleanup() { Okno.reset(); }

  // Uses its own window that is never shown, so the texts must come from construction alone; the
  // one from init has already been shown and sized.
  void PoSpusteni() {
    TForm1 Nove;
    QCOMPARE(Nove.findChild<QLabel*>(QStringLiteral("LabelStav"))->text(),
             QString::fromUtf8(Pripraven));
    QCOMPARE(Nove.findChild<QLineEdit*>(QStringLiteral("EditCas"))->text(),
             QStringLiteral("    0.0"));
  }

  void StavPoUdalostech_data() {
    QTest::addColumn<QStringList>("Udalosti");
    QTest::addColumn<QString>("Ocekavany");

    const auto Radek = [](const char* Jmeno, QStringList u, const char* Stav) {
      QTest::newRow(Jmeno) << u << QString::fromUtf8(Stav);
    };
    // With no events the row checks what showing the window in init leaves behind: the first
    // sizing must not count as a pause.
    Radek("first resize", {}, Pripraven);
    Radek("start", {"start"}, Leti);
    Radek("start stop", {"start", "stop"}, Pozastaven);
    Radek("start stop start", {"start", "stop", "start"}, Leti);
    Radek("dalsi", {"dalsi"}, Pozastaven);
    Radek("dalsi dalsi", {"dalsi", "dalsi"}, Pozastaven);
    Radek("start dalsi", {"start", "dalsi"}, Leti);
    Radek("novy", {"novy"}, Pripraven);
    Radek("dalsi novy", {"dalsi", "novy"}, Pripraven);
    // A new flight taken while flying goes on flying; compare "resize novy", where the resize had
    // already stopped the flight and the new one waits ready.
    Radek("start novy", {"start", "novy"}, Leti);
    Radek("repaint while flying", {"start", "repaint"}, Leti);
    Radek("resize before a flight", {"resize"}, Pripraven);
    // Already paused by hand, so the resize must not replace the plain text with its own reason.
    Radek("resize while paused", {"dalsi", "resize"}, Pozastaven);
    Radek("resize while flying", {"start", "resize"}, PozastavenZmenou);
    // The second resize finds the flight paused, yet the reason given by the first one has to
    // stay.
    Radek("second resize while paused by one", {"start", "resize", "resize"}, PozastavenZmenou);
    Radek("resize start", {"start", "resize", "start"}, Leti);
    Radek("resize dalsi", {"start", "resize", "dalsi"}, Pozastaven);
    Radek("resize novy", {"start", "resize", "novy"}, Pripraven);
    Radek("flight over", {"konec"}, Limit);
    Radek("flight over, resize", {"konec", "resize"}, Limit);
    Radek("flight over, novy", {"konec", "novy"}, Pripraven);
  }

  void StavPoUdalostech() {
    QFETCH(QStringList, Udalosti);
    QFETCH(QString, Ocekavany);
    // Events run in order on one window. A new event word needs a branch here as well as its row,
    // because a word without a branch is passed over.
    for (const QString& u : Udalosti) {
      if (u == QLatin1String("start")) {
        Klikni("Start");
        // A flight that has flown, so that a pause is not the ready state.
        QTRY_VERIFY(Okno->Let.PocetKroku > 0);
      } else if (u == QLatin1String("stop")) {
        Klikni("Stop");
      } else if (u == QLatin1String("dalsi")) {
        Klikni("Dalsi");
      } else if (u == QLatin1String("novy")) {
        NovyLet();
      } else if (u == QLatin1String("resize")) {
        ZmenVelikost();
      } else if (u == QLatin1String("repaint")) {
        // Paints at once without a change of size, which separates a mere redraw from the resize
        // that pauses.
        Okno->repaint();
      } else if (u == QLatin1String("konec")) {
        DoKonce();
      }
    }
    QCOMPARE(Stav(), Ocekavany);
    // The state label shows its whole text.
    auto* l = Prvek<QLabel>("LabelStav");
    QVERIFY(l->width() >= l->sizeHint().width());
  }

  void KonecLetu_data() {
    QTest::addColumn<int>("Hmotnost");
    QTest::addColumn<QString>("Ocekavany");
    QTest::addColumn<std::int32_t>("Kroku");  // 0: run to the end by hand
    QTest::addColumn<QString>("Cas");

    QTest::newRow("landing: too heavy to rise")
        << 30000 << QString::fromUtf8(Pristal) << std::int32_t{1} << "    0.1";
    QTest::newRow("numerical failure: almost no mass")
        << -1641 << QString::fromUtf8(Chyba) << std::int32_t{1} << "    0.1";
    // 53000 steps of 0.1 s make 5300 s, the limit named in the state text.
    QTest::newRow("time limit") << 1500 << QString::fromUtf8(Limit) << std::int32_t{53000}
                                << " 5300.0";
  }

  void KonecLetu() {
    QFETCH(int, Hmotnost);
    QFETCH(QString, Ocekavany);
    QFETCH(std::int32_t, Kroku);
    QFETCH(QString, Cas);
    NovyLetSHmotnosti(Hmotnost);
    QCOMPARE(Stav(), QString::fromUtf8(Pripraven));
    // Flights that end on their first step are left to Start and its own ticking; the long one is
    // driven by DoKonce, 1000 steps a click.
    if (Kroku == 1) {
      Klikni("Start");
      QTRY_VERIFY(Okno->Let.LetSkoncil());
    } else {
      DoKonce();
    }
    QCOMPARE(Okno->Let.PocetKroku, Kroku);
    QCOMPARE(Stav(), Ocekavany);
    // The column variable Cas hides the method of the same name, hence this->.
    QCOMPARE(this->Cas(), Cas);
    // A redraw of the finished flight ends it again, for the same reason.
    ZmenVelikost();
    QCOMPARE(Stav(), Ocekavany);
    QCOMPARE(this->Cas(), Cas);
  }

  void CasPoTiku_data() {
    QTest::addColumn<QString>("Interval");
    QTest::addColumn<int>("Tiku");
    QTest::addColumn<QString>("Cas");
    // The zero expected after the next new flight; its decimals follow the interval, which the new
    // flight keeps: "   0.00" at 10 ms.
    QTest::addColumn<QString>("Nula");
    QTest::newRow("50 steps of 0.1 s") << "100" << 1 << "    5.0"
                                       << "    0.0";
    QTest::newRow("3 ticks of 50 steps of 0.1 s") << "100" << 3 << "   15.0"
                                                  << "    0.0";
    // Below 100 ms two decimals, so that every step shows.
    QTest::newRow("50 steps of 0.01 s") << "10" << 1 << "   0.50"
                                        << "   0.00";
    // 50 steps of 0.2 s make 10 s; from 100 ms up one decimal is enough.
    QTest::newRow("50 steps of 0.2 s") << "200" << 1 << "   10.0"
                                       << "    0.0";
  }

  void CasPoTiku() {
    QFETCH(QString, Interval);
    QFETCH(int, Tiku);
    QFETCH(QString, Cas);
    QFETCH(QString, Nula);
    NovyLet();
    QCOMPARE(this->Cas(), QStringLiteral("    0.0"));
    Napis(Prvek<QSpinBox>("SpinEditInterval"), Interval);
    // The steps per update are left at their default of 50, so three clicks at 100 ms give 150
    // steps, or 15.0 s.
    for (int i = 0; i < Tiku; ++i) Klikni("Dalsi");
    QCOMPARE(this->Cas(), Cas);
    // A new flight starts the clock again.
    NovyLet();
    QCOMPARE(this->Cas(), Nula);
  }

  // The time and the state follow the temperature in the read-outs' row,
  // clear of each other.
  void RadekUdaju() {
    // Geometry is relative to the parent, so these comparisons hold only while the widgets share
    // one parent.
    const QRect Stupne = Prvek<QLabel>("Label21")->geometry();
    const QRect Popis = Prvek<QLabel>("LabelCas")->geometry();
    const QRect Pole = Prvek<QLineEdit>("EditCas")->geometry();
    const QRect Jednotka = Prvek<QLabel>("LabelJednotkaCasu")->geometry();
    const QRect Text = Prvek<QLabel>("LabelStav")->geometry();
    QCOMPARE(Prvek<QLabel>("LabelCas")->text(), QStringLiteral("Čas"));
    QCOMPARE(Prvek<QLabel>("LabelJednotkaCasu")->text(), QStringLiteral("s"));
    // right() is the last pixel inside: a label at 10 with width 20 ends at 29, so a neighbour
    // starting at 30 passes and one at 29 overlaps.
    QVERIFY(Stupne.right() < Popis.left());
    QVERIFY(Popis.right() < Pole.left());
    QVERIFY(Pole.right() < Jednotka.left());
    QVERIFY(Jednotka.right() < Text.left());
    for (const QRect& r : {Popis, Pole, Jednotka, Text})
      QVERIFY(r.top() >= 0 && r.bottom() < Prvek<QWidget>("Panel2")->height());
  }

  void Popisy_data() {
    QTest::addColumn<bool>("VDialogu");
    QTest::newRow("main window") << false;
    QTest::newRow("dialog") << true;
  }

  // Every visible control, labels included, says what it is; the fields
  // that show values keep the description as "popis" too.
  void Popisy() {
    QFETCH(bool, VDialogu);
    QList<QWidget*> Koreny;
    if (VDialogu)
      Koreny << &Okno->Form2();
    else
      Koreny << Prvek<QWidget>("Panel1") << Prvek<QWidget>("Panel2");
    int Ovladacu = 0;
    for (QWidget* Koren : Koreny) {
      for (QWidget* w : Koren->findChildren<QWidget*>()) {
        // Asks whether the widget would show if Koren did, which lets the dialog be examined
        // without opening it.
        if (!w->isVisibleTo(Koren)) continue;
        ++Ovladacu;
        const QString Text = Napoveda(w, Koren);
        const QString Jmeno = w->objectName().isEmpty()
                                  ? QStringLiteral("part of ") + w->parentWidget()->objectName()
                                  : w->objectName();
        QVERIFY2(!Text.isEmpty(), qPrintable(Jmeno));
        QVERIFY2(!Text.contains(QLatin1Char('\n')), qPrintable(Jmeno));
        // Only edits placed directly in Koren are value fields; a spin box's inner edit has the
        // spin box as its parent and is left out.
        if (qobject_cast<QLineEdit*>(w) && w->parentWidget() == Koren)
          QCOMPARE(w->property("popis").toString(), Text);
      }
    }
    // Without a lower bound the loop would pass even if it found no controls; the 45 are for both
    // panels together.
    QVERIFY(Ovladacu >= (VDialogu ? 16 : 45));
  }

  // One example of each kind: what it does and in what unit.
  void PopisyRikajiJednotku_data() {
    QTest::addColumn<QString>("Jmeno");
    QTest::addColumn<QString>("Obsahuje");
    QTest::newRow("steps per update") << "SpinEditKolikrat"
                                      << "kroků řešení";
    QTest::newRow("its caption") << "Label13"
                                 << "kroků řešení";
    QTest::newRow("solution interval") << "SpinEditInterval"
                                       << "ms";
    QTest::newRow("altitude") << "EditVyska"
                              << "km";
    QTest::newRow("acceleration") << "EditZrychleni"
                                  << "m/s²";
    QTest::newRow("time") << "EditCas"
                          << "v s";
    QTest::newRow("ballast to drop") << "EditOdhHmotnost"
                                     << "kg";
  }

  void PopisyRikajiJednotku() {
    QFETCH(QString, Jmeno);
    QFETCH(QString, Obsahuje);
    QVERIFY2(Prvek<QWidget>(Jmeno.toLatin1().constData())->toolTip().contains(Obsahuje),
             qPrintable(Prvek<QWidget>(Jmeno.toLatin1().constData())->toolTip()));
  }

  // F1 opens the window on the model beside the main window, which keeps working.
  void OModelu() {
    QTest::keyClick(Okno.get(), Qt::Key_F1);
    auto* d = Okno->findChild<QDialog*>(QStringLiteral("OModelu"));
    QVERIFY(d);
    QTRY_VERIFY(d->isVisible());
    // A modal window would block the click on Dalsi further down.
    QVERIFY(!d->isModal());
    QCOMPARE(d->windowTitle(), QStringLiteral("O modelu"));
    auto* t = d->findChild<QTextBrowser*>();
    QVERIFY(t);
    const QString Html = t->toHtml();
    // Its one picture, the atmospheres' chart, is in the document: no image
    // is left for the browser to look for.
    const QRegularExpression Obrazek(QStringLiteral("<img src=\"([^\"]+)\""));
    int Obrazku = 0;
    for (const QRegularExpressionMatch& m : Obrazek.globalMatch(Html)) {
      const QVariant r = t->document()->resource(QTextDocument::ImageResource, QUrl(m.captured(1)));
      QVERIFY2(r.canConvert<QImage>() && !r.value<QImage>().isNull(), qPrintable(m.captured(1)));
      ++Obrazku;
    }
    // The loop checks only the pictures it finds, so the count is needed to catch a page with
    // none.
    QCOMPARE(Obrazku, 1);
    // Phrases are sought in the plain text, where markup such as subscripts cannot split them.
    const QString Text = t->toPlainText();
    for (const char* Kus :
         {"7200 m", "ρ = p · M / (R · T)", "0.37", "5.585", "9.81", "8.2099", "8.3143", "29 g/mol",
          "prediktor", "korektor", "10 kg", "5300 s", "vítr", "prasknutí obalu"})
      QVERIFY2(Text.contains(QString::fromUtf8(Kus)), Kus);
    // The formulas carry real sub- and superscripts.
    QVERIFY(Html.contains(QStringLiteral("vertical-align:super")));
    QVERIFY(Html.contains(QStringLiteral("vertical-align:sub")));

    Okno->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == Okno.get());
    Klikni("Dalsi");
    // One click at the default setting computes 50 steps, so the main window still works with the
    // other one open.
    QCOMPARE(Okno->Let.PocetKroku, 50);
    // A second F1 shows the same window again.
    d->close();
    // The pointer d is used again after close(), so closing must only hide the dialog; the count
    // of one shows that F1 did not build another.
    QTest::keyClick(Okno.get(), Qt::Key_F1);
    QTRY_VERIFY(d->isVisible());
    QCOMPARE(Okno->findChildren<QDialog*>(QStringLiteral("OModelu")).size(), 1);
  }

  void OProgramu() {
    QAction* a = Okno->findChild<QAction*>(QStringLiteral("AkceOProgramu"));
    QVERIFY(a);
    QString Text;
    // Queued before trigger(), which is held up by the modal box until accept() closes it. If no
    // message box is active, Text stays empty and the checks below fail.
    QTimer::singleShot(0, Okno.get(), [&] {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Text = m->text();
        m->accept();
      }
    });
    a->trigger();
    QVERIFY2(Text.contains(QStringLiteral(OBLAKAR_VERZE)), qPrintable(Text));
    QVERIFY2(Text.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(Text));
    QVERIFY2(Text.contains(QStringLiteral("balónu")), qPrintable(Text));
  }
};

// Supplies main() with a QApplication; the moc file is included after it because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(TestStavu)
#include "TestStavu.moc"
