/*
 * Places a label and narrows its font one percent at a time until the text fits or the stretch is
 * down to 60 %. The room stays on the label as a property, so a later text can be fitted again.
 */
#include "ui/Popisek.h"

namespace oblakar {

QLabel* Popisek(QWidget* Rodic, const char* Jmeno, const QString& Text, int x, int y, int Px,
                int Misto) {
  auto* l = new QLabel(Text, Rodic);
  l->setTextFormat(Qt::PlainText);
  l->setObjectName(QString::fromLatin1(Jmeno));
  QFont f = Rodic->font();
  f.setPixelSize(Px);
  l->setFont(f);
  l->setProperty("misto", Misto);
  // Stretch below 60 % would hurt legibility more than an overlap does.
  for (int Roztazeni = 99; Misto > 0 && Roztazeni >= 60 && l->sizeHint().width() > Misto;
       --Roztazeni) {
    f.setStretch(Roztazeni);
    l->setFont(f);
  }
  l->move(x, y);
  l->adjustSize();
  return l;
}

void NastavPopisek(QLabel* l, const QString& Text) {
  // A label without the property gives 0, which means no limit.
  const int Misto = l->property("misto").toInt();
  QFont f = l->font();
  // Starts from the parent's stretch, or a short text would stay as narrow as the long one before
  // it.
  f.setStretch(l->parentWidget()->font().stretch());
  l->setFont(f);
  l->setText(Text);
  for (int Roztazeni = 99; Misto > 0 && Roztazeni >= 60 && l->sizeHint().width() > Misto;
       --Roztazeni) {
    f.setStretch(Roztazeni);
    l->setFont(f);
  }
  l->adjustSize();
}

}  // namespace oblakar
