// "Série letů…": one value of the current flight varied over a range, the
// flights flown in parallel behind a progress dialog, and a table of their
// results (sortable, copyable, exported as CSV) with a small plot of one
// column against the varied value. Chosen rows go to the plot as comparisons.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "model/Plan.h"
#include "serie/Serie.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace oblakar {

class TGrafSerie;

class TOknoSerie : public QDialog {
  Q_OBJECT

 public:
  /// The series varies Zaklad, the current flight's plan.
  explicit TOknoSerie(const TPlanLetu& Zaklad, QWidget* Rodic = nullptr);

  /// The series as the fields give it, or none with the reason in Chyba.
  std::optional<TSerie> Serie(QString* Chyba = nullptr) const;
  /// Flies the series behind a progress dialog; a cancel leaves the table
  /// as it was. Returns whether a new table was made.
  bool Spust();
  /// The rows of the table, in the order of the values.
  const std::vector<TVysledekLetu>& Vysledky() const { return Vysledky_; }
  /// The table as CSV text, header first, rows as the table sorts them.
  QString TabulkaCsv() const;
  /// Writes the table as CSV; an empty string on success, else why not.
  QString UlozCsv(const QString& Cesta) const;
  /// Asks for the CSV's path; a test puts its own chooser here.
  std::function<QString()> VyberSoubor;

  /// The table's columns, the varied value first.
  static QStringList Sloupce();
  /// A row's text in each column.
  static QStringList Radek(const TVysledekLetu& r);

 signals:
  /// "Porovnat vybrané": the plans of the chosen rows (at most four).
  void Porovnat(const std::vector<oblakar::TPlanLetu>& Plany);

 private:
  void Over();
  void NaplnTabulku();
  void KopirujVyber() const;
  void PorovnejVybrane();
  void Exportuj();

  TPlanLetu Zaklad_;
  std::vector<TVysledekLetu> Vysledky_;
  std::optional<TSerie> SerieTabulky_;
  QComboBox* Velicina_ = nullptr;
  QLineEdit* Od_ = nullptr;
  QLineEdit* Do_ = nullptr;
  QSpinBox* Pocet_ = nullptr;
  QLabel* Chyba_ = nullptr;
  QPushButton* Spustit_ = nullptr;
  QTableWidget* Tabulka_ = nullptr;
  QComboBox* SloupecGrafu_ = nullptr;
  TGrafSerie* Graf_ = nullptr;
  QPushButton* Porovnat_ = nullptr;
  QPushButton* Export_ = nullptr;
};

}  // namespace oblakar
