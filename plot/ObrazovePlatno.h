// The canvas that draws into a retained 32-bit image (what the window shows
// and the runner saves). Lines go straight into the pixels; text through
// QPainter. The image covers a band of the client area starting at client
// row `Pocatek` (the plot band); client coordinates are translated.
#pragma once

#include <QImage>
#include <QRect>

#include "plot/Platno.h"

namespace oblakar {

class TObrazovePlatno final : public TPlatno {
 public:
  /// An image of Sirka x Vyska pixels whose top row is client row Pocatek,
  /// filled with the window's background colour.
  TObrazovePlatno(int Sirka, int Vyska, int Pocatek, TBarva Podklad);

  /// New size (contents are lost and refilled with the background colour).
  void ZmenVelikost(int Sirka, int Vyska, int Pocatek);

  const QImage& Obraz() const { return Obraz_; }
  int Pocatek() const { return Pocatek_; }

  /// The client-area rectangle touched since the last call, then forgotten.
  QRect VezmiZmenu();

  void NastavStetec(TBarva Barva) override;
  void FillRect(int Vlevo, int Nahore, int Vpravo, int Dole) override;
  void NastavPero(TBarva Barva) override;
  void NastavStylPera(TStylPera Styl) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void NastavBarvuPisma(TBarva Barva) override;
  void NastavVelikostPisma(int Body) override;
  void TextOut(int x, int y, const std::string& Text) override;

 private:
  QImage Obraz_;
  int Pocatek_ = 0;
  TBarva Podklad_;
  // Canvas state, as the plot left it.
  std::uint32_t Stetec_ = 0xff000000u, Pero_ = 0xff000000u;
  TBarva BarvaPisma_{};
  TStylPera Styl_ = TStylPera::psSolid;
  int Body_ = 8;
  int PeroX_ = 0, PeroY_ = 0;
  // Touched area, in image pixels.
  int ZmenaX0_ = 0, ZmenaY0_ = 0, ZmenaX1_ = -1, ZmenaY1_ = -1;
};

}  // namespace oblakar
