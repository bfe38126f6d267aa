// The physics in view: the forces' window, the example lessons, the
// workbook and the spreadsheet CSV, with their menu items.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include "soubor/PreletLetu.h"
#include "soubor/Sesit.h"
#include "soubor/SouborLetu.h"
#include "soubor/Ukazky.h"
#include "ui/Formaty.h"
#include "ui/Krivky.h"
#include "ui/KurzorGrafu.h"
#include "ui/Sily.h"
#include "ui/Unit1.h"

void TForm1::VytvorNabidkuFyziky() {
  if (!UkazPoznamkuLetu)
    UkazPoznamkuLetu = [this](const QString& Titulek, const QString& Text) {
      // Not modal: the class watches the flight with the note beside it.
      // A file's texts are shown as written, never as markup.
      auto* m = new QMessageBox(QMessageBox::Information, Titulek, Titulek, QMessageBox::Close,
                                this);
      m->setTextFormat(Qt::PlainText);
      m->setInformativeText(Text);
      m->setObjectName(QStringLiteral("PoznamkaLetu"));
      m->setAttribute(Qt::WA_DeleteOnClose);
      m->setModal(false);
      m->show();
    };
  const auto pred = [this](const char* Jmeno) {
    return findChild<QAction*>(QString::fromLatin1(Jmeno));
  };

  // Soubor: the lessons after "Otevřít let…", the workbook and the
  // spreadsheet CSV after the CSV.
  auto* ukazky = new QMenu(tr("Ukázkové &lety"), this);
  ukazky->setObjectName(QStringLiteral("MenuUkazky"));
  for (const oblakar::TUkazka& u : oblakar::Ukazky()) {
    QAction* a = ukazky->addAction(oblakar::PrelozUkazku(QString::fromUtf8(u.Nazev)));
    a->setObjectName(QStringLiteral("Ukazka_") + QLatin1StringView(u.Soubor));
    const QString soubor = QString::fromLatin1(u.Soubor);
    connect(a, &QAction::triggered, this, [this, soubor] { OtevriUkazku(soubor); });
  }
  MenuSoubor()->insertMenu(pred("AkceUlozit"), ukazky)->setObjectName(QStringLiteral("AkceUkazky"));

  auto* ceske = new QAction(tr("Exportovat data pro tabulkový p&rocesor (CSV)…"), this);
  ceske->setObjectName(QStringLiteral("AkceCeskeCsv"));
  ceske->setToolTip(
      tr("Středníky, desetinné čárky a jednotky v záhlaví, jak je čte český "
         "tabulkový procesor"));
  connect(ceske, &QAction::triggered, this, [this] {
    const QString c = VyberSoubor(TVolbaSouboru::UlozitCsv);
    if (!c.isEmpty()) UlozCsv(c, true);
  });
  auto* sesit = new QAction(tr("Exportovat do &sešitu (XLSX)…"), this);
  sesit->setObjectName(QStringLiteral("AkceSesit"));
  connect(sesit, &QAction::triggered, this, &TForm1::SesitClick);
  MenuSoubor()->insertActions(pred("AkcePng"), {ceske, sesit});

  // Zobrazení: the forces and the traces after the pace and the marks.
  QMenu* zobrazeni = NabidkaZobrazeni();
  zobrazeni->addSeparator();
  QAction* sily = zobrazeni->addAction(tr("&Síly a veličiny"));
  sily->setObjectName(QStringLiteral("AkceSily"));
  sily->setCheckable(true);
  connect(sily, &QAction::toggled, this, &TForm1::UkazSily);
  Krivky_ = std::make_shared<oblakar::ui::TKrivky>(Let, Graf);
  auto* krivky = zobrazeni->addMenu(tr("&Křivky"));
  krivky->setObjectName(QStringLiteral("MenuKrivky"));
  // The plot's four traces, all on by default; then the others, over them.
  const QString ctyri[] = {tr("výška (km)"), tr("rychlost (m/s)"), tr("zrychlení (m/s²)"),
                           tr("teplota (°C)")};
  for (int k = 0; k < 4; ++k) {
    QAction* a = krivky->addAction(ctyri[k]);
    a->setObjectName(QStringLiteral("AkceStopa%1").arg(k));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, this, [this, k](bool Ano) { UkazStopu(k, Ano); });
  }
  krivky->addSeparator();
  for (int k = 0; k < oblakar::ui::TKrivky::PocetKrivek; ++k) {
    const auto krivka = static_cast<oblakar::ui::TKrivky::TKrivka>(k);
    QAction* a = krivky->addAction(QStringLiteral("%1 (%2)").arg(
        QCoreApplication::translate("TKrivky", oblakar::ui::TKrivky::Nazev(krivka)),
        QString::fromUtf8(oblakar::ui::TKrivky::Jednotka(krivka))));
    a->setObjectName(QStringLiteral("AkceKrivka%1").arg(k));
    a->setCheckable(true);
    connect(a, &QAction::toggled, this, [this, k](bool Ano) { UkazKrivku(k, Ano); });
  }
}

void TForm1::UkazKrivku(int Krivka, bool Ano) {
  Krivky_->Zapni(static_cast<oblakar::ui::TKrivky::TKrivka>(Krivka), Ano);
  if (auto* a = findChild<QAction*>(QStringLiteral("AkceKrivka%1").arg(Krivka))) {
    const QSignalBlocker b(a);
    a->setChecked(Ano);
  }
  Klient()->update();
}

void TForm1::UkazStopu(int Stopa, bool Ano) {
  if (Graf.Stopy[static_cast<std::size_t>(Stopa)] == Ano) return;
  Graf.Stopy[static_cast<std::size_t>(Stopa)] = Ano;
  if (auto* a = findChild<QAction*>(QStringLiteral("AkceStopa%1").arg(Stopa))) {
    const QSignalBlocker b(a);
    a->setChecked(Ano);
  }
  // The plot drawn again from its record; the flight and its buttons stay as
  // they were (a redraw would offer START to a running flight).
  const bool start = Start->isEnabled(), dalsi = Dalsi->isEnabled();
  Graf.Prekresli();
  if (!Let.LetSkoncil()) {
    Start->setEnabled(start);
    Dalsi->setEnabled(dalsi);
  }
  UkazStav();
  Klient()->update();
}

void TForm1::UkazFyziku() {
  if (OknoSil_ && OknoSil_->isVisible()) OknoSil_->Ukaz();
  if (Krivky_) Krivky_->Obnov();
  if (Krivky_ && !Krivky_->Zadna()) {
    // The traces' scales follow their values: the whole plot is painted again.
    Klient()->update(QRect(0, Platno.Pocatek(), Klient()->width(),
                           Platno.Obraz().deviceIndependentSize().toSize().height()));
  }
}

void TForm1::UkazSily(bool Ano) {
  if (Ano && !OknoSil_) {
    OknoSil_ = new oblakar::ui::TOknoSil(this, Let);
    connect(OknoSil_, &oblakar::ui::TOknoSil::Zavreno, this, [this] { UkazSily(false); });
  }
  if (!OknoSil_) return;
  if (auto* a = findChild<QAction*>(QStringLiteral("AkceSily"))) {
    const QSignalBlocker b(a);
    a->setChecked(Ano);
  }
  if (Ano) {
    OknoSil_->Ukaz();
    OknoSil_->show();
    OknoSil_->raise();
  } else {
    OknoSil_->hide();
  }
  // The same quantities in the cursor box, from the followed flight.
  Krivky_->Sleduj(Ano);
  TKurzorGrafu::TDoplnek d;
  if (Ano) {
    using oblakar::ui::TKrivky;
    for (const TKrivky::TKrivka k :
         {TKrivky::Vztlak, TKrivky::Tiha, TKrivky::Odpor, TKrivky::Vysledna, TKrivky::Hmotnost,
          TKrivky::Tlak, TKrivky::Hustota}) {
      d.Nazvy << QCoreApplication::translate("TKrivky", TKrivky::Nazev(k));
      d.Jednotky << QString::fromUtf8(TKrivky::Jednotka(k));
    }
    d.Hodnoty = [this](std::size_t i) {
      using namespace oblakar::ui;
      const auto& v = Krivky_->Vzorky();
      // The record's i-th step is the i + 1-th: the samples start at the start.
      if (i + 1 >= v.size()) return QStringList();
      const auto& x = v[i + 1].x;
      return QStringList{Formatuj(x[TKrivky::Vztlak], FormatSily).trimmed(),
                         Formatuj(x[TKrivky::Tiha], FormatSily).trimmed(),
                         Formatuj(x[TKrivky::Odpor], FormatSily).trimmed(),
                         Formatuj(x[TKrivky::Vysledna], FormatSily).trimmed(),
                         Formatuj(x[TKrivky::Hmotnost], FormatHmotnosti).trimmed(),
                         Formatuj(x[TKrivky::Tlak], FormatTlaku).trimmed(),
                         Formatuj(x[TKrivky::Hustota], FormatHustoty).trimmed()};
    };
  }
  Kurzor().NastavDoplnek(std::move(d));
}

bool TForm1::OtevriUkazku(const QString& Soubor) {
  const QString slozka = oblakar::SlozkaUkazek();
  if (slozka.isEmpty()) {
    Upozorni(tr("Ukázkové lety chybí"),
             tr("Složka s ukázkovými lety nebyla nalezena (hledána v: %1).")
                 .arg(oblakar::MistaUkazek().join(QStringLiteral(", "))));
    return false;
  }
  if (!OtevriSoubor(QDir(slozka).filePath(Soubor))) return false;
  // A lesson saved again goes where the user chooses, not into the
  // installed folder.
  Soubory_.PosledniSoubor = Soubor;
  return true;
}

void TForm1::UkazPoznamku(const oblakar::TSouborLetu& s) {
  if (s.Nazev.isEmpty() && s.Poznamka.isEmpty()) return;
  const QString nazev = s.Nazev.isEmpty() ? tr("Poznámka k letu") : oblakar::PrelozUkazku(s.Nazev);
  UkazPoznamkuLetu(nazev, oblakar::PrelozUkazku(s.Poznamka));
}

void TForm1::SesitClick() {
  const QString c = VyberSoubor(TVolbaSouboru::UlozitXlsx);
  if (c.isEmpty()) return;
  bool ok = false;
  // A row a second by default.
  const int vychozi = std::max(1, 1000 / std::max(1, static_cast<int>(Let.IntervalStartu)));
  const int kazdy = QInputDialog::getInt(this, tr("Exportovat do sešitu"),
                                         tr("Řádek listu po kolika krocích letu:"), vychozi, 1,
                                         oblakar::MaxKrokuLetu, 1, &ok);
  if (ok) UlozSesit(c, kazdy);
}

bool TForm1::UlozSesit(const QString& Cesta, int Kazdy) {
  if (Soubory_.Vyvazim) return false;
  Soubory_.Vyvazim = true;
  const oblakar::TSouborLetu s = oblakar::ZLetu(Let);
  // The flight flown anew as the CSV export flies it: off screen, through a
  // plot that draws nothing but can still end the flight.
  oblakar::TPreletLetu prelet(Klient()->width(), Klient()->height(), false);
  prelet.Zacni();
  oblakar::TLet& let = prelet.Let;

  QProgressDialog prubeh(tr("Vytváří se sešit…"), tr("Zrušit"), 0, s.PocetKroku, this);
  prubeh.setWindowTitle(tr("Export do sešitu"));
  prubeh.setWindowModality(Qt::WindowModal);
  prubeh.setMinimumDuration(400);
  prubeh.setValue(0);
  QElapsedTimer hodiny;
  hodiny.start();
  bool zruseno = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString chyba = oblakar::UlozSesit(
      Cesta, s, {Kazdy, OknoSil_ && OknoSil_->isVisible()}, let,
      [&](std::int32_t Krok) {
        prubeh.setValue(Krok);
        if (hodiny.elapsed() >= 50) {
          QCoreApplication::processEvents();
          hodiny.restart();
        }
        return !prubeh.wasCanceled() && !Zavirani;
      },
      &zruseno);
  QApplication::restoreOverrideCursor();
  prubeh.reset();
  Soubory_.Vyvazim = false;
  if (!chyba.isEmpty()) {
    Upozorni(tr("Sešit nejde uložit"), chyba);
    return false;
  }
  return !zruseno;
}
