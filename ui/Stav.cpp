// The flight time and the flight's state, at the end of the read-outs' row.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Formaty.h"
#include "ui/Popisek.h"
#include "ui/Udaj.h"
#include "ui/Unit1.h"

namespace {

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
  // The decimals follow the interval, so that every step shows.
  oblakar::NastavUdaj(
      EditCas, oblakar::ui::Formatuj(Let.Cas, oblakar::ui::FormatCasuPro(Let.IntervalReseni)));
}

void TForm1::UkazStav() {
  const oblakar::TOvladaniBehu o = Rizeni_.Ovladani();
  Start->setEnabled(o.Start);
  Stop->setEnabled(o.Stop);
  Dalsi->setEnabled(o.Dalsi);
  Novy->setEnabled(o.Novy);
  Odhod->setEnabled(o.Odhod);
  Vypust->setEnabled(o.Vypust);
  // The row shows it whole where it has the room, else visibly cut.
  oblakar::NastavText(LabelStav, oblakar::TextBehu(o));
}
