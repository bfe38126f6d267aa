/*
 * Shows the plot's flight record as a table and keeps it in step with the growing flight. The
 * model stores no values beyond the start: Radky_ maps rows to steps of the record, and Obnov
 * extends that map by the steps added since the last call. The widget ties the view, the spacing
 * box and the clipboard to the model. User moves leave through CasZvolen, while moves made by the
 * code run under Ukazuji_, which keeps the signal silent and so prevents an endless exchange with
 * the plot's cursor.
 */
#include "ui/TabulkaHodnot.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/Formaty.h"

namespace oblakar {

namespace {

using ext = long double;
using namespace oblakar::ui;

// headerData and data each have one case per column, so the three must change together.
constexpr int Sloupcu = 6;

}  // namespace

// Graf is kept by reference and has to outlive the model.
TModelTabulky::TModelTabulky(const TGraf& Graf, QObject* Rodic)
    : QAbstractTableModel(Rodic), Graf_(Graf) {}

void TModelTabulky::NastavRozestup(double Sekund) {
  beginResetModel();
  Rozestup_ = Sekund;
  Radky_.clear();
  Prevzato_ = 0;
  endResetModel();
  // Radky_ is empty now, so Obnov starts over from the first step. It runs its own reset, which is
  // why the one above is closed first.
  Obnov();
}

const TKrokLetu& TModelTabulky::Krok(int Radek) const {
  const std::size_t k = Radky_[static_cast<std::size_t>(Radek)];
  // The start is not among Kroky(), so numbers are shifted by one: 1 means Kroky()[0]. Radek must
  // be an existing row, and the record must still hold the steps taken in.
  return k == 0 ? Start_ : Graf_.Zaznam().Kroky()[k - 1];
}

void TModelTabulky::Obnov() {
  const TZaznamLetu& z = Graf_.Zaznam();
  const std::vector<TKrokLetu>& kroky = z.Kroky();
  const TKrokLetu& s = z.Start();
  // A record that shrank or has another start is a different flight: with 500 steps taken in and
  // 20 there now, the table is rebuilt.
  const bool znovu = kroky.size() < Prevzato_ || Radky_.empty() || s.Cas != Start_.Cas ||
                     s.Vyska != Start_.Vyska || s.Objem != Start_.Objem;
  if (znovu) {
    beginResetModel();
    Start_ = s;
    // Row 0 stands for the start, so the table has a row even before the first step.
    Radky_.assign(1, 0);
    Prevzato_ = 0;
    DalsiCas_ = Rozestup_ > 0 ? s.Cas + Rozestup_ : 0;
    endResetModel();
  }
  std::vector<std::size_t> nove;
  for (std::size_t i = Prevzato_; i < kroky.size(); ++i) {
    // Every step, or the first step at or past each multiple of the spacing.
    if (Rozestup_ <= 0) {
      nove.push_back(i + 1);
    } else if (kroky[i].Cas >= DalsiCas_ - 1e-9) {
      nove.push_back(i + 1);
      // With a spacing of 10, a step at 12 gives (1 + 1) * 10 = 20. A long step to 35 gives 40, so
      // the skipped 20 and 30 get no rows of their own.
      DalsiCas_ = (std::floor((kroky[i].Cas + 1e-9) / Rozestup_) + 1) * Rozestup_;
    }
  }
  // Counts the steps examined, not the rows made, so steps without a row are not looked at again.
  Prevzato_ = kroky.size();
  if (nove.empty()) return;
  const int n = static_cast<int>(Radky_.size());
  // Qt wants the range, last row included, before the data changes; that is why new rows wait in
  // nove. Three rows and two new ones give 3 to 4.
  beginInsertRows({}, n, n + static_cast<int>(nove.size()) - 1);
  Radky_.insert(Radky_.end(), nove.begin(), nove.end());
  endInsertRows();
}

int TModelTabulky::RadekCasu(double Cas) const {
  if (Radky_.empty()) return -1;
  int a = 0, b = static_cast<int>(Radky_.size()) - 1;
  // Bisects to the first row not before Cas, or to the last row if there is none; this relies on
  // times rising with the rows.
  while (a < b) {
    const int m = (a + b) / 2;
    if (Krok(m).Cas < Cas)
      a = m + 1;
    else
      b = m;
  }
  // Picks the nearer neighbour, the earlier one on a tie. With rows at 0, 10 and 20, Cas 14 lands
  // on 20 and steps back to 10, since 4 <= 6.
  if (a > 0 && Cas - Krok(a - 1).Cas <= Krok(a).Cas - Cas) --a;
  return a;
}

double TModelTabulky::CasRadku(int Radek) const { return Krok(Radek).Cas; }

int TModelTabulky::rowCount(const QModelIndex& Rodic) const {
  // A flat table: a valid parent is a cell, and cells have no children.
  return Rodic.isValid() ? 0 : static_cast<int>(Radky_.size());
}

int TModelTabulky::columnCount(const QModelIndex& Rodic) const {
  return Rodic.isValid() ? 0 : Sloupcu;
}

QVariant TModelTabulky::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid()) return {};
  if (Role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (Role != Qt::DisplayRole) return {};
  const TKrokLetu& k = Krok(Index.row());
  switch (Index.column()) {
    case 0:
      return Formatuj(k.Cas, FormatCasu).trimmed();
    case 1:
      return Formatuj(static_cast<ext>(k.Vyska) / 1000.0L, FormatVysky).trimmed();
    case 2:
      return Formatuj(k.Rychlost, FormatRychlosti).trimmed();
    case 3:
      return Formatuj(k.Zrychleni, FormatZrychleni).trimmed();
    case 4:
      // Kelvin to °C with a whole 273, so 288 shows as 15.
      return Formatuj(static_cast<ext>(k.Teplota) - 273.0L, FormatTeploty).trimmed();
    case 5:
      return Formatuj(k.Objem, FormatObjemu).trimmed();
  }
  return {};
}

QVariant TModelTabulky::headerData(int Sekce, Qt::Orientation Smer, int Role) const {
  if (Role != Qt::DisplayRole || Smer != Qt::Horizontal) return {};
  switch (Sekce) {
    case 0:
      return tr("Čas [s]");
    case 1:
      return tr("Výška [km]");
    case 2:
      return tr("Rychlost [m/s]");
    case 3:
      return tr("Zrychlení [m/s²]");
    case 4:
      return tr("Teplota [°C]");
    case 5:
      return tr("Objem [m³]");
  }
  return {};
}

TTabulkaHodnot::TTabulkaHodnot(const TGraf& Graf, QWidget* Rodic) : QWidget(Rodic, Qt::Window) {
  setObjectName(QStringLiteral("TabulkaHodnot"));
  Model_ = new TModelTabulky(Graf, this);
  auto* Rozvrzeni = new QVBoxLayout(this);
  auto* Nahore = new QHBoxLayout;
  auto* Popis = new QLabel(this);
  Popis->setObjectName(QStringLiteral("PopisRozestupu"));
  Rozestup_ = new QComboBox(this);
  Rozestup_->setObjectName(QStringLiteral("Rozestup"));
  Popis->setBuddy(Rozestup_);
  // The seconds travel as item data; the texts stay empty until PrelozTexty fills them.
  for (const double Sekund : {0.0, 1.0, 10.0, 60.0}) Rozestup_->addItem(QString(), Sekund);
  // Index 2 is the 10 s item and must agree with NastavRozestup(10) below, because the box's
  // signal is not connected yet.
  Rozestup_->setCurrentIndex(2);
  Nahore->addWidget(Popis);
  Nahore->addWidget(Rozestup_);
  Nahore->addStretch(1);
  Rozvrzeni->addLayout(Nahore);
  Pohled_ = new QTableView(this);
  Pohled_->setObjectName(QStringLiteral("PohledTabulky"));
  Pohled_->setModel(Model_);
  Pohled_->setSelectionBehavior(QAbstractItemView::SelectRows);
  Pohled_->verticalHeader()->setVisible(false);
  Pohled_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Rozvrzeni->addWidget(Pohled_);
  Model_->NastavRozestup(10);

  connect(Rozestup_, &QComboBox::currentIndexChanged, this, [this] {
    // Read before the spacing changes, as the model's reset drops the current row. UkazCas then
    // finds the nearest row at the new spacing; without a current row, time 0 is used.
    const double Cas =
        Pohled_->currentIndex().isValid() ? Model_->CasRadku(Pohled_->currentIndex().row()) : 0;
    Model_->NastavRozestup(Rozestup_->currentData().toDouble());
    UkazCas(Cas);
  });
  // Connected after setModel, which gives the view a new selection model.
  connect(Pohled_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& i) {
            if (!Ukazuji_ && i.isValid()) emit CasZvolen(Model_->CasRadku(i.row()));
          });
  auto* Kopie = new QShortcut(QKeySequence::Copy, Pohled_);
  Kopie->setContext(Qt::WidgetShortcut);
  connect(Kopie, &QShortcut::activated, this,
          [this] { QGuiApplication::clipboard()->setText(TextVyberu()); });
  resize(560, 480);
  PrelozTexty();
}

void TTabulkaHodnot::PrelozTexty() {
  setWindowTitle(tr("Tabulka hodnot"));
  findChild<QLabel*>(QStringLiteral("PopisRozestupu"))->setText(tr("&Rozestup řádků:"));
  // Same order and number as the seconds in the constructor, since the loop below matches them by
  // index.
  const char* Polozky[] = {QT_TR_NOOP("každý krok"), QT_TR_NOOP("1 s"), QT_TR_NOOP("10 s"),
                           QT_TR_NOOP("60 s")};
  for (int i = 0; i < Rozestup_->count(); ++i) Rozestup_->setItemText(i, tr(Polozky[i]));
  Rozestup_->setAccessibleName(tr("Rozestup řádků"));
  Pohled_->setAccessibleName(tr("Hodnoty letu"));
  Pohled_->setAccessibleDescription(
      tr("Čas, výška, rychlost, zrychlení, teplota a objem letu po řádcích; šipky posouvají i "
         "kurzor grafu."));
  // headerData translates on request, so the view just has to be told to read the headers again.
  emit Model_->headerDataChanged(Qt::Horizontal, 0, Model_->columnCount() - 1);
}

void TTabulkaHodnot::Obnov() {
  const int n = Model_->rowCount();
  // Judged before the model grows, since afterwards the old last row is no longer last. A table
  // without a current row follows the flight as well.
  const bool naKonci = !Pohled_->currentIndex().isValid() || Pohled_->currentIndex().row() == n - 1;
  Model_->Obnov();
  if (naKonci && Model_->rowCount() > 0 && Model_->rowCount() != n && isVisible()) {
    Ukazuji_ = true;
    Pohled_->setCurrentIndex(Model_->index(Model_->rowCount() - 1, 0));
    Ukazuji_ = false;
  }
}

void TTabulkaHodnot::UkazCas(double Cas) {
  const int r = Model_->RadekCasu(Cas);
  if (r < 0) return;
  Ukazuji_ = true;
  Pohled_->setCurrentIndex(Model_->index(r, 0));
  Pohled_->scrollTo(Model_->index(r, 0));
  Ukazuji_ = false;
}

QString TTabulkaHodnot::TextVyberu() const {
  QStringList hlavicka;
  for (int i = 0; i < Model_->columnCount(); ++i)
    hlavicka << Model_->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
  // The header is there even when no row is selected.
  QString t = hlavicka.join(QLatin1Char('\t')) + QLatin1Char('\n');
  QModelIndexList radky = Pohled_->selectionModel()->selectedRows();
  // Selected rows may come in the order they were picked; sorting puts them back in flight order.
  std::sort(radky.begin(), radky.end());
  for (const QModelIndex& r : radky) {
    QStringList b;
    for (int i = 0; i < Model_->columnCount(); ++i)
      b << Model_->data(Model_->index(r.row(), i), Qt::DisplayRole).toString();
    t += b.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return t;
}

}  // namespace oblakar
