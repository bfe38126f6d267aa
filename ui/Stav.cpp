// The flight time and the flight's state, at the end of the read-outs' row.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "plot/Cisla.h"
#include "ui/Popisek.h"
#include "ui/Unit1.h"

namespace {

// The time read-out: at least 7 characters, one decimal ("  123.4").
constexpr int SirkaCasu = 7;
constexpr int DesetinCasu = 1;
constexpr int PxOkna = 11;

}  // namespace

void TForm1::VytvorCasAStav() {
  QWidget* p = Panel2;
  // After the temperature's "°C", in the row of the other read-outs.
  oblakar::Popisek(p, "LabelCas", tr("Čas"), 690, 12, PxOkna, 22);
  EditCas = new QLineEdit(p);
  EditCas->setObjectName(QStringLiteral("EditCas"));
  EditCas->setGeometry(714, 8, 52, 21);
  EditCas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EditCas->setReadOnly(true);
  EditCas->setFocusPolicy(Qt::NoFocus);
  QFont f = EditCas->font();
  f.setBold(true);
  EditCas->setFont(f);
  oblakar::Popisek(p, "LabelJednotkaCasu", tr("s"), 769, 12, PxOkna, 12);

  LabelStav = oblakar::Popisek(p, "LabelStav", QString(), 784, 12, PxOkna);
  QFont Tucne = LabelStav->font();
  Tucne.setBold(true);
  LabelStav->setFont(Tucne);
}

void TForm1::UkazCas() {
  EditCas->setText(QString::fromStdString(oblakar::Pevne(Let.Cas, SirkaCasu, DesetinCasu)));
}

void TForm1::UkazStav() {
  QString Text;
  switch (Let.Konec()) {
    case oblakar::TKonec::Zem:
      Text = tr("přistál");
      break;
    case oblakar::TKonec::Cas:
      Text = tr("dosažen časový limit %1 s").arg(static_cast<int>(oblakar::TLet::KonecCasu));
      break;
    case oblakar::TKonec::Chyba:
      Text = tr("chyba výpočtu");
      break;
    case oblakar::TKonec::Trva:
      if (Timer->isActive())
        Text = tr("letí");
      else if (PozastavenoZmenou)
        Text = tr("pozastaven změnou velikosti okna");
      else if (Let.PocetKroku == 0)
        Text = tr("připraven");
      else
        Text = tr("pozastaven");
      break;
  }
  if (LabelStav->text() == Text) return;
  LabelStav->setText(Text);
  LabelStav->adjustSize();
}
