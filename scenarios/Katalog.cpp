/*
 * Builds a table of named flight plans and hands its rows out by name. The first call of Katalog
 * runs Sestav, which makes the plans through the helpers of Scenare.h; later calls return the same
 * table. LetKatalogu searches it and LetyKatalogu goes through LetKatalogu for each name, so an
 * unknown name ends the process in both.
 */
#include "scenarios/Katalog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "scenarios/Scenare.h"

namespace oblakar::scenare {

namespace {

constexpr auto O = TDruhZasahu::Odhod;
constexpr auto V = TDruhZasahu::Vypusteni;
constexpr auto I = TDruhZasahu::ZmenaIntervalu;

/// The default flight with these interventions.
TPlanLetu SeZasahy(std::vector<TPlanovanyZasah> Zasahy) {
  return Plan({}, VychoziInterval, std::move(Zasahy));
}

std::vector<TLetKatalogu> Sestav() {
  // A row without a third value keeps MaxKroku at INT32_MAX. Journals are written in ascending
  // steps, and records of the same step stand in the order given.
  return {
      // Whole flights.
      {"Vychozi", VychoziLet()},
      {"VypusteniAOdhod", VypusteniAOdhod()},
      {"RychlyLet", RychlyLet()},
      {"MnohoZasahu",
       Plan({23456, 98765, 1234, 101325}, 100,
            {{0, V, 0.05},
             {0, O, 0.15},
             {1000, V, 0.35},
             {1000, V, 0.45},
             {2000, O, 0.55},
             {2500, I, 37},
             {3000, V, 0.15},
             {3500, O, 0.85},
             {4000, V, 0.65}})},
      {"ObePodlahy", SeZasahy({{100, O, 1.0}, {150, O, 0.05}, {200, V, 1.0}})},
      {"Pristani", SeZasahy({{4000, V, 0.95}})},
      {"TezkyBalon", Plan({20000, 100000, 30000, 100000})},
      {"ChybaNulovyTlak", Plan({20000, 100000, 1500, 0})},
      {"ChybaZaporneHmotnosti", Plan({20000, 100000, -1641, 100000})},
      {"OdhodPozde", SeZasahy({{20000, O, 0.05}})},
      // Flights stopped on the way.
      {"Interval10SeZmenami",
       Plan({}, 10, {{3000, I, 50}, {3000, O, 0.05}, {6000, I, 200}, {7000, V, 0.15}, {8000, I, 10}}),
       40000},
      {"BezKroku", VychoziLet(), 0},
      {"ZacatekLetu", VychoziLet(), 3000},
      {"ZasahyVKrokuNula", SeZasahy({{0, O, 0.1}, {0, V, 0.25}, {0, I, 40}}), 2000},
      {"NekolikVJednomKroku",
       SeZasahy({{100, O, 0.1}, {100, O, 0.35}, {100, V, 0.05}, {100, I, 50}, {100, V, 0.15}}),
       3000},
      {"PodlahaZateze", SeZasahy({{10, O, 1.0}, {20, O, 0.5}}), 2000},
      {"PodlahaObjemu", SeZasahy({{10, V, 1.0}, {11, V, 0.3}}), 2000},
      {"PodlahyHned", SeZasahy({{20, O, 1}, {20, V, 1}}), 5000},
      {"ZmenyIntervalu", SeZasahy({{0, I, 10}, {500, I, 200}, {700, I, 37}, {900, I, 100}}), 3000},
      {"ZmenyIntervaluSVypustenim", SeZasahy({{100, I, 37}, {300, V, 0.1}, {300, I, 150}}), 900},
      {"ZapornaNula", SeZasahy({{5, V, -0.0}, {6, O, 0.0}}), 100},
      {"PreskaleniRychlosti", RychlyLet(), 6000},
      {"ZmenaRozsahu", Plan({60000, 1000000, 1500, 100000}), 6000},
      {"ZapornaHmotnost", Plan({20000, 100000, -1641, 100000}, 100, {{3, O, 0.1}, {9, O, 0.9}}),
       400},
  };
}

}  // namespace

const std::vector<TLetKatalogu>& Katalog() {
  // Built on the first call and not changed afterwards, so references to its rows stay valid until
  // the program ends.
  static const std::vector<TLetKatalogu> k = Sestav();
  return k;
}

const TLetKatalogu& LetKatalogu(std::string_view Jmeno) {
  for (const TLetKatalogu& l : Katalog())
    if (Jmeno == l.Jmeno) return l;
  // A string_view need not end in a zero byte, which %s requires, hence the copy.
  std::fprintf(stderr, "no flight \"%s\" in the catalogue\n", std::string(Jmeno).c_str());
  std::abort();
}

std::vector<TLetKatalogu> LetyKatalogu(std::initializer_list<std::string_view> Jmena) {
  std::vector<TLetKatalogu> r;
  // The rows are copies: a caller may change them without touching the catalogue, and a name given
  // twice yields two rows.
  for (const std::string_view j : Jmena) r.push_back(LetKatalogu(j));
  return r;
}

}  // namespace oblakar::scenare
