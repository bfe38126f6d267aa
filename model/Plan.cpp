#include "model/Plan.h"

#include <algorithm>

namespace oblakar {

TPlanovanyZasah ZeZaznamu(const TZasah& z) { return {z.Krok, z.Druh, z.Mnozstvi, true}; }

void Proved(TLet& Let, const TPlanovanyZasah& z) {
  if (z.Zaznam) {
    Let.ProvedZaznam(TZasah{z.Druh, z.Hodnota, z.Krok});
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

std::size_t ProletetPlan(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku,
                         const std::function<void()>& PoKroku,
                         const std::function<void()>& PoZasazich) {
  if (Plan.PodilOdhozu) Let.PodilOdhozu = *Plan.PodilOdhozu;
  if (Plan.PodilVypusteni) Let.PodilVypusteni = *Plan.PodilVypusteni;
  Let.NastavInterval(Plan.Interval);
  Let.NovyLet(Plan.Parametry);
  const std::vector<TPlanovanyZasah>& z = Plan.Zasahy;
  std::size_t i = 0;
  auto zasahy = [&] {
    // Once the flight is over the window's intervention buttons are off.
    while (!Let.LetSkoncil() && i < z.size() && z[i].Krok <= Let.PocetKroku) Proved(Let, z[i++]);
    if (PoZasazich && !Let.LetSkoncil()) PoZasazich();
  };
  zasahy();
  while (!Let.LetSkoncil() && Let.PocetKroku < MaxKroku) {
    // Without a per-step callback, run up to the next intervention in
    // batches of at most a tick's largest size; a batch past the end of the
    // flight still walks its skipped passes.
    std::int32_t n = 1;
    if (!PoKroku && !PoZasazich) {
      const std::int32_t cil = i < z.size() ? std::min(z[i].Krok, MaxKroku) : MaxKroku;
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

}  // namespace oblakar
