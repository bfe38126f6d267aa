// The plot's cursor read-out: a vertical line under the mouse (or moved by
// the arrow keys) and beside it a box with the recorded step's values at that
// time. Drawn over the plot's image in the paint, never into it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "plot/Graf.h"

class QPainter;
class QWidget;

class TKurzorGrafu : public QObject {
  Q_OBJECT

 public:
  /// Follows the mouse and the keys over Klient, the client area the plot
  /// is drawn on; its child widgets (the panels) hide the cursor.
  TKurzorGrafu(QWidget* Klient, const oblakar::TGraf& Graf);

  bool Viditelny() const { return Viditelny_; }
  /// The cursor's pixel column, client coordinates.
  int Sloupec() const { return Bod_.x(); }
  /// The step the box shows, or none (the box is then not drawn).
  std::optional<std::size_t> Krok() const;
  /// The box's values as its rows show them: time, altitude, velocity,
  /// acceleration, temperature, volume; empty when it shows nothing.
  QStringList Hodnoty() const;
  /// With comparison flights: each one's values at the cursor's time, in
  /// the same rows ("–" past its end); empty without comparisons or a box.
  std::vector<QStringList> HodnotyPorovnani() const;
  /// The rows' names and units, in the same order.
  QStringList Nazvy() const;
  QStringList Jednotky() const;

  /// Further rows after the six (the forces while their window is shown):
  /// their names, units, and the values of a recorded step (by its index in
  /// the record). Empty Hodnoty: none.
  struct TDoplnek {
    QStringList Nazvy, Jednotky;
    std::function<QStringList(std::size_t)> Hodnoty;
  };
  void NastavDoplnek(TDoplnek Doplnek);

  /// Draws the line and the box; the paint of Klient calls it after the image.
  void Kresli(QPainter& Malir) const;
  /// Stands the cursor at the column of flight time Cas and shows it (the
  /// table of values moved its row), without emitting CasZmenen.
  void UkazCas(double Cas);

  /// The plot or the record has changed (a tick, a redraw, a new flight): the
  /// box shows the step now at the cursor.
  void Obnov();

 signals:
  /// The user moved the cursor (mouse or keys): the flight time of the step it shows.
  void CasZmenen(double Cas);

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

 private:
  void Ukaz(QPoint Bod);
  void Skryj();
  /// What the line and the box cover now.
  QRect Oblast() const;
  QSize VelikostRamecku() const;

  QWidget* Klient_;
  const oblakar::TGraf& Graf_;
  bool Viditelny_ = false;
  QPoint Bod_;       ///< the cursor's column and the box's height
  QRect Nakresleno;  ///< what the last shown cursor covered
  TDoplnek Doplnek_;
};
