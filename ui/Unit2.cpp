#include "ui/Unit2.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <algorithm>
#include <climits>

#include "ui/Popisek.h"
#include "ui/Udaj.h"

namespace {

// Point sizes of the design are for 96 dpi; the widgets take pixel sizes so
// that the layout does not depend on the screen's resolution.
QFont Pismo(const QFont& Zaklad, int Px) {
  QFont f = Zaklad;
  f.setPixelSize(Px);
  return f;
}

QSpinBox* Pole(QWidget* Rodic, const char* Jmeno, int y) {
  auto* s = new QSpinBox(Rodic);
  s->setObjectName(QString::fromLatin1(Jmeno));
  // Any integer is a valid parameter; text that is no number reads as 0.
  s->setRange(INT_MIN, INT_MAX);
  s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  s->setFont(Pismo(Rodic->font(), 13));
  s->setGeometry(144, y, 73, 26);
  return s;
}

int Hodnota(QSpinBox* s) {
  s->interpretText();
  return s->value();
}

}  // namespace

using oblakar::Popisek;

TForm2::TForm2(QWidget* Rodic) : QDialog(Rodic) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(tr("Nastavení"));
  setModal(true);
  setFont(Pismo(font(), 11));
  setFixedSize(258, 216);

  // Created first: the button is the first stop of the focus chain, before the
  // spin boxes' inner edits.
  Button1 = new QPushButton(tr("&OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(112, 176, 81, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  // Escape and the title bar's close cancel, as this button does.
  Zrusit = new QPushButton(tr("Zrušit"), this);
  Zrusit->setObjectName(QStringLiteral("Zrusit"));
  Zrusit->setAutoDefault(false);
  connect(Zrusit, &QPushButton::clicked, this, &QDialog::reject);

  Popisek(this, "Label3", tr("Parametry balónu"), 16, 8, 16);

  Popisek(this, "Label1", tr("Objem balónu"), 8, 40, 13, 135);
  PoleObjem = Pole(this, "Objem", 32);
  Popisek(this, "Label6", tr("m"), 224, 40, 13, 11);
  Popisek(this, "Label8", QStringLiteral("3"), 232, 32, 11);

  Popisek(this, "Label2", tr("Maximální objem"), 8, 72, 13, 135);
  PoleObjemMax = Pole(this, "ObjemMax", 64);
  Popisek(this, "Label7", tr("m"), 224, 72, 13, 11);
  Popisek(this, "Label9", QStringLiteral("3"), 232, 64, 11);

  Popisek(this, "Label4", tr("Hmotnost (bez vodíku)"), 8, 104, 13, 135);
  PoleHmotnost = Pole(this, "Hmotnost", 96);
  Popisek(this, "Label11", tr("kg"), 224, 104, 13, 33);

  Popisek(this, "Label5", tr("Atmosferický tlak"), 8, 136, 13, 135);
  PoleTlak = Pole(this, "Tlak", 128);
  Popisek(this, "Label10", tr("Pa"), 224, 136, 13, 33);

  setTabOrder(Button1, PoleObjem);
  setTabOrder(PoleObjem, PoleObjemMax);
  setTabOrder(PoleObjemMax, PoleHmotnost);
  setTabOrder(PoleHmotnost, PoleTlak);
  setTabOrder(PoleTlak, Zrusit);

  PridejPopisy();
  RozvrhniPole();
}

void TForm2::RozvrhniPole() {
  // The fields take the widest 32-bit number; the units and the dialog move
  // over as far as they need.
  int Sirka = 73;
  for (QSpinBox* s : {PoleObjem, PoleObjemMax, PoleHmotnost, PoleTlak})
    for (int h : {INT_MIN, INT_MAX})
      Sirka = std::max(Sirka, oblakar::PotrebnaSirka(s, QString::number(h)));
  const int Navic = Sirka - 73;
  for (QSpinBox* s : {PoleObjem, PoleObjemMax, PoleHmotnost, PoleTlak})
    s->resize(Sirka, s->height());
  for (QObject* o : children()) {
    auto* l = qobject_cast<QLabel*>(o);
    if (l && l->x() >= 224) l->move(l->x() + Navic, l->y());
  }
  // OK where it was, Zrušit beside it.
  Zrusit->setGeometry(Button1->geometry().right() + 1 + 8, Button1->y(),
                      std::max(81, Zrusit->sizeHint().width()), Button1->height());
  int Pravy = Zrusit->geometry().right() + 1 + 8;
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
      Pravy = std::max(Pravy, w->geometry().right() + 1 + 8);
  setFixedSize(std::max(258, Pravy), 216);
}

void TForm2::PrelozTexty() {
  PridejPopisy();
  Zrusit->setGeometry(Zrusit->x(), Zrusit->y(), std::max(81, Zrusit->sizeHint().width()),
                      Zrusit->height());
}

int TForm2::Objem() const { return Hodnota(PoleObjem); }
int TForm2::ObjemMax() const { return Hodnota(PoleObjemMax); }
int TForm2::Hmotnost() const { return Hodnota(PoleHmotnost); }
int TForm2::Tlak() const { return Hodnota(PoleTlak); }

void TForm2::NastavObjem(int h) { PoleObjem->setValue(h); }
void TForm2::NastavObjemMax(int h) { PoleObjemMax->setValue(h); }
void TForm2::NastavHmotnost(int h) { PoleHmotnost->setValue(h); }
void TForm2::NastavTlak(int h) { PoleTlak->setValue(h); }

void TForm2::showEvent(QShowEvent* Udalost) {
  if (QWidget* Okno = parentWidget()) {
    QRect r = frameGeometry();
    r.moveCenter(Okno->window()->frameGeometry().center());
    move(r.topLeft());
  }
  QDialog::showEvent(Udalost);
}
