#include "soubor/Porovnani.h"

#include <QFileInfo>

#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "plot/Pas.h"

namespace oblakar {

TPlanLetu PlanSouboru(const TSouborLetu& s) {
  TPlanLetu p;
  p.Parametry = s.Parametry;
  p.Interval = s.IntervalStartu;
  p.Zasahy.reserve(s.Zasahy.size());
  for (const TZasah& z : s.Zasahy) p.Zasahy.push_back({z.Krok, z.Druh, z.Mnozstvi, true});
  return p;
}

TPlanLetu PlanLetu(const TLet& Let) {
  TPlanLetu p;
  p.Parametry = Let.Parametry;
  p.Interval = Let.IntervalStartu;
  p.Zasahy.reserve(Let.Zasahy.size());
  for (const TZasah& z : Let.Zasahy) p.Zasahy.push_back({z.Krok, z.Druh, z.Mnozstvi, true});
  return p;
}

TPorovnavanyLet ProletetPorovnani(std::string Nazev, const TPlanLetu& Plan, std::int32_t MaxKroku) {
  // The record does not depend on the plot's size: the runner's default.
  TLet let;
  TNulovePlatno platno;
  TGraf graf(let, platno);
  graf.Geometrie(1000, 700, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  graf.Dilky();
  graf.VychoziRozsahy();
  graf.Osy();
  ProletetPlan(let, Plan, MaxKroku);
  TPorovnavanyLet p = PorovnavanyLet(std::move(Nazev), let, graf.Zaznam());
  let.NastavPozorovatele(nullptr);
  return p;
}

TCteniPorovnani OtevriPorovnani(const QString& Cesta) {
  TCteniLetu cteni = OtevriLet(Cesta);
  if (!cteni.Let) return {std::nullopt, cteni.Chyba};
  return {
      ProletetPorovnani(QFileInfo(Cesta).completeBaseName().toStdString(), PlanSouboru(*cteni.Let)),
      {}};
}

}  // namespace oblakar
