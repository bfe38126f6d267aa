// The small canvas the plot draws through. Coordinates are integer pixels of
// the main window's client area (x right, y down).
#pragma once

#include <cstdint>
#include <string>

namespace oblakar {

struct TBarva {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TBarva&, const TBarva&) = default;
};

enum class TStylPera : std::uint8_t {
  psSolid,
  psDot,
  // Dash patterns (the comparison flights', the projector's traces), laid
  // by position along a line's main axis, in units of the pen's width, so a
  // trace of short segments keeps its pattern.
  psDash,        ///< 6 on, 3 off
  psDashDot,     ///< 6 on, 2 off, 1 on, 2 off
  psDashDotDot,  ///< 6 on, 2 off, 1 on, 2 off, 1 on, 2 off
  psLongDash,    ///< 12 on, 4 off
};

/// The on and off runs of a dashed style, in pixels, first on; empty for
/// psSolid and psDot.
struct TVzorPera {
  std::uint8_t Useky[6] = {};
  std::uint8_t Pocet = 0;
};
constexpr TVzorPera VzorPera(TStylPera Styl) {
  switch (Styl) {
    case TStylPera::psDash:
      return {{6, 3}, 2};
    case TStylPera::psDashDot:
      return {{6, 2, 1, 2}, 4};
    case TStylPera::psDashDotDot:
      return {{6, 2, 1, 2, 1, 2}, 6};
    case TStylPera::psLongDash:
      return {{12, 4}, 2};
    default:
      return {};
  }
}

class TPlatno {
 public:
  virtual ~TPlatno() = default;
  /// Brush.Color: fills rectangles and the box behind text.
  virtual void NastavStetec(TBarva Barva) = 0;
  /// FillRect: left and top inclusive, right and bottom exclusive.
  virtual void FillRect(int Vlevo, int Nahore, int Vpravo, int Dole) = 0;
  /// Pen.Color and Pen.Style of the 1-pixel pen.
  virtual void NastavPero(TBarva Barva) = 0;
  virtual void NastavStylPera(TStylPera Styl) = 0;
  /// The pen's width in pixels (1 unless set); a canvas may ignore it.
  virtual void NastavSirkuPera(int Pixelu) { (void)Pixelu; }
  /// MoveTo / LineTo: LineTo draws from the current position to (x, y), not
  /// setting (x, y) itself, and makes (x, y) current.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  /// Font.Color and Font.Size (points, at 96 dpi).
  virtual void NastavBarvuPisma(TBarva Barva) = 0;
  virtual void NastavVelikostPisma(int Body) = 0;
  /// TextOut: UTF-8 text, top-left corner at (x, y), on an opaque box of the
  /// brush colour.
  virtual void TextOut(int x, int y, const std::string& Text) = 0;
  /// Width in pixels of Text in the current font; 0 on a canvas that does
  /// not draw text (the plot then keeps its design positions).
  virtual int SirkaTextu(const std::string& Text) {
    (void)Text;
    return 0;
  }
  /// The plot gives this canvas even the segments that start and end on one
  /// pixel. They draw nothing (LineTo leaves out its end), so the plot skips
  /// them, pen and all; only a canvas that records what the plot asks for
  /// wants every one.
  virtual bool ChceNuloveUseky() const { return false; }
  /// False for a canvas that draws nothing: the plot then maps to pixels only
  /// the steps that write a label or widen a range.
  virtual bool Kresli() const { return true; }
};

}  // namespace oblakar
