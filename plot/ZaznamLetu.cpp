#include "plot/ZaznamLetu.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace oblakar {

namespace {

bool Stejne(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Stejne(const TZasah& a, const TZasah& b) {
  return a.Druh == b.Druh && Stejne(a.Mnozstvi, b.Mnozstvi) && a.Krok == b.Krok;
}

// Room reserved for a flight's steps at most: a flight at the window's
// shortest interval (10 ms) takes 530 000; a shorter one grows the record.
constexpr std::size_t NejvicePredem = std::size_t{1} << 20;

// A NaN fails every comparison: it moves no extreme, as it leaves no range.
void Rozsir(TMezeKroku& m, const TKrokLetu& k) {
  if (k.Rychlost < m.RychlostMin) m.RychlostMin = k.Rychlost;
  if (k.Rychlost > m.RychlostMax) m.RychlostMax = k.Rychlost;
  if (k.Vyska > m.VyskaMax) m.VyskaMax = k.Vyska;
}

}  // namespace

void TZaznamLetu::Zacni(const TLet& Let) {
  Parametry_ = Let.Parametry;
  IntervalStartu_ = Let.IntervalStartu;
  Zurnal_ = Let.Zasahy;
  Start_ = {Let.CasMinuly,       Let.Vyska,         Let.Rychlost,
            Let.ZrychleniMinule, Let.TeplotaMinula, Let.AktObjem};
  Kroky_.clear();
  Udalosti_.clear();
  Meze_ = MezeBezPosledniho_ = {};
  Platny_ = true;
  // The steps to the time limit at the starting interval, plus the one past it.
  if (Let.CasovyKrok > 0) {
    const double n = std::ceil(TLet::KonecCasu / Let.CasovyKrok) + 2;
    if (n > 0 && n < static_cast<double>(NejvicePredem))
      Kroky_.reserve(static_cast<std::size_t>(n));
    else
      Kroky_.reserve(NejvicePredem);
  }
}

void TZaznamLetu::PridejKrok(const TLet& Let) {
  if (Platny_) {
    // The start of this step must be where the last one ended: a flight
    // whose fields were changed otherwise is no longer the one recorded.
    const TKrokLetu& p = Kroky_.empty() ? Start_ : Kroky_.back();
    if (!(Stejne(Let.CasMinuly, p.Cas) && Stejne(Let.Vyska, p.Vyska) &&
          Stejne(Let.Rychlost, p.Rychlost) && Stejne(Let.ZrychleniMinule, p.Zrychleni) &&
          Stejne(Let.TeplotaMinula, p.Teplota)))
      Platny_ = false;
  }
  MezeBezPosledniho_ = Meze_;
  Kroky_.push_back(
      {Let.Cas, Let.VyskaNova, Let.RychlostNova, Let.ZrychleniNove, Let.Teplota, Let.AktObjem});
  Rozsir(Meze_, Kroky_.back());
}

void TZaznamLetu::PridejUdalost(TDruhUdalosti Druh, double Cas) {
  Udalosti_.push_back({static_cast<std::int32_t>(Kroky_.size()), Druh, Cas});
}

void TZaznamLetu::PridejZasah(const TLet& Let) {
  if (Let.Zasahy.empty()) return;
  Zurnal_.push_back(Let.Zasahy.back());
  // A new interval changes the steps left to the time limit: room for them
  // now, in one move at the click, rather than by doublings that copy the
  // whole record inside the flight's later frames.
  if (Let.Zasahy.back().Druh == TDruhZasahu::ZmenaIntervalu && Let.CasovyKrok > 0) {
    const double Zbyva = std::ceil((TLet::KonecCasu - Let.Cas) / Let.CasovyKrok) + 2;
    const double n = static_cast<double>(Kroky_.size()) + Zbyva;
    if (Zbyva > 0 && n < static_cast<double>(NejvicePredem))
      Kroky_.reserve(static_cast<std::size_t>(n));
  }
}

bool TZaznamLetu::Odpovida(const TLet& Let) const {
  if (!Platny_ || Let.Prehravani || !(Let.Parametry == Parametry_) ||
      Let.IntervalStartu != IntervalStartu_ || Let.PocetKroku < 0 ||
      static_cast<std::size_t>(Let.PocetKroku) != Kroky_.size())
    return false;
  return std::equal(Zurnal_.begin(), Zurnal_.end(), Let.Zasahy.begin(), Let.Zasahy.end(),
                    [](const TZasah& a, const TZasah& b) { return Stejne(a, b); });
}

std::optional<std::size_t> TZaznamLetu::Nejblizsi(double Cas) const {
  if (Kroky_.empty()) return std::nullopt;
  const auto za = std::partition_point(Kroky_.begin(), Kroky_.end(),
                                       [Cas](const TKrokLetu& k) { return k.Cas < Cas; });
  if (za == Kroky_.begin()) return 0;
  const std::size_t i = static_cast<std::size_t>(za - Kroky_.begin());
  if (za == Kroky_.end()) return i - 1;
  const long double pred = static_cast<long double>(Cas) - Kroky_[i - 1].Cas;
  const long double po = static_cast<long double>(za->Cas) - Cas;
  return po < pred ? i : i - 1;
}

std::size_t TZaznamLetu::Bajtu() const {
  return Kroky_.capacity() * sizeof(TKrokLetu) + Udalosti_.capacity() * sizeof(TUdalostLetu) +
         Zurnal_.capacity() * sizeof(TZasah);
}

}  // namespace oblakar
