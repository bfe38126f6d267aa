#include "scenarios/Scenare.h"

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

void Proletet(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku,
              const std::function<void()>& PoKroku) {
  Let.NastavInterval(Plan.Interval);
  Let.NovyLet(Plan.Parametry);
  std::size_t i = 0;
  auto zasahy = [&] {
    while (i < Plan.Zasahy.size() && Plan.Zasahy[i].Krok <= Let.PocetKroku) Let.Proved(Plan.Zasahy[i++]);
  };
  zasahy();
  while (!Let.LetSkoncil() && Let.PocetKroku < MaxKroku) {
    Let.Pocitej(1);
    zasahy();
    if (PoKroku) PoKroku();
  }
}

}  // namespace oblakar::scenare
