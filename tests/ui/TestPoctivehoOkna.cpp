// The window shows what is true: typed values, read-outs, messages, the
// dialog, the plot's edges. Driven by clicks and key presses.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "OknoTestu.h"
#include "plot/Cisla.h"
#include "ui/Udaj.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

const QSize Velikost(1000, 700);
const QChar Vypustka(0x2026);

}  // namespace

class TestPoctivehoOkna : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> Okno;

  template <typename T>
  T* Prvek(const char* Jmeno) {
    return oblakar::testy::Prvek<T>(*Okno, Jmeno);
  }
  QPushButton* Tlacitko(const char* Jmeno) { return Prvek<QPushButton>(Jmeno); }
  QLineEdit* Pole(const char* Jmeno) { return Prvek<QLineEdit>(Jmeno); }
  QSpinBox* Cislo(const char* Jmeno) { return Prvek<QSpinBox>(Jmeno); }
  void Klikni(const char* Jmeno) { QTest::mouseClick(Tlacitko(Jmeno), Qt::LeftButton); }

  /// Start, Stop, Dalsi, Novy, Odhod, Vypust and the timer as 1 (on) or 0 (off).
  QString Stav() { return oblakar::testy::StavTlacitek(*Okno); }

  static void Napis(QSpinBox* Pole, const QString& Text, Qt::Key Klavesa = Qt::Key_Tab) {
    oblakar::testy::Napis(Pole, Text, Klavesa);
  }
  static QSpinBox* PoleDialogu(TForm2& d, const char* Jmeno) {
    return d.findChild<QSpinBox*>(QString::fromLatin1(Jmeno));
  }

  void ZmenVelikost(QSize s) {
    Okno->resize(oblakar::testy::VelikostOkna(*Okno, s));
    QTRY_COMPARE(Okno->Klient()->size(), s.expandedTo(Okno->Klient()->minimumSize()));
  }

  /// Clicks Novy; while the dialog runs, Uprav acts on it, then OK closes it.
  void NovyLet(const std::function<void(TForm2&)>& Uprav = {}) {
    bool Otevren = false;
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Okno->Form2();
      d.activateWindow();
      Otevren = d.isVisible() &&
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 2000);
      if (Otevren && Uprav) Uprav(d);
      if (d.isVisible())
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    Klikni("Novy");
    QVERIFY(Otevren);
    Okno->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == Okno.get());
  }

  /// A flight from the dialog's four values.
  void NovyLet(int Objem, int ObjemMax, int Hmotnost, int Tlak) {
    NovyLet([&](TForm2& d) {
      Napis(PoleDialogu(d, "Objem"), QString::number(Objem));
      Napis(PoleDialogu(d, "ObjemMax"), QString::number(ObjemMax));
      Napis(PoleDialogu(d, "Hmotnost"), QString::number(Hmotnost));
      Napis(PoleDialogu(d, "Tlak"), QString::number(Tlak));
    });
  }

  /// Every read-out shows its whole value, or a visibly cut one (an ellipsis
  /// after its leading characters) with the whole value in the tooltip.
  void UdajePoctive(const QWidget* Koren) {
    for (const QLineEdit* e : Koren->findChildren<QLineEdit*>()) {
      if (!e->isReadOnly()) continue;
      const QString Cely = oblakar::HodnotaUdaje(e).trimmed();
      const QString Ukazany = e->text().trimmed();
      const QString Jmeno = e->objectName() + QStringLiteral(": ") + Cely;
      QVERIFY2(!Cely.contains(QLatin1String("nan")) && !Cely.contains(QLatin1String("inf")),
               qPrintable(Jmeno));
      if (Ukazany == Cely) {
        QVERIFY2(oblakar::PotrebnaSirka(e, Cely) <= e->width(), qPrintable(Jmeno));
      } else {
        QVERIFY2(Ukazany.endsWith(Vypustka) && Cely.startsWith(Ukazany.chopped(1)),
                 qPrintable(Jmeno + QStringLiteral(" shown as ") + Ukazany));
        QVERIFY2(e->toolTip().split(QLatin1Char('\n')).contains(Cely), qPrintable(Jmeno));
      }
      QVERIFY2(e->geometry().right() < e->parentWidget()->width(), qPrintable(Jmeno));
    }
    // The spin boxes show their text whole.
    for (const QSpinBox* s : Koren->findChildren<QSpinBox*>()) {
      QVERIFY2(oblakar::PotrebnaSirka(s, s->text()) <= s->width(),
               qPrintable(s->objectName() + QStringLiteral(": ") + s->text()));
    }
  }

  /// No two controls of a panel overlap, and each lies inside its panel.
  void NicNezakryte() {
    for (const char* Jmeno : {"Panel1", "Panel2"}) {
      const QWidget* p = Prvek<QWidget>(Jmeno);
      QList<const QWidget*> Prvky;
      for (const QObject* o : p->children())
        if (const auto* w = qobject_cast<const QWidget*>(o)) Prvky << w;
      for (const QWidget* w : Prvky) {
        QVERIFY2(w->geometry().right() < p->width(), qPrintable(w->objectName()));
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w))
          QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        // The design lets a slider's tick marks reach under the field beside it.
        if (qobject_cast<const QSlider*>(w)) continue;
        // A unit's superscript may touch its letter.
        const bool Popisek = qobject_cast<const QLabel*>(w) != nullptr;
        for (const QWidget* v : Prvky)
          QVERIFY2(v == w || qobject_cast<const QSlider*>(v) ||
                       (Popisek && qobject_cast<const QLabel*>(v)) ||
                       !v->geometry().intersects(w->geometry()),
                   qPrintable(w->objectName() + QStringLiteral(" over ") + v->objectName()));
      }
    }
  }

  /// The bounding box, in client pixels, of the pixels in the warnings'
  /// colour (239, 205, 0), antialiased on black, in the rows of the
  /// failure's message.
  QRect Varovani() {
    const QImage& Obraz = Okno->Platno.Obraz();
    const qreal Pomer = Obraz.devicePixelRatio();
    const int Nahore = qRound((Okno->Graf.Nahore + 70 - Okno->Platno.Pocatek()) * Pomer);
    QRect r;
    for (int y = std::max(Nahore, 0); y < std::min(Nahore + qRound(20 * Pomer), Obraz.height());
         ++y)
      for (int x = 0; x < Obraz.width(); ++x) {
        const QRgb c = Obraz.pixel(x, y);
        if (qBlue(c) == 0 && qRed(c) > 60 && std::abs(qGreen(c) * 239 - qRed(c) * 205) <= 239 * 12)
          r |= QRect(x, y, 1, 1);
      }
    // In logical pixels.
    return QRect(QPoint(static_cast<int>(std::floor(r.left() / Pomer)),
                        static_cast<int>(std::floor(r.top() / Pomer))),
                 QPoint(static_cast<int>(std::ceil((r.right() + 1) / Pomer)) - 1,
                        static_cast<int>(std::ceil((r.bottom() + 1) / Pomer)) - 1));
  }

 private slots:
  void init() {
    Okno = std::make_unique<TForm1>();
    QVERIFY(oblakar::testy::UkazOkno(*Okno, Velikost));
  }

  void cleanup() { Okno.reset(); }

  // A command takes what the field shows, though the focus is still in it.
  void PrikazPotvrdiUpravu_data() {
    QTest::addColumn<QString>("Pole");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Klavesa");
    QTest::addColumn<int>("Hodnota");
    QTest::newRow("interval 10, Alt+D") << "SpinEditInterval"
                                        << "10" << int(Qt::Key_D) << 10;
    QTest::newRow("interval 250, Alt+D") << "SpinEditInterval"
                                         << "250" << int(Qt::Key_D) << 200;
    QTest::newRow("interval 20, Alt+S") << "SpinEditInterval"
                                        << "20" << int(Qt::Key_S) << 20;
    QTest::newRow("interval 30, menu Alt+B") << "SpinEditInterval"
                                             << "30" << int(Qt::Key_B) << 30;
    QTest::newRow("kolikrat 7, Alt+D") << "SpinEditKolikrat"
                                       << "7" << int(Qt::Key_D) << 7;
    QTest::newRow("kolikrat 5000, Alt+D") << "SpinEditKolikrat"
                                          << "5000" << int(Qt::Key_D) << 1000;
  }

  void PrikazPotvrdiUpravu() {
    QFETCH(QString, Pole);
    QFETCH(QString, Text);
    QFETCH(int, Klavesa);
    QFETCH(int, Hodnota);
    QSpinBox* s = Cislo(Pole.toLatin1().constData());
    Napis(s, Text, Qt::Key_unknown);
    QWidget* Zamereni = QApplication::focusWidget();
    QCOMPARE(Zamereni, s);
    QTest::keyClick(Zamereni, static_cast<Qt::Key>(Klavesa), Qt::AltModifier);
    if (Klavesa == Qt::Key_B) {
      QTRY_VERIFY(Okno->MenuSoubor()->isVisible());
      QTest::keyClick(Okno->MenuSoubor(), Qt::Key_Escape);
    }
    if (Pole == QLatin1String("SpinEditInterval")) {
      QTRY_COMPARE(Okno->Let.IntervalReseni, Hodnota);
      QCOMPARE(Okno->Let.CasovyKrok, static_cast<double>(Hodnota / 1000.0L));
    } else {
      QTRY_COMPARE(Okno->Let.PocetKroku, Hodnota);
      QCOMPARE(Okno->Kolikrat, Hodnota);
    }
    QCOMPARE(s->text(), QString::number(Hodnota));
    if (Klavesa == Qt::Key_D && Pole == QLatin1String("SpinEditInterval")) {
      QTRY_COMPARE(Okno->Let.PocetKroku, 50);
      QVERIFY(std::abs(Okno->Let.Cas - 50 * Hodnota / 1000.0) < 1e-9);
    }
  }

  // The two amount boxes beside the sliders only show what the sliders set.
  void PoleMnozstviJenUkazuji() {
    NovyLet();
    for (const char* Jmeno : {"EditOdhHmotnost", "EditVypObjem"}) {
      QLineEdit* e = Pole(Jmeno);
      const QString Pred = e->text();
      QTest::mouseClick(e, Qt::LeftButton);
      QTest::keyClick(e, Qt::Key_End);
      QTest::keyClicks(e, QStringLiteral("500"));
      QTest::keyClick(e, Qt::Key_Backspace);
      QCOMPARE(e->text(), Pred);
      QVERIFY(e->isReadOnly());
    }
    Klikni("Dalsi");
    Klikni("Odhod");
    QCOMPARE(Okno->Let.Zatez, 1350.0);
  }

  void UdajeNelzou_data() {
    QTest::addColumn<QSize>("Rozmer");
    QTest::addColumn<QList<int>>("Parametry");  // Objem, ObjemMax, Hmotnost, Tlak
    QTest::addColumn<int>("Kolikrat");
    QTest::addColumn<QString>("Vyska");  // the whole altitude after one tick, "" not checked

    const QList<int> Nejvetsi{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    const QList<int> Objem10M{10'000'000, 10'000'000, 1500, 100000};
    const QList<int> Zaporna{20000, 100000, -1641, 100000};
    for (QSize s : {QSize(700, 560), QSize(1000, 700), QSize(1920, 1080)}) {
      const QByteArray r = QByteArray::number(s.width()) + 'x' + QByteArray::number(s.height());
      QTest::addRow("largest parameters %s", r.constData()) << s << Nejvetsi << 1000 << "";
      QTest::addRow("volume 10 000 000 %s", r.constData()) << s << Objem10M << 1000 << "";
      QTest::addRow("mass -1641 %s", r.constData()) << s << Zaporna << 50 << "-417128.28";
      QTest::addRow("default flight %s", r.constData())
          << s << QList<int>{20000, 100000, 1500, 100000} << 50 << "0.13";
    }
  }

  // A read-out never shows another number than the true one.
  void UdajeNelzou() {
    QFETCH(QSize, Rozmer);
    QFETCH(QList<int>, Parametry);
    QFETCH(int, Kolikrat);
    QFETCH(QString, Vyska);
    ZmenVelikost(Rozmer);
    NovyLet([&](TForm2& d) {
      Napis(PoleDialogu(d, "Objem"), QString::number(Parametry[0]));
      Napis(PoleDialogu(d, "ObjemMax"), QString::number(Parametry[1]));
      Napis(PoleDialogu(d, "Hmotnost"), QString::number(Parametry[2]));
      Napis(PoleDialogu(d, "Tlak"), QString::number(Parametry[3]));
      UdajePoctive(&d);
    });
    UdajePoctive(Okno.get());
    Napis(Cislo("SpinEditKolikrat"), QString::number(Kolikrat));
    Klikni("Dalsi");
    UdajePoctive(Okno.get());
    NicNezakryte();
    if (!Vyska.isEmpty()) QCOMPARE(oblakar::HodnotaUdaje(Pole("EditVyska")).trimmed(), Vyska);
  }

  // A numerical failure: no "nan" in a read-out, the message whole in the plot.
  void ChybaVypoctu_data() {
    QTest::addColumn<QSize>("Rozmer");
    QTest::addColumn<int>("Tlak");
    QTest::newRow("700x560, no pressure") << QSize(700, 560) << 0;
    QTest::newRow("1920x1080, no pressure") << QSize(1920, 1080) << 0;
    QTest::newRow("1920x1080, mass -1641") << QSize(1920, 1080) << 100000;
  }

  void ChybaVypoctu() {
    QFETCH(QSize, Rozmer);
    QFETCH(int, Tlak);
    ZmenVelikost(Rozmer);
    NovyLet(20000, 100000, Tlak == 0 ? 1500 : -1641, Tlak);
    Klikni("Dalsi");
    QVERIFY(Okno->Let.ChybaVypoctu);
    UdajePoctive(Okno.get());
    if (Tlak == 0) QCOMPARE(Pole("EditObjem")->text(), QStringLiteral("chyba"));
    const QRect Text = Varovani();
    QVERIFY(Text.width() > 100);
    const oblakar::TGraf& g = Okno->Graf;
    QVERIFY2(Text.right() <= g.Vpravo - 5 && Text.left() > g.X0,
             qPrintable(
                 QStringLiteral("%1..%2 of %3").arg(Text.left()).arg(Text.right()).arg(g.Vpravo)));
  }

  // A new flight's plot is a fresh one, to the last row and column.
  void NovyLetMaCistyGraf() {
    NovyLet();
    const QImage Prazdny = Okno->Platno.Obraz().copy();
    Napis(Cislo("SpinEditKolikrat"), QStringLiteral("1000"));
    Klikni("Dalsi");
    Klikni("Odhod");
    Klikni("Vypust");
    Klikni("Dalsi");
    NovyLet(20000, 100000, -1641, 100000);
    Klikni("Dalsi");
    QVERIFY(Okno->Let.ChybaVypoctu);
    NovyLet(20000, 100000, 1500, 100000);
    const QImage Novy = Okno->Platno.Obraz();
    QCOMPARE(Novy.size(), Prazdny.size());
    for (int y = 0; y < Novy.height(); ++y)
      for (int x = 0; x < Novy.width(); ++x)
        if (Novy.pixel(x, y) != Prazdny.pixel(x, y))
          QFAIL(qPrintable(QStringLiteral("pixel %1, %2 of %3 x %4")
                               .arg(x)
                               .arg(y)
                               .arg(Novy.width())
                               .arg(Novy.height())));
    // The band below the top panel's edge row is the plot's.
    const oblakar::TGraf& g = Okno->Graf;
    QCOMPARE(QColor(Novy.pixel(g.Vpravo, g.Dole - Okno->Platno.Pocatek())), QColor(Qt::black));
  }

  // The smallest window shows every control whole.
  void NejmensiOkno() {
    ZmenVelikost(QSize(700, 560));
    QVERIFY(Okno->Klient()->width() >= 700);
    QCOMPARE(Okno->Klient()->height(), 560);
    NicNezakryte();
    NovyLet();
    Klikni("Dalsi");
    UdajePoctive(Okno.get());
  }

  // After a drop of all ballast the read-out shows 0, its tooltip the floor.
  void ZatezNaNule() {
    NovyLet();
    QTest::keyClick(Prvek<QSlider>("TrackBarHmotnost"), Qt::Key_End);
    Klikni("Dalsi");
    Klikni("Odhod");
    QCOMPARE(Pole("EditZatez")->text().trimmed(), QStringLiteral("0"));
    QCOMPARE(Okno->Let.Zatez, 10.0);
    QVERIFY2(Pole("EditZatez")->toolTip().contains(QStringLiteral("10 kg")),
             qPrintable(Pole("EditZatez")->toolTip()));
    // A new flight clears the note.
    NovyLet();
    QVERIFY(!Pole("EditZatez")->toolTip().contains(QStringLiteral("10 kg")));
  }

  // Cancelling the dialog leaves a running flight running as it was.
  void ZruseniNechaLetBezet_data() {
    QTest::addColumn<int>("Klavesa");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Zrusit") << 0;
  }

  void ZruseniNechaLetBezet() {
    QFETCH(int, Klavesa);
    NovyLet();
    Klikni("Start");
    QTRY_VERIFY(Okno->Let.PocetKroku > 100);
    std::int32_t VDialogu = 0;
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Okno->Form2();
      d.activateWindow();
      QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 2000));
      Napis(PoleDialogu(d, "Hmotnost"), QStringLiteral("500"));
      VDialogu = Okno->Let.PocetKroku;
      if (Klavesa)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Klavesa));
      else
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Zrusit")), Qt::LeftButton);
      if (d.isVisible()) d.done(QDialog::Accepted);
    });
    Klikni("Novy");
    QVERIFY(!Okno->Form2().isVisible());
    QVERIFY(Okno->Let.PocetKroku >= VDialogu);
    QCOMPARE(Okno->Let.Zatez, 1500.0);
    QCOMPARE(Okno->Form2().Hmotnost(), 1500);
    QCOMPARE(Stav(), QStringLiteral("0101111"));
    const std::int32_t Kroky = Okno->Let.PocetKroku;
    QTRY_VERIFY(Okno->Let.PocetKroku > Kroky);
  }

  // Alt+N presses "Nový let" after a short animation; a click meanwhile
  // opens the dialog first. The delayed press must not open it again.
  void JedenDialog() {
    NovyLet();
    for (int i = 0; i < 3; ++i) Klikni("Dalsi");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive")));
    bool Otevren = false;
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Okno->Form2();
      Otevren = d.isVisible();
      QLineEdit* Hmotnost = PoleDialogu(d, "Hmotnost")->findChild<QLineEdit*>();
      Hmotnost->selectAll();
      QTest::keyClicks(Hmotnost, QStringLiteral("500"));
      // The mnemonic's press comes now, while the dialog is open.
      QTest::qWait(400);
      QVERIFY(d.isVisible());
      QCOMPARE(Okno->Let.PocetKroku, 150);
      QCOMPARE(Okno->Let.Zatez, 1500.0);
      d.done(QDialog::Rejected);
    });
    QTest::keyClick(Okno.get(), Qt::Key_N, Qt::AltModifier);
    Klikni("Novy");
    QVERIFY(Otevren);
    QTest::qWait(200);
    QCOMPARE(Okno->Let.PocetKroku, 150);
    QVERIFY(!Okno->Form2().isVisible());
  }

  // The plot is drawn at the screen's resolution: one device pixel per line,
  // and the window shows the image's device pixels as they are. (Run at the
  // ratios 1, 1.5 and 2.)
  void OstryObraz() {
    NovyLet();
    Klikni("Dalsi");
    const qreal r = Okno->Klient()->devicePixelRatioF();
    const QImage& Obraz = Okno->Platno.Obraz();
    QCOMPARE(Obraz.devicePixelRatio(), r);
    const QSize Pas(Okno->Klient()->width(), Okno->Klient()->height() - 140);
    QCOMPARE(Obraz.size(), QSize(qRound(Pas.width() * r), qRound(Pas.height() * r)));

    // The time axis, between the origin and the first tick.
    const oblakar::TGraf& g = Okno->Graf;
    const int y = qRound((g.Y0 - Okno->Platno.Pocatek()) * r);
    for (int x = qRound((g.X0 + 2) * r); x < qRound((g.X0 + 20) * r); ++x) {
      QCOMPARE(Obraz.pixelColor(x, y), QColor(Qt::white));
      QCOMPARE(Obraz.pixelColor(x, y - 1), QColor(Qt::black));
      QCOMPARE(Obraz.pixelColor(x, y + 1), QColor(Qt::black));
    }

    Okno->repaint();
    const QImage Okenni = Okno->Klient()
                              ->grab(QRect(QPoint(0, Okno->Platno.Pocatek()), Pas))
                              .toImage()
                              .convertToFormat(Obraz.format());
    QCOMPARE(Okenni.size(), Obraz.size());
    int Jinych = 0;
    for (int yy = 0; yy < Obraz.height(); ++yy)
      for (int x = 0; x < Obraz.width(); ++x) Jinych += Okenni.pixel(x, yy) != Obraz.pixel(x, yy);
    QCOMPARE(Jinych, 0);
  }

  // Closing the main window while the dialog is open: when the dialog
  // returns, nothing more happens, whatever closed it.
  void ZavreniBehemDialogu() {
    NovyLet();
    Klikni("Start");
    QTRY_VERIFY(Okno->Let.PocetKroku > 0);
    std::int32_t Kroky = -1;
    QImage Obraz;
    QString Vyska;
    bool Otevren = false;
    QTimer::singleShot(0, Okno.get(), [&] {
      TForm2& d = Okno->Form2();
      Otevren = d.isVisible();
      Okno->close();
      Kroky = Okno->Let.PocetKroku;
      Obraz = Okno->Platno.Obraz().copy();
      Vyska = Pole("EditVyska")->text();
      // The dialog returns OK, as if the user pressed it.
      if (d.isVisible()) d.accept();
    });
    Klikni("Novy");
    QVERIFY(Otevren);
    QCOMPARE(Okno->Let.PocetKroku, Kroky);
    QVERIFY(Okno->Platno.Obraz() == Obraz);
    QCOMPARE(Pole("EditVyska")->text(), Vyska);
    QVERIFY(!Prvek<QTimer>("Timer")->isActive());
  }
};

QTEST_MAIN(TestPoctivehoOkna)
#include "TestPoctivehoOkna.moc"
