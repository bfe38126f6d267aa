#include "model/Plan.h"

#include <algorithm>

namespace oblakar {
void Proved(TLet& Let, const TPlanovanyZasah& z) {
  if (z.Zaznam) {
    Let.ProvedZaznam({z.Druh, z.Hodnota, Let.PocetKroku});
    return;
  }
  switch (z.Druh) {
    case TDruhZasahu::Odhod:
      Let.PodilOdhozu = z.Hodnota;
      Let.Odhod();
      break;
    case TDruhZasahu::Vypusteni:
      Let.PodilVypusteni = z.Hodnota;
      Let.Vypust();
      break;
    case TDruhZasahu::ZmenaIntervalu:
      Let.ZmenInterval(static_cast<std::int32_t>(z.Hodnota));
      break;
  }
}

std::size_t ProletetZasahy(TLet& Let, const TParametry& Parametry, std::int32_t Interval,
                           std::size_t Pocet,
                           const std::function<std::int32_t(std::size_t)>& KrokZasahu,
                           const std::function<void(std::size_t)>& Proved, std::int32_t MaxKroku,
                           const std::function<void()>& PoKroku,
                           const std::function<void()>& PoZasazich) {
  Let.NastavInterval(Interval);
  Let.NovyLet(Parametry);
  std::size_t i = 0;
  auto zasahy = [&] {
    // Once the flight is over the window's intervention buttons are off.
    while (!Let.LetSkoncil() && i < Pocet && KrokZasahu(i) <= Let.PocetKroku) Proved(i++);
    if (PoZasazich && !Let.LetSkoncil()) PoZasazich();
  };
  zasahy();
  while (!Let.LetSkoncil() && Let.PocetKroku < MaxKroku) {
    // Without a per-step callback, run up to the next intervention in
    // batches of at most a tick's largest size; a batch past the end of the
    // flight still walks its skipped passes.
    std::int32_t n = 1;
    if (!PoKroku && !PoZasazich) {
      const std::int32_t cil = i < Pocet ? std::min(KrokZasahu(i), MaxKroku) : MaxKroku;
      n = std::clamp(cil - Let.PocetKroku, 1, 1000);
    }
    const std::int32_t pred = Let.PocetKroku;
    Let.Pocitej(n);
    zasahy();
    if (PoKroku) PoKroku();
    if (Let.PocetKroku == pred) break;  // the flight ended inside the batch
  }
  return i;
}

void ProletetPlan(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku,
                  const std::function<void()>& PoKroku, const std::function<void()>& PoZasazich) {
  ProletetZasahy(
      Let, Plan.Parametry, Plan.Interval, Plan.Zasahy.size(),
      [&](std::size_t i) { return Plan.Zasahy[i].Krok; },
      [&](std::size_t i) { Proved(Let, Plan.Zasahy[i]); }, MaxKroku, PoKroku, PoZasazich);
}

}  // namespace oblakar
