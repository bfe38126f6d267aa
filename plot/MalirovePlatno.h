// The canvas that draws the plot as vectors through a QPainter onto any paint
// device (a PDF, a printer): the plot's client-area pixels of one band mapped
// into a rectangle of the page. Lines become thin strokes, rectangles fills,
// texts glyphs of the same face at the same relative size.
//
// What the plot draws is kept as a list and painted by Dokonci: consecutive
// segments of one pen are joined into polylines (a flight has four segments a
// step), and a fill over the whole band drops everything it covers (a range
// doubling redraws the plot from its start), so the page holds only what can
// be seen and stays small. The strokes run through the centres of the pixels
// the plot names, so the page shows the window's plot, pixel steps included.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "plot/Pas.h"
#include "plot/Platno.h"

namespace oblakar {

class TMalirovePlatno final : public TPlatno {
 public:
  /// The band Pas of a client area, mapped uniformly onto Cil (in the
  /// painter's current coordinates) and centred in it. Car is the width of a
  /// 1-pixel line there, in the same units as Cil.
  TMalirovePlatno(TPas Pas, QRectF Cil, double Car);

  /// Paints what was drawn, clipped to the band, and forgets it.
  void Dokonci(QPainter& Malir);

  /// Where a client pixel's centre lands in the painter's coordinates.
  QPointF Bod(double x, double y) const;
  /// The band's rectangle in the painter's coordinates.
  QRectF Oblast() const;

  void NastavStetec(TBarva Barva) override;
  void FillRect(int Vlevo, int Nahore, int Vpravo, int Dole) override;
  void NastavPero(TBarva Barva) override;
  void NastavStylPera(TStylPera Styl) override;
  void NastavSirkuPera(int Pixelu) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void NastavBarvuPisma(TBarva Barva) override;
  void NastavVelikostPisma(int Body) override;
  void TextOut(int x, int y, const std::string& Text) override;

 private:
  enum class TDruh : std::uint8_t { Cary, Obdelnik, Text };
  /// One item of the list, in band pixels (x right, y down from the band's top).
  struct TPolozka {
    TDruh Druh;
    TBarva Barva;     // pen, fill, or the text's
    TBarva Podklad;   // the box behind a text
    TStylPera Styl;   // of lines
    int Body = 0;     // of a text
    QRectF Obdelnik;  // of a fill; a text's box as measured when drawn
    QPointF Roh;      // a text's top-left corner
    QString Text;
    std::vector<std::vector<QPointF>> Cary;  // polylines of one pen
    int SirkaPera = 1;                       // of lines, band pixels
  };

  /// The polyline item of the current pen since the last fill or text.
  TPolozka& CaryPera();
  /// Ends the open polylines: a fill or a text lies over them.
  void Uzavri() { Otevrene_.clear(); }

  TPas Pas_;
  QRectF Cil_;
  double Meritko_ = 1;  // page units per band pixel
  QPointF Posun_;       // where the band's top-left corner lands
  double Car_ = 1;
  std::vector<TPolozka> Polozky_;
  // Open polyline items by pen, as indices into Polozky_.
  struct TOtevrena {
    TBarva Barva;
    TStylPera Styl;
    int SirkaPera;
    std::size_t Index;
  };
  std::vector<TOtevrena> Otevrene_;
  TBarva Stetec_{}, Pero_{}, BarvaPisma_{};
  TStylPera Styl_ = TStylPera::psSolid;
  int SirkaPera_ = 1;
  int Body_ = 8;
  int PeroX_ = 0, PeroY_ = 0;
};

}  // namespace oblakar
