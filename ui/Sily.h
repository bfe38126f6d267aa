// The forces on the balloon and the air around it, beside the plot: a small
// window of read-outs ("Zobrazení → Síly a veličiny") that shows what the
// model's acceleration function computes at the balloon now.
#pragma once

#include <QWidget>

#include "model/Let.h"

class QLineEdit;

namespace oblakar::ui {

class TOknoSil : public QWidget {
  Q_OBJECT

 public:
  TOknoSil(QWidget* Rodic, const TLet& Let);

  /// Writes every read-out from the flight as it stands.
  void Ukaz();

  /// The read-outs, in their order: buoyancy, weight, drag, net force, the
  /// acceleration F/m, the total mass, the air's pressure and density.
  enum TUdaj { Vztlak, Tiha, Odpor, Vysledna, Zrychleni, Hmotnost, Tlak, Hustota, PocetUdaju };
  QLineEdit* Pole(TUdaj u) const { return Pole_[u]; }

 signals:
  /// The window was closed (its menu item unticks).
  void Zavreno();

 protected:
  void closeEvent(QCloseEvent* Udalost) override;

 private:
  const TLet& Let_;
  QLineEdit* Pole_[PocetUdaju] = {};
};

}  // namespace oblakar::ui
