/*
 * Joins a flight to an off-screen plot, whose canvas and geometry are set once at construction.
 * Proletet sets default ranges and axes before the first step; Nakresli skips that and takes both
 * record and ranges from the other plot.
 */
#include "soubor/PreletLetu.h"

#include "plot/Pas.h"

namespace oblakar {

TPreletLetu::TPreletLetu(int SirkaKlienta, int VyskaKlienta, bool SObrazem,
                         const TVzhledGrafu& Vzhled) {
  if (SObrazem)
    Obraz_ = std::make_unique<TObrazovePlatno>(PasKlienta(SirkaKlienta, VyskaKlienta), BarvaOkna);
  // The cast gives both branches the common type TPlatno&, which two sibling canvases would not
  // find themselves.
  TPlatno& platno = Obraz_ ? static_cast<TPlatno&>(*Obraz_) : Nulove_;
  Graf_ = std::make_unique<TGraf>(Let, platno);
  // Before the geometry: the look moves the value axis.
  Graf_->Vzhled = Vzhled;
  Graf_->Geometrie(SirkaKlienta, VyskaKlienta, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  Graf_->Dilky();
}

void TPreletLetu::Zacni() {
  Graf_->VychoziRozsahy();
  Graf_->Osy();
}

std::size_t TPreletLetu::Proletet(const TSouborLetu& Soubor, std::int32_t MaxKroku,
                                  const std::function<void()>& PoKroku) {
  Zacni();
  return ProletetLet(Let, Soubor, MaxKroku, PoKroku);
}

void TPreletLetu::Nakresli(const TLet& Zdroj, const TGraf& GrafZdroje) {
  Let = Zdroj;
  // A flight's copy carries no observer: this plot draws it.
  Let.NastavPozorovatele(Graf_.get());
  Graf_->PrevezmiZaznam(GrafZdroje);
  Graf_->Prekresli();
}

}  // namespace oblakar
