#include "ui/Zpravy.h"

#include <QMessageBox>
#include <QTextDocument>

namespace oblakar::ui {

void Varuj(QWidget* Rodic, const QString& Titulek, const QString& Text) {
  QMessageBox m(QMessageBox::Warning, Titulek, Text, QMessageBox::Ok, Rodic);
  m.setTextFormat(Qt::PlainText);
  m.exec();
}

QString TipJakoText(const QString& Text) {
  return Qt::mightBeRichText(Text) ? Qt::convertFromPlainText(Text, Qt::WhiteSpaceNormal) : Text;
}

}  // namespace oblakar::ui
