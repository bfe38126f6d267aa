// A spin box whose typed value is brought back into its range instead of
// losing the key press that left it.
#pragma once

#include <QSpinBox>

namespace oblakar {

class TCiselnePole : public QSpinBox {
  Q_OBJECT

 public:
  using QSpinBox::QSpinBox;

 protected:
  /// Digits up to as many as the maximum has are taken while typing; a
  /// number out of range waits for the end of the edit.
  QValidator::State validate(QString& Text, int& Pozice) const override;
  /// At the end of an edit a number out of range becomes the nearest bound.
  void fixup(QString& Text) const override;
};

}  // namespace oblakar
