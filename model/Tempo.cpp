#include "model/Tempo.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace oblakar {

std::int64_t TSystemoveHodiny::Ted() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void TTempo::NastavHodiny(const THodiny& Hodiny) {
  Hodiny_ = &Hodiny;
  Bezi_ = false;
}

void TTempo::Nastav(std::int32_t Nasobek, double Cas) {
  const bool Bezel = Bezi_;
  Nasobek_ = Nasobek < 0 ? TempoMax : Nasobek;
  // The new rate counts from now, not from the old anchor.
  if (Bezel) Rozbehni(Cas);
}

void TTempo::Rozbehni(double Cas) {
  KotvaHodin_ = Hodiny_->Ted();
  KotvaCasu_ = Cas;
  Bezi_ = true;
}

double TTempo::CilPri(std::int64_t Ted) const {
  if (!Bezi_ || !Tempovany()) return KotvaCasu_;
  const long double Uplynulo = static_cast<long double>(Ted - KotvaHodin_) / 1e9L;
  return static_cast<double>(KotvaCasu_ + Uplynulo * Nasobek_);
}

double TTempo::Cil() const { return CilPri(Hodiny_->Ted()); }

std::int64_t TTempo::Kroku(double Cas, double Krok) {
  if (!Bezi_ || !Tempovany() || !(Krok > 0) || !std::isfinite(Cas)) return 0;
  // One reading of the clock for the whole decision.
  const std::int64_t Ted = Hodiny_->Ted();
  // Behind by more than the limit: the anchor moves so that the flight is
  // exactly that far behind, and goes on at the rate from there.
  const long double Limit = static_cast<long double>(NejvetsiZpozdeni) / 1e9L * Nasobek_;
  if (static_cast<long double>(CilPri(Ted)) - Cas > Limit) {
    KotvaHodin_ = Ted - NejvetsiZpozdeni;
    KotvaCasu_ = Cas;
  }
  const long double n = std::floor((static_cast<long double>(CilPri(Ted)) - Cas) / Krok + 0.5L);
  if (!(n > 0)) return 0;
  return static_cast<std::int64_t>(std::min<long double>(n, INT32_MAX));
}

std::int32_t TTempo::Snimek(TLet& Let) {
  const std::int64_t Zacatek = Hodiny_->Ted();
  const std::int64_t n = Kroku(Let.Cas, Let.CasovyKrok);
  const std::int32_t Pred = Let.PocetKroku;
  std::int64_t Zadano = 0;
  while (Zadano < n && !Let.LetSkoncil()) {
    const std::int32_t Davka =
        static_cast<std::int32_t>(std::min<std::int64_t>(KrokuMeziPohledy, n - Zadano));
    Let.Pocitej(Davka);
    Zadano += Davka;
    if (Hodiny_->Ted() - Zacatek >= RozpocetSnimku) break;
  }
  return Let.PocetKroku - Pred;
}

}  // namespace oblakar
