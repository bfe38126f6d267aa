#include "ui/Udaj.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <vector>

#include "ui/Zpravy.h"

namespace oblakar {

namespace {

// Dynamic properties: the value, and the design position of a row's controls.
constexpr const char* VlastnostUdaje = "udaj";
constexpr const char* VlastnostRadku = "radekUdaju";
constexpr const char* NavrhX = "navrhX";
constexpr const char* NavrhSirka = "navrhSirka";
constexpr const char* VlastnostTextu = "celyText";
// The gap kept between the last control of a row and the panel's edge (its
// frame is 1 pixel wide).
constexpr int OkrajRadku = 2;

bool VpravoZarovnane(const QLineEdit* e) { return (e->alignment() & Qt::AlignRight) != 0; }

// What QLineEdit adds to its text's width before it scrolls: the frame, the
// text margins, its two margins of 2 px, the cursor and the room it keeps for
// the font's overhangs. A right-aligned text with the cursor at its end needs
// no room for the left overhang: it scrolls by its leading spaces only.
int PridavekPole(const QLineEdit* e) {
  QStyleOptionFrame o;
  o.initFrom(e);
  o.rect = e->rect();
  o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) o.state |= QStyle::State_ReadOnly;
  o.features = QStyleOptionFrame::None;
  const QRect r = e->style()
                      ->subElementRect(QStyle::SE_LineEditContents, &o, e)
                      .marginsRemoved(e->textMargins());
  const QFontMetrics fm = e->fontMetrics();
  return e->width() - (r.width() - 2 * 2) + 1 + std::max(0, -fm.minRightBearing()) +
         (VpravoZarovnane(e) ? 0 : std::max(0, -fm.minLeftBearing()));
}

int SirkaTextu(const QLineEdit* e, const QString& Text) {
  return e->fontMetrics().horizontalAdvance(VpravoZarovnane(e) ? Text.trimmed() : Text);
}

void Ukaz(QLineEdit* e) {
  const QString Cely = HodnotaUdaje(e);
  const int Misto = e->width() - PridavekPole(e);
  const bool Vejde = SirkaTextu(e, Cely) <= Misto;
  // Cut at the right: the sign and the leading digits stay, the ellipsis
  // says that something is missing.
  e->setText(Vejde ? Cely : e->fontMetrics().elidedText(Cely.trimmed(), Qt::ElideRight, Misto));
  QStringList Radky;
  const QString Popis = e->property("popis").toString();
  if (!Popis.isEmpty()) Radky << Popis;
  const QString Poznamka = e->property("poznamka").toString();
  if (!Poznamka.isEmpty()) Radky << Poznamka;
  if (!Vejde) Radky << Cely.trimmed();
  e->setToolTip(ui::TipJakoText(Radky.join(QLatin1Char('\n'))));
}

}  // namespace

// A label's whole text in the room the row leaves it.
void UkazText(QLabel* l) {
  const QString Cely = l->property(VlastnostTextu).toString();
  if (!l->property("popis").isValid()) l->setProperty("popis", l->toolTip());
  const int Misto = l->parentWidget()->width() - OkrajRadku - l->x();
  const QFontMetrics fm = l->fontMetrics();
  const bool Vejde = fm.horizontalAdvance(Cely) <= Misto;
  l->setText(Vejde ? Cely : fm.elidedText(Cely, Qt::ElideRight, std::max(Misto, 0)));
  l->adjustSize();
  QStringList Radky;
  const QString Popis = l->property("popis").toString();
  if (!Popis.isEmpty()) Radky << Popis;
  if (!Vejde) Radky << Cely;
  l->setToolTip(ui::TipJakoText(Radky.join(QLatin1Char('\n'))));
}

QString HodnotaUdaje(const QLineEdit* Pole) {
  const QVariant v = Pole->property(VlastnostUdaje);
  return v.isValid() ? v.toString() : Pole->text();
}

int PotrebnaSirka(const QLineEdit* Pole, const QString& Text) {
  return SirkaTextu(Pole, Text) + PridavekPole(Pole);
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
  return Pole->width() - Radek.width() + SirkaTextu(e, Text) + PridavekPole(e) - e->width() +
         e->rect().width();
}

void NastavUdaj(QLineEdit* Pole, const QString& Text) {
  Pole->setProperty(VlastnostUdaje, Text);
  QWidget* Panel = Pole->parentWidget();
  if (Panel && Panel->property(VlastnostRadku).toBool()) {
    RozlozRadek(Panel);
  } else {
    Ukaz(Pole);
  }
}

void NastavText(QLabel* Popisek, const QString& Text) {
  Popisek->setProperty(VlastnostTextu, Text);
  QWidget* Panel = Popisek->parentWidget();
  if (Panel && Panel->property(VlastnostRadku).toBool()) {
    RozlozRadek(Panel);
  } else {
    UkazText(Popisek);
  }
}

void RadekUdaju(QWidget* Panel) { Panel->setProperty(VlastnostRadku, true); }

void RozlozRadek(QWidget* Panel) {
  std::vector<QWidget*> Prvky;
  int Konec = 0;  // right edge of the design
  for (QObject* o : Panel->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    // A control added after the first layout keeps the place it was given.
    if (!w->property(NavrhX).isValid()) {
      w->setProperty(NavrhX, w->x());
      w->setProperty(NavrhSirka, w->width());
    }
    // A text set through NastavText keeps room for its whole text.
    int Sirka = w->property(NavrhSirka).toInt();
    if (w->property(VlastnostTextu).isValid())
      Sirka = std::max(Sirka,
                       w->fontMetrics().horizontalAdvance(w->property(VlastnostTextu).toString()));
    Konec = std::max(Konec, w->property(NavrhX).toInt() + Sirka);
    Prvky.push_back(w);
  }
  std::stable_sort(Prvky.begin(), Prvky.end(), [](const QWidget* a, const QWidget* b) {
    return a->property(NavrhX).toInt() < b->property(NavrhX).toInt();
  });
  int Volno = std::max(0, Panel->width() - OkrajRadku - Konec);
  int Posun = 0;
  std::vector<QLineEdit*> Udaje;
  for (QWidget* w : Prvky) {
    const int x = w->property(NavrhX).toInt(), Sirka = w->property(NavrhSirka).toInt();
    auto* e = qobject_cast<QLineEdit*>(w);
    if (e && e->property(VlastnostUdaje).isValid()) {
      e->resize(Sirka, e->height());  // the field's own margins at its design width
      const int Navic = std::clamp(PotrebnaSirka(e, HodnotaUdaje(e)) - Sirka, 0, Volno);
      Volno -= Navic;
      e->setGeometry(x + Posun, e->y(), Sirka + Navic, e->height());
      Posun += Navic;
      Udaje.push_back(e);
    } else {
      w->move(x + Posun, w->y());
    }
  }
  for (QLineEdit* e : Udaje) Ukaz(e);
  for (QWidget* w : Prvky)
    if (auto* l = qobject_cast<QLabel*>(w); l && l->property(VlastnostTextu).isValid()) UkazText(l);
}

}  // namespace oblakar
