#include "plot/ObrazovePlatno.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace oblakar {

namespace {

__extension__ typedef __int128 TCislo128;

constexpr std::int64_t Nikdy = std::numeric_limits<std::int64_t>::max();

std::uint32_t Pixel(TBarva Barva) {
  return 0xff000000u | (std::uint32_t{Barva.R} << 16) | (std::uint32_t{Barva.G} << 8) |
         std::uint32_t{Barva.B};
}

// A line of b major steps and a minor steps (0 <= a <= b, b > 0) puts its
// pixel i at minor offset m(i) = floor((2ia + b) / 2b): the nearest integer to
// i*a/b, a half going one step further from the start. The error term
// 2ia + b - 2b*m(i) stays in [0, 2b).
//
// The first step i with m(i) >= k; Nikdy if the line never gets there (m(i) <= a).
template <typename T>
std::int64_t PrvniKrok(std::int64_t k, std::int64_t a, std::int64_t b) {
  if (k <= 0) return 0;
  if (k > a) return Nikdy;
  const T Citatel = T{2} * b * k - b;
  const T Jmenovatel = T{2} * a;
  return static_cast<std::int64_t>((Citatel + Jmenovatel - 1) / Jmenovatel);
}

template <typename T>
void Odchylka(std::int64_t i, std::int64_t a, std::int64_t b, std::int64_t& m,
              std::int64_t& Chyba) {
  const T Citatel = T{2} * i * a + b;
  m = static_cast<std::int64_t>(Citatel / (T{2} * b));
  Chyba = static_cast<std::int64_t>(Citatel - T{2} * b * m);
}

// Steps of a line along one axis that land inside [0, Delka): the axis starts
// at c0 and moves by s * m(i).
struct TRozsah {
  std::int64_t Od, Do;  // first and last step, inclusive
};

template <typename T>
TRozsah ViditelneKroky(std::int64_t c0, int s, std::int64_t Delka, std::int64_t a, std::int64_t b) {
  // Minor offsets that stay inside, as a range [kOd, kDo] of m(i).
  const std::int64_t kOd = s > 0 ? -c0 : c0 - (Delka - 1);
  const std::int64_t kDo = s > 0 ? Delka - 1 - c0 : c0;
  if (kOd > kDo) return {0, -1};
  const std::int64_t Od = PrvniKrok<T>(kOd, a, b);
  const std::int64_t Za = PrvniKrok<T>(kDo + 1, a, b);
  return {Od, Za == Nikdy ? Nikdy : Za - 1};
}

int PixeluNaBody(int Body) {
  return std::max(1, static_cast<int>(std::lround(Body * 96.0 / 72.0)));
}

}  // namespace

TObrazovePlatno::TObrazovePlatno(int Sirka, int Vyska, int Pocatek, TBarva Podklad, double Pomer)
    : Podklad_(Podklad) {
  ZmenVelikost(Sirka, Vyska, Pocatek, Pomer);
}

std::int64_t TObrazovePlatno::Zarizeni(std::int64_t Logicky) const {
  if (Pomer_ == 1.0) return Logicky;
  return static_cast<std::int64_t>(std::floor(static_cast<double>(Logicky) * Pomer_ + 0.5));
}

void TObrazovePlatno::ZmenVelikost(int Sirka, int Vyska, int Pocatek, double Pomer) {
  if (!(Pomer > 0) || !std::isfinite(Pomer)) Pomer = 1.0;
  if (Pomer != Pomer_) {
    Pomer_ = Pomer;
    Pisma_.clear();
    Pismo_ = nullptr;
  }
  // The old image goes first: a 4K window would otherwise hold two of them.
  Obraz_ = QImage();
  Obraz_ = QImage(static_cast<int>(Zarizeni(std::max(Sirka, 0))),
                  static_cast<int>(Zarizeni(std::max(Vyska, 0))), QImage::Format_RGB32);
  Obraz_.setDevicePixelRatio(Pomer_);
  Obraz_.fill(Pixel(Podklad_));
  Sirka_ = Obraz_.width();
  Vyska_ = Obraz_.height();
  Radek_ = Obraz_.bytesPerLine() / 4;
  Pocatek_ = Pocatek;
  VezmiZmenu();  // what was touched before lies in the old image
  Pridej(0, 0, Obraz_.width() - 1, Obraz_.height() - 1);
}

QRect TObrazovePlatno::VezmiZmenu() {
  QRect Zmena;
  if (ZmenaX0_ <= ZmenaX1_ && ZmenaY0_ <= ZmenaY1_) {
    // The logical pixels that hold a touched device pixel.
    const auto Od = [this](int d) { return static_cast<int>(std::floor(d / Pomer_)); };
    const auto Do = [this](int d) { return static_cast<int>(std::ceil((d + 1) / Pomer_)) - 1; };
    Zmena = QRect(QPoint(Od(ZmenaX0_), Od(ZmenaY0_) + Pocatek_),
                  QPoint(Do(ZmenaX1_), Do(ZmenaY1_) + Pocatek_));
  }
  ZmenaX0_ = ZmenaY0_ = INT_MAX;
  ZmenaX1_ = ZmenaY1_ = INT_MIN;
  return Zmena;
}

inline void TObrazovePlatno::Pridej(int x0, int y0, int x1, int y1) {
  if (x0 > x1 || y0 > y1) return;
  ZmenaX0_ = std::min(ZmenaX0_, x0);
  ZmenaY0_ = std::min(ZmenaY0_, y0);
  ZmenaX1_ = std::max(ZmenaX1_, x1);
  ZmenaY1_ = std::max(ZmenaY1_, y1);
}

void TObrazovePlatno::NastavStetec(TBarva Barva) { Stetec_ = Pixel(Barva); }

void TObrazovePlatno::FillRect(int Vlevo, int Nahore, int Vpravo, int Dole) {
  const std::int64_t Sirka = Obraz_.width(), Vyska = Obraz_.height();
  const std::int64_t l = std::max<std::int64_t>(Zarizeni(Vlevo), 0);
  const std::int64_t r = std::min<std::int64_t>(Zarizeni(Vpravo), Sirka);
  const std::int64_t t = std::max<std::int64_t>(Zarizeni(std::int64_t{Nahore} - Pocatek_), 0);
  const std::int64_t b = std::min<std::int64_t>(Zarizeni(std::int64_t{Dole} - Pocatek_), Vyska);
  if (l >= r || t >= b) return;
  for (std::int64_t y = t; y < b; ++y) {
    auto* Radek = reinterpret_cast<std::uint32_t*>(Obraz_.scanLine(static_cast<int>(y)));
    std::fill(Radek + l, Radek + r, Stetec_);
  }
  Pridej(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - 1),
         static_cast<int>(b - 1));
}

void TObrazovePlatno::NastavPero(TBarva Barva) { Pero_ = Pixel(Barva); }

void TObrazovePlatno::NastavStylPera(TStylPera Styl) { Styl_ = Styl; }

void TObrazovePlatno::NastavSirkuPera(int Pixelu) { SirkaPera_ = std::max(1, Pixelu); }

void TObrazovePlatno::MoveTo(int x, int y) {
  PeroX_ = x;
  PeroY_ = y;
}

void TObrazovePlatno::LineTo(int x, int y) {
  const std::int64_t x0 = Zarizeni(PeroX_), y0 = Zarizeni(std::int64_t{PeroY_} - Pocatek_);
  const std::int64_t x1 = Zarizeni(x), y1 = Zarizeni(std::int64_t{y} - Pocatek_);
  if (SirkaPera_ == 1) {
    Cara(x0, y0, x1, y1);
  } else {
    // A wide pen: the line drawn again beside itself across its main axis.
    const bool PodleX = std::abs(x1 - x0) >= std::abs(y1 - y0);
    const std::int64_t Sirka = Zarizeni(SirkaPera_);
    for (std::int64_t k = -(Sirka - 1) / 2; k <= Sirka / 2; ++k)
      PodleX ? Cara(x0, y0 + k, x1, y1 + k) : Cara(x0 + k, y0, x1 + k, y1);
  }
  PeroX_ = x;
  PeroY_ = y;
}

void TObrazovePlatno::Cara(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool PodleX = adx >= ady;  // a diagonal counts as x-major
  const std::int64_t b = PodleX ? adx : ady;
  const std::int64_t a = PodleX ? ady : adx;
  const int Sirka = Sirka_, Vyska = Vyska_;
  if (b == 0 || Sirka == 0 || Vyska == 0) return;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;

  // Steps i0..i1 get drawn; m0 and Chyba belong to step i0.
  std::int64_t i0 = 0, i1 = b - 1, m0 = 0, Chyba = b;
  const bool Uvnitr = x0 >= 0 && x0 < Sirka && y0 >= 0 && y0 < Vyska && x1 >= 0 && x1 < Sirka &&
                      y1 >= 0 && y1 < Vyska;
  if (!Uvnitr) {
    // Beyond 2^30 steps the products of the error term leave 64 bits.
    const bool Velka = b > (std::int64_t{1} << 30);
    const auto Kroky = [&](std::int64_t c0, int s, std::int64_t Delka, std::int64_t aa) {
      return Velka ? ViditelneKroky<TCislo128>(c0, s, Delka, aa, b)
                   : ViditelneKroky<std::int64_t>(c0, s, Delka, aa, b);
    };
    const TRozsah Hlavni = PodleX ? Kroky(x0, sx, Sirka, b) : Kroky(y0, sy, Vyska, b);
    const TRozsah Vedlejsi = PodleX ? Kroky(y0, sy, Vyska, a) : Kroky(x0, sx, Sirka, a);
    i0 = std::max({i0, Hlavni.Od, Vedlejsi.Od});
    i1 = std::min({i1, Hlavni.Do, Vedlejsi.Do});
    if (i0 > i1) return;
    if (i0 > 0) {
      if (Velka) {
        Odchylka<TCislo128>(i0, a, b, m0, Chyba);
      } else {
        Odchylka<std::int64_t>(i0, a, b, m0, Chyba);
      }
    }
  }

  const int x = static_cast<int>(x0 + sx * (PodleX ? i0 : m0));
  const int y = static_cast<int>(y0 + sy * (PodleX ? m0 : i0));
  const std::ptrdiff_t Radek = Radek_;
  std::uint32_t* p = reinterpret_cast<std::uint32_t*>(Obraz_.bits()) + y * Radek + x;
  const std::ptrdiff_t KrokHlavni = PodleX ? sx : sy * Radek;
  const std::ptrdiff_t KrokVedlejsi = PodleX ? sy * Radek : sx;
  const std::int64_t DvaA = 2 * a, DvaB = 2 * b;
  const std::uint32_t Barva = Pero_;
  std::int64_t Zbyva = i1 - i0;
  std::int64_t Vedlejsich = 0;
  // The one walk of the line's pixels; Bod(k) says whether its k-th step
  // (from i0) is drawn.
  const auto Projdi = [&](auto&& Bod) {
    for (std::int64_t k = 0;; ++k) {
      if (Bod(k)) *p = Barva;
      if (Zbyva-- == 0) break;
      p += KrokHlavni;
      Chyba += DvaA;
      if (Chyba >= DvaB) {
        Chyba -= DvaB;
        p += KrokVedlejsi;
        ++Vedlejsich;
      }
    }
  };
  if (Styl_ == TStylPera::psSolid) {
    Projdi([](std::int64_t) { return true; });
  } else if (const TVzorPera Vzor = VzorPera(Styl_); Vzor.Pocet > 0) {
    // The dash pattern is laid along the segment's main axis by position, in
    // units of the pen's width: a trace of short segments keeps it, and so
    // does each of several traces drawn step by step in turn.
    std::int64_t Delka = 0;
    for (int i = 0; i < Vzor.Pocet; ++i) Delka += Vzor.Useky[i];
    const std::int64_t Jednotka = SirkaPera_ == 1 ? 1 : Zarizeni(SirkaPera_);
    const std::int64_t Poloha = PodleX ? x : y;
    const int Smer = PodleX ? sx : sy;
    Projdi([&](std::int64_t k) {
      std::int64_t f = ((Poloha + Smer * k) / Jednotka) % Delka;
      if (f < 0) f += Delka;
      for (int i = 0; i < Vzor.Pocet; ++i) {
        if (f < Vzor.Useky[i]) return i % 2 == 0;
        f -= Vzor.Useky[i];
      }
      return false;
    });
  } else {
    // Dots on the even steps, counted from the line's own start pixel.
    Projdi([i0](std::int64_t k) { return ((i0 + k) & 1) == 0; });
  }

  const std::int64_t Hlavnich = i1 - i0;
  const int xKonec = static_cast<int>(x + sx * (PodleX ? Hlavnich : Vedlejsich));
  const int yKonec = static_cast<int>(y + sy * (PodleX ? Vedlejsich : Hlavnich));
  Pridej(std::min(x, xKonec), std::min(y, yKonec), std::max(x, xKonec), std::max(y, yKonec));
}

void TObrazovePlatno::NastavBarvuPisma(TBarva Barva) { BarvaPisma_ = Barva; }

void TObrazovePlatno::NastavVelikostPisma(int Body) {
  if (Body != Body_) Pismo_ = nullptr;
  Body_ = Body;
}

const TObrazovePlatno::TPismo& TObrazovePlatno::Pismo() {
  if (Pismo_ != nullptr) return *Pismo_;
  const int Pixelu = static_cast<int>(Zarizeni(PixeluNaBody(Body_)));
  auto Nalezene = Pisma_.find(Pixelu);
  if (Nalezene == Pisma_.end()) {
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setStyleHint(QFont::SansSerif);  // the platform's sans face if DejaVu is missing
    Font.setPixelSize(Pixelu);
    Font.setWeight(QFont::Normal);
    Font.setItalic(false);
    // No LCD colour fringes: the same pixels on every screen and offscreen.
    Font.setStyleStrategy(QFont::NoSubpixelAntialias);
    Nalezene = Pisma_.emplace(Pixelu, TPismo(Font)).first;
  }
  Pismo_ = &Nalezene->second;
  return *Pismo_;
}

void TObrazovePlatno::TextOut(int x, int y, const std::string& Text) {
  // Everything in device pixels: the font has the device's pixel size.
  const TPismo& P = Pismo();
  const QString Retezec = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  // Asked of every text, drawn or not: the same face draws the next one.
  for (const char32_t z : Retezec.toUcs4())
    if (!QChar::isSpace(z) && !P.Metriky.inFontUcs4(z)) ChybelZnak_ = true;
  const std::int64_t Sirka = P.Metriky.horizontalAdvance(Retezec);
  const std::int64_t Vyska = P.Metriky.height();
  const std::int64_t Vlevo = Zarizeni(x);
  const std::int64_t Nahore = Zarizeni(std::int64_t{y} - Pocatek_);
  const std::int64_t l = std::max<std::int64_t>(Vlevo, 0);
  const std::int64_t r = std::min<std::int64_t>(Vlevo + Sirka, Obraz_.width());
  const std::int64_t t = std::max<std::int64_t>(Nahore, 0);
  const std::int64_t b = std::min<std::int64_t>(Nahore + Vyska, Obraz_.height());
  if (l >= r || t >= b) return;
  // The box meets the image, so its corner is within one box of it and fits an int.
  const QRect Viditelne(QPoint(static_cast<int>(l), static_cast<int>(t)),
                        QPoint(static_cast<int>(r - 1), static_cast<int>(b - 1)));
  // The painter works in device pixels while it draws.
  Obraz_.setDevicePixelRatio(1.0);
  {
    QPainter Malir(&Obraz_);
    Malir.setClipRect(Viditelne);
    Malir.fillRect(Viditelne, QColor::fromRgb(Stetec_));
    Malir.setFont(P.Font);
    Malir.setPen(QColor(BarvaPisma_.R, BarvaPisma_.G, BarvaPisma_.B));
    Malir.drawText(QPoint(static_cast<int>(Vlevo), static_cast<int>(Nahore) + P.Metriky.ascent()),
                   Retezec);
  }
  Obraz_.setDevicePixelRatio(Pomer_);
  Pridej(Viditelne.left(), Viditelne.top(), Viditelne.right(), Viditelne.bottom());
}

int TObrazovePlatno::SirkaTextu(const std::string& Text) {
  const int Zarizeni = Pismo().Metriky.horizontalAdvance(
      QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())));
  // In logical pixels, rounded up: the text ends within the width.
  return Pomer_ == 1.0 ? Zarizeni : static_cast<int>(std::ceil(Zarizeni / Pomer_));
}

}  // namespace oblakar
