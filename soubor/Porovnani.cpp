/*
 * Makes comparison records by flying a plan to its end on a local flight whose plot draws nothing.
 * A file is opened, turned into a plan and sent the same way; one that will not open yields only
 * its message.
 */
#include "soubor/Porovnani.h"

#include <QFileInfo>

#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "plot/Pas.h"

namespace oblakar {

TPlanLetu PlanLetu(const TLet& Let) { return PlanLetu(ZLetu(Let)); }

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
  // Locals die in reverse order, the plot before the flight, so the observer is cleared first.
  let.NastavPozorovatele(nullptr);
  return p;
}

TCteniPorovnani OtevriPorovnani(const QString& Cesta) {
  TCteniLetu cteni = OtevriLet(Cesta);
  if (!cteni.Let) return {std::nullopt, cteni.Chyba};
  return {
      ProletetPorovnani(QFileInfo(Cesta).completeBaseName().toStdString(), PlanLetu(*cteni.Let)),
      {}};
}

}  // namespace oblakar
