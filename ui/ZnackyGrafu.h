// The marks of the interventions in the window: painted over the plot's
// image in the paint, as the cursor is, never into it, so that the image (and
// with it every export) stays what the plot drew.
#pragma once

#include <QFont>
#include <QRect>
#include <vector>

#include "model/Let.h"
#include "plot/Graf.h"
#include "plot/ZnackyZasahu.h"

class QPainter;

class TZnackyGrafu {
 public:
  TZnackyGrafu(const oblakar::TGraf& Graf, const oblakar::TLet& Let);

  /// The plot's labels' face, at the labels' size.
  static QFont Pismo();
  /// The marks of a flight on its plot, labels measured in that face.
  static std::vector<oblakar::TZnackaZasahu> Spocti(const oblakar::TGraf& Graf,
                                                    const oblakar::TLet& Let);

  /// Shown or hidden ("Zobrazení" → "Značky zásahů").
  bool Viditelne() const { return Viditelne_; }
  /// Returns what must be painted again.
  QRect NastavViditelne(bool Ano);

  /// The marks from the journal and the record as they are now; returns
  /// the area that changed (where they were and where they are).
  QRect Obnov();

  const std::vector<oblakar::TZnackaZasahu>& Znacky() const { return Znacky_; }
  /// What the marks cover, client pixels.
  QRect Oblast() const;

  /// Paints them; the paint of the client area calls it after the image.
  void Kresli(QPainter& Malir) const;

 private:
  const oblakar::TGraf& Graf_;
  const oblakar::TLet& Let_;
  bool Viditelne_ = true;
  std::vector<oblakar::TZnackaZasahu> Znacky_;
  /// The labels a later one of their row starts over, not drawn.
  std::vector<bool> Zakryty_;
};
