/*
 * Flies a series of flights that differ in one varied value and shows them as a sortable table and
 * a small plot. The form is read by Serie, which Over uses to enable the start button and Spust
 * uses to run the series on a worker thread while the dialog keeps handling events. A finished run
 * replaces Vysledky_ and SerieTabulky_ together, then NaplnTabulku rebuilds table and plot from
 * them. Export and copying read the table as displayed, while the comparison goes back from a row
 * to its result's index.
 */
#include "ui/SerieLetu.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "plot/Cisla.h"
#include "plot/Porovnani.h"

namespace oblakar {

namespace {

using ext = long double;

/// A number as the read-outs write it, "chyba" when it is not finite.
QString Cislo(long double x, int Desetin) {
  if (!std::isfinite(x)) return QCoreApplication::translate("oblakar::TOknoSerie", "chyba");
  return QString::fromStdString(Pevne(x, 0, Desetin));
}

/// A cell that sorts by its number, not its text; a cell without one sorts first.
class TBunka : public QTableWidgetItem {
 public:
  // Hodnota is the sort key and may be NaN for a cell without a number; Text is what is shown,
  // exported and copied.
  TBunka(const QString& Text, double Hodnota) : QTableWidgetItem(Text), Hodnota_(Hodnota) {
    setFlags(flags() & ~Qt::ItemIsEditable);
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  bool operator<(const QTableWidgetItem& Jina) const override {
    const auto* b = dynamic_cast<const TBunka*>(&Jina);
    if (!b) return QTableWidgetItem::operator<(Jina);
    const bool a1 = std::isnan(Hodnota_), b1 = std::isnan(b->Hodnota_);
    // NaN compares false with everything, which would leave the sort without a consistent order.
    // Here NaN is less than any number and two NaNs are equal, so flights without a ceiling gather
    // at the top of an ascending sort.
    if (a1 || b1) return a1 && !b1;
    return Hodnota_ < b->Hodnota_;
  }
  double Hodnota() const { return Hodnota_; }

 private:
  double Hodnota_;
};

// The macro only marks the texts for translation; Radek passes the returned text through tr.
const char* TextKonce(TKonec k) {
  switch (k) {
    case TKonec::Cas:
      return QT_TRANSLATE_NOOP("oblakar::TOknoSerie", "časový limit");
    case TKonec::Zem:
      return QT_TRANSLATE_NOOP("oblakar::TOknoSerie", "přistál");
    case TKonec::Chyba:
      return QT_TRANSLATE_NOOP("oblakar::TOknoSerie", "chyba výpočtu");
    case TKonec::Trva:
      break;
  }
  return QT_TRANSLATE_NOOP("oblakar::TOknoSerie", "letí");
}

/// The numbers of a row, one per column (the end reason as its code).
std::vector<double> Cisla(const TVysledekLetu& r) {
  // The order here is shared with Sloupce and Radek, and with Desetin shifted by two;
  // SloupecGrafu_ also stores positions in it. A column added or moved must change in all of them,
  // including the test for column 6, the ceiling, in Radek.
  const TLet& l = r.Konec;
  const double nan = std::nan("");
  return {r.Hodnota,
          static_cast<double>(l.Konec()),
          l.Cas,
          static_cast<double>(l.PocetKroku),
          static_cast<double>(static_cast<ext>(r.VrcholVysky) / 1000.0L),
          r.CasVrcholu,
          r.Strop ? static_cast<double>(static_cast<ext>(*r.Strop) / 1000.0L) : nan,
          r.RychlostMax,
          r.RychlostMin,
          static_cast<double>(static_cast<ext>(l.Vyska) / 1000.0L),
          l.Rychlost,
          l.AktObjem,
          l.Zatez};
}

// Decimals of the columns after the varied value and the end reason.
constexpr int Desetin[] = {2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0};

}  // namespace

/// The small plot of one column against the varied value.
class TGrafSerie : public QWidget {
 public:
  explicit TGrafSerie(QWidget* Rodic) : QWidget(Rodic) {
    setObjectName(QStringLiteral("GrafSerie"));
    setMinimumSize(360, 160);
  }
  void Nastav(std::vector<QPointF> Body, QString Popis) {
    Body_ = std::move(Body);
    Popis_ = std::move(Popis);
    update();
  }
  const std::vector<QPointF>& Body() const { return Body_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().text().color());
    // The margins hold the text: 60 pixels on the left for the two value labels, 30 at the bottom
    // for the caption.
    const QRectF r = QRectF(rect()).adjusted(60, 10, -10, -30);
    p.drawRect(r);
    p.drawText(QRectF(r.left(), r.bottom() + 4, r.width(), 20), Qt::AlignCenter, Popis_);
    std::vector<QPointF> b;
    // Points without a finite value are left out, so the line joins their neighbours directly. If
    // none remain, the frame and the caption stand alone.
    for (const QPointF& q : Body_)
      if (std::isfinite(q.x()) && std::isfinite(q.y())) b.push_back(q);
    if (b.empty()) return;
    auto [x0, x1] = std::minmax_element(b.begin(), b.end(),
                                        [](auto& a, auto& c) { return a.x() < c.x(); });
    auto [y0, y1] = std::minmax_element(b.begin(), b.end(),
                                        [](auto& a, auto& c) { return a.y() < c.y(); });
    const double dx = x1->x() - x0->x(), dy = y1->y() - y0->y();
    // clang 14 captures no structured binding: their values by name.
    const auto bod = [&, xMin = x0->x(), yMin = y0->y()](const QPointF& q) {
      // Maps a point into the frame: with x from 10 to 20, a point at 15 lands at half the width.
      // When all values are equal the range is 0, and 0.5 centres the point instead of dividing by
      // zero. The height is subtracted because y grows downwards on the screen.
      return QPointF(r.left() + (dx > 0 ? (q.x() - xMin) / dx : 0.5) * r.width(),
                     r.bottom() - (dy > 0 ? (q.y() - yMin) / dy : 0.5) * r.height());
    };
    p.drawText(QRectF(0, r.top() - 6, 56, 14), Qt::AlignRight,
               QString::fromStdString(Pevne(y1->y(), 0, 2)));
    p.drawText(QRectF(0, r.bottom() - 8, 56, 14), Qt::AlignRight,
               QString::fromStdString(Pevne(y0->y(), 0, 2)));
    p.setRenderHint(QPainter::Antialiasing);
    QPen pero(palette().highlight().color(), 2);
    p.setPen(pero);
    // Sorting moves points under the iterators x0, x1, y0 and y1, so they no longer mark the
    // extremes. The labels are therefore drawn before this, and bod works from copied minima and
    // ranges.
    std::sort(b.begin(), b.end(), [](auto& a, auto& c) { return a.x() < c.x(); });
    for (std::size_t i = 1; i < b.size(); ++i) p.drawLine(bod(b[i - 1]), bod(b[i]));
    p.setBrush(palette().highlight());
    for (const QPointF& q : b) p.drawEllipse(bod(q), 3, 3);
  }

 private:
  std::vector<QPointF> Body_;
  QString Popis_;
};

// The position of a heading is its column number, matching the numbers from Cisla one to one.
QStringList TOknoSerie::Sloupce() {
  return {tr("hodnota"),
          tr("konec"),
          tr("čas konce [s]"),
          tr("kroky"),
          tr("vrchol [km]"),
          tr("čas vrcholu [s]"),
          tr("strop [km]"),
          tr("největší rychlost [m/s]"),
          tr("nejmenší rychlost [m/s]"),
          tr("výška na konci [km]"),
          tr("rychlost na konci [m/s]"),
          tr("objem na konci [m³]"),
          tr("zátěž na konci [kg]")};
}

QStringList TOknoSerie::Radek(const TVysledekLetu& r) {
  const std::vector<double> c = Cisla(r);
  QStringList t;
  const ext h = r.Hodnota;
  // A whole value is written without decimals, 400 as "400". Any other gets 17 significant digits,
  // enough to identify a double exactly, so 0.1 reads 0.10000000000000001.
  t << (h == std::nearbyint(h) ? Cislo(h, 0) : QString::number(r.Hodnota, 'g', 17));
  t << tr(TextKonce(r.Konec.Konec()));
  // Columns 0 and 1 are written above, hence the shift: column 3, the steps, takes Desetin[1],
  // which is 0 decimals. A missing ceiling in column 6 stays blank, where Cislo would write its
  // NaN as an error.
  for (std::size_t i = 2; i < c.size(); ++i)
    t << (i == 6 && !r.Strop ? QString() : Cislo(c[i], Desetin[i - 2]));
  return t;
}

TOknoSerie::TOknoSerie(const TPlanLetu& Zaklad, QWidget* Rodic)
    : QDialog(Rodic), Zaklad_(Zaklad) {
  setObjectName(QStringLiteral("OknoSerie"));
  setWindowTitle(tr("Série letů"));
  auto* Rozvrzeni = new QVBoxLayout(this);

  auto* Zadani = new QFormLayout;
  Velicina_ = new QComboBox(this);
  Velicina_->setObjectName(QStringLiteral("Velicina"));
  const struct {
    TVelicinaSerie Velicina;
    const char* Text;
  } veliciny[] = {
      {TVelicinaSerie::Objem, QT_TR_NOOP("Objem vodíku [m³]")},
      {TVelicinaSerie::ObjemMax, QT_TR_NOOP("Největší objem [m³]")},
      {TVelicinaSerie::Hmotnost, QT_TR_NOOP("Hmotnost bez vodíku [kg]")},
      {TVelicinaSerie::Tlak, QT_TR_NOOP("Tlak u země [Pa]")},
      {TVelicinaSerie::Interval, QT_TR_NOOP("Časový interval řešení [ms]")},
  };
  // The item data is a pair, the quantity and the index of an intervention; the index is a plain 0
  // for quantities of the whole flight.
  for (const auto& v : veliciny)
    Velicina_->addItem(tr(v.Text), QVariantList{static_cast<int>(v.Velicina), 0});
  // Each drop and release of the flight: its step and its share.
  for (std::size_t i = 0; i < Zaklad_.Zasahy.size(); ++i) {
    const TPlanovanyZasah& z = Zaklad_.Zasahy[i];
    // Interval changes are skipped but still counted. If the first intervention is one and the
    // second a drop, the drop is labelled 2 and stores index 1, its true place in Zasahy.
    if (z.Druh == TDruhZasahu::ZmenaIntervalu) continue;
    const QString co = z.Druh == TDruhZasahu::Odhod ? tr("odhozu zátěže") : tr("vypuštění vodíku");
    Velicina_->addItem(tr("Krok %1. zásahu (%2)").arg(i + 1).arg(co),
                       QVariantList{static_cast<int>(TVelicinaSerie::Krok), int(i)});
    Velicina_->addItem(tr("Podíl %1. zásahu (%2)").arg(i + 1).arg(co),
                       QVariantList{static_cast<int>(TVelicinaSerie::Podil), int(i)});
  }
  Zadani->addRow(tr("Měněná veličina:"), Velicina_);
  Od_ = new QLineEdit(this);
  Od_->setObjectName(QStringLiteral("Od"));
  Do_ = new QLineEdit(this);
  Do_->setObjectName(QStringLiteral("Do"));
  Zadani->addRow(tr("Od:"), Od_);
  Zadani->addRow(tr("Do:"), Do_);
  Pocet_ = new QSpinBox(this);
  Pocet_->setObjectName(QStringLiteral("Pocet"));
  Pocet_->setRange(1, NejvicLetuSerie);
  Pocet_->setValue(10);
  Zadani->addRow(tr("Počet letů:"), Pocet_);
  Rozvrzeni->addLayout(Zadani);
  Chyba_ = new QLabel(this);
  Chyba_->setObjectName(QStringLiteral("Chyba"));
  Chyba_->setTextFormat(Qt::PlainText);
  Chyba_->setStyleSheet(QStringLiteral("color: #b00000"));
  Rozvrzeni->addWidget(Chyba_);
  Spustit_ = new QPushButton(tr("&Spustit sérii"), this);
  Spustit_->setObjectName(QStringLiteral("Spustit"));
  Rozvrzeni->addWidget(Spustit_);

  Tabulka_ = new QTableWidget(0, static_cast<int>(Sloupce().size()), this);
  Tabulka_->setObjectName(QStringLiteral("Tabulka"));
  Tabulka_->setHorizontalHeaderLabels(Sloupce());
  Tabulka_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // In the order of the values until a header is clicked.
  Tabulka_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  Tabulka_->setSortingEnabled(true);
  Tabulka_->verticalHeader()->setVisible(false);
  Rozvrzeni->addWidget(Tabulka_, 1);

  auto* Dole = new QHBoxLayout;
  SloupecGrafu_ = new QComboBox(this);
  SloupecGrafu_->setObjectName(QStringLiteral("SloupecGrafu"));
  const QStringList s = Sloupce();
  // The list starts at column 2, so an item's position is not its column; the column travels as
  // item data. Position 2, selected below, is column 4.
  for (int i = 2; i < s.size(); ++i) SloupecGrafu_->addItem(s[i], i);
  SloupecGrafu_->setCurrentIndex(2);  // the peak
  Dole->addWidget(new QLabel(tr("Graf sloupce:"), this));
  Dole->addWidget(SloupecGrafu_, 1);
  Porovnat_ = new QPushButton(tr("&Porovnat vybrané"), this);
  Porovnat_->setObjectName(QStringLiteral("Porovnat"));
  Export_ = new QPushButton(tr("&Exportovat do CSV…"), this);
  Export_->setObjectName(QStringLiteral("Export"));
  Dole->addWidget(Porovnat_);
  Dole->addWidget(Export_);
  Rozvrzeni->addLayout(Dole);
  Graf_ = new TGrafSerie(this);
  Rozvrzeni->addWidget(Graf_);
  auto* Zavrit = new QPushButton(tr("Zavřít"), this);
  Rozvrzeni->addWidget(Zavrit, 0, Qt::AlignRight);

  // A chooser that is already set is kept; Exportuj calls whatever VyberSoubor holds and takes an
  // empty path as a cancelled choice.
  if (!VyberSoubor)
    VyberSoubor = [this] {
      return QFileDialog::getSaveFileName(this, tr("Exportovat tabulku série"), QString(),
                                          tr("Data CSV (*.csv)"));
    };
  connect(Velicina_, &QComboBox::currentIndexChanged, this, [this] {
    // Sensible bounds for the chosen value: around the flight's own.
    const QVariantList d = Velicina_->currentData().toList();
    const auto v = static_cast<TVelicinaSerie>(d.value(0).toInt());
    const TParametry& p = Zaklad_.Parametry;
    double Od = 0, Do = 0;
    switch (v) {
      // A flight with 400 m³ of hydrogen gets the bounds 200 and 600.
      case TVelicinaSerie::Objem: Od = p.Objem / 2; Do = p.Objem * 1.5; break;
      case TVelicinaSerie::ObjemMax: Od = p.ObjemMax / 2; Do = p.ObjemMax * 2; break;
      case TVelicinaSerie::Hmotnost: Od = p.Hmotnost / 2; Do = p.Hmotnost * 2; break;
      case TVelicinaSerie::Tlak: Od = 90000; Do = 110000; break;
      case TVelicinaSerie::Interval: Od = 10; Do = 200; break;
      case TVelicinaSerie::Krok: Od = 0; Do = 50000; break;
      case TVelicinaSerie::Podil: Od = 0.05; Do = 0.5; break;
    }
    Od_->setText(QString::number(Od, 'g', 10));
    Do_->setText(QString::number(Do, 'g', 10));
  });
  // The first item became current while the list was being filled, before the connection above, so
  // the signal is sent by hand to fill in the bounds. Over is not connected yet and runs at the
  // end of the constructor.
  emit Velicina_->currentIndexChanged(0);
  for (QLineEdit* e : {Od_, Do_}) connect(e, &QLineEdit::textChanged, this, &TOknoSerie::Over);
  connect(Pocet_, &QSpinBox::valueChanged, this, &TOknoSerie::Over);
  // Connected after the handler that fills in the bounds. Qt calls slots in the order of
  // connection, so this check sees the new bounds.
  connect(Velicina_, &QComboBox::currentIndexChanged, this, &TOknoSerie::Over);
  connect(Spustit_, &QPushButton::clicked, this, &TOknoSerie::Spust);
  connect(SloupecGrafu_, &QComboBox::currentIndexChanged, this, &TOknoSerie::NaplnTabulku);
  connect(Porovnat_, &QPushButton::clicked, this, &TOknoSerie::PorovnejVybrane);
  connect(Export_, &QPushButton::clicked, this, &TOknoSerie::Exportuj);
  connect(Zavrit, &QPushButton::clicked, this, &QDialog::accept);
  auto* Kopie = new QShortcut(QKeySequence::Copy, Tabulka_);
  // Limits the shortcut to the table, so that copying in the Od and Do fields still copies their
  // text.
  Kopie->setContext(Qt::WidgetWithChildrenShortcut);
  connect(Kopie, &QShortcut::activated, this, &TOknoSerie::KopirujVyber);
  Over();
  NaplnTabulku();
  resize(900, 640);
}

// Returns the series the form describes, or nothing with the reason in Chyba, which may be null.
// On success Chyba is set to an empty text, and that is how Over clears an earlier message.
std::optional<TSerie> TOknoSerie::Serie(QString* Chyba) const {
  const auto cislo = [](const QLineEdit* e, bool& ok) {
    // A decimal comma is taken as a point.
    return QString(e->text()).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  };
  bool okOd = false, okDo = false;
  TSerie s;
  const QVariantList d = Velicina_->currentData().toList();
  s.Velicina = static_cast<TVelicinaSerie>(d.value(0).toInt());
  s.Zasah = static_cast<std::size_t>(d.value(1).toInt());
  s.Od = cislo(Od_, okOd);
  s.Do = cislo(Do_, okDo);
  s.Pocet = Pocet_->value();
  QString c;
  // Unreadable text converts to 0, so both flags are checked before ChybaSerie gets to judge the
  // numbers.
  if (!okOd || !okDo)
    c = tr("Od a Do musí být čísla.");
  else if (const std::string e = ChybaSerie(s, Zaklad_); !e.empty())
    c = tr("Sérii nejde spustit: %1.").arg(QString::fromStdString(e));
  if (Chyba) *Chyba = c;
  if (!c.isEmpty()) return std::nullopt;
  return s;
}

void TOknoSerie::Over() {
  QString c;
  const bool dobra = Serie(&c).has_value();
  Chyba_->setText(c);
  Spustit_->setEnabled(dobra);
}

bool TOknoSerie::Spust() {
  const std::optional<TSerie> s = Serie();
  if (!s) return false;
  std::atomic<std::int32_t> hotovo{0};
  std::atomic<bool> zrusit{false}, skoncila{false};
  std::optional<std::vector<TVysledekLetu>> vysledek;
  // The thread works on this function's locals by reference, so no path may return before the
  // join. It sets skoncila last, and vysledek is read only after the join.
  std::thread prace([&] {
    vysledek = ProletetSerii(*s, Zaklad_, INT32_MAX, 0, &hotovo, &zrusit);
    skoncila = true;
  });
  QProgressDialog prubeh(tr("Létají lety série…"), tr("Zrušit"), 0, s->Pocet, this);
  prubeh.setObjectName(QStringLiteral("PrubehSerie"));
  prubeh.setWindowTitle(tr("Série letů"));
  prubeh.setWindowModality(Qt::WindowModal);
  prubeh.setMinimumDuration(300);
  prubeh.setValue(0);
  while (!skoncila.load()) {
    // A progress dialog resets itself on reaching its maximum, so the value stops one short: at
    // most 9 for a series of 10, until the worker has really finished.
    prubeh.setValue(std::min(hotovo.load(), s->Pocet - 1));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Cancelling is a request to the worker; the loop keeps waiting until the worker returns.
    if (prubeh.wasCanceled()) zrusit = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  prace.join();
  prubeh.reset();
  // Without a result the previous table stays, along with the series it came from.
  if (!vysledek) return false;
  Vysledky_ = std::move(*vysledek);
  // Kept beside the results because the form may be edited afterwards, and PorovnejVybrane must
  // rebuild the plans of the rows shown.
  SerieTabulky_ = s;
  NaplnTabulku();
  return true;
}

void TOknoSerie::NaplnTabulku() {
  // With sorting on, a row could move as soon as a cell is set, and the cells after it would land
  // in another flight's row. Switching it back on below sorts by the column last chosen.
  Tabulka_->setSortingEnabled(false);
  Tabulka_->setRowCount(static_cast<int>(Vysledky_.size()));
  for (std::size_t r = 0; r < Vysledky_.size(); ++r) {
    const QStringList t = Radek(Vysledky_[r]);
    const std::vector<double> c = Cisla(Vysledky_[r]);
    for (int i = 0; i < t.size(); ++i) {
      auto* b = new TBunka(t[i], c[static_cast<std::size_t>(i)]);
      // Remembers the index into Vysledky_, which a row number no longer gives once the table is
      // sorted. The table owns the cell from setItem on.
      b->setData(Qt::UserRole, static_cast<int>(r));
      Tabulka_->setItem(static_cast<int>(r), i, b);
    }
  }
  Tabulka_->setSortingEnabled(true);
  Tabulka_->resizeColumnsToContents();
  const int sloupec = SloupecGrafu_->currentData().toInt();
  std::vector<QPointF> body;
  for (const TVysledekLetu& v : Vysledky_)
    body.emplace_back(v.Hodnota, Cisla(v)[static_cast<std::size_t>(sloupec)]);
  Graf_->Nastav(std::move(body), SloupecGrafu_->currentText() + tr(" podle hodnoty"));
  Porovnat_->setEnabled(!Vysledky_.empty());
  Export_->setEnabled(!Vysledky_.empty());
}

// Takes the rows in their displayed order and the cells as displayed, so the sorting and rounding
// on the screen carry over to the file.
QString TOknoSerie::TabulkaCsv() const {
  QString t = Sloupce().join(QLatin1Char(';')) + QLatin1Char('\n');
  for (int r = 0; r < Tabulka_->rowCount(); ++r) {
    QStringList b;
    for (int i = 0; i < Tabulka_->columnCount(); ++i)
      b << (Tabulka_->item(r, i) ? Tabulka_->item(r, i)->text() : QString());
    t += b.join(QLatin1Char(';')) + QLatin1Char('\n');
  }
  return t;
}

QString TOknoSerie::UlozCsv(const QString& Cesta) const {
  QSaveFile f(Cesta);
  const QByteArray text = TabulkaCsv().toUtf8();
  // QSaveFile writes to a temporary file and replaces the target on commit, so a failed export
  // leaves an existing file as it was. An empty return means success.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(text) != text.size() ||
      !f.commit())
    return tr("Tabulku nejde uložit do „%1“.").arg(Cesta);
  return {};
}

void TOknoSerie::Exportuj() {
  const QString c = VyberSoubor();
  if (c.isEmpty()) return;
  const QString chyba = UlozCsv(c);
  if (!chyba.isEmpty()) Chyba_->setText(chyba);
}

void TOknoSerie::KopirujVyber() const {
  QString t = Sloupce().join(QLatin1Char('\t')) + QLatin1Char('\n');
  // Only the selected rows follow the heading line; with none selected, the heading alone goes to
  // the clipboard.
  for (const QModelIndex& r : Tabulka_->selectionModel()->selectedRows()) {
    QStringList b;
    for (int i = 0; i < Tabulka_->columnCount(); ++i) b << Tabulka_->item(r.row(), i)->text();
    t += b.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  QGuiApplication::clipboard()->setText(t);
}

void TOknoSerie::PorovnejVybrane() {
  if (!SerieTabulky_) return;
  std::vector<TPlanLetu> plany;
  for (const QModelIndex& r : Tabulka_->selectionModel()->selectedRows()) {
    // Selected rows beyond NejvicPorovnani are ignored.
    if (plany.size() == NejvicPorovnani) break;
    // After sorting, row 0 may hold result 7; the stored index, not the row, tells PlanSerie which
    // flight of the series to rebuild.
    const int i = Tabulka_->item(r.row(), 0)->data(Qt::UserRole).toInt();
    plany.push_back(PlanSerie(*SerieTabulky_, Zaklad_, i));
  }
  if (!plany.empty()) emit Porovnat(plany);
}

}  // namespace oblakar
