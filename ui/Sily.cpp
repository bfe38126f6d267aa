/*
 * Builds a grid of read-only fields once, then refills them from the flight on each call of
 * Ukaz(). The constructor's row table, the text table in Ukaz() and the enum TUdaj share one
 * order, which alone ties a value to its label, unit and field. The flight is held by reference,
 * so it must outlive the window.
 */
#include "ui/Sily.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "model/Sily.h"
#include "ui/Formaty.h"
#include "ui/Udaj.h"

namespace oblakar::ui {

TOknoSil::TOknoSil(QWidget* Rodic, const TLet& Let) : QWidget(Rodic, Qt::Tool), Let_(Let) {
  setObjectName(QStringLiteral("OknoSil"));
  setWindowTitle(tr("Síly a veličiny"));
  struct TRadek {
    QString Nazev, Jednotka, Popis;
  };
  // A new read-out needs an entry at the same position in TUdaj, here and in texty; a forgotten
  // one compiles and shows as an empty string.
  const TRadek radky[PocetUdaju] = {
      {tr("Vztlak"), tr("N"), tr("Vztlak vzduchu ρ · V · g, kladný nahoru")},
      {tr("Tíha"), tr("N"), tr("Tíha balónu −m · g, i s vodíkem")},
      {tr("Odpor vzduchu"), tr("N"),
       tr("Odpor vzduchu −½ · Cx · ρ · A · v · |v|, vždy proti pohybu")},
      {tr("Výsledná síla"), tr("N"), tr("Součet tří sil, m · a; kladná zrychluje nahoru")},
      {tr("Zrychlení F / m"), tr("m/s²"),
       tr("Výsledná síla dělená hmotností: zrychlení, se kterým model právě počítá krok")},
      {tr("Celková hmotnost"), tr("kg"), tr("Hmotnost balónu bez vodíku a hmotnost vodíku")},
      {tr("Tlak vzduchu"), tr("Pa"), tr("Tlak vzduchu ve výšce balónu")},
      {tr("Hustota vzduchu"), tr("kg/m³"), tr("Hustota vzduchu ve výšce balónu, p · M / (R · T)")},
  };
  auto* mrizka = new QGridLayout(this);
  auto* nadpis = new QLabel(tr("Síly kladné nahoru, ve výšce a rychlosti balónu"), this);
  mrizka->addWidget(nadpis, 0, 0, 1, 3);
  // The heading takes grid row 0, so read-out i sits in row i + 1: Hustota, index 7, lands in row
  // 8.
  for (int i = 0; i < PocetUdaju; ++i) {
    auto* n = new QLabel(radky[i].Nazev, this);
    auto* p = new QLineEdit(this);
    p->setObjectName(QStringLiteral("EditSily%1").arg(i));
    p->setReadOnly(true);
    p->setAlignment(Qt::AlignRight);
    p->setProperty("popis", radky[i].Popis);
    p->setToolTip(radky[i].Popis);
    n->setBuddy(p);
    mrizka->addWidget(n, i + 1, 0);
    mrizka->addWidget(p, i + 1, 1);
    mrizka->addWidget(new QLabel(radky[i].Jednotka, this), i + 1, 2);
    Pole_[i] = p;
  }
  mrizka->setColumnStretch(1, 1);
  // The window's minimum size follows the layout's, so a field widened in Ukaz() widens a window
  // that is too narrow.
  mrizka->setSizeConstraint(QLayout::SetMinimumSize);
  // Must come last: Ukaz() uses every entry of Pole_ and the layout.
  Ukaz();
}

void TOknoSil::closeEvent(QCloseEvent* Udalost) {
  QWidget::closeEvent(Udalost);
  emit Zavreno();
}

void TOknoSil::Ukaz() {
  const TSily s = SilyLetu(Let_);
  const QString texty[PocetUdaju] = {
      Formatuj(s.Vztlak, FormatSily),         Formatuj(s.Tiha, FormatSily),
      Formatuj(s.Odpor, FormatSily),          Formatuj(s.Vysledna, FormatSily),
      Formatuj(s.Zrychleni, FormatZrychleni), Formatuj(s.Hmotnost, FormatHmotnosti),
      Formatuj(s.Tlak, FormatTlaku),          Formatuj(s.Hustota, FormatHustoty),
  };
  // Never cut: a field grows to its value (and keeps that width, so the
  // window does not twitch as the digits change).
  bool rust = false;
  for (int i = 0; i < PocetUdaju; ++i) {
    const int w = PotrebnaSirka(Pole_[i], texty[i]);
    if (w > Pole_[i]->minimumWidth()) {
      Pole_[i]->setMinimumWidth(w);
      rust = true;
    }
  }
  // Lays out the wider fields now, before the texts go in, instead of when the event loop next
  // runs.
  if (rust) layout()->activate();
  for (int i = 0; i < PocetUdaju; ++i) NastavUdaj(Pole_[i], texty[i]);
}

}  // namespace oblakar::ui
