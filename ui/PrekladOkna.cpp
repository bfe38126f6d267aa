/*
 * Switches the language of a running program. PrepniJazyk stores the choice and calls NastavJazyk;
 * when Qt then sends LanguageChange, TForm1::changeEvent calls PrelozTexty, which writes the
 * window's texts again. Fixed texts come from two tables keyed by object name, while descriptions,
 * read-outs and texts made of parts are redone in code after them. A new control with a fixed text
 * needs a row whose name, context and Czech source agree with the place that creates it.
 */
#include "ui/PrekladOkna.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <algorithm>
#include <tuple>

#include "plot/Cisla.h"
#include "soubor/Ukazky.h"
#include "ui/Krivky.h"
#include "ui/KurzorGrafu.h"
#include "ui/OModelu.h"
#include "ui/Popisek.h"
#include "ui/Tisk.h"
#include "ui/Udaj.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/ZobrazeniOkna.h"

namespace oblakar::ui {

namespace {

// Both names are given explicitly, so the settings do not depend on what the application object is
// called. QSettings cannot be copied; returning it this way works because the object is built
// directly in the caller.
QSettings Nastaveni() { return QSettings(QStringLiteral("Oblakar"), QStringLiteral("oblakar")); }

}  // namespace

std::optional<TJazyk> UlozenyJazyk() {
  // With nothing stored yet, JazykZKodu gets an empty string, and its answer is passed on as it
  // is.
  return JazykZKodu(Nastaveni().value(QStringLiteral("jazyk")).toString());
}

void UlozJazyk(TJazyk Jazyk) { Nastaveni().setValue(QStringLiteral("jazyk"), KodJazyka(Jazyk)); }

// The choice is saved even if the language is already in use, so that picking it explicitly is
// remembered for the next start. The || then skips NastavJazyk, and the result is false just when
// NastavJazyk was called and failed.
bool PrepniJazyk(TJazyk Jazyk) {
  UlozJazyk(Jazyk);
  return AktualniJazyk() == Jazyk || NastavJazyk(Jazyk);
}

}  // namespace oblakar::ui

namespace {

/// A text of the window and the object (by name) that shows it.
struct TTextOkna {
  const char* Objekt;
  // Must be the context the text was first translated in, such as TTiskOkna for the print actions;
  // under another one the lookup finds nothing and the Czech source is shown.
  const char* Kontext;
  // The untranslated source: QT_TRANSLATE_NOOP marks it for the translation tools and leaves the
  // literal unchanged, so the table can be constexpr and the lookup waits until Prepis.
  const char* Text;
};

// What the window's constructors wrote, by the objects' names; the live
// switch and a fresh start in the language give the same window.
constexpr TTextOkna TextyOkna[] = {
    {"Label6", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Hmotnost odhazované zátěže:")},
    {"Label9", "TForm1", QT_TRANSLATE_NOOP("TForm1", "kg")},
    {"Odhod", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Odhoď zátěž")},
    {"Label22", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Zbylá zátěž:")},
    {"Label23", "TForm1", QT_TRANSLATE_NOOP("TForm1", "kg")},
    {"Label8", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Časový interval řešení")},
    {"Label12", "TForm1", QT_TRANSLATE_NOOP("TForm1", "ms")},
    {"Label7", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Objem vypouštěného vodíku:")},
    {"Label24", "TForm1", QT_TRANSLATE_NOOP("TForm1", "m")},
    {"Vypust", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Vypusť vodík")},
    {"Label13", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Zobrazovat hodnoty po")},
    {"Label14", "TForm1", QT_TRANSLATE_NOOP("TForm1", "intervalech")},
    {"Start", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&START")},
    {"Stop", "TForm1", QT_TRANSLATE_NOOP("TForm1", "S&TOP")},
    {"Dalsi", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Další hodnota")},
    {"Novy", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Nový let")},
    {"CheckBox1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Zobrazovat všechny hodnoty")},
    {"Label1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Výška")},
    {"Label15", "TForm1", QT_TRANSLATE_NOOP("TForm1", "km")},
    {"Label2", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Rychlost")},
    {"Label16", "TForm1", QT_TRANSLATE_NOOP("TForm1", "m/s")},
    {"Label3", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Zrychlení")},
    {"Label18", "TForm1", QT_TRANSLATE_NOOP("TForm1", "m/s")},
    {"Label4", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Objem")},
    {"Label19", "TForm1", QT_TRANSLATE_NOOP("TForm1", "m")},
    {"Label5", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Teplota")},
    {"Label21", "TForm1", QT_TRANSLATE_NOOP("TForm1", "°C")},
    {"LabelCas", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Čas")},
    {"LabelJednotkaCasu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "s")},
    {"MenuSoubor", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Sou&bor")},
    {"MenuNapoveda", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Ná&pověda")},
    {"MenuJazyk", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Jazyk")},
    {"AkceCestina", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&čeština")},
    {"AkceAnglictina", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&angličtina")},
    {"AkceKonec", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Konec")},
    {"AkceOModelu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "O &modelu")},
    {"AkceOProgramu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "O p&rogramu")},
    {"AkceOtevrit", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Otevřít let…")},
    {"AkceUlozit", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Uložit let…")},
    {"AkceCsv", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Exportovat data do &CSV…")},
    {"AkcePng", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Exportovat graf do P&NG…")},
    {"AkceKopirovat", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Kopírovat &graf")},
    {"AkceTisk", "TTiskOkna", QT_TRANSLATE_NOOP("TTiskOkna", "&Tisk…")},
    {"AkceExportPdf", "TTiskOkna", QT_TRANSLATE_NOOP("TTiskOkna", "Exportovat do PD&F…")},
    {"AkceTiskTmavy", "TTiskOkna", QT_TRANSLATE_NOOP("TTiskOkna", "Tisk v t&mavém zobrazení")},
    {"OModelu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "O modelu")},
    // A lesson's pace and marks.
    {"LabelTempo", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Tempo")},
    {"MenuTempa", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Tempo")},
    {"AkceZnacky", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Značky zásahů")},
    // The physics in view.
    {"MenuUkazky", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Ukázkové &lety")},
    {"AkceCeskeCsv", "TForm1",
     QT_TRANSLATE_NOOP("TForm1", "Exportovat data pro tabulkový p&rocesor (CSV)…")},
    {"AkceSesit", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Exportovat do &sešitu (XLSX)…")},
    {"AkceSily", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Síly a veličiny")},
    {"MenuKrivky", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Křivky")},
    {"AkceStopa0", "TForm1", QT_TRANSLATE_NOOP("TForm1", "výška (km)")},
    {"AkceStopa1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "rychlost (m/s)")},
    {"AkceStopa2", "TForm1", QT_TRANSLATE_NOOP("TForm1", "zrychlení (m/s²)")},
    {"AkceStopa3", "TForm1", QT_TRANSLATE_NOOP("TForm1", "teplota (°C)")},
    // The comparisons.
    {"AkcePorovnat", "TPorovnaniOkna", QT_TRANSLATE_NOOP("TPorovnaniOkna", "Porovn&at s letem…")},
    {"AkcePonechat", "TPorovnaniOkna",
     QT_TRANSLATE_NOOP("TPorovnaniOkna", "&Ponechat let pro porovnání")},
    {"MenuOdebrat", "TPorovnaniOkna", QT_TRANSLATE_NOOP("TPorovnaniOkna", "O&debrat porovnání")},
    {"AkceSerie", "TPorovnaniOkna", QT_TRANSLATE_NOOP("TPorovnaniOkna", "Sér&ie letů…")},
    {"AkceOdebratVse", "TPorovnaniOkna", QT_TRANSLATE_NOOP("TPorovnaniOkna", "Odebrat &všechna")},
    {"ZavritOModelu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Zavřít")},
};

// Separate from the main window's table because the names repeat: Label1 is "Výška" there and
// "Objem balónu" here. Each table must go with its own root.
constexpr TTextOkna TextyDialogu[] = {
    {"Form2", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Nastavení")},
    {"Button1", "TForm2", QT_TRANSLATE_NOOP("TForm2", "&OK")},
    {"Zrusit", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Zrušit")},
    {"Label3", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Parametry balónu")},
    {"Label1", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Objem balónu")},
    {"Label6", "TForm2", QT_TRANSLATE_NOOP("TForm2", "m")},
    {"Label2", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Maximální objem")},
    {"Label7", "TForm2", QT_TRANSLATE_NOOP("TForm2", "m")},
    {"Label4", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Hmotnost (bez vodíku)")},
    {"Label11", "TForm2", QT_TRANSLATE_NOOP("TForm2", "kg")},
    {"Label5", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Atmosferický tlak")},
    {"Label10", "TForm2", QT_TRANSLATE_NOOP("TForm2", "Pa")},
};

/// Gives each object of the table under Koren its text again.
void Prepis(QObject* Koren, const TTextOkna* Od, const TTextOkna* Do) {
  for (const TTextOkna* t = Od; t != Do; ++t) {
    const QString Jmeno = QString::fromLatin1(t->Objekt);
    const QString Text = QCoreApplication::translate(t->Kontext, t->Text);
    // findChild looks at descendants and not at the object itself, so the root is compared first;
    // this lets a row such as "Form2" name the dialog whose title it holds.
    QObject* o = Koren->objectName() == Jmeno ? Koren : Koren->findChild<QObject*>(Jmeno);
    // Some objects are built on demand, such as the window OModelu before it is first opened. They
    // need nothing here, as they take the current language when they are created.
    if (!o) continue;
    if (auto* l = qobject_cast<QLabel*>(o)) {
      // Fits the new text into the label's room again, which a plain setText would not do.
      oblakar::NastavPopisek(l, Text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
      b->setText(Text);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
      // Tested before the general widget case: a QMenu is also a QWidget and counts as a window,
      // so it would otherwise get a window title and keep its old caption.
      m->setTitle(Text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
      a->setText(Text);
    } else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) {
      w->setWindowTitle(Text);
    }
  }
}

}  // namespace

void TForm1::VytvorNabidkuJazyka() {
  QMenu* m = MenuNapoveda_->addMenu(tr("&Jazyk"));
  m->setObjectName(QStringLiteral("MenuJazyk"));
  // An action group is exclusive by default, so checking one language unchecks the other.
  auto* Skupina = new QActionGroup(m);
  for (const auto& [Jmeno, Text, Jazyk] :
       {std::tuple{"AkceCestina", QT_TR_NOOP("&čeština"), oblakar::TJazyk::Cestina},
        std::tuple{"AkceAnglictina", QT_TR_NOOP("&angličtina"), oblakar::TJazyk::Anglictina}}) {
    // QT_TR_NOOP above merely marks the text; the translation happens here.
    QAction* a = m->addAction(tr(Text));
    a->setObjectName(QString::fromLatin1(Jmeno));
    a->setCheckable(true);
    a->setChecked(oblakar::AktualniJazyk() == Jazyk);
    a->setActionGroup(Skupina);
    // Connected to triggered and not to toggled: the setChecked calls in PrelozTexty emit toggled
    // at most, so they cannot start another switch. The language is copied into j because the
    // loop's variable is gone when the user clicks.
    connect(a, &QAction::triggered, this, [j = Jazyk] { oblakar::ui::PrepniJazyk(j); });
  }
}

// The order counts: tables first, then the descriptions, then the read-outs, whose tooltips are
// built from those descriptions. It can run more than once for one switch, so each step sets a
// whole text and appends to none.
void TForm1::PrelozTexty() {
  Prepis(this, std::begin(TextyOkna), std::end(TextyOkna));
  Prepis(Form2_, std::begin(TextyDialogu), std::end(TextyDialogu));
  Form2_->PrelozTexty();
  // The marks follow AktualniJazyk, so they are right even if the switch did not come from this
  // menu.
  if (auto* a = findChild<QAction*>(QStringLiteral("AkceCestina")))
    a->setChecked(oblakar::AktualniJazyk() == oblakar::TJazyk::Cestina);
  if (auto* a = findChild<QAction*>(QStringLiteral("AkceAnglictina")))
    a->setChecked(oblakar::AktualniJazyk() == oblakar::TJazyk::Anglictina);
  // OModelu is null until the help is first opened. The whole HTML is replaced, as its sections
  // are translated when the string is built.
  if (OModelu)
    if (auto* t = OModelu->findChild<QTextBrowser*>(QStringLiteral("TextModelu")))
      t->setHtml(oblakar::TextOModelu());
  // The state's label takes its description from its tooltip anew.
  LabelStav->setProperty("popis", QVariant());
  // Writes the tooltips and the "popis" properties in the new language, so it must come before
  // NastavUdaj below.
  PridejPopisy();
  // The note is stored as a finished sentence and cannot be translated in place, so it is composed
  // again from the present ballast. An empty one means there is nothing to report, and stays
  // empty.
  if (!EditZatez->property("poznamka").toString().isEmpty())
    EditZatez->setProperty("poznamka",
                           tr("Zátěž klesla na nulu; model dál počítá s nejmenší zátěží %1 kg.")
                               .arg(QString::fromStdString(oblakar::Pevne(Let.Zatez, 0, 0))));
  // Never narrower than 193 pixels but wider for a longer translation: a hint of 150 gives 193, a
  // hint of 230 gives 230.
  CheckBox1->resize(std::max(193, CheckBox1->sizeHint().width()), CheckBox1->height());
  // The read-outs' tooltips: the new description, the note, a cut value whole.
  for (QWidget* Panel : {Panel1, Panel2})
    for (QLineEdit* e : Panel->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
      if (!e->text().isEmpty()) oblakar::NastavUdaj(e, oblakar::HodnotaUdaje(e));
  // The texts made of parts: the tempo's description, the extra traces,
  // the example lessons; the tempo's box follows its label's new width.
  const QString PopisTempa =
      tr("Kolik sekund letu uběhne za sekundu: 1× je skutečný čas, "
         "max počítá, jak nejrychleji počítač stačí");
  // The label and the box share one description, so the tooltip is the same over either of them.
  for (const char* o : {"LabelTempo", "ComboTempo"})
    if (auto* w = findChild<QWidget*>(QLatin1String(o))) w->setToolTip(PopisTempa);
  // Relies on the table having already resized the label. QRect::right() is the last pixel inside,
  // so + 1 steps out and 4 is the gap: a label at x = 10 that is 40 wide ends at 49, and the box
  // goes to 54.
  if (auto* l = findChild<QLabel*>(QStringLiteral("LabelTempo")))
    if (auto* c = findChild<QWidget*>(QStringLiteral("ComboTempo")))
      c->move(l->geometry().right() + 1 + 4, c->y());
  // Set apart from the tables because a row carries a single text, and for an action that is its
  // caption.
  if (auto* a = findChild<QAction*>(QStringLiteral("AkceCeskeCsv")))
    a->setToolTip(tr("Středníky, desetinné čárky a jednotky v záhlaví, jak je čte český "
                     "tabulkový procesor"));
  for (int k = 0; k < oblakar::ui::TKrivky::PocetKrivek; ++k)
    if (auto* a = findChild<QAction*>(QStringLiteral("AkceKrivka%1").arg(k))) {
      // The number in the action's object name is the curve's enum value, so names, values and the
      // loop's range must stay in step. The curve's name is translated, its unit is not.
      const auto krivka = static_cast<oblakar::ui::TKrivky::TKrivka>(k);
      a->setText(QStringLiteral("%1 (%2)").arg(
          QCoreApplication::translate("TKrivky", oblakar::ui::TKrivky::Nazev(krivka)),
          QString::fromUtf8(oblakar::ui::TKrivky::Jednotka(krivka))));
    }
  // An example's action is found by its file's name, which stays the same while the title changes
  // with the language.
  for (const oblakar::TUkazka& u : oblakar::Ukazky())
    if (auto* a = findChild<QAction*>(QStringLiteral("Ukazka_") + QLatin1StringView(u.Soubor)))
      a->setText(oblakar::PrelozUkazku(QString::fromUtf8(u.Nazev)));
  // LabelStav is in neither table, so its text is renewed here, after its old description was
  // cleared and the new tooltip set.
  UkazStav();
  Zobrazeni_->PrelozTexty();
  Kurzor_->Obnov();
}

// An event that arrives during construction, before Zobrazeni_ is set, is passed over, because
// PrelozTexty uses that object.
void TForm1::changeEvent(QEvent* Udalost) {
  // Sent once per translator removed or installed: idempotent.
  if (Udalost->type() == QEvent::LanguageChange && Zobrazeni_) PrelozTexty();
  // Called for every type of event, so that the base class still does its own handling.
  QWidget::changeEvent(Udalost);
}
