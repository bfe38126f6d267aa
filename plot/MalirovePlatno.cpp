#include "plot/MalirovePlatno.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace oblakar {

namespace {

QColor Barva(TBarva b) { return QColor(b.R, b.G, b.B); }

// The image canvas's pixel size of a font of Body points.
int PixeluNaBody(int Body) {
  return std::max(1, static_cast<int>(std::lround(Body * 96.0 / 72.0)));
}

QFont Pismo(int Body) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(PixeluNaBody(Body));
  f.setWeight(QFont::Normal);
  f.setItalic(false);
  // Outlines as designed: the page is scaled, not the screen's pixel grid.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Cuts the segment a-b to the rectangle r (Liang-Barsky); false when nothing
// of it lies inside.
bool Orizni(QPointF& a, QPointF& b, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const QPointF d(dx, dy);
  const QPointF a0 = a;
  if (t1 < 1) b = a0 + t1 * d;
  if (t0 > 0) a = a0 + t0 * d;
  return true;
}

}  // namespace

TMalirovePlatno::TMalirovePlatno(TPas Pas, QRectF Cil, double Car)
    : Pas_(Pas), Cil_(Cil), Car_(Car) {
  const double w = std::max(Pas.Sirka, 1), h = std::max(Pas.Vyska, 1);
  Meritko_ = std::min(Cil.width() / w, Cil.height() / h);
  Posun_ =
      Cil.topLeft() + QPointF((Cil.width() - w * Meritko_) / 2, (Cil.height() - h * Meritko_) / 2);
}

QPointF TMalirovePlatno::Bod(double x, double y) const {
  return Posun_ + QPointF((x + 0.5) * Meritko_, (y - Pas_.Pocatek + 0.5) * Meritko_);
}

QRectF TMalirovePlatno::Oblast() const {
  return QRectF(Posun_, QSizeF(Pas_.Sirka * Meritko_, Pas_.Vyska * Meritko_));
}

void TMalirovePlatno::NastavStetec(TBarva b) { Stetec_ = b; }
void TMalirovePlatno::NastavPero(TBarva b) { Pero_ = b; }
void TMalirovePlatno::NastavStylPera(TStylPera Styl) { Styl_ = Styl; }
void TMalirovePlatno::NastavSirkuPera(int Pixelu) { SirkaPera_ = std::max(1, Pixelu); }
void TMalirovePlatno::NastavBarvuPisma(TBarva b) { BarvaPisma_ = b; }
void TMalirovePlatno::NastavVelikostPisma(int Body) { Body_ = Body; }

void TMalirovePlatno::MoveTo(int x, int y) {
  PeroX_ = x;
  PeroY_ = y;
}

void TMalirovePlatno::FillRect(int Vlevo, int Nahore, int Vpravo, int Dole) {
  const QRectF Pas(0, 0, Pas_.Sirka, Pas_.Vyska);
  const QRectF r = QRectF(QPointF(Vlevo, static_cast<double>(Nahore) - Pas_.Pocatek),
                          QPointF(Vpravo, static_cast<double>(Dole) - Pas_.Pocatek))
                       .intersected(Pas);
  if (r.isEmpty()) return;
  // What the fill covers whole can no longer be seen. A fill of the whole
  // plot (a redraw) leaves only the band's edge, where lines cut at the band
  // end: what lies there goes too, the redraw draws it again.
  const QRectF Okraj = Pas.adjusted(-2, -2, 2, 2);
  const QRectF Kryje = r.adjusted(-2, -2, 2, 2).contains(Pas) ? Okraj : r;
  std::erase_if(Polozky_, [&](TPolozka& p) {
    switch (p.Druh) {
      case TDruh::Obdelnik:
      case TDruh::Text:
        return Kryje.contains(p.Obdelnik);
      case TDruh::Cary:
        std::erase_if(p.Cary, [&](const std::vector<QPointF>& c) {
          return std::all_of(c.begin(), c.end(),
                             [&](const QPointF& b) { return Kryje.contains(b); });
        });
        return p.Cary.empty();
    }
    return false;
  });
  Uzavri();
  TPolozka p{TDruh::Obdelnik, Stetec_, {}, TStylPera::psSolid, 0, r, {}, {}, {}, 1};
  Polozky_.push_back(std::move(p));
}

TMalirovePlatno::TPolozka& TMalirovePlatno::CaryPera() {
  for (const TOtevrena& o : Otevrene_)
    if (o.Barva == Pero_ && o.Styl == Styl_ && o.SirkaPera == SirkaPera_)
      return Polozky_[o.Index];
  Polozky_.push_back(TPolozka{TDruh::Cary, Pero_, {}, Styl_, 0, {}, {}, {}, {}, SirkaPera_});
  Otevrene_.push_back({Pero_, Styl_, SirkaPera_, Polozky_.size() - 1});
  return Polozky_.back();
}

void TMalirovePlatno::LineTo(int x, int y) {
  const int x0 = PeroX_, y0 = PeroY_;
  PeroX_ = x;
  PeroY_ = y;
  if (x0 == x && y0 == y) return;  // LineTo to the current point draws nothing
  const double p = Pas_.Pocatek;
  QPointF a(x0 + 0.5, y0 - p + 0.5), b(x + 0.5, y - p + 0.5);
  // A pixel beyond the band: far outside points (up to 1e9) stay out of the page.
  if (!Orizni(a, b, QRectF(-1, -1, Pas_.Sirka + 2.0, Pas_.Vyska + 2.0))) return;
  TPolozka& Polozka = CaryPera();
  auto& Cary = Polozka.Cary;
  if (Cary.empty() || Cary.back().back() != a) {
    Cary.push_back({a, b});
    return;
  }
  auto& c = Cary.back();
  // A point on the straight run of the last segment only moves its end.
  if (c.size() >= 2) {
    const QPointF u = c.back() - c[c.size() - 2], v = b - c.back();
    if (u.x() * v.y() - u.y() * v.x() == 0 && u.x() * v.x() + u.y() * v.y() > 0) {
      c.back() = b;
      return;
    }
  }
  c.push_back(b);
}

void TMalirovePlatno::TextOut(int x, int y, const std::string& Text) {
  const double Nahore = static_cast<double>(y) - Pas_.Pocatek;
  // A text this far out cannot reach the band (its box is a few dozen pixels).
  constexpr double Daleko = 10000;
  if (x < -Daleko || x > Pas_.Sirka + Daleko || Nahore < -Daleko || Nahore > Pas_.Vyska + Daleko)
    return;
  Uzavri();
  const QString t = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  // The box as the screen measures it, for the fills that cover it; the
  // painter measures it again with its own device.
  const QFontMetricsF m(Pismo(Body_));
  const QRectF Box(QPointF(x, Nahore), QSizeF(m.horizontalAdvance(t), m.height()));
  Polozky_.push_back(TPolozka{
      TDruh::Text, BarvaPisma_, Stetec_, TStylPera::psSolid, Body_, Box, Box.topLeft(), t, {}, 1});
}

void TMalirovePlatno::Dokonci(QPainter& Malir) {
  Malir.save();
  Malir.translate(Posun_);
  Malir.scale(Meritko_, Meritko_);
  Malir.setClipRect(QRectF(0, 0, Pas_.Sirka, Pas_.Vyska), Qt::IntersectClip);
  Malir.setRenderHint(QPainter::Antialiasing, true);
  const double Sirka = Car_ / Meritko_;  // the line's width in band pixels
  for (const TPolozka& p : Polozky_) {
    switch (p.Druh) {
      case TDruh::Obdelnik:
        Malir.fillRect(p.Obdelnik, Barva(p.Barva));
        break;
      case TDruh::Cary: {
        QPen Pero(Barva(p.Barva), Sirka * p.SirkaPera);
        if (const TVzorPera Vzor = VzorPera(p.Styl); Vzor.Pocet > 0) {
          // The image canvas's pattern, in pen widths; a polyline keeps its phase.
          QList<qreal> Vzorek;
          for (int i = 0; i < Vzor.Pocet; ++i) Vzorek.append(Vzor.Useky[i] / Sirka);
          Pero.setDashPattern(Vzorek);
          Pero.setCapStyle(Qt::FlatCap);
        } else if (p.Styl == TStylPera::psDot) {
          // One pixel on, one off, as the image canvas dots; in pen widths.
          Pero.setDashPattern({1 / Sirka, 1 / Sirka});
          Pero.setCapStyle(Qt::FlatCap);
        } else {
          Pero.setCapStyle(Qt::RoundCap);
          Pero.setJoinStyle(Qt::RoundJoin);
        }
        Malir.setPen(Pero);
        Malir.setBrush(Qt::NoBrush);
        for (const auto& c : p.Cary) Malir.drawPolyline(c.data(), static_cast<int>(c.size()));
        break;
      }
      case TDruh::Text: {
        const QFont f = Pismo(p.Body);
        Malir.setFont(f);
        const QFontMetricsF m(f, Malir.device());
        const QRectF Box(p.Roh, QSizeF(m.horizontalAdvance(p.Text), m.height()));
        Malir.fillRect(Box, Barva(p.Podklad));
        Malir.setPen(Barva(p.Barva));
        Malir.drawText(QPointF(p.Roh.x(), p.Roh.y() + m.ascent()), p.Text);
        break;
      }
    }
  }
  Malir.restore();
  Polozky_.clear();
  Otevrene_.clear();
}

}  // namespace oblakar
