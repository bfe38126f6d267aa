#include "ui/Zpravy.h"

#include <QApplication>
#include <QChildEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocument>

namespace oblakar::ui {

namespace {

int VlastniHtml = 0;

/// A message box's labels get their plain format as they are put into the
/// box, before any text: a box's text is set after its labels.
class TStrazZprav final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Udalost) override {
    if (Udalost->type() == QEvent::ChildAdded && VlastniHtml == 0)
      if (auto* l = qobject_cast<QLabel*>(static_cast<QChildEvent*>(Udalost)->child());
          l && qobject_cast<QMessageBox*>(Objekt))
        l->setTextFormat(Qt::PlainText);
    return false;
  }
};

}  // namespace

void HlidejZpravy() {
  static QPointer<TStrazZprav> Straz;
  if (!qApp || Straz) return;
  Straz = new TStrazZprav(qApp);
  qApp->installEventFilter(Straz);
}

TVlastniHtml::TVlastniHtml() { ++VlastniHtml; }
TVlastniHtml::~TVlastniHtml() { --VlastniHtml; }

void Varuj(QWidget* Rodic, const QString& Titulek, const QString& Text) {
  QMessageBox m(QMessageBox::Warning, Titulek, Text, QMessageBox::Ok, Rodic);
  m.setTextFormat(Qt::PlainText);
  m.exec();
}

QString TipJakoText(const QString& Text) {
  return Qt::mightBeRichText(Text) ? Qt::convertFromPlainText(Text, Qt::WhiteSpaceNormal) : Text;
}

}  // namespace oblakar::ui
