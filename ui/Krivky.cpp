/*
 * Keeps a row of eight values for each step of the live flight and paints the chosen ones as lines
 * over the plot. Zapni and Sleduj decide whether the flight is followed; while it is, Obnov
 * replays it in Stin_ and Vzorek adds the rows to Vzorky_. Kresli only reads those rows, so Obnov
 * has to run after the live flight moves on and before the paint. The order of TKrivka ties the
 * switches, rows and colours together.
 */
#include "ui/Krivky.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "model/Sily.h"
#include "plot/Cisla.h"

namespace oblakar::ui {

const char* TKrivky::Nazev(TKrivka k) {
  switch (k) {
    case Vztlak:
      return QT_TRANSLATE_NOOP("TKrivky", "vztlak");
    case Tiha:
      return QT_TRANSLATE_NOOP("TKrivky", "tíha");
    case Odpor:
      return QT_TRANSLATE_NOOP("TKrivky", "odpor vzduchu");
    case Vysledna:
      return QT_TRANSLATE_NOOP("TKrivky", "výsledná síla");
    case Tlak:
      return QT_TRANSLATE_NOOP("TKrivky", "tlak vzduchu");
    case Hustota:
      return QT_TRANSLATE_NOOP("TKrivky", "hustota vzduchu");
    case Objem:
      return QT_TRANSLATE_NOOP("TKrivky", "objem");
    case Hmotnost:
      return QT_TRANSLATE_NOOP("TKrivky", "celková hmotnost");
    case PocetKrivek:
      break;
  }
  return "";
}

const char* TKrivky::Jednotka(TKrivka k) {
  switch (k) {
    case Vztlak:
    case Tiha:
    case Odpor:
    case Vysledna:
      return "N";
    case Tlak:
      return "Pa";
    case Hustota:
      return "kg/m³";
    case Objem:
      return "m³";
    case Hmotnost:
      return "kg";
    case PocetKrivek:
      break;
  }
  return "";
}

// The entries stand in TKrivka's order; k must be below PocetKrivek.
TBarva TKrivky::Barva(TKrivka k) {
  // Clear of the four traces' white, yellow, green and red.
  static constexpr TBarva b[PocetKrivek] = {
      {0, 200, 255}, {255, 0, 255},   {255, 140, 0},  {150, 150, 255},
      {0, 255, 200}, {255, 150, 200}, {180, 120, 60}, {170, 170, 170},
  };
  return b[k];
}

bool TKrivky::Zadna() const {
  return std::none_of(Zapnute_.begin(), Zapnute_.end(), [](bool b) { return b; });
}

void TKrivky::Sleduj(bool Ano) {
  Sleduj_ = Ano;
  // Gives the trace the value it already has: no switch changes, but Zapni then drops the samples
  // or catches them up.
  Zapni(Vztlak, Zapnute_[Vztlak]);
}

void TKrivky::Zapni(TKrivka k, bool Ano) {
  Zapnute_[k] = Ano;
  if (!Sleduje()) {
    // Nothing to follow: the flight of its own and its samples go.
    StinBezi_ = false;
    Vzorky_ = {};
  } else {
    Obnov();
  }
}

void TKrivky::Vzorek() {
  const TSily s = SilyLetu(Stin_);
  Vzorky_.push_back({Stin_.Cas,
                     {s.Vztlak, s.Tiha, s.Odpor, static_cast<double>(s.Vysledna), s.Tlak, s.Hustota,
                      Stin_.AktObjem, Stin_.CelkovaHmotnost}});
}

void TKrivky::Obnov() {
  if (!Sleduje()) return;
  // Still the same flight: its start, and a journal that continues this one's.
  bool tentyz = StinBezi_ && Stin_.Parametry == Let_.Parametry &&
                Stin_.IntervalStartu == Let_.IntervalStartu &&
                Stin_.PocetKroku <= Let_.PocetKroku && Stin_.Zasahy.size() <= Let_.Zasahy.size();
  // The sizes were compared first, so i is valid in both journals. With 2 records in Stin_ and 3
  // in Let_, the first two must agree; the third is replayed below.
  for (std::size_t i = 0; tentyz && i < Stin_.Zasahy.size(); ++i)
    tentyz = Stin_.Zasahy[i].Krok == Let_.Zasahy[i].Krok &&
             Stin_.Zasahy[i].Druh == Let_.Zasahy[i].Druh &&
             Stin_.Zasahy[i].Mnozstvi == Let_.Zasahy[i].Mnozstvi;
  if (!tentyz) {
    Stin_ = TLet();
    Stin_.NastavInterval(Let_.IntervalStartu);
    Stin_.NovyLet(Let_.Parametry);
    StinBezi_ = true;
    Vzorky_.clear();
    // The state before the first step gets a row too, so zasahy has a last row to replace.
    Vzorek();
  }
  const auto zasahy = [&] {
    while (Stin_.Zasahy.size() < Let_.Zasahy.size() &&
           Let_.Zasahy[Stin_.Zasahy.size()].Krok == Stin_.PocetKroku) {
      Stin_.ProvedZaznam(Let_.Zasahy[Stin_.Zasahy.size()]);
      // The step's values after its interventions, as the read-outs show them.
      Vzorky_.pop_back();
      Vzorek();
    }
  };
  // Catches interventions at the step Stin_ already stands at: with both flights at step 120 and a
  // new record for 120, the loop below does not run.
  zasahy();
  while (Stin_.PocetKroku < Let_.PocetKroku && !Stin_.LetSkoncil()) {
    Stin_.Pocitej(1);
    Vzorek();
    zasahy();
  }
}

void TKrivky::Kresli(QPainter& Malir) const {
  if (Zadna() || Vzorky_.empty()) return;
  Malir.save();
  Malir.setRenderHint(QPainter::Antialiasing, false);
  QFont f = Malir.font();
  f.setPixelSize(12);
  Malir.setFont(f);
  const double yDole = Graf_.YHorni + Graf_.VyskaGrafu;
  int radek = 0;
  for (int k = 0; k < PocetKrivek; ++k) {
    if (!Zapnute_[k]) continue;
    // Starting at 0 keeps zero on the scale: values from 2 to 6 give 0 to 6, and a 3 is drawn at
    // half height.
    double min = 0, max = 0;
    for (const TVzorek& v : Vzorky_) {
      if (!std::isfinite(v.x[k])) continue;
      min = std::min(min, v.x[k]);
      max = std::max(max, v.x[k]);
    }
    // Equal only when both stayed 0; a span of 1 avoids dividing by zero and lays a zero trace on
    // the bottom edge.
    if (max == min) max = min + 1;
    const TBarva b = Barva(static_cast<TKrivka>(k));
    const QColor barva(b.R, b.G, b.B);
    Malir.setPen(QPen(barva, 1));
    QPainterPath cesta;
    int xMinule = INT32_MIN;
    bool zacatek = true;
    for (const TVzorek& v : Vzorky_) {
      if (!std::isfinite(v.x[k])) {
        zacatek = true;
        continue;
      }
      const int x = Graf_.XCasu(v.Cas);
      // Only the first sample in a pixel column is drawn; after a gap the point is taken even in
      // the same column.
      if (x == xMinule && !zacatek) continue;
      const QPointF bod(x, yDole - (v.x[k] - min) / (max - min) * Graf_.VyskaGrafu);
      if (zacatek)
        cesta.moveTo(bod);
      else
        cesta.lineTo(bod);
      zacatek = false;
      xMinule = x;
    }
    Malir.drawPath(cesta);
    // The trace's own scale, at the plot's right.
    const QString popis =
        QCoreApplication::translate("TKrivky", "%1: %2 až %3 %4")
            .arg(QCoreApplication::translate("TKrivky", Nazev(static_cast<TKrivka>(k))),
                 QString::fromStdString(Pevne(min, 0, std::abs(max - min) < 10 ? 4 : 0)),
                 QString::fromStdString(Pevne(max, 0, std::abs(max - min) < 10 ? 4 : 0)),
                 QString::fromUtf8(Jednotka(static_cast<TKrivka>(k))));
    const int sirka = Malir.fontMetrics().horizontalAdvance(popis);
    // radek grows only for chosen traces, so the labels stack without gaps, 14, 30, 46 pixels
    // below the top.
    Malir.drawText(Graf_.Vpravo - 10 - sirka, Graf_.YHorni + 14 + 16 * radek++, popis);
  }
  Malir.restore();
}

}  // namespace oblakar::ui
