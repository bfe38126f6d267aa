/*
 * Manages the flights drawn for comparison with the current one. They come from a file, from the
 * flight just ended or from rows of a series, and are stored in Okno_.Graf.Porovnani; this class
 * keeps the actions, the menu for removal and two counters for names. Whatever changes the list
 * has to end in ObnovMenu, directly or through Prekresli, because the menu's items hold positions
 * in that list.
 */
#include "ui/PorovnaniOkna.h"

#include <QAction>
#include <QMenu>

#include "soubor/Porovnani.h"
#include "ui/KurzorGrafu.h"
#include "ui/SerieLetu.h"
#include "ui/Unit1.h"

using namespace oblakar;

TPorovnaniOkna::TPorovnaniOkna(TForm1& Okno) : QObject(&Okno), Okno_(Okno) {
  setObjectName(QStringLiteral("PorovnaniOkna"));
  AkcePorovnat_ = new QAction(tr("Porovn&at s letem…"), &Okno);
  AkcePorovnat_->setObjectName(QStringLiteral("AkcePorovnat"));
  connect(AkcePorovnat_, &QAction::triggered, this, [this] {
    const QString c = Okno_.VyberSoubor(TForm1::TVolbaSouboru::OtevritLet);
    if (!c.isEmpty()) PridejSoubor(c);
  });
  AkcePonechat_ = new QAction(tr("&Ponechat let pro porovnání"), &Okno);
  AkcePonechat_->setObjectName(QStringLiteral("AkcePonechat"));
  AkcePonechat_->setCheckable(true);
  MenuOdebrat_ = new QMenu(tr("O&debrat porovnání"), &Okno);
  MenuOdebrat_->setObjectName(QStringLiteral("MenuOdebrat"));
  AkceSerie_ = new QAction(tr("Sér&ie letů…"), &Okno);
  AkceSerie_->setObjectName(QStringLiteral("AkceSerie"));
  connect(AkceSerie_, &QAction::triggered, this, [this] { OtevriSerii(); });
  ObnovMenu();
}

void TPorovnaniOkna::PridejDoNabidky(QMenu* Nabidka) {
  Nabidka->addAction(AkcePorovnat_);
  Nabidka->addAction(AkcePonechat_);
  Nabidka->addMenu(MenuOdebrat_);
  Nabidka->addAction(AkceSerie_);
}

bool TPorovnaniOkna::PridejSoubor(const QString& Cesta) {
  // Asked before the file is read, so a full list costs no reading. The empty flight is never
  // stored: Pridej refuses it with the message and returns false.
  if (Okno_.Graf.Porovnani.size() >= NejvicPorovnani) return Pridej({});
  TCteniPorovnani c = OtevriPorovnani(Cesta);
  if (!c.Let) {
    Okno_.Upozorni(tr("Let nejde porovnat"), c.Chyba);
    return false;
  }
  return Pridej(std::move(*c.Let));
}

bool TPorovnaniOkna::Pridej(TPorovnavanyLet Let) {
  if (Okno_.Graf.Porovnani.size() >= NejvicPorovnani) {
    Okno_.Upozorni(tr("Let nejde porovnat"),
                   tr("Porovnávat lze nejvýš %1 lety najednou. Nejdřív některé porovnání "
                      "odeberte (Soubor, Odebrat porovnání).")
                       .arg(NejvicPorovnani));
    return false;
  }
  Okno_.Graf.Porovnani.push_back(std::move(Let));
  Prekresli();
  return true;
}

// Later flights move down by one, so index 1 becomes 0 after the first is erased; the items must
// be rebuilt before the next choice. An index past the end does nothing.
void TPorovnaniOkna::Odeber(std::size_t i) {
  auto& p = Okno_.Graf.Porovnani;
  if (i >= p.size()) return;
  p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
  Prekresli();
}

void TPorovnaniOkna::OdeberVse() {
  if (Okno_.Graf.Porovnani.empty()) return;
  Okno_.Graf.Porovnani.clear();
  Prekresli();
}

void TPorovnaniOkna::PredNovymLetem() {
  if (!AkcePonechat_->isChecked() || Okno_.Let.PocetKroku == 0) return;
  const std::string nazev = tr("let %1").arg(++Ponechanych_).toStdString();
  // The plot's record holds the flight since its start: no flight again.
  if (Okno_.Graf.Porovnani.size() >= NejvicPorovnani) {
    Pridej({});
    return;
  }
  Okno_.Graf.Porovnani.push_back(PorovnavanyLet(nazev, Okno_.Let, Okno_.Graf.Zaznam()));
  // The new flight's empty plot draws it; only the menu follows.
  ObnovMenu();
}

TOknoSerie* TPorovnaniOkna::OtevriSerii() {
  auto* d = new TOknoSerie(PlanLetu(Okno_.Let), &Okno_);
  // The dialog deletes itself when closed, so the returned pointer must not be used after that.
  d->setAttribute(Qt::WA_DeleteOnClose);
  connect(d, &TOknoSerie::Porovnat, this, [this](const std::vector<TPlanLetu>& Plany) {
    // The limit is tested before a row is flown, so no flight is computed just to be refused, and
    // the first refusal ends the loop with a single message. With a limit of four, two flights
    // shown and five rows chosen, two rows are added.
    for (const TPlanLetu& p : Plany) {
      if (Okno_.Graf.Porovnani.size() >= NejvicPorovnani) {
        Pridej({});
        return;
      }
      Pridej(ProletetPorovnani(tr("série %1").arg(++ZeSerie_).toStdString(), p));
    }
  });
  d->show();
  return d;
}

void TPorovnaniOkna::Prekresli() {
  // Before the window is first shown, its first drawing draws them.
  if (Okno_.Rizeni().Beh() != TBeh::BezGrafu) Okno_.Rizeni().Prekresli();
  Okno_.Klient()->update();
  Okno_.Kurzor().Obnov();
  ObnovMenu();
}

void TPorovnaniOkna::ObnovMenu() {
  MenuOdebrat_->clear();
  const auto& p = Okno_.Graf.Porovnani;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // A single '&' would be taken as the mark of a shortcut letter and vanish from the name.
    QAction* a = MenuOdebrat_->addAction(QString::fromStdString(p[i].Nazev).replace('&', "&&"));
    // Object names count from 1, the captured index from 0.
    a->setObjectName(QStringLiteral("AkceOdebrat%1").arg(i + 1));
    connect(a, &QAction::triggered, this, [this, i] { Odeber(i); });
  }
  if (!p.empty()) MenuOdebrat_->addSeparator();
  QAction* vse = MenuOdebrat_->addAction(tr("Odebrat &všechna"), this, [this] { OdeberVse(); });
  vse->setObjectName(QStringLiteral("AkceOdebratVse"));
  vse->setEnabled(!p.empty());
  MenuOdebrat_->setEnabled(!p.empty());
}
