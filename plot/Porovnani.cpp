/*
 * Turns a recorded flight into a comparison and draws up to NejvicPorovnani of them under the live
 * one. PorovnavanyLet copies the set-up, journal, start point and steps out of the flight and its
 * record. KresliPorovnani maps those steps through the live plot's own scale functions, then
 * writes a legend whose bracketed part comes from RozdilyPorovnani. Both of its passes pick the
 * dash pattern by position in the list, so a legend line matches its traces. HodnotaPorovnani
 * looks a time up in the same steps and needs them in time order.
 */
#include "plot/Porovnani.h"

#include <algorithm>
#include <cmath>

#include "plot/Cisla.h"
#include "plot/Graf.h"

namespace oblakar {

namespace {

std::string T(const char* Text) { return Preloz("TGraf", Text); }

constexpr TStylPera Styly[NejvicPorovnani] = {TStylPera::psDash, TStylPera::psDashDot,
                                              TStylPera::psDashDotDot, TStylPera::psLongDash};

// Tests time and the four traced quantities; Objem is left out, as no trace here uses it.
bool Konecny(const TKrokLetu& k) {
  return std::isfinite(k.Cas) && std::isfinite(k.Vyska) && std::isfinite(k.Rychlost) &&
         std::isfinite(k.Zrychleni) && std::isfinite(k.Teplota);
}

// The legend of the comparisons, from the plot's top right corner.
constexpr int SirkaVzorku = 30;    // the line sample before a name
constexpr int RadekLegendy = 16;   // px per comparison
constexpr int OkrajLegendy = 10;   // from the plot's right and top edges

}  // namespace

TPorovnavanyLet PorovnavanyLet(std::string Nazev, const TLet& Let, const TZaznamLetu& Zaznam) {
  TPorovnavanyLet p;
  p.Nazev = std::move(Nazev);
  p.Parametry = Let.Parametry;
  p.Interval = Let.IntervalStartu;
  p.Zasahy = Let.Zasahy;
  p.Start = Zaznam.Start();
  p.Kroky = Zaznam.Kroky();
  // A failed step's values are not drawn: the record ends before it.
  const auto k = std::find_if_not(p.Kroky.begin(), p.Kroky.end(), Konecny);
  // Everything from the first non-finite step on goes, even finite steps after it: if the third of
  // five is bad, two remain. With none bad, the range is empty and nothing is erased.
  p.Kroky.erase(k, p.Kroky.end());
  // Erasing keeps the capacity, so this asks for the unused room back.
  p.Kroky.shrink_to_fit();
  return p;
}

// The patterns repeat past the table: index 4 gets psDash again, so they differ only among indices
// below NejvicPorovnani.
TStylPera StylPorovnani(std::size_t i) { return Styly[i % NejvicPorovnani]; }

// The mean of each channel, rounded down: 255 over a background of 0 gives 127. The sum is formed
// in int, so it cannot overflow the byte.
TBarva Ztlumena(TBarva c, TBarva p) {
  const auto pul = [](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a + b) / 2);
  };
  return {pul(c.R, p.R), pul(c.G, p.G), pul(c.B, p.B)};
}

bool HodnotaPorovnani(const TPorovnavanyLet& l, double Cas, TKrokLetu& Krok) {
  // The negated comparison also turns away a NaN time. On false, Krok keeps what the caller had in
  // it.
  if (l.Kroky.empty() || !(Cas >= l.Start.Cas) || Cas > l.Kroky.back().Cas) return false;
  const auto za = std::lower_bound(l.Kroky.begin(), l.Kroky.end(), Cas,
                                   [](const TKrokLetu& k, double t) { return k.Cas < t; });
  // Before the first step the start point is the earlier neighbour, so it can be the answer too.
  // With steps at 10 and 20 s, 15 s is 5 s from both and the <= picks the one at 10.
  const TKrokLetu& pred = za == l.Kroky.begin() ? l.Start : *(za - 1);
  Krok = (za == l.Kroky.end() || Cas - pred.Cas <= za->Cas - Cas) ? pred : *za;
  return true;
}

// The numbers written are the comparison's own values, not the differences from the live flight.
std::string RozdilyPorovnani(const TPorovnavanyLet& p, const TLet& Zivy) {
  std::string t;
  const auto pridej = [&](const char* Co, std::int32_t Hodnota, const char* Jednotka) {
    if (!t.empty()) t += ", ";
    t += T(Co);
    t += ' ';
    t += Cele(Hodnota, 0);
    t += Jednotka;
  };
  const TParametry& a = p.Parametry;
  const TParametry& b = Zivy.Parametry;
  if (a.Objem != b.Objem) pridej(QT_TRANSLATE_NOOP("TGraf", "objem"), a.Objem, " m³");
  if (a.ObjemMax != b.ObjemMax)
    pridej(QT_TRANSLATE_NOOP("TGraf", "největší objem"), a.ObjemMax, " m³");
  if (a.Hmotnost != b.Hmotnost)
    pridej(QT_TRANSLATE_NOOP("TGraf", "hmotnost"), a.Hmotnost, " kg");
  if (a.Tlak != b.Tlak) pridej(QT_TRANSLATE_NOOP("TGraf", "tlak"), a.Tlak, " Pa");
  if (p.Interval != Zivy.IntervalStartu)
    pridej(QT_TRANSLATE_NOOP("TGraf", "interval"), p.Interval, " ms");
  // Journals match only with the same records in the same order.
  const auto stejnyZurnal = [&] {
    if (p.Zasahy.size() != Zivy.Zasahy.size()) return false;
    for (std::size_t i = 0; i < p.Zasahy.size(); ++i)
      if (p.Zasahy[i].Druh != Zivy.Zasahy[i].Druh || p.Zasahy[i].Krok != Zivy.Zasahy[i].Krok ||
          p.Zasahy[i].Mnozstvi != Zivy.Zasahy[i].Mnozstvi)
        return false;
    return true;
  };
  // The count appears even when both journals are equally long but differ in content, and as 0
  // when only the live flight had interventions.
  if (!stejnyZurnal())
    pridej(QT_TRANSLATE_NOOP("TGraf", "zásahů"), static_cast<std::int32_t>(p.Zasahy.size()), "");
  return t;
}

void TGraf::KresliPorovnani() {
  // Under the live traces: drawn after the background, before the axes. A
  // comparison beyond the live ranges is clipped by the band; the ranges
  // stay the live flight's.
  for (std::size_t i = 0; i < Porovnani.size() && i < NejvicPorovnani; ++i) {
    const TPorovnavanyLet& l = Porovnani[i];
    // Each quantity pairs its colour with the scale function and the step field it is drawn from,
    // so one loop serves all four.
    const struct {
      TBarva Barva;
      int (TGraf::*Y)(double) const;
      double TKrokLetu::*Hodnota;
    } stopy[] = {{Vzhled.Vysky, &TGraf::YVysky, &TKrokLetu::Vyska},
                 {Vzhled.Rychlosti, &TGraf::YRychlosti, &TKrokLetu::Rychlost},
                 {Vzhled.Zrychleni, &TGraf::YZrychleni, &TKrokLetu::Zrychleni},
                 {Vzhled.Teploty, &TGraf::YTeploty, &TKrokLetu::Teplota}};
    for (const auto& s : stopy) {
      Pero(Ztlumena(s.Barva, Vzhled.Pozadi), StylPorovnani(i));
      int x = XCasu(l.Start.Cas), y = (this->*s.Y)(l.Start.*s.Hodnota);
      Platno.MoveTo(x, y);
      for (const TKrokLetu& k : l.Kroky) {
        const int xk = XCasu(k.Cas), yk = (this->*s.Y)(k.*s.Hodnota);
        // A step within one pixel draws nothing and leaves the pattern's phase.
        if (xk == x && yk == y) continue;
        Platno.LineTo(xk, yk);
        x = xk;
        y = yk;
      }
    }
  }
  // The legend: each comparison's pattern, name and what differs; below the
  // quantities' legend where there is one.
  Platno.NastavVelikostPisma(Body(8));
  // The first row's top edge; a described look already has the quantities' names in this corner,
  // so the rows start one row and a small gap lower.
  const int Nad = Nahore + Z(OkrajLegendy) + (Vzhled.Popsany ? Z(RadekLegendy) + Z(4) : 0);
  for (std::size_t i = 0; i < Porovnani.size() && i < NejvicPorovnani; ++i) {
    const TPorovnavanyLet& l = Porovnani[i];
    std::string text = l.Nazev;
    const std::string rozdily = RozdilyPorovnani(l, Let);
    if (!rozdily.empty()) text += " (" + rozdily + ")";
    const int sirka = Platno.SirkaTextu(text);
    const int y = Nad + static_cast<int>(i) * Z(RadekLegendy);
    // The text ends at the right margin. A canvas that reports no width gets an estimate of 4 px
    // per UTF-8 byte: 20 bytes count as 80 px.
    const int xTextu =
        Vpravo - Z(OkrajLegendy) - (sirka > 0 ? sirka : 4 * static_cast<int>(text.size()));
    const int xVzorku = xTextu - Z(5) - Z(SirkaVzorku);
    Pero(Ztlumena(Vzhled.Vysky, Vzhled.Pozadi), StylPorovnani(i));
    Platno.MoveTo(xVzorku, y + Z(6));
    Platno.LineTo(xVzorku + Z(SirkaVzorku), y + Z(6));
    Pero(Ztlumena(Vzhled.Vysky, Vzhled.Pozadi));
    // TextOut fills a box in the brush colour, so the brush must be the background for the name to
    // stay readable over traces.
    Platno.NastavStetec(Vzhled.Pozadi);
    Platno.NastavBarvuPisma(Ztlumena(Vzhled.Vysky, Vzhled.Pozadi));
    Platno.TextOut(xTextu, y, text);
  }
}

}  // namespace oblakar
