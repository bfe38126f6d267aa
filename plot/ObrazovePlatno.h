// The canvas that draws into a retained 32-bit image (what the window shows
// and the runner saves). Lines go straight into the pixels; text through
// QPainter. The image covers a band of the client area starting at client
// row `Pocatek` (the plot band); client coordinates are translated. On a
// screen of device pixel ratio r the image has r times the band's pixels:
// coordinates stay logical, every line is one device pixel wide and text is
// drawn at the device's resolution.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>

#include "plot/Pas.h"
#include "plot/Platno.h"

namespace oblakar {

class TObrazovePlatno final : public TPlatno {
 public:
  /// An image of Sirka x Vyska logical pixels whose top row is client row
  /// Pocatek, at Pomer device pixels per logical one, filled with the
  /// window's background colour.
  TObrazovePlatno(int Sirka, int Vyska, int Pocatek, TBarva Podklad, double Pomer = 1.0);
  /// The image of a client area's band.
  TObrazovePlatno(TPas Pas, TBarva Podklad, double Pomer = 1.0)
      : TObrazovePlatno(Pas.Sirka, Pas.Vyska, Pas.Pocatek, Podklad, Pomer) {}

  /// New size (contents are lost and refilled with the background colour).
  void ZmenVelikost(int Sirka, int Vyska, int Pocatek, double Pomer = 1.0);
  void ZmenVelikost(TPas Pas, double Pomer = 1.0) {
    ZmenVelikost(Pas.Sirka, Pas.Vyska, Pas.Pocatek, Pomer);
  }

  /// The image in device pixels, its device pixel ratio set.
  const QImage& Obraz() const { return Obraz_; }
  int Pocatek() const { return Pocatek_; }
  double Pomer() const { return Pomer_; }
  /// A text drawn so far held a character its face has no glyph for: a
  /// missing font, whose text shows as empty boxes; the image is not whole.
  bool ChybelZnak() const { return ChybelZnak_; }

  /// The client-area rectangle (logical pixels) touched since the last call,
  /// then forgotten. Construction and ZmenVelikost count as touching the
  /// whole image.
  QRect VezmiZmenu();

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
  int SirkaTextu(const std::string& Text) override;

 private:
  struct TPismo {
    explicit TPismo(const QFont& f) : Font(f), Metriky(f) {}
    QFont Font;
    QFontMetrics Metriky;
  };

  /// Draws the line from image pixel (x0, y0) towards (x1, y1), without the end.
  void Cara(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  /// Widens the touched area by the image pixels [x0, x1] x [y0, y1].
  void Pridej(int x0, int y0, int x1, int y1);
  /// A logical coordinate in device pixels.
  std::int64_t Zarizeni(std::int64_t Logicky) const;
  const TPismo& Pismo();

  QImage Obraz_;
  int Sirka_ = 0, Vyska_ = 0;  // of Obraz_, kept at hand for the line path
  std::ptrdiff_t Radek_ = 0;   // pixels per image row
  int Pocatek_ = 0;
  double Pomer_ = 1.0;
  TBarva Podklad_;
  // Canvas state, as the plot left it.
  std::uint32_t Stetec_ = 0xff000000u, Pero_ = 0xff000000u;
  TBarva BarvaPisma_{};
  TStylPera Styl_ = TStylPera::psSolid;
  int SirkaPera_ = 1;  // logical pixels
  int Body_ = 8;
  std::map<int, TPismo> Pisma_;    // by device pixel size
  const TPismo* Pismo_ = nullptr;  // for Body_, once asked for
  bool ChybelZnak_ = false;
  int PeroX_ = 0, PeroY_ = 0;
  // Touched area, in image pixels; empty while the minimum exceeds the maximum.
  int ZmenaX0_ = INT_MAX, ZmenaY0_ = INT_MAX, ZmenaX1_ = INT_MIN, ZmenaY1_ = INT_MIN;
};

}  // namespace oblakar
