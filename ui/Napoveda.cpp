// Help in the window: the help menu, the window that explains the model, and
// a one-line description of every control of both windows.
#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <initializer_list>

#include "ui/Atmosfera.h"
#include "ui/OModelu.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Zpravy.h"

namespace {

/// Gives a control, and the labels that name it or its unit, one description.
/// A field that shows a value keeps it also as the property "popis": its
/// tooltip is the description, with the whole value added when the field
/// cuts it.
void Popis(QWidget* Koren, const char* Jmeno, const QString& Text,
           std::initializer_list<const char*> Popisky = {}) {
  // The search goes by object name through all descendants. A name that is not found is skipped
  // without a message, so renaming a control costs it its description.
  if (auto* w = Koren->findChild<QWidget*>(QLatin1String(Jmeno))) {
    if (qobject_cast<QLineEdit*>(w)) w->setProperty("popis", Text);
    w->setToolTip(oblakar::ui::TipJakoText(Text));
  }
  // The labels get the tooltip alone; the "popis" property is for the field that shows the value.
  for (const char* p : Popisky)
    if (auto* l = Koren->findChild<QWidget*>(QLatin1String(p)))
      l->setToolTip(oblakar::ui::TipJakoText(Text));
}

}  // namespace

// Needs Nabidka_ to exist. The object names set here are the keys by which TForm1::PrelozTexty
// finds the menu and its actions after a language change, so they must match the rows of
// TextyOkna.
void TForm1::VytvorNapovedu() {
  MenuNapoveda_ = Nabidka_->addMenu(tr("Ná&pověda"));
  MenuNapoveda_->setObjectName(QStringLiteral("MenuNapoveda"));

  QAction* Model = MenuNapoveda_->addAction(tr("O &modelu"), this, &TForm1::UkazOModelu);
  Model->setObjectName(QStringLiteral("AkceOModelu"));
  // Some platforms (the offscreen one among them) bind no key to help.
  const QList<QKeySequence> KlavesyNapovedy = QKeySequence::keyBindings(QKeySequence::HelpContents);
  // All the platform's bindings are taken over, not just the first one.
  Model->setShortcuts(KlavesyNapovedy.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::Key_F1)}
                                                : KlavesyNapovedy);
  // Belonging to the window as well as to the menu, the action keeps its key even where the menu
  // bar is not visible.
  addAction(Model);

  // The text is put together at the click, so it comes out in the language of that moment and
  // needs no rewriting after a switch.
  QAction* OProgramu = MenuNapoveda_->addAction(tr("O p&rogramu"), this, [this] {
    // The program's own text, with nothing from outside in it.
    const oblakar::ui::TVlastniHtml Html;
    // about() returns when the box is closed, so Html stays in scope for as long as the box is
    // shown.
    QMessageBox::about(this, tr("O programu Oblakar"),
                       tr("<p><b>Oblakar %1</b></p>"
                          "<p>Simulátor svislého letu vodíkového balónu modelovou atmosférou, "
                          "s průběžným grafem výšky, rychlosti, zrychlení a teploty.</p>"
                          "<p>Licence: GNU General Public License verze 3 nebo pozdější "
                          "(GPL-3.0-or-later). Program je šířen bez jakékoli záruky.</p>")
                           .arg(QStringLiteral(OBLAKAR_VERZE)));
  });
  OProgramu->setObjectName(QStringLiteral("AkceOProgramu"));
  // On macOS this role moves the item to the application menu. Without it Qt would guess the role
  // from the item's text, which changes with the language.
  OProgramu->setMenuRole(QAction::AboutRole);
  // Comes after MenuNapoveda_ is set, because the language menu is added into it.
  VytvorNabidkuJazyka();
}

// Builds the window at the first call and later shows the same one again. Closing merely hides it,
// as it has no delete-on-close attribute, so OModelu stays valid and the main window owns it.
void TForm1::UkazOModelu() {
  if (!OModelu) {
    auto* Okno = new QDialog(this);
    Okno->setObjectName(QStringLiteral("OModelu"));
    Okno->setWindowTitle(tr("O modelu"));
    // Not modal, so the flight can be controlled while the text is being read.
    Okno->setModal(false);
    auto* Rozvrzeni = new QVBoxLayout(Okno);
    auto* Text = new QTextBrowser(Okno);
    Text->setObjectName(QStringLiteral("TextModelu"));
    // Otherwise a click on a link would make the browser load its target in place of the text.
    Text->setOpenLinks(false);
    // The chart goes into the document before the HTML whose image refers to it.
    oblakar::PridejGrafAtmosfery(Text->document());
    Text->setHtml(oblakar::TextOModelu());
    Rozvrzeni->addWidget(Text);
    auto* Zavrit = new QPushButton(tr("&Zavřít"), Okno);
    Zavrit->setObjectName(QStringLiteral("ZavritOModelu"));
    Zavrit->setToolTip(tr("Zavře toto okno; let běží dál"));
    // Push buttons in a dialog are auto-default, so Enter would otherwise close the window.
    Zavrit->setAutoDefault(false);
    connect(Zavrit, &QPushButton::clicked, Okno, &QDialog::close);
    Rozvrzeni->addWidget(Zavrit, 0, Qt::AlignRight);
    Okno->resize(760, 700);
    OModelu = Okno;
  }
  OModelu->show();
  OModelu->raise();
  OModelu->activateWindow();
}

// Runs again after each language change, since tr() gives the text of the current language. Names
// such as Label3 occur in both windows with different meanings, so the root Klient_ decides which
// one is described.
void TForm1::PridejPopisy() {
  QWidget* k = Klient_;
  Popis(k, "TrackBarHmotnost",
        tr("Jakou část zbylé zátěže odhodí jedno stisknutí „Odhoď zátěž“: po 5 %, od 0 do 100 %"),
        {"Label6"});
  Popis(k, "EditOdhHmotnost", tr("Kolik zátěže odhodí příští stisknutí „Odhoď zátěž“, v kg"),
        {"Label9"});
  Popis(k, "Odhod",
        tr("Odhodí tolik zátěže, kolik ukazuje pole vlevo (kg): balón je lehčí a stoupá"));
  Popis(k, "EditZatez", tr("Zbylá zátěž: hmotnost balónu bez vodíku, v kg"),
        {"Label22", "Label23"});
  Popis(k, "SpinEditInterval",
        tr("Časový krok výpočtu: kolik milisekund letu spočítá jeden krok řešení (10 až 200 ms)"),
        {"Label8", "Label12"});
  Popis(k, "TrackBarObjem",
        tr("Jakou část nynějšího objemu vodíku vypustí jedno stisknutí „Vypusť vodík“: po 5 %, "
           "od 0 do 100 %"),
        {"Label7"});
  Popis(k, "EditVypObjem", tr("Kolik vodíku vypustí příští stisknutí „Vypusť vodík“, v m³"),
        {"Label24", "Label25"});
  Popis(k, "Vypust",
        tr("Vypustí tolik vodíku, kolik ukazuje pole vlevo (m³): balón ztratí vztlak a klesá"));
  // Multiplied by the interval of SpinEditInterval, this gives the flight time between two
  // refreshes: 10 steps of 100 ms make 1 s.
  Popis(k, "SpinEditKolikrat",
        tr("Kolik kroků řešení proběhne mezi dvěma obnoveními údajů a grafu (2 až 1000)"),
        {"Label13", "Label14"});
  Popis(k, "Start", tr("Spustí let, nebo pokračuje v pozastaveném letu"));
  Popis(k, "Stop", tr("Pozastaví let; START nebo „Další hodnota“ v něm pokračuje"));
  Popis(k, "Dalsi",
        tr("Spočítá jen další dávku kroků (podle „Zobrazovat hodnoty po“) a obnoví údaje a graf"));
  Popis(k, "Novy", tr("Otevře parametry balónu a připraví nový let od země"));
  Popis(k, "CheckBox1", tr("Obnovovat údaje a graf po každém kroku řešení (let poběží pomaleji)"));

  Popis(k, "EditVyska", tr("Výška balónu nad zemí, v km"), {"Label1", "Label15"});
  Popis(k, "EditRychlost", tr("Svislá rychlost balónu, v m/s (kladná nahoru, záporná dolů)"),
        {"Label2", "Label16"});
  Popis(k, "EditZrychleni", tr("Svislé zrychlení balónu, v m/s² (kladné nahoru)"),
        {"Label3", "Label18", "Label17"});
  Popis(k, "EditObjem", tr("Nynější objem vodíku v balónu, v m³"),
        {"Label4", "Label19", "Label20"});
  Popis(k, "EditTeplota", tr("Teplota vzduchu ve výšce balónu, ve °C"), {"Label5", "Label21"});
  Popis(k, "EditCas", tr("Doba letu od startu, v s"), {"LabelCas", "LabelJednotkaCasu"});
  // As this is no QLineEdit, Popis sets just its tooltip. TForm1::PrelozTexty clears the label's
  // own "popis" first, so that the description is taken from the new tooltip.
  Popis(k, "LabelStav", tr("Stav letu: připraven, letí, pozastaven, nebo proč let skončil"));
}

// The root is the dialog itself, so Label1 here is the balloon's volume and not the height of the
// main window.
void TForm2::PridejPopisy() {
  Popis(this, "Label3", tr("Parametry balónu pro nový let; platí po stisknutí OK"));
  // Volume and ground pressure together fix the amount of hydrogen: by the model's text, 20000 m³
  // at 100000 Pa hold 1641.98 kg. Changing Tlak alone therefore changes the hydrogen's mass too.
  Popis(this, "Objem", tr("Objem vodíku v balónu při tlaku u země, v m³"),
        {"Label1", "Label6", "Label8"});
  Popis(this, "ObjemMax", tr("Největší objem, na který se obal balónu může rozepnout, v m³"),
        {"Label2", "Label7", "Label9"});
  Popis(this, "Hmotnost", tr("Hmotnost balónu bez vodíku (obal, koš, náklad a zátěž), v kg"),
        {"Label4", "Label11"});
  Popis(this, "Tlak", tr("Atmosférický tlak u země, v Pa"), {"Label5", "Label10"});
  Popis(this, "Button1", tr("Převezme parametry a připraví s nimi nový let"));
  Popis(this, "Zrusit", tr("Zavře okno beze změny; let pokračuje, jak byl"));
}
