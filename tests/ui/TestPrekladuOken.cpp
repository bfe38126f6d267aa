// Both windows in each language: in English no Czech text is left anywhere a
// user can read it, in Czech every caption is exactly the design's, and in
// both every caption is whole at the smallest window.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "model/Let.h"
#include "plot/Graf.h"
#include "plot/ZaznamovePlatno.h"
#include "preklad/Jazyk.h"
#include "ui/KurzorGrafu.h"
#include "ui/PrekladOkna.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

using oblakar::TJazyk;

namespace {

/// One text a user can read, and where it is.
struct TText {
  QString Kde, Text;
};

void Pridej(QList<TText>& t, const QString& Kde, const QString& Text) {
  if (!Text.trimmed().isEmpty()) t.append({Kde, Text});
}

void TextyAkce(QList<TText>& t, const QString& Kde, const QAction* a) {
  if (a->isSeparator()) return;
  Pridej(t, Kde + QStringLiteral(" text"), a->text());
  // An action's tool tip defaults to its text without the ampersand.
  if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&')))
    Pridej(t, Kde + QStringLiteral(" tooltip"), a->toolTip());
  Pridej(t, Kde + QStringLiteral(" status"), a->statusTip());
  Pridej(t, Kde + QStringLiteral(" what's this"), a->whatsThis());
  if (const QMenu* m = a->menu()) {
    Pridej(t, Kde + QStringLiteral(" title"), m->title());
    for (const QAction* b : m->actions()) TextyAkce(t, Kde + QStringLiteral(" > ") + b->text(), b);
  }
}

/// Every text a widget and its children show: captions, titles, tool tips,
/// the "popis" description, contents of text fields, the items of lists and
/// menus.
QList<TText> Texty(const QWidget* Koren) {
  QList<TText> t;
  QList<const QWidget*> w{Koren};
  for (const QWidget* d : Koren->findChildren<const QWidget*>()) w.append(d);
  for (const QWidget* x : w) {
    const QString k = QString::fromLatin1(x->metaObject()->className()) + QLatin1Char(' ') +
                      (x->objectName().isEmpty() ? QStringLiteral("?") : x->objectName());
    if (x->isWindow()) Pridej(t, k + QStringLiteral(" title"), x->windowTitle());
    Pridej(t, k + QStringLiteral(" tooltip"), x->toolTip());
    Pridej(t, k + QStringLiteral(" status"), x->statusTip());
    Pridej(t, k + QStringLiteral(" what's this"), x->whatsThis());
    Pridej(t, k + QStringLiteral(" popis"), x->property("popis").toString());
    Pridej(t, k + QStringLiteral(" accessible"), x->accessibleName());
    Pridej(t, k + QStringLiteral(" accessible description"), x->accessibleDescription());
    if (const auto* l = qobject_cast<const QLabel*>(x)) Pridej(t, k, l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(x)) Pridej(t, k, b->text());
    if (const auto* e = qobject_cast<const QLineEdit*>(x)) {
      Pridej(t, k, e->text());
      Pridej(t, k + QStringLiteral(" placeholder"), e->placeholderText());
    }
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(x))
      Pridej(t, k + QStringLiteral(" special"), s->specialValueText());
    if (const auto* g = qobject_cast<const QGroupBox*>(x)) Pridej(t, k, g->title());
    if (const auto* c = qobject_cast<const QComboBox*>(x))
      for (int i = 0; i < c->count(); ++i) Pridej(t, k + QStringLiteral(" item"), c->itemText(i));
    if (const auto* e = qobject_cast<const QTextEdit*>(x)) Pridej(t, k, e->toPlainText());
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(x)) Pridej(t, k, e->toPlainText());
    if (const auto* tab = qobject_cast<const QTabWidget*>(x))
      for (int i = 0; i < tab->count(); ++i) Pridej(t, k + QStringLiteral(" tab"), tab->tabText(i));
    if (const auto* m = qobject_cast<const QMenuBar*>(x))
      for (const QAction* a : m->actions()) TextyAkce(t, k + QStringLiteral(" > ") + a->text(), a);
    for (const QAction* a : x->actions())
      if (!qobject_cast<const QMenu*>(x) && !qobject_cast<const QMenuBar*>(x))
        TextyAkce(t, k + QStringLiteral(" action"), a);
  }
  return t;
}

/// Czech letters with diacritics, and Czech words without them that English
/// text would not hold.
QString CeskeSlovo(const QString& Text) {
  static const QString Hacky = QStringLiteral("ěščřžýáíéůúňťďĚŠČŘŽÝÁÍÉŮÚŇŤĎ");
  for (const QChar z : Text)
    if (Hacky.contains(z)) return QString(z);
  static const QRegularExpression Slovo(QStringLiteral("\\p{L}+"));
  static const QStringList Slova{
      QStringLiteral("objem"),       QStringLiteral("rychlost"), QStringLiteral("teplota"),
      QStringLiteral("zobrazovat"),  QStringLiteral("hodnoty"),  QStringLiteral("hodnota"),
      QStringLiteral("intervalech"), QStringLiteral("konec"),    QStringLiteral("soubor"),
      QStringLiteral("tlak"),        QStringLiteral("hmotnost"), QStringLiteral("chyba"),
      QStringLiteral("balon"),       QStringLiteral("zatez"),    QStringLiteral("vodik"),
      QStringLiteral("nastaveni"),   QStringLiteral("programu"), QStringLiteral("modelu"),
      QStringLiteral("letu"),        QStringLiteral("je"),       QStringLiteral("se"),
      QStringLiteral("na"),          QStringLiteral("po"),       QStringLiteral("od"),
      QStringLiteral("nebo"),        QStringLiteral("bez"),      QStringLiteral("jako"),
      QStringLiteral("vysky"),       QStringLiteral("pri"),      QStringLiteral("krok"),
      QStringLiteral("kroku"),       QStringLiteral("zasah"),    QStringLiteral("tisk"),
      QStringLiteral("ulozit"),      QStringLiteral("otevrit"),  QStringLiteral("zavrit"),
      QStringLiteral("napoveda"),    QStringLiteral("lety"),     QStringLiteral("graf"),
      QStringLiteral("grafu"),       QStringLiteral("cas"),      QStringLiteral("oblakare")};
  for (auto it = Slovo.globalMatch(Text); it.hasNext();) {
    const QString s = it.next().captured(0);
    if (Slova.contains(s, Qt::CaseInsensitive)) return s;
  }
  return {};
}

QString Bez(QString s) { return s.remove(QLatin1Char('&')); }

/// The letter that, with Alt, presses a control or opens a menu.
QChar Mnemonika(const QString& Text) {
  QString s = Text;
  s.replace(QStringLiteral("&&"), QString());
  const qsizetype i = s.indexOf(QLatin1Char('&'));
  return i >= 0 && i + 1 < s.size() ? s.at(i + 1).toUpper() : QChar();
}

}  // namespace

class TestPrekladuOken : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> Okno;

  void Otevri(TJazyk Jazyk, QSize Klient) {
    QVERIFY(oblakar::NastavJazyk(Jazyk));
    Okno = std::make_unique<TForm1>();
    Okno->ZeptejSe = [] { return TForm1::TOdpoved::Zahodit; };
    // An empty size: the smallest the window takes.
    Okno->resize(Klient.isValid() ? Klient + QSize(0, Okno->Nabidka()->sizeHint().height())
                                  : QSize(1, 1));
    Okno->show();
    QVERIFY(QTest::qWaitForWindowExposed(Okno.get()));
    if (Klient.isValid())
      QTRY_COMPARE(Okno->Klient()->size(), Klient);
    else
      QTRY_COMPARE(Okno->Klient()->size(), Okno->Klient()->minimumSize());
  }

  /// Runs each item of the menus (but the one that closes the window) and
  /// collects the texts of every window it opens; those windows are closed.
  QList<TText> TextyOtevrenychOken() {
    QList<TText> t;
    QList<QAction*> Akce;
    for (QAction* m : Okno->Nabidka()->actions())
      if (m->menu())
        for (QAction* a : m->menu()->actions())
          if (!a->isSeparator() && !a->menu() && a->menuRole() != QAction::QuitRole &&
              a->isEnabled())
            Akce.append(a);
    for (QAction* a : Akce) {
      const QString Kde = Bez(a->text()) + QStringLiteral(": ");
      QTimer Hlidac;
      Hlidac.setInterval(20);
      connect(&Hlidac, &QTimer::timeout, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (w == Okno.get() || !w->isVisible() || qobject_cast<QMenu*>(w)) continue;
          for (const TText& x : Texty(w)) t.append({Kde + x.Kde, x.Text});
          if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
          else
            w->close();
        }
      });
      Hlidac.start();
      a->trigger();
      QTest::qWait(100);
      Hlidac.stop();
    }
    return t;
  }

 private slots:
  // Before any QSettings (a file dialog's too): the language the window
  // remembers goes into the tests' own settings, never the user's.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void cleanup() {
    Okno.reset();
    oblakar::NastavJazyk(TJazyk::Cestina);
  }

  // Everything the windows show, their menus, the dialog, the windows the
  // menus open, and the read-outs after a flight that drew its warnings.
  void AnglickyBezCestiny() {
    Otevri(TJazyk::Anglictina, QSize(1000, 700));
    auto* Objem = Okno->findChild<QSlider*>(QStringLiteral("TrackBarObjem"));
    QVERIFY(Objem);
    QTest::mouseClick(Okno->findChild<QPushButton*>(QStringLiteral("Dalsi")), Qt::LeftButton);
    Objem->setValue(Objem->maximum());
    QTest::mouseClick(Okno->findChild<QPushButton*>(QStringLiteral("Vypust")), Qt::LeftButton);
    QTest::mouseClick(Okno->findChild<QPushButton*>(QStringLiteral("Dalsi")), Qt::LeftButton);

    QList<TText> t = Texty(Okno.get());
    t += Texty(&Okno->Form2());
    // The cursor's box over the plot is painted, not a widget.
    for (const QString& x : Okno->Kurzor().Nazvy() + Okno->Kurzor().Jednotky())
      t.append({QStringLiteral("cursor box"), x});
    const QList<TText> Otevrene = TextyOtevrenychOken();
    // At least the about box.
    QVERIFY(Otevrene.size() >= 2);
    t += Otevrene;
    QVERIFY(t.size() > 40);
    QStringList Ceske;
    for (const TText& x : t)
      if (const QString c = CeskeSlovo(x.Text); !c.isEmpty())
        Ceske << x.Kde + QStringLiteral(": \"") + x.Text + QStringLiteral("\" (") + c +
                     QLatin1Char(')');
    for (const QString& c : Ceske) qWarning("Czech left: %s", qPrintable(c));
    QVERIFY2(Ceske.isEmpty(),
             qPrintable(QString::number(Ceske.size()) +
                        QStringLiteral(" Czech texts left, the first: ") + Ceske.value(0)));
  }

  // The plot's own texts (legend, units, labels of the peaks, warnings) as
  // drawn, through the same hook the window sets.
  void GrafAnglicky() {
    QVERIFY(oblakar::NastavJazyk(TJazyk::Anglictina));
    oblakar::TLet Let;
    oblakar::TZaznamovePlatno Platno;
    oblakar::TGraf Graf(Let, Platno);
    Graf.Geometrie(1000, 700, TForm1::VyskaPanelu1, TForm1::VyskaPanelu2);
    Graf.Dilky();
    Let.NactiParametry(oblakar::TParametry{});
    Let.PrepocitejHmotnost();
    Let.NastavInterval(oblakar::VychoziInterval);
    Let.NovyLet(oblakar::TParametry{});
    Graf.Osy();
    while (!Let.LetSkoncil()) Let.Pocitej(1000);
    Graf.BalonVypusten();
    Graf.HmotnostKleslaNaNulu();
    Let.OznacChybu();
    Graf.PoKroku();
    QStringList Texty;
    for (const oblakar::TOperace& o : Platno.Operace)
      if (o.Druh == oblakar::TDruhOperace::TextOut) Texty << QString::fromStdString(o.Text);
    QVERIFY(Texty.contains(QStringLiteral("Calculation error: flight ended!")));
    QVERIFY(Texty.size() > 20);
    for (const QString& s : Texty) QVERIFY2(CeskeSlovo(s).isEmpty(), qPrintable(s));
    // What the flight keeps of its texts is machine-readable: as written.
    QCOMPARE(Graf.Popisky.back().Text, std::string(oblakar::TGraf::TextChyby));
  }

  void CeskeTexty_data() {
    QTest::addColumn<bool>("VDialogu");
    QTest::addColumn<QString>("Jmeno");
    QTest::addColumn<QString>("Text");
    const auto Radek = [](bool d, const char* j, const char* t) {
      QTest::newRow((QByteArray(d ? "dialog " : "") + j).constData())
          << d << QString::fromLatin1(j) << QString::fromUtf8(t);
    };
    Radek(false, "Form1", "Oblakar");
    Radek(false, "Label6", "Hmotnost odhazované zátěže:");
    Radek(false, "Label9", "kg");
    Radek(false, "Odhod", "&Odhoď zátěž");
    Radek(false, "Label22", "Zbylá zátěž:");
    Radek(false, "Label23", "kg");
    Radek(false, "Label8", "Časový interval řešení");
    Radek(false, "Label12", "ms");
    Radek(false, "Label7", "Objem vypouštěného vodíku:");
    Radek(false, "Label24", "m");
    Radek(false, "Label25", "3");
    Radek(false, "Vypust", "&Vypusť vodík");
    Radek(false, "Label13", "Zobrazovat hodnoty po");
    Radek(false, "Label14", "intervalech");
    Radek(false, "Start", "&START");
    Radek(false, "Stop", "S&TOP");
    Radek(false, "Dalsi", "&Další hodnota");
    Radek(false, "Novy", "&Nový let");
    Radek(false, "CheckBox1", "Zobrazovat všechny hodnoty");
    Radek(false, "Label1", "Výška");
    Radek(false, "Label15", "km");
    Radek(false, "Label2", "Rychlost");
    Radek(false, "Label16", "m/s");
    Radek(false, "Label3", "Zrychlení");
    Radek(false, "Label18", "m/s");
    Radek(false, "Label17", "2");
    Radek(false, "Label4", "Objem");
    Radek(false, "Label19", "m");
    Radek(false, "Label20", "3");
    Radek(false, "Label5", "Teplota");
    Radek(false, "Label21", "°C");
    Radek(true, "Form2", "Nastavení");
    Radek(true, "Label3", "Parametry balónu");
    Radek(true, "Label1", "Objem balónu");
    Radek(true, "Label6", "m");
    Radek(true, "Label8", "3");
    Radek(true, "Label2", "Maximální objem");
    Radek(true, "Label7", "m");
    Radek(true, "Label9", "3");
    Radek(true, "Label4", "Hmotnost (bez vodíku)");
    Radek(true, "Label11", "kg");
    Radek(true, "Label5", "Atmosferický tlak");
    Radek(true, "Label10", "Pa");
    Radek(true, "Button1", "&OK");
  }

  // In Czech, the language of the texts, every caption is the design's.
  void CeskeTexty() {
    QFETCH(bool, VDialogu);
    QFETCH(QString, Jmeno);
    QFETCH(QString, Text);
    Otevri(TJazyk::Cestina, QSize(1000, 700));
    QWidget* Koren = VDialogu ? static_cast<QWidget*>(&Okno->Form2()) : Okno.get();
    QWidget* w = Koren->objectName() == Jmeno ? Koren : Koren->findChild<QWidget*>(Jmeno);
    QVERIFY2(w, qPrintable(Jmeno));
    if (w->isWindow())
      QCOMPARE(w->windowTitle(), Text);
    else if (const auto* l = qobject_cast<QLabel*>(w))
      QCOMPARE(l->text(), Text);
    else if (const auto* b = qobject_cast<QAbstractButton*>(w))
      QCOMPARE(b->text(), Text);
    else
      QFAIL("neither a label nor a button");
  }

  void Jazyky_data() {
    QTest::addColumn<int>("Jazyk");
    QTest::newRow("cs") << int(TJazyk::Cestina);
    QTest::newRow("en") << int(TJazyk::Anglictina);
  }

  void CeleTexty_data() {
    QTest::addColumn<int>("Jazyk");
    QTest::addColumn<int>("Stav");
    for (const auto& [j, Kod] :
         {std::pair{TJazyk::Cestina, "cs"}, std::pair{TJazyk::Anglictina, "en"}}) {
      QTest::newRow((QByteArray(Kod) + " at the start").constData()) << int(j) << 0;
      QTest::newRow((QByteArray(Kod) + " after the time limit").constData()) << int(j) << 1;
      QTest::newRow((QByteArray(Kod) + " paused by a resize").constData()) << int(j) << 2;
    }
  }

  // At the smallest window every caption is whole, legible (narrowed no
  // more than the Czech ones need), inside its panel and over no other
  // control; every button's and check box's text fits it.
  void CeleTexty() {
    QFETCH(int, Jazyk);
    QFETCH(int, Stav);
    Otevri(static_cast<TJazyk>(Jazyk), QSize());
    QVERIFY(Okno->Klient()->width() >= 700 && Okno->Klient()->height() >= 560);
    // The state's read-out takes its longest texts at the ends of a flight.
    auto* Dalsi = Okno->findChild<QPushButton*>(QStringLiteral("Dalsi"));
    if (Stav == 1) {
      Okno->Kolikrat = 1000;
      for (int i = 0; i < 100 && !Okno->Let.LetSkoncil(); ++i)
        QTest::mouseClick(Dalsi, Qt::LeftButton);
      QVERIFY(Okno->Let.LetSkoncil());
    } else if (Stav == 2) {
      QTest::mouseClick(Okno->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
      QTRY_VERIFY(Okno->Let.PocetKroku > 0);
      const QSize Nejmensi = Okno->size();
      Okno->resize(Nejmensi + QSize(0, 10));
      QTRY_COMPARE(Okno->Klient()->height(), Okno->Klient()->minimumHeight() + 10);
      Okno->resize(Nejmensi);
      QTRY_COMPARE(Okno->Klient()->size(), Okno->Klient()->minimumSize());
      QVERIFY(!Okno->findChild<QTimer*>(QStringLiteral("Timer"))->isActive());
    }
    const auto* StavLetu = Okno->findChild<QLabel*>(QStringLiteral("LabelStav"));
    QVERIFY(StavLetu);
    // The state is a read-out: where its text is longer than the row's room
    // it is visibly cut, and the tooltip holds it whole.
    if (StavLetu->text().contains(QChar(0x2026))) {
      const QString Zacatek = StavLetu->text().left(StavLetu->text().size() - 1);
      QVERIFY2(StavLetu->toolTip().contains(QLatin1Char('\n') + Zacatek),
               qPrintable(StavLetu->toolTip()));
    }
    for (QWidget* Koren :
         {static_cast<QWidget*>(Okno.get()), static_cast<QWidget*>(&Okno->Form2())}) {
      for (const QLabel* l : Koren->findChildren<QLabel*>()) {
        const QString j = l->objectName() + QStringLiteral(" \"") + l->text() + QLatin1Char('"');
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(j));
        QVERIFY2(l->font().stretch() == 0 || l->font().stretch() >= 75, qPrintable(j));
        const QWidget* Rodic = l->parentWidget();
        QVERIFY2(Rodic->rect().contains(l->geometry()), qPrintable(j));
        for (const QObject* o : Rodic->children()) {
          const auto* w = qobject_cast<const QWidget*>(o);
          if (!w || qobject_cast<const QLabel*>(w) || !w->isVisible()) continue;
          QVERIFY2(!l->geometry().intersects(w->geometry()),
                   qPrintable(j + QStringLiteral(" under ") + w->objectName()));
        }
      }
      for (const QAbstractButton* b : Koren->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || !b->parentWidget()->isVisibleTo(Koren)) continue;
        const QString j = b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
        QVERIFY2(b->width() >= b->sizeHint().width() ||
                     b->width() >= b->fontMetrics().horizontalAdvance(Bez(b->text())) + 8,
                 qPrintable(j));
        QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(j));
      }
    }
  }

  void ZivePrepnuti_data() {
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("Do");
    QTest::newRow("cs to en") << int(TJazyk::Cestina) << int(TJazyk::Anglictina);
    QTest::newRow("en to cs") << int(TJazyk::Anglictina) << int(TJazyk::Cestina);
  }

  // "Nápověda → Jazyk" switches every text at once: the window, its dialog
  // and the table of values read as a window started in that language (the
  // texts, where they stand and how wide), and the choice is kept.
  void ZivePrepnuti() {
    QFETCH(int, Z);
    QFETCH(int, Do);
    const auto Stav = [this] {
      // The table of values is a window of the main window's: its texts
      // are among the main window's.
      Okno->findChild<QAction*>(QStringLiteral("AkceTabulka"))->trigger();
      QList<TText> t = Texty(Okno.get());
      t += Texty(&Okno->Form2());
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("TabulkaHodnot")) w->close();
      for (const QString& x : Okno->Kurzor().Nazvy()) t.append({QStringLiteral("cursor box"), x});
      QStringList s;
      // The menu bar's hidden overflow button lists its items in the order
      // it last took them in, not the user's.
      for (const TText& x : t)
        if (!x.Kde.contains(QStringLiteral("qt_menubar_ext_button")))
          s << x.Kde + QStringLiteral(": ") + x.Text;
      for (const QLabel* l : Okno->findChildren<QLabel*>())
        s << l->objectName() + QStringLiteral(" at ") +
                 QStringLiteral("%1,%2 %3x%4 stretch %5")
                     .arg(l->x())
                     .arg(l->y())
                     .arg(l->width())
                     .arg(l->height())
                     .arg(l->font().stretch());
      // The windows come in the order Qt lists them.
      s.sort();
      return s;
    };
    const auto Let = [this] {
      auto* Dalsi = Okno->findChild<QPushButton*>(QStringLiteral("Dalsi"));
      QTest::mouseClick(Dalsi, Qt::LeftButton);
      auto* Objem = Okno->findChild<QSlider*>(QStringLiteral("TrackBarObjem"));
      Objem->setValue(Objem->maximum());
      QTest::mouseClick(Okno->findChild<QPushButton*>(QStringLiteral("Vypust")), Qt::LeftButton);
      QTest::mouseClick(Dalsi, Qt::LeftButton);
    };
    Otevri(static_cast<TJazyk>(Do), QSize(1000, 700));
    Let();
    const QStringList Cerstve = Stav();
    Okno.reset();

    Otevri(static_cast<TJazyk>(Z), QSize(1000, 700));
    Let();
    const QStringList Puvodni = Stav();
    Okno->findChild<QAction*>(Do == int(TJazyk::Anglictina) ? QStringLiteral("AkceAnglictina")
                                                            : QStringLiteral("AkceCestina"))
        ->trigger();
    QCOMPARE(int(oblakar::AktualniJazyk()), Do);
    // Qt posts the change to every window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    const QStringList Prepnute = Stav();
    QVERIFY(Prepnute != Puvodni);
    for (qsizetype i = 0; i < std::min(Prepnute.size(), Cerstve.size()); ++i)
      QCOMPARE(Prepnute[i], Cerstve[i]);
    QCOMPARE(Prepnute.size(), Cerstve.size());
    QVERIFY(oblakar::ui::UlozenyJazyk() == static_cast<TJazyk>(Do));
    QVERIFY(Okno->findChild<QAction*>(Do == int(TJazyk::Anglictina)
                                          ? QStringLiteral("AkceAnglictina")
                                          : QStringLiteral("AkceCestina"))
                ->isChecked());
  }

  void Mnemoniky_data() { Jazyky_data(); }

  // The panel's buttons, the check box and the menu bar share no letter;
  // inside each menu no two items share one.
  void Mnemoniky() {
    QFETCH(int, Jazyk);
    Otevri(static_cast<TJazyk>(Jazyk), QSize(1000, 700));
    QString Pouzite;
    for (const char* j : {"Start", "Stop", "Dalsi", "Novy", "Odhod", "Vypust"}) {
      const auto* b = Okno->findChild<QAbstractButton*>(QString::fromLatin1(j));
      const QChar k = Mnemonika(b->text());
      QVERIFY2(!k.isNull() && !Pouzite.contains(k), qPrintable(b->text()));
      Pouzite += k;
    }
    for (QAction* m : Okno->Nabidka()->actions()) {
      const QChar k = Mnemonika(m->text());
      QVERIFY2(!k.isNull() && !Pouzite.contains(k), qPrintable(m->text()));
      Pouzite += k;
      QString VMenu;
      for (QAction* a : m->menu()->actions()) {
        if (a->isSeparator()) continue;
        const QChar j = Mnemonika(a->text());
        QVERIFY2(!j.isNull() && !VMenu.contains(j), qPrintable(a->text()));
        VMenu += j;
      }
    }
  }
};

QTEST_MAIN(TestPrekladuOken)
#include "TestPrekladuOken.moc"
