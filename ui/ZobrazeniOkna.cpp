#include "ui/ZobrazeniOkna.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "ui/KurzorGrafu.h"
#include "ui/Pristupnost.h"
#include "ui/RizeniLetu.h"
#include "ui/TabulkaHodnot.h"
#include "ui/Unit1.h"

using oblakar::TBeh;

QMenu* MenuZobrazeni(QMenuBar* Nabidka) {
  // The window's one menu "Zobrazení", whoever made it first.
  if (auto* m = Nabidka->window()->findChild<QMenu*>(QStringLiteral("MenuZobrazeni"))) return m;
  auto* m = new QMenu(Nabidka);
  m->setObjectName(QStringLiteral("MenuZobrazeni"));
  m->setTitle(QCoreApplication::translate("TZobrazeniOkna", "&Zobrazení"));
  // Before Nápověda, which stays the last.
  const QList<QAction*> a = Nabidka->actions();
  Nabidka->insertMenu(a.isEmpty() ? nullptr : a.last(), m);
  return m;
}

namespace {

QAction* Akce(QWidget* Okno, const char* Jmeno, QKeySequence Klavesa) {
  auto* a = new QAction(Okno);
  a->setObjectName(QString::fromLatin1(Jmeno));
  a->setShortcut(Klavesa);
  // The shortcut works wherever the focus is in the window.
  Okno->addAction(a);
  return a;
}

/// An assistive tool reads a panel's children in their order: the controls
/// are put last, in the tab order (the labels before them; no two of them
/// overlap, so nothing paints differently).
void SeradJakoTabulator(const QList<QWidget*>& Poradi) {
  for (QWidget* w : Poradi) w->raise();
}

}  // namespace

TZobrazeniOkna::TZobrazeniOkna(TForm1& Okno) : QObject(&Okno), Okno_(Okno) {
  setObjectName(QStringLiteral("ZobrazeniOkna"));
  QMenu* m = MenuZobrazeni(Okno.Nabidka());
  AkceProjektor_ = Akce(&Okno, "AkceProjektor", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  AkceProjektor_->setCheckable(true);
  connect(AkceProjektor_, &QAction::toggled, this, &TZobrazeniOkna::NastavProjektor);
  // Some platforms (the offscreen one among them) bind no key to full screen.
  const QList<QKeySequence> Cela = QKeySequence::keyBindings(QKeySequence::FullScreen);
  AkceCelaObrazovka_ = Akce(&Okno, "AkceCelaObrazovka", QKeySequence(Qt::Key_F11));
  if (!Cela.isEmpty() && !Cela.contains(QKeySequence(Qt::Key_F11)))
    AkceCelaObrazovka_->setShortcuts(QList<QKeySequence>{QKeySequence(Qt::Key_F11)} + Cela);
  AkceCelaObrazovka_->setCheckable(true);
  connect(AkceCelaObrazovka_, &QAction::toggled, this, [this](bool Cela_) {
    Okno_.setWindowState(Cela_ ? Okno_.windowState() | Qt::WindowFullScreen
                               : Okno_.windowState() & ~Qt::WindowFullScreen);
  });
  AkceTabulka_ = Akce(&Okno, "AkceTabulka", QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(AkceTabulka_, &QAction::triggered, this, &TZobrazeniOkna::UkazTabulku);
  AkceKurzor_ = Akce(&Okno, "AkceKurzor", QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(AkceKurzor_, &QAction::triggered, this, [this] {
    // The plot takes the keys (Tab never stops there) and the cursor stands
    // at the flight's last step; the arrows move it.
    Okno_.Klient()->setFocus(Qt::ShortcutFocusReason);
    Okno_.Kurzor().UkazCas(Okno_.Let.Cas);
  });
  if (!m->isEmpty()) m->addSeparator();
  m->addAction(AkceProjektor_);
  m->addAction(AkceCelaObrazovka_);
  m->addSeparator();
  m->addAction(AkceTabulka_);
  m->addAction(AkceKurzor_);

  SeradJakoTabulator(Okno.PoradiOvladani());
  oblakar::ui::ZpristupniGraf(Okno.Klient(), [this] { return PopisGrafu(); });
  connect(&Okno.Rizeni(), &oblakar::TRizeniLetu::BehZmenen, this, &TZobrazeniOkna::PoZmeneBehu);
  connect(&Okno.Rizeni(), &oblakar::TRizeniLetu::PoTiku, this, [this] {
    if (Tabulka_) Tabulka_->Obnov();
  });
  PrelozTexty();
}

void TZobrazeniOkna::PrelozTexty() {
  MenuZobrazeni(Okno_.Nabidka())->setTitle(tr("&Zobrazení"));
  AkceProjektor_->setText(tr("Pro &projektor"));
  AkceProjektor_->setStatusTip(
      tr("Světlý graf s čarami různých stylů, popisky a stupnicemi pro promítání a tisk"));
  AkceCelaObrazovka_->setText(tr("&Celá obrazovka"));
  AkceTabulka_->setText(tr("Tabulka &hodnot…"));
  AkceKurzor_->setText(tr("K&urzor v grafu"));
  if (Tabulka_) Tabulka_->PrelozTexty();
  oblakar::ui::PojmenujOvladani(&Okno_);
  Okno_.Klient()->setAccessibleName(QCoreApplication::translate("Pristupnost", "Graf letu"));
}

void TZobrazeniOkna::NastavProjektor(bool Projektor) {
  if (AkceProjektor_->isChecked() != Projektor) {
    AkceProjektor_->setChecked(Projektor);
    return;
  }
  oblakar::TRizeniLetu& r = Okno_.Rizeni();
  if (r.Projektor() == Projektor) return;
  const bool Letel = r.Beh() == TBeh::Leti;
  r.NastavProjektor(Projektor);
  // The look moves the value axis: a new geometry, as a resize gives.
  Okno_.FormResize();
  Okno_.Klient()->update();
  if (Letel) r.Spust();
}

oblakar::TTabulkaHodnot* TZobrazeniOkna::UkazTabulku() {
  if (!Tabulka_) {
    Tabulka_ = new oblakar::TTabulkaHodnot(Okno_.Graf, &Okno_);
    Tabulka_->resize(560, 420);
    TKurzorGrafu* k = &Okno_.Kurzor();
    connect(Tabulka_, &oblakar::TTabulkaHodnot::CasZvolen, k, &TKurzorGrafu::UkazCas);
    connect(k, &TKurzorGrafu::CasZmenen, Tabulka_, &oblakar::TTabulkaHodnot::UkazCas);
  }
  Tabulka_->Obnov();
  Tabulka_->show();
  Tabulka_->raise();
  Tabulka_->activateWindow();
  return Tabulka_;
}

QString TZobrazeniOkna::PopisGrafu() const {
  const oblakar::TRizeniLetu& r = Okno_.Rizeni();
  return oblakar::ui::PopisLetu(r.Let, r.Graf.Zaznam(), oblakar::TextBehu(r.Ovladani()));
}

void TZobrazeniOkna::PoZmeneBehu() {
  if (Tabulka_) Tabulka_->Obnov();
  // Read out when the flight rests, not on every tick.
  const TBeh b = Okno_.Rizeni().Beh();
  if (b == TBeh::Leti || b == TBeh::BezGrafu) return;
  oblakar::ui::OznamZmenuGrafu(Okno_.Klient());
  emit PopisOznamen();
}
