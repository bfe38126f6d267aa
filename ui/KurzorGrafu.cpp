/*
 * Shows a line and a box of values at one column of the plot. eventFilter turns the mouse and the
 * arrow keys into Ukaz or Skryj, and UkazCas shows the cursor at a given time; they set Viditelny_
 * and Bod_, then Obnov asks Klient_ to repaint the old and the new area. Krok works the step out
 * from Bod_ on each call, so no step is stored that could go stale. Oblast and Kresli must place
 * the box alike, or parts of it stay on the screen.
 */
#include "ui/KurzorGrafu.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "plot/Kurzor.h"
#include "ui/Formaty.h"

using namespace oblakar::ui;

namespace {

using ext = long double;

constexpr int Odsazeni = 4;     // inside the box, around its text
constexpr int MeziSloupci = 6;  // between a row's name, value and unit
constexpr int KrokKlaves = 10;  // columns Shift+arrow moves by

const QColor BarvaCary(0, 200, 255);
const QColor BarvaRamecku(24, 24, 24);
const QColor BarvaOkraje(160, 160, 160);
const QColor BarvaTextu(255, 255, 255);

}  // namespace

TKurzorGrafu::TKurzorGrafu(QWidget* Klient, const oblakar::TGraf& Graf)
    : QObject(Klient), Klient_(Klient), Graf_(Graf) {
  setObjectName(QStringLiteral("KurzorGrafu"));
  // Without tracking, Qt reports moves only while a button is held.
  Klient_->setMouseTracking(true);
  // A click on the plot gives it the keys; Tab never stops there.
  Klient_->setFocusPolicy(Qt::ClickFocus);
  Klient_->installEventFilter(this);
  // Qt sends Klient_ no Leave when the mouse enters a child, so the children that exist by now are
  // watched themselves.
  for (QWidget* w : Klient_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    w->installEventFilter(this);
  // A starting place for the arrow keys before the mouse has been over the plot.
  Bod_ = QPoint(Graf_.X0, (Graf_.Nahore + Graf_.Dole) / 2);
}

std::optional<std::size_t> TKurzorGrafu::Krok() const {
  if (!Viditelny_) return std::nullopt;
  return oblakar::KrokKurzoru(Graf_, Bod_.x());
}

QStringList TKurzorGrafu::Nazvy() const {
  QStringList n{tr("Čas"),       tr("Výška"),   tr("Rychlost"),
                tr("Zrychlení"), tr("Teplota"), tr("Objem")};
  if (Doplnek_.Hodnoty) n += Doplnek_.Nazvy;
  return n;
}

QStringList TKurzorGrafu::Jednotky() const {
  QStringList j{tr("s"), tr("km"), tr("m/s"), tr("m/s²"), tr("°C"), tr("m³")};
  if (Doplnek_.Hodnoty) j += Doplnek_.Jednotky;
  return j;
}

// Doplnek.Jednotky needs an entry for each name, as Kresli reads both lists by the same index; a
// short list of values is padded by Hodnoty.
void TKurzorGrafu::NastavDoplnek(TDoplnek Doplnek) {
  Doplnek_ = std::move(Doplnek);
  Obnov();
}

namespace {

// The rows keep the order of Nazvy and Jednotky. An altitude of 1500 becomes 1.5 and a temperature
// of 300 becomes 27 before formatting; outer spaces go, as the box aligns by pixels.
QStringList Radky(const oblakar::TKrokLetu& k) {
  return {Formatuj(k.Cas, FormatCasu).trimmed(),
          Formatuj(static_cast<ext>(k.Vyska) / 1000.0L, FormatVysky).trimmed(),
          Formatuj(k.Rychlost, FormatRychlosti).trimmed(),
          Formatuj(k.Zrychleni, FormatZrychleni).trimmed(),
          Formatuj(static_cast<ext>(k.Teplota) - 273.0L, FormatTeploty).trimmed(),
          Formatuj(k.Objem, FormatObjemu).trimmed()};
}

}  // namespace

QStringList TKurzorGrafu::Hodnoty() const {
  const std::optional<std::size_t> i = Krok();
  if (!i) return {};
  QStringList h = Radky(Graf_.Zaznam().Kroky()[*i]);
  if (Doplnek_.Hodnoty) {
    QStringList d = Doplnek_.Hodnoty(*i);
    // As many values as names, whatever the function returned: Kresli indexes them by the names'
    // rows.
    d.resize(Doplnek_.Nazvy.size());
    h += d;
  }
  return h;
}

std::vector<QStringList> TKurzorGrafu::HodnotyPorovnani() const {
  const std::optional<std::size_t> i = Krok();
  if (!i || Graf_.Porovnani.empty()) return {};
  // At the live step's time, which the cursor's column stands for.
  const double cas = Graf_.Zaznam().Kroky()[*i].Cas;
  std::vector<QStringList> v;
  for (const oblakar::TPorovnavanyLet& l : Graf_.Porovnani) {
    oblakar::TKrokLetu k;
    if (oblakar::HodnotaPorovnani(l, cas, k)) {
      // The rows the comparison has no values for stay empty.
      QStringList r = Radky(k);
      r.resize(Nazvy().size());
      v.push_back(r);
    } else
      v.push_back(QStringList(static_cast<int>(Nazvy().size()), QStringLiteral("–")));
  }
  return v;
}

// With names 80, units 30 and values 60 pixels wide the box is 4 + 80 + 6 + 60 + 6 + 30 + 4 = 190
// wide; two comparisons add 2 * (6 + 60) and make it 322. Kresli splits the width by the same
// margins, so a change here needs one there.
QSize TKurzorGrafu::VelikostRamecku() const {
  const QFontMetrics m(Klient_->font());
  const auto sirka = [&m](const QStringList& l) {
    int s = 0;
    for (const QString& t : l) s = std::max(s, m.horizontalAdvance(t));
    return s;
  };
  // Wide enough for the widest values a flight gives, so the box keeps its
  // size while the cursor moves.
  const int hodnoty = std::max(sirka(Hodnoty()), m.horizontalAdvance(QStringLiteral("-00000.00")));
  const int porovnani =
      static_cast<int>(std::min(Graf_.Porovnani.size(), oblakar::NejvicPorovnani));
  // A column per comparison, under a row of their names.
  return {2 * Odsazeni + sirka(Nazvy()) + (1 + porovnani) * (MeziSloupci + hodnoty) + MeziSloupci +
              sirka(Jednotky()),
          2 * Odsazeni + (static_cast<int>(Nazvy().size()) + (porovnani > 0)) * m.height()};
}

// The line alone while its column has no step, else the smallest rectangle around line and box.
// QRect's corners are inclusive, hence Dole - 1.
QRect TKurzorGrafu::Oblast() const {
  if (!Viditelny_) return {};
  QRect r(QPoint(Bod_.x(), Graf_.Nahore), QPoint(Bod_.x(), Graf_.Dole - 1));
  if (Krok()) {
    const QSize v = VelikostRamecku();
    const oblakar::TObdelnik b =
        oblakar::RamecekKurzoru(Graf_, Bod_.x(), Bod_.y(), v.width(), v.height());
    r |= QRect(b.x, b.y, b.Sirka, b.Vyska);
  }
  return r;
}

void TKurzorGrafu::Kresli(QPainter& Malir) const {
  if (!Viditelny_) return;
  Malir.save();
  Malir.setPen(BarvaCary);
  Malir.drawLine(Bod_.x(), Graf_.Nahore, Bod_.x(), Graf_.Dole - 1);
  const QStringList hodnoty = Hodnoty();
  if (!hodnoty.isEmpty()) {
    const QSize v = VelikostRamecku();
    const oblakar::TObdelnik b =
        oblakar::RamecekKurzoru(Graf_, Bod_.x(), Bod_.y(), v.width(), v.height());
    const QRect r(b.x, b.y, b.Sirka, b.Vyska);
    Malir.fillRect(r, BarvaRamecku);
    Malir.setPen(BarvaOkraje);
    // drawRect with a one-pixel pen reaches one pixel past the given width and height; the smaller
    // rectangle keeps the border inside the area Obnov repaints.
    Malir.drawRect(r.adjusted(0, 0, -1, -1));
    Malir.setPen(BarvaTextu);
    Malir.setFont(Klient_->font());
    const QFontMetrics m(Klient_->font());
    const QStringList nazvy = Nazvy(), jednotky = Jednotky();
    int sirkaNazvu = 0, sirkaJednotek = 0;
    for (const QString& t : nazvy) sirkaNazvu = std::max(sirkaNazvu, m.horizontalAdvance(t));
    for (const QString& t : jednotky)
      sirkaJednotek = std::max(sirkaJednotek, m.horizontalAdvance(t));
    const int xHodnot = r.left() + Odsazeni + sirkaNazvu + MeziSloupci;
    const int xJednotek = r.right() + 1 - Odsazeni - sirkaJednotek;
    const std::vector<QStringList> porovnani = HodnotyPorovnani();
    // In a box 322 wide at x 0, with names 80 and units 30, the values start at 90 and the units
    // at 288: (288 - 6 - 90 - 2 * 6) / 3 gives each of the three columns 60.
    const std::size_t sloupcu = std::min(porovnani.size(), oblakar::NejvicPorovnani);
    // The values' columns share the room between the names and the units.
    const int sirkaHodnot =
        (xJednotek - MeziSloupci - xHodnot - static_cast<int>(sloupcu) * MeziSloupci) /
        static_cast<int>(1 + sloupcu);
    const int radek0 = sloupcu > 0 ? 1 : 0;
    if (sloupcu > 0) {
      const int y = r.top() + Odsazeni;
      const QString zivy = tr("let");
      Malir.drawText(QRect(xHodnot, y, sirkaHodnot, m.height()), Qt::AlignRight | Qt::AlignVCenter,
                     m.elidedText(zivy, Qt::ElideRight, sirkaHodnot));
      for (std::size_t j = 0; j < sloupcu; ++j) {
        const int x = xHodnot + static_cast<int>(j + 1) * (sirkaHodnot + MeziSloupci);
        Malir.drawText(QRect(x, y, sirkaHodnot, m.height()), Qt::AlignRight | Qt::AlignVCenter,
                       m.elidedText(QString::fromStdString(Graf_.Porovnani[j].Nazev),
                                    Qt::ElideRight, sirkaHodnot));
      }
    }
    for (int i = 0; i < nazvy.size(); ++i) {
      const int y = r.top() + Odsazeni + (i + radek0) * m.height();
      for (std::size_t j = 0; j < sloupcu; ++j) {
        const int x = xHodnot + static_cast<int>(j + 1) * (sirkaHodnot + MeziSloupci);
        Malir.drawText(QRect(x, y, sirkaHodnot, m.height()), Qt::AlignRight | Qt::AlignVCenter,
                       porovnani[j][i]);
      }
      Malir.drawText(QRect(r.left() + Odsazeni, y, sirkaNazvu, m.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, nazvy[i]);
      Malir.drawText(
          QRect(xHodnot, y, sloupcu > 0 ? sirkaHodnot : xJednotek - MeziSloupci - xHodnot,
                m.height()),
          Qt::AlignRight | Qt::AlignVCenter, hodnoty[i]);
      Malir.drawText(QRect(xJednotek, y, sirkaJednotek, m.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, jednotky[i]);
    }
  }
  Malir.restore();
}

void TKurzorGrafu::Obnov() {
  const QRect r = Oblast();
  // A cursor that moved or was hidden must be erased where it stood. When hidden, r is empty and
  // only the erasing is left.
  if (r != Nakresleno) {
    Klient_->update(Nakresleno);
    Nakresleno = r;
  }
  // The values may have changed under a box that stays where it was.
  if (!r.isEmpty()) Klient_->update(r);
}

void TKurzorGrafu::Ukaz(QPoint Bod) {
  Viditelny_ = true;
  Bod_ = Bod;
  Obnov();
  // Emitted after the cursor has moved, and only when its column has a step.
  if (const std::optional<std::size_t> i = Krok()) emit CasZmenen(Graf_.Zaznam().Kroky()[*i].Cas);
}

void TKurzorGrafu::UkazCas(double Cas) {
  const double x = Graf_.X0 + Cas * Graf_.PixNaSekundu;
  // lround has no defined result for an infinite or NaN column.
  if (!std::isfinite(x)) return;
  Viditelny_ = true;
  // The box keeps its height. With X0 50 and 0.5 pixels a second, 100 s is column 100. The inner
  // max keeps the upper bound from falling below the lower one, which std::clamp requires.
  Bod_.setX(
      std::clamp(static_cast<int>(std::lround(x)), Graf_.X0, std::max(Graf_.X0, Graf_.Vpravo - 1)));
  Obnov();
}

// Bod_ is kept, so an arrow key brings the cursor back from the same place.
void TKurzorGrafu::Skryj() {
  if (!Viditelny_) return;
  Viditelny_ = false;
  Obnov();
}

// Returns true only for the left and right arrows, which then go no further; other events are
// passed on.
bool TKurzorGrafu::eventFilter(QObject* Objekt, QEvent* Udalost) {
  if (Objekt != Klient_) {
    // Over a panel the mouse has left the plot.
    if (Udalost->type() == QEvent::Enter) Skryj();
    return false;
  }
  switch (Udalost->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
      const QPoint p = static_cast<QMouseEvent*>(Udalost)->position().toPoint();
      if (oblakar::VGrafu(Graf_, p.x(), p.y())) {
        Ukaz(p);
      } else {
        Skryj();
      }
      break;
    }
    case QEvent::Leave:
      Skryj();
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(Udalost);
      if (k->key() != Qt::Key_Left && k->key() != Qt::Key_Right) break;
      const int o = (k->modifiers() & Qt::ShiftModifier) ? KrokKlaves : 1;
      Ukaz(QPoint(oblakar::PosunKurzoru(Graf_, Bod_.x(), k->key() == Qt::Key_Left ? -o : o),
                  Bod_.y()));
      return true;
    }
    default:
      break;
  }
  return false;
}
