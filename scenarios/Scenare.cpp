/*
 * Fills in plans of flights, deriving the longer ones from the shorter, and sets up a plot. A
 * change to VypusteniAOdhod therefore carries over to DlouhyLet and on to DlouhyLetSeZaznamy.
 */
#include "scenarios/Scenare.h"

namespace oblakar::scenare {

TPlanLetu Plan(TParametry p, std::int32_t Interval, std::vector<TPlanovanyZasah> Zasahy) {
  TPlanLetu plan;
  plan.Parametry = p;
  plan.Interval = Interval;
  plan.Zasahy = std::move(Zasahy);
  return plan;
}

TPlanLetu VychoziLet() { return {}; }

TPlanLetu VypusteniAOdhod() {
  TPlanLetu p;
  p.Zasahy = {{20000, TDruhZasahu::Vypusteni, 0.1}, {30000, TDruhZasahu::Odhod, 0.1}};
  return p;
}

TPlanLetu DlouhyLet() {
  TPlanLetu p = VypusteniAOdhod();
  p.Interval = 10;
  // Ten times the steps at interval 10: 20000 becomes 200000 and 30000 becomes 300000.
  for (TPlanovanyZasah& z : p.Zasahy) z.Krok *= 10;
  return p;
}

TPlanLetu DlouhyLetSeZaznamy() {
  const TPlanLetu dlouhy = DlouhyLet();
  TPlanLetu p = dlouhy;
  p.Zasahy.clear();
  std::size_t j = 0;
  for (std::int32_t i = 1; p.Zasahy.size() < 10000; ++i) {
    // Steps 27, 80, 133 and so on; with the two real records merged in, the last is 53 * 9998 - 26
    // = 529868.
    const std::int32_t krok = 53 * i - 26;
    while (j < dlouhy.Zasahy.size() && dlouhy.Zasahy[j].Krok <= krok)
      p.Zasahy.push_back(dlouhy.Zasahy[j++]);
    if (p.Zasahy.size() < 10000)
      p.Zasahy.push_back({krok, i % 2 ? TDruhZasahu::Odhod : TDruhZasahu::Vypusteni, 0});
  }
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

}  // namespace oblakar::scenare
