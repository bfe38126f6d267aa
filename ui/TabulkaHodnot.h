// "Tabulka hodnot": the flight's record as a table at a chosen spacing (every
// step, 1, 10 or 60 s), navigable by keyboard, copyable, following the live
// flight. Its current row and the plot's cursor follow each other through
// CasZvolen and UkazCas.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "plot/Graf.h"

class QComboBox;
class QTableView;

namespace oblakar {

class TModelTabulky : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TModelTabulky(const TGraf& Graf, QObject* Rodic = nullptr);

  /// Seconds between rows; 0 for every step.
  void NastavRozestup(double Sekund);
  double Rozestup() const { return Rozestup_; }
  /// Takes in what the plot has recorded since the last call; a record
  /// started anew (a new flight, a redraw by replay) is taken whole.
  void Obnov();
  /// The row nearest to the flight time Cas; -1 for an empty table.
  int RadekCasu(double Cas) const;
  double CasRadku(int Radek) const;

  int rowCount(const QModelIndex& Rodic = {}) const override;
  int columnCount(const QModelIndex& Rodic = {}) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  QVariant headerData(int Sekce, Qt::Orientation Smer, int Role) const override;

 private:
  /// The record's step of a row: 0 is the start, k the k-th step.
  const TKrokLetu& Krok(int Radek) const;
  const TGraf& Graf_;
  double Rozestup_ = 10;
  std::vector<std::size_t> Radky_;  ///< steps of the rows, 0 the start
  std::size_t Prevzato_ = 0;        ///< steps of the record taken in
  double DalsiCas_ = 0;             ///< the next row's time at the spacing
  TKrokLetu Start_;
};

class TTabulkaHodnot : public QWidget {
  Q_OBJECT

 public:
  explicit TTabulkaHodnot(const TGraf& Graf, QWidget* Rodic = nullptr);

  TModelTabulky& Model() { return *Model_; }
  QTableView* Pohled() const { return Pohled_; }
  /// Takes in new steps; a table whose last row is current follows them.
  void Obnov();
  /// Makes the row nearest Cas current (the cursor moved), without emitting.
  void UkazCas(double Cas);
  /// Every text again, in the program's language now.
  void PrelozTexty();
  /// The chosen rows as tab-separated text, header first.
  QString TextVyberu() const;

 signals:
  /// The user made a row current: its flight time.
  void CasZvolen(double Cas);

 private:
  TModelTabulky* Model_ = nullptr;
  QTableView* Pohled_ = nullptr;
  QComboBox* Rozestup_ = nullptr;
  bool Ukazuji_ = false;
};

}  // namespace oblakar
