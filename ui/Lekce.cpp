// The window as a lesson's instrument: the tempo's control and menu, the
// marks of the interventions' item, and the title that names the flight's
// file. The controller paces the flight; the window's files ask before an
// unsaved flight is discarded.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/Popisek.h"
#include "ui/Unit1.h"
#include "ui/VolbaTempa.h"

namespace {

constexpr int PxOkna = 11;
/// The slowest the plot and read-outs follow a paced flight: 30 frames a second.
constexpr int NejdelsiSnimek = 33;  // ms

}  // namespace

void TForm1::VytvorTempo() {
  // Between "Nový let" and the check box, in the row of the flight's buttons.
  const int x = Novy->geometry().right() + 1 + 15;
  LabelTempo = oblakar::Popisek(Panel1, "LabelTempo", tr("Tempo"), x, 77, PxOkna);
  ComboTempo = new QComboBox(Panel1);
  ComboTempo->setObjectName(QStringLiteral("ComboTempo"));
  for (std::int32_t t : oblakar::Tempa) ComboTempo->addItem(oblakar::NazevTempa(t), t);
  ComboTempo->setCurrentIndex(ComboTempo->findData(oblakar::TempoMax));
  ComboTempo->setGeometry(LabelTempo->geometry().right() + 1 + 4, 73,
                          ComboTempo->sizeHint().width(), 22);
  // A click or the menu's keys choose it; Tab goes by it, as before.
  ComboTempo->setFocusPolicy(Qt::ClickFocus);
  const QString Popis =
      tr("Kolik sekund letu uběhne za sekundu: 1× je skutečný čas, "
         "max počítá, jak nejrychleji počítač stačí");
  ComboTempo->setToolTip(Popis);
  LabelTempo->setToolTip(Popis);
  connect(ComboTempo, &QComboBox::activated, this,
          [this](int i) { NastavTempo(ComboTempo->itemData(i).toInt()); });
}

QMenu* TForm1::NabidkaZobrazeni() {
  // One menu for everything the window shows, between the file menu and help.
  if (!MenuZobrazeni_) MenuZobrazeni_ = findChild<QMenu*>(QStringLiteral("MenuZobrazeni"));
  if (!MenuZobrazeni_) {
    MenuZobrazeni_ = new QMenu(tr("&Zobrazení"), this);
    MenuZobrazeni_->setObjectName(QStringLiteral("MenuZobrazeni"));
    Nabidka_->insertMenu(MenuNapoveda_->menuAction(), MenuZobrazeni_);
  }
  return MenuZobrazeni_;
}

void TForm1::VytvorNabidkuZobrazeni() {
  NabidkaZobrazeni();

  QMenu* Tempa = MenuZobrazeni_->addMenu(tr("&Tempo"));
  Tempa->setObjectName(QStringLiteral("MenuTempa"));
  AkceTempa = new QActionGroup(this);
  AkceTempa->setExclusive(true);
  // Ctrl+1 … Ctrl+9 from the slowest on, Ctrl+0 for max.
  int Klavesa = Qt::Key_1;
  for (std::int32_t t : oblakar::Tempa) {
    QAction* a = Tempa->addAction(oblakar::NazevTempa(t));
    a->setObjectName(QStringLiteral("AkceTempo") +
                     (t == oblakar::TempoMax ? QStringLiteral("Max") : QString::number(t)));
    a->setCheckable(true);
    a->setChecked(t == oblakar::TempoMax);
    a->setData(t);
    a->setShortcut(QKeySequence(
        Qt::CTRL | (t == oblakar::TempoMax ? Qt::Key_0 : static_cast<Qt::Key>(Klavesa++))));
    AkceTempa->addAction(a);
    connect(a, &QAction::triggered, this, [this, t] { NastavTempo(t); });
    addAction(a);
  }

  AkceZnacky = MenuZobrazeni_->addAction(tr("&Značky zásahů"));
  AkceZnacky->setObjectName(QStringLiteral("AkceZnacky"));
  AkceZnacky->setCheckable(true);
  AkceZnacky->setChecked(true);
  connect(AkceZnacky, &QAction::toggled, this, [this](bool Ano) {
    const QRect r = Znacky_.NastavViditelne(Ano);
    if (!r.isEmpty()) Klient_->update(r);
  });
}

void TForm1::NastavTempo(std::int32_t Tempo) {
  if (std::find(oblakar::Tempa.begin(), oblakar::Tempa.end(), Tempo) == oblakar::Tempa.end())
    return;
  // max is the 1 ms timer of old; a paced flight shows one frame a tick.
  Rizeni_.NastavTempo(Tempo, IntervalSnimku());
  ComboTempo->setCurrentIndex(ComboTempo->findData(Tempo));
  for (QAction* a : AkceTempa->actions()) a->setChecked(a->data().toInt() == Tempo);
}

int TForm1::IntervalSnimku() const {
  const QScreen* s = screen();
  const qreal Hz = s ? s->refreshRate() : 60.0;
  // Whole milliseconds, rounded down: never slower than the screen.
  return std::clamp(static_cast<int>(std::floor(1000.0 / std::max<qreal>(Hz, 1.0))), 1,
                    NejdelsiSnimek);
}

void TForm1::UkazTitulek() {
  const oblakar::TDokumentLetu& d = Soubory_.Dokument();
  const bool Zmenen = d.Zmenen(Let);
  setWindowTitle(d.Titulek(Zmenen));
  setWindowModified(Zmenen);
}
