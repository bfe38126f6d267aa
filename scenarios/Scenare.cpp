#include "scenarios/Scenare.h"

#include <algorithm>

namespace oblakar::scenare {

TPlanLetu VychoziLet() { return {}; }

TPlanLetu VypusteniAOdhod() {
  TPlanLetu p;
  p.Zasahy = {{20000, TDruhZasahu::Vypusteni, 0.1}, {30000, TDruhZasahu::Odhod, 0.1}};
  return p;
}

TPlanLetu RychlyLet() {
  TPlanLetu p;
  p.Parametry = {20000, 300000, 1000, 100000};
  return p;
}

void PripravGraf(TGraf& Graf, int Sirka, int Vyska) {
  Graf.Geometrie(Sirka, Vyska, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  Graf.Dilky();
  Graf.VychoziRozsahy();
  Graf.Osy();
}

void Proletet(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku,
              const std::function<void()>& PoKroku) {
  Let.NastavInterval(Plan.Interval);
  Let.NovyLet(Plan.Parametry);
  std::size_t i = 0;
  auto zasahy = [&] {
    // Once the flight is over the window's intervention buttons are off.
    while (!Let.LetSkoncil() && i < Plan.Zasahy.size() && Plan.Zasahy[i].Krok <= Let.PocetKroku)
      Let.Proved(Plan.Zasahy[i++]);
  };
  zasahy();
  while (!Let.LetSkoncil() && Let.PocetKroku < MaxKroku) {
    // Without a per-step callback, run up to the next intervention in
    // batches of at most a tick's largest size; a batch past the end of the
    // flight still walks its skipped passes.
    std::int32_t n = 1;
    if (!PoKroku) {
      const std::int32_t cil =
          i < Plan.Zasahy.size() ? std::min(Plan.Zasahy[i].Krok, MaxKroku) : MaxKroku;
      n = std::clamp(cil - Let.PocetKroku, 1, 1000);
    }
    const std::int32_t pred = Let.PocetKroku;
    Let.Pocitej(n);
    zasahy();
    if (PoKroku) PoKroku();
    if (Let.PocetKroku == pred) break;  // the flight ended inside the batch
  }
}

}  // namespace oblakar::scenare
