#include "plot/ZnackyZasahu.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "plot/Cisla.h"

namespace oblakar {

namespace {

constexpr int PodOsou = 4;     // the pole's foot under the time axis
constexpr int NadOsou = 8;     // from the axis to the lowest row's bottom
constexpr int OdSloupu = 3;    // between the pole and its label
constexpr int MeziTexty = 6;   // the least gap between two labels of a row
constexpr int OkrajGrafu = 2;  // a label from the plot's right edge

std::string Dosad(const char* Vzor, const std::string& Cislo) {
  std::string t = Preloz("TGraf", Vzor);
  const std::size_t i = t.find("%1");
  if (i != std::string::npos) t.replace(i, 2, Cislo);
  return t;
}

}  // namespace

std::string TextZnacky(const TZasah& z) {
  if (z.Druh == TDruhZasahu::Odhod) return Dosad(TextOdhozu, Pevne(z.Mnozstvi, 0, 0));
  // A share of twentieths reads as whole per cent; a file's other shares
  // keep one decimal.
  const long double Procent = static_cast<long double>(z.Mnozstvi) * 100.0L;
  const bool Cele = std::fabs(Procent - std::nearbyint(Procent)) < 1e-9L;
  return Dosad(TextVypusteni, Pevne(Procent, 0, Cele ? 0 : 1));
}

double CasPoKrocich(const TZaznamLetu& Zaznam, std::int32_t Krok) {
  if (Krok < 0) return -1;
  if (Krok == 0) return Zaznam.Start().Cas;
  const std::size_t i = static_cast<std::size_t>(Krok) - 1;
  return i < Zaznam.Kroky().size() ? Zaznam.Kroky()[i].Cas : -1;
}

std::vector<TZnackaZasahu> ZnackyZasahu(const TGraf& Graf, const TLet& Let,
                                        const std::function<int(const std::string&)>& SirkaTextu,
                                        int VyskaTextu) {
  std::vector<TZnackaZasahu> Znacky;
  // Rows up to half the plot's height; beyond, the row whose last label
  // ends first takes the next one.
  const int Rad = std::max(1, (Graf.Y0 - Graf.YHorni) / 2 / std::max(1, VyskaTextu));
  // Each row's last label, [from, to).
  std::vector<std::pair<int, int>> Rady(static_cast<std::size_t>(Rad), {INT_MIN, INT_MIN});
  for (const TZasah& z : Let.Zasahy) {
    if (z.Druh != TDruhZasahu::Odhod && z.Druh != TDruhZasahu::Vypusteni) continue;
    const double Cas = CasPoKrocich(Graf.Zaznam(), z.Krok);
    if (!(Cas >= 0)) continue;
    const int x = Graf.XCasu(Cas);
    if (x < Graf.X0 || x >= Graf.Vpravo) continue;

    TZnackaZasahu m;
    m.Druh = z.Druh;
    m.Cas = Cas;
    m.Text = TextZnacky(z);
    m.x = x;
    m.yOsy = Graf.Y0 + PodOsou;
    m.SirkaTextu = SirkaTextu(m.Text);
    m.VyskaTextu = VyskaTextu;
    m.xTextu = x + OdSloupu;
    if (m.xTextu + m.SirkaTextu > Graf.Vpravo - OkrajGrafu) m.xTextu = x - OdSloupu - m.SirkaTextu;

    const int Od = m.xTextu, Do = m.xTextu + m.SirkaTextu;
    const auto Prekryva = [&](const std::pair<int, int>& p) {
      return p.first != INT_MIN && Od < p.second + MeziTexty && p.first < Do + MeziTexty;
    };
    std::size_t r = 0;
    while (r < Rady.size() && Prekryva(Rady[r])) ++r;
    if (r == Rady.size()) {
      r = static_cast<std::size_t>(
          std::min_element(Rady.begin(), Rady.end(),
                           [](const auto& a, const auto& b) { return a.second < b.second; }) -
          Rady.begin());
    }
    Rady[r] = {Od, Do};
    m.Rada = static_cast<int>(r);
    m.yVrchol = Graf.Y0 - NadOsou - m.Rada * VyskaTextu;
    m.yTextu = m.yVrchol - VyskaTextu;
    Znacky.push_back(std::move(m));
  }
  return Znacky;
}

void KresliZnacky(TPlatno& Platno, const std::vector<TZnackaZasahu>& Znacky,
                  const TVzhledGrafu& Vzhled) {
  if (Znacky.empty()) return;
  Platno.NastavPero(Vzhled.Varovani);
  Platno.NastavStylPera(TStylPera::psSolid);
  for (const TZnackaZasahu& m : Znacky) {
    Platno.MoveTo(m.x, m.yOsy);
    Platno.LineTo(m.x, m.yVrchol - 1);
  }
  Platno.NastavStetec(Vzhled.Pozadi);
  Platno.NastavBarvuPisma(Vzhled.Varovani);
  Platno.NastavVelikostPisma(PismoZnacek);
  for (const TZnackaZasahu& m : Znacky) Platno.TextOut(m.xTextu, m.yTextu, m.Text);
}

}  // namespace oblakar
