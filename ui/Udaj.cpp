#include "ui/Udaj.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QFont>
#include <QRect>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace oblakar {

namespace {

// What the read-outs keep beside their widgets: a read-out's value, a
// label's whole text, a row's mark and the design place of a row's controls.
// Held in a table by the widget, not in dynamic properties: a row is laid out
// on every tick, and a property's lookup by name walks the widget's whole
// meta-object first.
struct TUdaje {
  std::optional<QString> Hodnota;   ///< a read-out's value (NastavUdaj)
  std::optional<QString> CelyText;  ///< a label's whole text (NastavText)
  bool Radek = false;               ///< a panel laid out as a row (RadekUdaju)
  std::optional<QRect> Navrh;       ///< x and width as first laid out
  // The width of CelyText in the font it was measured in.
  QFont PismoSirky;
  QString TextSirky;
  int Sirka = 0;
};

std::unordered_map<const QObject*, TUdaje>& Tabulka() {
  static std::unordered_map<const QObject*, TUdaje> t;
  return t;
}

TUdaje* Najdi(const QObject* o) {
  auto& t = Tabulka();
  const auto i = t.find(o);
  return i == t.end() ? nullptr : &i->second;
}

TUdaje& Udaje(const QObject* o) {
  auto& t = Tabulka();
  const auto i = t.find(o);
  if (i != t.end()) return i->second;
  QObject::connect(o, &QObject::destroyed, [o] { Tabulka().erase(o); });
  return t[o];
}

// The whole text's width (a label's text changes seldom; the row asks every tick).
int SirkaCeleho(const QWidget* w, TUdaje& d) {
  if (d.TextSirky != *d.CelyText || !(d.PismoSirky == w->font())) {
    d.TextSirky = *d.CelyText;
    d.PismoSirky = w->font();
    d.Sirka = w->fontMetrics().horizontalAdvance(d.TextSirky);
  }
  return d.Sirka;
}
// The gap kept between the last control of a row and the panel's edge (its
// frame is 1 pixel wide).
constexpr int OkrajRadku = 2;

bool VpravoZarovnane(const QLineEdit* e) { return (e->alignment() & Qt::AlignRight) != 0; }

// What QLineEdit adds to its text's width before it scrolls: the frame, the
// text margins, its two margins of 2 px, the cursor and the room it keeps for
// the font's overhangs. A right-aligned text with the cursor at its end needs
// no room for the left overhang: it scrolls by its leading spaces only.
int PridavekPole(const QLineEdit* e, int Sirka) {
  QStyleOptionFrame o;
  o.initFrom(e);
  o.rect = QRect(0, 0, Sirka, e->height());
  o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) o.state |= QStyle::State_ReadOnly;
  o.features = QStyleOptionFrame::None;
  const QRect r = e->style()
                      ->subElementRect(QStyle::SE_LineEditContents, &o, e)
                      .marginsRemoved(e->textMargins());
  const QFontMetrics fm = e->fontMetrics();
  return Sirka - (r.width() - 2 * 2) + 1 + std::max(0, -fm.minRightBearing()) +
         (VpravoZarovnane(e) ? 0 : std::max(0, -fm.minLeftBearing()));
}

int SirkaTextu(const QLineEdit* e, const QString& Text) {
  return e->fontMetrics().horizontalAdvance(VpravoZarovnane(e) ? Text.trimmed() : Text);
}

// Shows the value in the field as it is now; Sirka, the value's width when known.
void Ukaz(QLineEdit* e, std::optional<int> Sirka = std::nullopt) {
  const QString Cely = HodnotaUdaje(e);
  const int Misto = e->width() - PridavekPole(e, e->width());
  const bool Vejde = (Sirka ? *Sirka : SirkaTextu(e, Cely)) <= Misto;
  // Cut at the right: the sign and the leading digits stay, the ellipsis
  // says that something is missing. An unchanged text is not set again (a
  // tick sets every read-out).
  const QString Ukazany =
      Vejde ? Cely : e->fontMetrics().elidedText(Cely.trimmed(), Qt::ElideRight, Misto);
  if (e->text() != Ukazany) e->setText(Ukazany);
  QStringList Radky;
  const QString Popis = e->property("popis").toString();
  if (!Popis.isEmpty()) Radky << Popis;
  const QString Poznamka = e->property("poznamka").toString();
  if (!Poznamka.isEmpty()) Radky << Poznamka;
  if (!Vejde) Radky << Cely.trimmed();
  const QString Tip = Radky.join(QLatin1Char('\n'));
  if (e->toolTip() != Tip) e->setToolTip(Tip);
}

}  // namespace

// A label's whole text in the room the row leaves it.
void UkazText(QLabel* l) {
  TUdaje& d = Udaje(l);
  const QString Cely = d.CelyText.value_or(QString());
  if (!l->property("popis").isValid()) l->setProperty("popis", l->toolTip());
  const int Misto = l->parentWidget()->width() - OkrajRadku - l->x();
  const QFontMetrics fm = l->fontMetrics();
  const bool Vejde = (d.CelyText ? SirkaCeleho(l, d) : 0) <= Misto;
  const QString Ukazany = Vejde ? Cely : fm.elidedText(Cely, Qt::ElideRight, std::max(Misto, 0));
  if (l->text() != Ukazany) l->setText(Ukazany);
  l->adjustSize();
  QStringList Radky;
  const QString Popis = l->property("popis").toString();
  if (!Popis.isEmpty()) Radky << Popis;
  if (!Vejde) Radky << Cely;
  const QString Tip = Radky.join(QLatin1Char('\n'));
  if (l->toolTip() != Tip) l->setToolTip(Tip);
}

QString HodnotaUdaje(const QLineEdit* Pole) {
  const TUdaje* d = Najdi(Pole);
  return d && d->Hodnota ? *d->Hodnota : Pole->text();
}

int PotrebnaSirka(const QLineEdit* Pole, const QString& Text) {
  return SirkaTextu(Pole, Text) + PridavekPole(Pole, Pole->width());
}

int PotrebnaSirka(const QSpinBox* Pole, const QString& Text) {
  QStyleOptionSpinBox o;
  o.initFrom(Pole);
  o.rect = Pole->rect();
  o.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                  QStyle::SC_SpinBoxDown;
  o.frame = Pole->hasFrame();
  o.buttonSymbols = Pole->buttonSymbols();
  o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect Radek =
      Pole->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxEditField, Pole);
  const QLineEdit* e = Pole->findChild<const QLineEdit*>();
  return Pole->width() - Radek.width() + SirkaTextu(e, Text) + PridavekPole(e, e->width()) -
         e->width() + e->rect().width();
}

bool JeRadek(const QWidget* Panel) {
  const TUdaje* d = Panel ? Najdi(Panel) : nullptr;
  return d && d->Radek;
}

void NastavUdaj(QLineEdit* Pole, const QString& Text) {
  Udaje(Pole).Hodnota = Text;
  QWidget* Panel = Pole->parentWidget();
  if (JeRadek(Panel)) {
    RozlozRadek(Panel);
  } else {
    Ukaz(Pole);
  }
}

void NastavUdaje(std::initializer_list<std::pair<QLineEdit*, QString>> Seznam) {
  std::vector<QWidget*> Radky;
  for (const auto& [Pole, Text] : Seznam) {
    Udaje(Pole).Hodnota = Text;
    QWidget* Panel = Pole->parentWidget();
    if (JeRadek(Panel)) {
      if (std::find(Radky.begin(), Radky.end(), Panel) == Radky.end()) Radky.push_back(Panel);
    } else {
      Ukaz(Pole);
    }
  }
  for (QWidget* Panel : Radky) RozlozRadek(Panel);
}

void NastavText(QLabel* Popisek, const QString& Text) {
  Udaje(Popisek).CelyText = Text;
  QWidget* Panel = Popisek->parentWidget();
  if (JeRadek(Panel)) {
    RozlozRadek(Panel);
  } else {
    UkazText(Popisek);
  }
}

void RadekUdaju(QWidget* Panel) { Udaje(Panel).Radek = true; }

void RozlozRadek(QWidget* Panel) {
  struct TPrvek {
    QWidget* w;
    int x, Sirka;
    QLineEdit* Udaj;  ///< a read-out with a value, else null
    QLabel* Text;     ///< a label set through NastavText, else null
    int SirkaHodnoty;  ///< the read-out's value's width
  };
  std::vector<TPrvek> Prvky;
  int Konec = 0;  // right edge of the design
  for (QObject* o : Panel->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    TUdaje& d = Udaje(w);
    // A control added after the first layout keeps the place it was given.
    if (!d.Navrh) d.Navrh = QRect(w->x(), 0, w->width(), 1);
    TPrvek p{w, d.Navrh->x(), d.Navrh->width(), nullptr, nullptr, 0};
    int Zabira = p.Sirka;
    // A text set through NastavText keeps room for its whole text.
    if (d.CelyText) {
      Zabira = std::max(Zabira, SirkaCeleho(w, d));
      p.Text = qobject_cast<QLabel*>(w);
    }
    auto* e = qobject_cast<QLineEdit*>(w);
    if (e && d.Hodnota) {
      p.Udaj = e;
      p.SirkaHodnoty = SirkaTextu(e, *d.Hodnota);
    }
    Konec = std::max(Konec, p.x + Zabira);
    Prvky.push_back(p);
  }
  std::stable_sort(Prvky.begin(), Prvky.end(),
                   [](const TPrvek& a, const TPrvek& b) { return a.x < b.x; });
  int Volno = std::max(0, Panel->width() - OkrajRadku - Konec);
  int Posun = 0;
  for (const TPrvek& p : Prvky) {
    if (QLineEdit* e = p.Udaj) {
      // The field's own margins at its design width.
      const int Potrebna = p.SirkaHodnoty + PridavekPole(e, p.Sirka);
      const int Navic = std::clamp(Potrebna - p.Sirka, 0, Volno);
      Volno -= Navic;
      e->setGeometry(p.x + Posun, e->y(), p.Sirka + Navic, e->height());
      Posun += Navic;
    } else {
      p.w->move(p.x + Posun, p.w->y());
    }
  }
  for (const TPrvek& p : Prvky)
    if (p.Udaj) Ukaz(p.Udaj, p.SirkaHodnoty);
  for (const TPrvek& p : Prvky)
    if (p.Text) UkazText(p.Text);
}

}  // namespace oblakar
