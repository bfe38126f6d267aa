/*
 * Flattens a flight into pairs of a name and 64 bits and compares two such lists place by place.
 * The list has a fixed part followed by three items for each journal record, so the same position
 * carries the same name in both lists. Both forms of RozdilyStavu build their lists with StavLetu
 * and leave the comparing to Rozdily; they differ in where the label flags come from.
 */
#include "scenarios/StavLetu.h"

#include <bit>

namespace oblakar::scenare {

namespace {

std::uint64_t Bity(double x) { return std::bit_cast<std::uint64_t>(x); }

}  // namespace

// Every field of TLet is in the list below. When this fires, a field was
// added to TLet (or one changed its type): add it to the list (a private one
// through an accessor), then set the size here. The observer is left out on
// purpose: it is no part of the flight's state.
static_assert(sizeof(TLet) == 288, "TLet changed: bring StavLetu's list up to date");
static_assert(sizeof(TParametry) == 16, "TParametry changed: bring StavLetu's list up to date");
static_assert(sizeof(TZasah) == 32, "TZasah changed: bring StavLetu's list up to date");

TPolozky StavLetu(const TLet& l, const TGraf::TZnacky& Znacky) {
  // Integers are widened with their sign: a Hmotnost of -1641 becomes 2^64 - 1641, so it cannot
  // match a positive mass.
  TPolozky s = {
      {"Tlak0", Bity(l.Tlak0)},
      {"Objem0", Bity(l.Objem0)},
      {"MaxObjem", Bity(l.MaxObjem)},
      {"Zatez", Bity(l.Zatez)},
      {"CelkovaHmotnost", Bity(l.CelkovaHmotnost)},
      {"PodilOdhozu", Bity(l.PodilOdhozu)},
      {"PodilVypusteni", Bity(l.PodilVypusteni)},
      {"IntervalReseni", static_cast<std::uint64_t>(l.IntervalReseni)},
      {"CasovyKrok", Bity(l.CasovyKrok)},
      {"Gravitace", Bity(l.Gravitace)},
      {"SoucinitelOdporu", Bity(l.SoucinitelOdporu)},
      {"PlynovaKonstanta", Bity(l.PlynovaKonstanta)},
      {"MolHmotnostVzduchu", Bity(l.MolHmotnostVzduchu)},
      {"Vyska", Bity(l.Vyska)},
      {"VyskaNova", Bity(l.VyskaNova)},
      {"Rychlost", Bity(l.Rychlost)},
      {"RychlostNova", Bity(l.RychlostNova)},
      {"Zrychleni", Bity(l.Zrychleni)},
      {"ZrychleniNove", Bity(l.ZrychleniNove)},
      {"ZrychleniMinule", Bity(l.ZrychleniMinule)},
      {"CasMinuly", Bity(l.CasMinuly)},
      {"Cas", Bity(l.Cas)},
      {"AktObjem", Bity(l.AktObjem)},
      {"Teplota", Bity(l.Teplota)},
      {"TeplotaMinula", Bity(l.TeplotaMinula)},
      {"Prurez", Bity(l.Prurez)},
      {"AktTlak", Bity(l.AktTlak)},
      {"PocetKroku", static_cast<std::uint64_t>(l.PocetKroku)},
      {"Prehravani", l.Prehravani},
      {"VrcholOznacen", Znacky.Vrchol},
      {"Vrchol30Oznacen", Znacky.Vrchol30},
      {"RychlostOznacena", Znacky.Rychlost},
      {"ChybaVypoctu", l.ChybaVypoctu},
      {"Parametry.Objem", static_cast<std::uint64_t>(l.Parametry.Objem)},
      {"Parametry.ObjemMax", static_cast<std::uint64_t>(l.Parametry.ObjemMax)},
      {"Parametry.Hmotnost", static_cast<std::uint64_t>(l.Parametry.Hmotnost)},
      {"Parametry.Tlak", static_cast<std::uint64_t>(l.Parametry.Tlak)},
      {"IntervalStartu", static_cast<std::uint64_t>(l.IntervalStartu)},
      {"KrokOdStartu", l.KrokOdStartu()},
  };
  // The records come last, so journals of different length still line up in the fixed part and in
  // the records they share. The index goes into the name, as in "Zasahy[2].Krok".
  for (std::size_t i = 0; i < l.Zasahy.size(); ++i) {
    const TZasah& z = l.Zasahy[i];
    const std::string j = "Zasahy[" + std::to_string(i) + "].";
    s.push_back({j + "Druh", static_cast<std::uint64_t>(z.Druh)});
    s.push_back({j + "Mnozstvi", Bity(z.Mnozstvi)});
    s.push_back({j + "Krok", static_cast<std::uint64_t>(z.Krok)});
  }
  return s;
}

namespace {

std::vector<std::string> Rozdily(const TLet& a, const TPolozky& x, const TLet& b,
                                 const TPolozky& y) {
  std::vector<std::string> r;
  // Stops at the shorter list; the surplus is reported once below, not item by item.
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
    if (x[i] != y[i])
      r.push_back(x[i].first == y[i].first ? x[i].first : x[i].first + "/" + y[i].first);
  // The lists differ in length by three items a record, so the message gives the journals' own
  // sizes, such as "2 vs 3 records".
  if (x.size() != y.size())
    r.push_back("Zasahy: " + std::to_string(a.Zasahy.size()) + " vs " +
                std::to_string(b.Zasahy.size()) + " records");
  return r;
}

}  // namespace

std::vector<std::string> RozdilyStavu(const TLet& a, const TLet& b) {
  // Both lists take the same default flags, so the labels cannot show up as a difference here.
  return Rozdily(a, StavLetu(a), b, StavLetu(b));
}

std::vector<std::string> RozdilyStavu(const TLet& a, const TGraf& ga, const TLet& b,
                                      const TGraf& gb) {
  return Rozdily(a, StavLetu(a, ga.Znacky), b, StavLetu(b, gb.Znacky));
}

}  // namespace oblakar::scenare
