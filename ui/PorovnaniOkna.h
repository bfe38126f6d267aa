// The window's comparison flights: "Porovnat s letem…", "Ponechat let pro
// porovnání", the items that remove them, and "Série letů…", whose chosen
// rows come back as comparisons. At most four; a fifth is refused with a
// message (the user chooses which one to remove).
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>

#include "plot/Porovnani.h"

class QAction;
class QMenu;
class TForm1;

namespace oblakar {
class TOknoSerie;
}

class TPorovnaniOkna : public QObject {
  Q_OBJECT

 public:
  explicit TPorovnaniOkna(TForm1& Okno);

  /// Puts the items into a menu (the Soubor menu).
  void PridejDoNabidky(QMenu* Nabidka);

  /// Reads a flight file as a comparison; a bad file is reported as opening
  /// it would be, and false returned.
  bool PridejSoubor(const QString& Cesta);
  /// Adds a comparison and redraws; refused (with a message) past four.
  bool Pridej(oblakar::TPorovnavanyLet Let);
  void Odeber(std::size_t i);
  void OdeberVse();

  /// Called before a new flight starts: with "Ponechat let pro porovnání"
  /// checked, the current flight (if it took a step) becomes a comparison.
  void PredNovymLetem();

  /// "Série letů…": the dialog on the current flight's plan (shown, not modal).
  oblakar::TOknoSerie* OtevriSerii();

  QAction* AkcePorovnat() const { return AkcePorovnat_; }
  QAction* AkcePonechat() const { return AkcePonechat_; }
  QAction* AkceSerie() const { return AkceSerie_; }
  QMenu* MenuOdebrat() const { return MenuOdebrat_; }

 private:
  void Prekresli();
  void ObnovMenu();

  TForm1& Okno_;
  QAction* AkcePorovnat_ = nullptr;
  QAction* AkcePonechat_ = nullptr;
  QAction* AkceSerie_ = nullptr;
  QMenu* MenuOdebrat_ = nullptr;
  int Ponechanych_ = 0;  ///< names the kept flights "let 1", "let 2"...
  int ZeSerie_ = 0;      ///< names the series' rows "série 1"...
};
