#include "model/Let.h"

#include <cassert>
#include <cmath>

namespace oblakar {

namespace {

using ext = long double;

// Round half to even from the extended value (the FPU's default mode).
ext ZaokrouhliExt(ext x) { return nearbyintl(x); }

bool Konecne(double x) { return std::isfinite(x); }

}  // namespace

TLet::TLet() {
  NactiParametry(TParametry{});
  PrepocitejHmotnost();
  NastavInterval(VychoziInterval);
  IntervalStartu = IntervalReseni;
  PodilOdhozu = static_cast<double>(ext{VychoziDilekPodilu} / ext{DilkuPodilu});
  PodilVypusteni = static_cast<double>(ext{VychoziDilekPodilu} / ext{DilkuPodilu});
}

double TLet::TeplotaVzduchu(double h) {
  const ext x = h;
  if (x < 12000.0L) return static_cast<double>(293.0L - x / 12000.0L * 80.0L);
  if (x <= 23000.0L) return 213.0;
  return static_cast<double>(213.16L - static_cast<ext>(TeplotaMin) * (x - 23000.0L) / 20000.0L);
}

// The pieces of f, so that the step can schedule its two evaluations.
double TLet::Tlak(double h) const {
  return static_cast<double>(ext{Tlak0} * expl(-ext{h} / VyskaSkaly));
}

double TLet::ZrychleniPri(double Tlak_, double v) const {
  const ext s = v >= 0 ? 1.0L : -1.0L;
  const double ro =
      static_cast<double>(ext{Tlak_} * MolHmotnostVzduchu / PlynovaKonstanta / Teplota / 1000.0L);
  const ext vv = v;
  return static_cast<double>(
      ext{ro} / CelkovaHmotnost *
          (ext{AktObjem} * Gravitace - ext{SoucinitelOdporu} * Prurez * vv * vv / 2.0L * s) -
      Gravitace);
}

double TLet::f(double h, double v) {
  AktTlak = Tlak(h);
  return ZrychleniPri(AktTlak, v);
}

void TLet::PrepocitejHmotnost() {
  CelkovaHmotnost = static_cast<double>(ext{Objem0} * Tlak0 * HmotnostVodiku + Zatez);
}

void TLet::NactiParametry(const TParametry& p) {
  Parametry = p;
  Objem0 = p.Objem;
  MaxObjem = p.ObjemMax;
  Zatez = p.Hmotnost;
  Tlak0 = p.Tlak;
}

void TLet::NastavInterval(std::int32_t Interval) {
  IntervalReseni = Interval;
  CasovyKrok = static_cast<double>(static_cast<ext>(IntervalReseni) / 1000.0L);
}

void TLet::StavStartu() {
  PrepocitejHmotnost();
  TeplotaMinula = 293.0;
  Vyska = VyskaNova = Rychlost = RychlostNova = Zrychleni = ZrychleniNove = ZrychleniMinule =
      CasMinuly = Cas = 0;
  Gravitace = 9.81;
  SoucinitelOdporu = 0.37;
  PlynovaKonstanta = 8.3143;
  MolHmotnostVzduchu = 29.0;
  AktObjem = Objem0;
  // The first step's drag term is Prurez * 0 * 0: zero for any finite stale
  // cross-section, but NaN for the infinite one a failed flight leaves.
  Prurez = 0;
  ChybaVypoctu = false;
  KrokOdStartu_ = false;
}

void TLet::NovyLet(const TParametry& p) {
  NactiParametry(p);
  StavStartu();
  PocetKroku = 0;
  IntervalStartu = IntervalReseni;
  Prehravani = false;
  Zasahy.clear();
  if (Pozorovatel_.p) Pozorovatel_.p->NaStartu();
}

void TLet::ZpetNaStart() {
  NactiParametry(TParametry{Parametry});
  StavStartu();
  NastavInterval(IntervalStartu);
  if (Pozorovatel_.p) Pozorovatel_.p->NaStartu();
}

double TLet::UkazanaZatez() const {
  // The drops' masses taken from the starting ballast in turn, each floor as
  // the live drop (and the replay) applied it.
  double ukazana = Parametry.Hmotnost;
  double zatez = Parametry.Hmotnost;
  for (const TZasah& z : Zasahy) {
    if (z.Druh != TDruhZasahu::Odhod) continue;
    zatez = static_cast<double>(ext{zatez} - z.Mnozstvi);
    ukazana = zatez;
    if (zatez <= 0) zatez = NejmensiZatez;
  }
  return ukazana;
}

void TLet::Krok() {
  Teplota = TeplotaVzduchu(Vyska);
  // The predicted altitude does not depend on the first evaluation, so its
  // pressure is computed alongside: the two expl calls overlap. Each value is
  // the one f would give; only the schedule differs.
  const double VyskaOdhad = static_cast<double>(ext{Vyska} + ext{CasovyKrok} * Rychlost);
  const double TlakStart = Tlak(Vyska);
  const double TlakOdhad = Tlak(VyskaOdhad);
  AktTlak = TlakStart;
  Zrychleni = ZrychleniPri(TlakStart, Rychlost);
  AktObjem = static_cast<double>(ext{Objem0} * Tlak0 / AktTlak);
  if (AktObjem > MaxObjem) AktObjem = MaxObjem;
  Prurez = static_cast<double>(expl(logl(SoucinitelPrurezu * AktObjem * AktObjem) / 3.0L));
  AktTlak = TlakOdhad;
  ZrychleniNove =
      ZrychleniPri(TlakOdhad, static_cast<double>(ext{Rychlost} + ext{CasovyKrok} * Zrychleni));
  RychlostNova =
      static_cast<double>((ext{Zrychleni} + ZrychleniNove) * (ext{CasovyKrok} / 2.0L) + Rychlost);
  VyskaNova =
      static_cast<double>((ext{Rychlost} + RychlostNova) * (ext{CasovyKrok} / 2.0L) + Vyska);
  Cas = static_cast<double>(ext{Cas} + CasovyKrok);
  if (!Prehravani) ++PocetKroku;
  KrokOdStartu_ = true;
  // A NaN or an infinity ends the flight here; the step still counts.
  if (!(Konecne(VyskaNova) && Konecne(RychlostNova) && Konecne(ZrychleniNove) &&
        Konecne(Zrychleni) && Konecne(AktObjem) && Konecne(Prurez) && Konecne(Cas)))
    ChybaVypoctu = true;
  // The observer sees the step while both its start values (Vyska, Rychlost,
  // ...) and its end values (VyskaNova, RychlostNova, ...) are at hand: the
  // plot draws each trace from the one to the other, so the end values may
  // become current only after it. A range the step leaves makes the plot
  // redraw from here: ZpetNaStart and PrehrajZurnal re-enter this model in
  // the middle of this step, and the replay leaves the step complete; the
  // assignments below then repeat what the replay's last step assigned.
  if (Pozorovatel_.p) Pozorovatel_.p->PoKroku();
  Vyska = VyskaNova;
  Rychlost = RychlostNova;
  Zrychleni = ZrychleniNove;
  ZrychleniMinule = ZrychleniNove;
  CasMinuly = Cas;
  TeplotaMinula = Teplota;
}

void TLet::Pocitej(std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    if (LetSkoncil()) continue;
    Krok();
  }
}

double TLet::Odhod() {
  const double z0 = Zatez;
  Zatez = static_cast<double>(ZaokrouhliExt(ext{Zatez} - ext{Zatez} * PodilOdhozu));
  const double ukazana = Zatez;
  const double odhozeno = static_cast<double>(ext{z0} - Zatez);
  if (Zatez <= 0) {
    Zatez = NejmensiZatez;
    if (Pozorovatel_.p) Pozorovatel_.p->HmotnostKleslaNaNulu();
  }
  PrepocitejHmotnost();
  Zasahy.push_back({TDruhZasahu::Odhod, odhozeno, PocetKroku, Cas});
  if (Pozorovatel_.p) Pozorovatel_.p->PoZasahu();
  return ukazana;
}

void TLet::Vypust() {
  const double podil = PodilVypusteni;
  Prehraj({TDruhZasahu::Vypusteni, podil, PocetKroku});
  Zasahy.push_back({TDruhZasahu::Vypusteni, podil, PocetKroku, Cas});
  if (Pozorovatel_.p) Pozorovatel_.p->PoZasahu();
}

void TLet::ZmenInterval(std::int32_t Interval) {
  if (Interval == IntervalReseni) return;
  NastavInterval(Interval);
  Zasahy.push_back(
      {TDruhZasahu::ZmenaIntervalu, static_cast<double>(Interval), PocetKroku, Cas});
  if (Pozorovatel_.p) Pozorovatel_.p->PoZasahu();
}

void TLet::PrehrajZurnal() {
  // A replay inside a replay would count no step twice yet apply every record
  // twice; the plot widens its ranges in a replay instead of redrawing.
  assert(!Prehravani && "PrehrajZurnal inside a replay");
  Prehravani = true;
  std::int32_t k = 0;
  for (TZasah& r : Zasahy) {
    if (r.Krok - k > 0) Pocitej(r.Krok - k);
    r.Cas = Cas;
    Prehraj(r);
    k = r.Krok;
  }
  if (PocetKroku - k > 0) Pocitej(PocetKroku - k);
  Prehravani = false;
}

void TLet::Prehraj(const TZasah& z) {
  switch (z.Druh) {
    case TDruhZasahu::Vypusteni: {
      AktObjem = static_cast<double>(ext{AktObjem} - ext{AktObjem} * z.Mnozstvi);
      if (AktObjem < NejmensiObjem) {
        AktObjem = static_cast<double>(NejmensiObjem);
        if (Pozorovatel_.p) Pozorovatel_.p->BalonVypusten();
      }
      // Before the flight's first step no pressure has been evaluated yet:
      // the volume is still the ground volume.
      const double tlak = KrokOdStartu_ ? AktTlak : Tlak0;
      CelkovaHmotnost =
          static_cast<double>(ext{CelkovaHmotnost} - (ext{CelkovaHmotnost} - Zatez) * z.Mnozstvi);
      Objem0 = static_cast<double>(ext{AktObjem} * tlak / Tlak0);
      break;
    }
    case TDruhZasahu::Odhod:
      Zatez = static_cast<double>(ext{Zatez} - z.Mnozstvi);
      if (Zatez <= 0) {
        Zatez = NejmensiZatez;
        if (Pozorovatel_.p) Pozorovatel_.p->HmotnostKleslaNaNulu();
      }
      PrepocitejHmotnost();
      break;
    case TDruhZasahu::ZmenaIntervalu:
      NastavInterval(static_cast<std::int32_t>(z.Mnozstvi));
      break;
  }
}

void TLet::ProvedZaznam(const TZasah& z) {
  Prehraj(z);
  Zasahy.push_back(z);
  Zasahy.back().Cas = Cas;
  if (Pozorovatel_.p) Pozorovatel_.p->PoZasahu();
}

}  // namespace oblakar
