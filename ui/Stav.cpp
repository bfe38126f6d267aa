// The flight time and the flight's state, at the end of the read-outs' row.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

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

QStringList TForm1::TextyStavu() {
  return {tr("přistál"),
          tr("dosažen časový limit %1 s").arg(static_cast<int>(oblakar::TLet::KonecCasu)),
          tr("chyba výpočtu"),
          tr("letí"),
          tr("pozastaven změnou velikosti okna"),
          tr("připraven"),
          tr("pozastaven")};
}

void TForm1::UkazStav() {
  enum { Pristal, Limit, Chyba, Leti, PozastavenZmenou, Pripraven, Pozastaven };
  int Stav = Pozastaven;
  switch (Let.Konec()) {
    case oblakar::TKonec::Zem:
      Stav = Pristal;
      break;
    case oblakar::TKonec::Cas:
      Stav = Limit;
      break;
    case oblakar::TKonec::Chyba:
      Stav = Chyba;
      break;
    case oblakar::TKonec::Trva:
      if (Timer->isActive())
        Stav = Leti;
      else if (PozastavenoZmenou)
        Stav = PozastavenZmenou;
      else if (Let.PocetKroku == 0)
        Stav = Pripraven;
      else
        Stav = Pozastaven;
      break;
  }
  // The row shows it whole where it has the room, else visibly cut.
  oblakar::NastavText(LabelStav, TextyStavu().at(Stav));
}
