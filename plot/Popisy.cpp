// The described look's extras: a legend that names the four quantities in
// their colours and line styles, and the value of every scale at the
// quarter lines of the plot, so a plateau is read off without the cursor.
#include <cmath>

#include "plot/Cisla.h"
#include "plot/Graf.h"

namespace oblakar {

namespace {

using ext = long double;

std::string T(const char* Text) { return Preloz("TGraf", Text); }

// A scale value: whole where it is whole, else with one decimal.
std::string Hodnota(ext x) {
  const ext r = std::nearbyint(x * 10) / 10;
  return r == std::nearbyint(r) ? Cele(static_cast<long long>(r), 0) : Pevne(r, 0, 1);
}

constexpr int SirkaVzorku = 36;  // of a line sample in the legend, px
constexpr int Mezera = 12;       // between two entries, px
constexpr int Ctvrtin = 4;       // the quarter lines of the value scales

}  // namespace

void TGraf::KresliPopisy() {
  // The quarter lines, thin and dotted, under everything else.
  const TBarva Mrizka = Ztlumena(Ztlumena(Vzhled.Osy, Vzhled.Pozadi), Vzhled.Pozadi);
  Platno.NastavSirkuPera(1);
  for (int k = 1; k < Ctvrtin; ++k) {
    const int y = Y0 - VyskaGrafu * k / Ctvrtin;
    Pero(Mrizka, TStylPera::psDot);
    Platno.MoveTo(X0, y);
    Platno.LineTo(Vpravo - 5, y);
  }
  Platno.NastavSirkuPera(Vzhled.SirkaCar);
  Pero(Vzhled.Osy);

  // At each quarter line, right of the value axis, what every scale reads there.
  Platno.NastavVelikostPisma(Body(10));
  Platno.NastavStetec(Vzhled.Pozadi);
  for (int k = 1; k < Ctvrtin; ++k) {
    const int y = Y0 - VyskaGrafu * k / Ctvrtin;
    const ext Podil = static_cast<ext>(k) / Ctvrtin;
    const ext t = 293.0L - static_cast<ext>(y - YHorni) / PixNaKelvin - 273.0L;
    const struct {
      TBarva Barva;
      std::string Text;
    } hodnoty[] = {
        {Vzhled.Vysky, Hodnota(VyskaMaxKm * Podil) + T(QT_TRANSLATE_NOOP("TGraf", " km"))},
        {Vzhled.Rychlosti,
         Hodnota(RychlostMin + (static_cast<ext>(RychlostMax) - RychlostMin) * Podil) +
             T(QT_TRANSLATE_NOOP("TGraf", " m/s"))},
        {Vzhled.Zrychleni, Hodnota(ZrychleniMax * Podil) + " m/s²"},
        {Vzhled.Teploty, Hodnota(t) + T(QT_TRANSLATE_NOOP("TGraf", " °C"))},
    };
    int x = X0 + Z(6);
    for (const auto& h : hodnoty) {
      Platno.NastavBarvuPisma(h.Barva);
      Platno.TextOut(x, y - Z(16), h.Text);
      const int w = Platno.SirkaTextu(h.Text);
      x += (w > 0 ? w : Z(7) * static_cast<int>(h.Text.size())) + Z(Mezera);
    }
  }

  // The names of the quantities, in a row along the plot's top right.
  const auto veliciny = StopyGrafu(Vzhled);
  int x = Vpravo - Z(10);
  const int y = Nahore + Z(8);
  for (auto v = std::rbegin(veliciny); v != std::rend(veliciny); ++v) {
    const std::string nazev = T(v->Nazev);
    const int w = Platno.SirkaTextu(nazev);
    x -= (w > 0 ? w : Z(7) * static_cast<int>(nazev.size()));
    Platno.NastavBarvuPisma(v->Barva);
    Platno.TextOut(x, y, nazev);
    x -= Z(6) + Z(SirkaVzorku);
    Pero(v->Barva, v->Styl);
    Platno.MoveTo(x, y + Z(9));
    Platno.LineTo(x + Z(SirkaVzorku), y + Z(9));
    x -= Z(Mezera);
  }
  Pero(Vzhled.Osy);
}

}  // namespace oblakar
