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
