#include "ui/ZnackyGrafu.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

QString Q(const std::string& t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QColor Barva(oblakar::TBarva b) { return QColor(b.R, b.G, b.B); }

}  // namespace

TZnackyGrafu::TZnackyGrafu(const oblakar::TGraf& Graf, const oblakar::TLet& Let)
    : Graf_(Graf), Let_(Let) {}

QFont TZnackyGrafu::Pismo() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  // The plot's points at 96 dpi, as its own labels.
  f.setPixelSize(static_cast<int>(std::lround(oblakar::PismoZnacek * 96.0 / 72.0)));
  f.setStyleStrategy(QFont::NoSubpixelAntialias);
  return f;
}

std::vector<oblakar::TZnackaZasahu> TZnackyGrafu::Spocti(const oblakar::TGraf& Graf,
                                                         const oblakar::TLet& Let) {
  // Made once and kept to the end: the marks are computed after every tick,
  // and a flight's labels repeat (a drop at the floor, a release's share):
  // each text is measured once.
  static const QFontMetrics* const Metriky = new QFontMetrics(Pismo());
  static auto* const Sirky = new std::unordered_map<std::string, int>;
  const QFontMetrics* m = Metriky;
  return oblakar::ZnackyZasahu(
      Graf, Let,
      [m](const std::string& t) {
        const auto i = Sirky->find(t);
        if (i != Sirky->end()) return i->second;
        const int w = m->horizontalAdvance(Q(t));
        Sirky->emplace(t, w);
        return w;
      },
      m->height());
}

QRect TZnackyGrafu::NastavViditelne(bool Ano) {
  if (Ano == Viditelne_) return {};
  Viditelne_ = Ano;
  return Oblast();
}

QRect TZnackyGrafu::Obnov() {
  // A flight without interventions, the common case, costs a tick nothing.
  if (Let_.Zasahy.empty() && Znacky_.empty()) return {};
  const QRect Pred = Oblast();
  std::vector<oblakar::TZnackaZasahu> Nove = Spocti(Graf_, Let_);
  if (Nove == Znacky_) return {};
  Znacky_ = std::move(Nove);
  // A label that a later one of its row starts over is not drawn: where the
  // marks crowd, what shows is whole, never cut (its pole stays). The marks
  // go left to right in time, so the next one of the row says it.
  Zakryty_.assign(Znacky_.size(), false);
  std::unordered_map<int, int> Dalsi;  // row -> the next label's left edge
  for (std::size_t i = Znacky_.size(); i-- > 0;) {
    const oblakar::TZnackaZasahu& z = Znacky_[i];
    const auto d = Dalsi.find(z.Rada);
    Zakryty_[i] = d != Dalsi.end() && d->second < z.xTextu + z.SirkaTextu;
    Dalsi[z.Rada] = z.xTextu;
  }
  return Viditelne_ ? Pred | Oblast() : QRect();
}

QRect TZnackyGrafu::Oblast() const {
  QRect r;
  for (const oblakar::TZnackaZasahu& z : Znacky_) {
    r |= QRect(QPoint(z.x, z.yVrchol), QPoint(z.x, z.yOsy));
    r |= QRect(z.xTextu, z.yTextu, z.SirkaTextu, z.VyskaTextu);
  }
  return r;
}

void TZnackyGrafu::Kresli(QPainter& Malir) const {
  if (!Viditelne_ || Znacky_.empty()) return;
  Malir.save();
  const QFont f = Pismo();
  const QFontMetrics m(f);
  Malir.setFont(f);
  for (std::size_t i = 0; i < Znacky_.size(); ++i) {
    const oblakar::TZnackaZasahu& z = Znacky_[i];
    // In the plot's look: the projector's is light.
    Malir.setPen(Barva(Graf_.Vzhled.Varovani));
    Malir.drawLine(z.x, z.yOsy, z.x, z.yVrchol);
    if (i < Zakryty_.size() && Zakryty_[i]) continue;
    // On an opaque box of the plot's background, as the plot's labels.
    const QRect r(z.xTextu, z.yTextu, z.SirkaTextu, z.VyskaTextu);
    Malir.fillRect(r, Barva(Graf_.Vzhled.Pozadi));
    Malir.drawText(QPoint(r.left(), r.top() + m.ascent()), Q(z.Text));
  }
  Malir.restore();
}
