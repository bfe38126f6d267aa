/*
 * Turns a range of values into plans, flies them and reduces each flight to one row. ChybaSerie
 * has to accept the series first, because PlanSerie indexes the journal and narrows the value
 * without checking again. ProletetSerii then takes each index through PlanSerie and
 * ProletetASectiSerie. Its threads draw indices from one atomic counter and write to separate
 * rows, so they need no lock.
 */
#include "serie/Serie.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "plot/Graf.h"
#include "plot/NulovePlatno.h"
#include "plot/Pas.h"

namespace oblakar {

namespace {

using ext = long double;

struct TJmeno {
  TVelicinaSerie Velicina;
  const char* Jmeno;
};
// Searched in both directions, by value and by name: a quantity without a row here has an empty
// name and cannot be found from text.
constexpr TJmeno Jmena[] = {
    {TVelicinaSerie::Objem, "objem"},       {TVelicinaSerie::ObjemMax, "max-objem"},
    {TVelicinaSerie::Hmotnost, "hmotnost"}, {TVelicinaSerie::Tlak, "tlak"},
    {TVelicinaSerie::Interval, "interval"}, {TVelicinaSerie::Krok, "krok"},
    {TVelicinaSerie::Podil, "podil"},
};

// The runner's default client area: a series row is its summary.
constexpr int SirkaKlienta = 1000;
constexpr int VyskaKlienta = 700;

// The solution interval's limits, ms.
constexpr std::int32_t NejmensiIntervalSerie = 10;
constexpr std::int32_t NejvetsiIntervalSerie = 200;

bool Cela(TVelicinaSerie v) { return v != TVelicinaSerie::Podil; }

struct TMeze {
  ext Min, Max;
};

TMeze Meze(TVelicinaSerie v) {
  switch (v) {
    case TVelicinaSerie::Interval:
      return {NejmensiIntervalSerie, NejvetsiIntervalSerie};
    case TVelicinaSerie::Krok:
      return {0, INT32_MAX};
    case TVelicinaSerie::Podil:
      return {0, 1};
    default:
      // The widest range that PlanSerie can still cast to int32_t without overflow.
      return {INT32_MIN, INT32_MAX};
  }
}

}  // namespace

const char* JmenoVeliciny(TVelicinaSerie v) {
  for (const TJmeno& j : Jmena)
    if (j.Velicina == v) return j.Jmeno;
  return "";
}

std::optional<TVelicinaSerie> VelicinaZeJmena(std::string_view Jmeno) {
  for (const TJmeno& j : Jmena)
    if (Jmeno == j.Jmeno) return j.Velicina;
  return std::nullopt;
}

std::string ChybaSerie(const TSerie& s, const TPlanLetu& Plan) {
  if (s.Pocet < 1 || s.Pocet > NejvicLetuSerie)
    return "počet letů série musí být od 1 do " + std::to_string(NejvicLetuSerie);
  const TMeze m = Meze(s.Velicina);
  // Checking the two ends is enough, as the values between them are interpolated. Od may be larger
  // than Do; the series then runs downwards. A NaN would slip past both comparisons, hence
  // isfinite.
  for (double x : {s.Od, s.Do})
    if (!std::isfinite(x) || x < m.Min || x > m.Max)
      return std::string("hodnoty ") + JmenoVeliciny(s.Velicina) + " musí být od " +
             std::to_string(static_cast<long long>(m.Min)) + " do " +
             std::to_string(static_cast<long long>(m.Max));
  if (s.Velicina == TVelicinaSerie::Krok || s.Velicina == TVelicinaSerie::Podil) {
    // Zasah counts from 0 and the messages from 1: index 2 in a plan of two records is reported as
    // number 3.
    if (s.Zasah >= Plan.Zasahy.size())
      return "let nemá zásah číslo " + std::to_string(s.Zasah + 1);
    if (s.Velicina == TVelicinaSerie::Podil &&
        Plan.Zasahy[s.Zasah].Druh == TDruhZasahu::ZmenaIntervalu)
      return "zásah číslo " + std::to_string(s.Zasah + 1) + " je změna intervalu, nemá podíl";
  }
  return {};
}

double HodnotaSerie(const TSerie& s, std::int32_t i) {
  // x_i = Od + (Do - Od) i / (Pocet - 1)
  const ext x = s.Pocet > 1 ? static_cast<ext>(s.Od) + (static_cast<ext>(s.Do) - s.Od) *
                                                           static_cast<ext>(i) /
                                                           static_cast<ext>(s.Pocet - 1)
                            : static_cast<ext>(s.Od);
  // Interval from 10 to 20 in 5 flights: 10, 12.5, 15, 17.5, 20 become 10, 12, 15, 18, 20. With
  // one flight the division by Pocet - 1 is avoided above.
  return static_cast<double>(Cela(s.Velicina) ? std::nearbyintl(x) : x);
}

TPlanLetu PlanSerie(const TSerie& s, const TPlanLetu& Plan, std::int32_t i) {
  TPlanLetu p = Plan;
  const double x = HodnotaSerie(s, i);
  const auto cele = static_cast<std::int32_t>(x);
  switch (s.Velicina) {
    case TVelicinaSerie::Objem:
      p.Parametry.Objem = cele;
      break;
    case TVelicinaSerie::ObjemMax:
      p.Parametry.ObjemMax = cele;
      break;
    case TVelicinaSerie::Hmotnost:
      p.Parametry.Hmotnost = cele;
      break;
    case TVelicinaSerie::Tlak:
      p.Parametry.Tlak = cele;
      break;
    case TVelicinaSerie::Interval:
      p.Interval = cele;
      break;
    case TVelicinaSerie::Krok:
      p.Zasahy[s.Zasah].Krok = cele;
      // Moving the first of steps 100 and 200 to 250 gives 200, 250; records of equal step keep
      // their order. The sort works on the copy, so Zasah still points at the same record of Plan
      // for the next flight.
      std::stable_sort(p.Zasahy.begin(), p.Zasahy.end(),
                       [](const TPlanovanyZasah& a, const TPlanovanyZasah& b) {
                         return a.Krok < b.Krok;
                       });
      break;
    case TVelicinaSerie::Podil:
      // A share now, whatever the record held (a drop's mass).
      p.Zasahy[s.Zasah].Hodnota = x;
      p.Zasahy[s.Zasah].Zaznam = false;
      break;
  }
  return p;
}

TVysledekLetu ProletetASectiSerie(const TPlanLetu& Plan, std::int32_t MaxKroku) {
  TLet let;
  TNulovePlatno platno;
  TGraf graf(let, platno);
  graf.Geometrie(SirkaKlienta, VyskaKlienta, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  graf.Dilky();
  graf.VychoziRozsahy();
  graf.Osy();
  ProletetPlan(let, Plan, MaxKroku);

  // The plot's record holds every step's end values since the start.
  TVysledekLetu r;
  const TZaznamLetu& z = graf.Zaznam();
  const TKrokLetu& s = z.Start();
  // Starting from the state before the first step gives a flight of no steps a valid row. The
  // strict comparison below keeps the earliest time of equal peaks.
  r.VrcholVysky = s.Vyska;
  r.CasVrcholu = s.Cas;
  r.RychlostMax = r.RychlostMin = s.Rychlost;
  for (const TKrokLetu& k : z.Kroky()) {
    if (k.Vyska > r.VrcholVysky) {
      r.VrcholVysky = k.Vyska;
      r.CasVrcholu = k.Cas;
    }
    r.RychlostMax = std::max(r.RychlostMax, k.Rychlost);
    r.RychlostMin = std::min(r.RychlostMin, k.Rychlost);
  }
  if (let.Konec() == TKonec::Cas && !z.Kroky().empty()) {
    double dole = z.Kroky().back().Vyska, nahore = dole;
    bool celaDoba = false;
    // Walks back from the last step until one lies more than DobaVznaseni before the end. If none
    // does, the flight was too short to judge, celaDoba stays false and Strop stays empty.
    for (auto k = z.Kroky().rbegin(); k != z.Kroky().rend(); ++k) {
      if (let.Cas - k->Cas > DobaVznaseni) {
        celaDoba = true;
        break;
      }
      dole = std::min(dole, k->Vyska);
      nahore = std::max(nahore, k->Vyska);
    }
    // Altitudes from 32000 to 32080 m span 80 m, within the 100 allowed, so Strop is 32040.
    if (celaDoba && nahore - dole <= RozpetiVznaseni)
      r.Strop = static_cast<double>((static_cast<ext>(dole) + nahore) / 2);
  }
  // The plot ends with this function while the flight lives on in r, so the observer is taken off
  // before the copy.
  let.NastavPozorovatele(nullptr);
  r.Konec = let;
  return r;
}

std::optional<std::vector<TVysledekLetu>> ProletetSerii(const TSerie& s, const TPlanLetu& Plan,
                                                        std::int32_t MaxKroku, unsigned Vlaken,
                                                        std::atomic<std::int32_t>* Hotovo,
                                                        const std::atomic<bool>* Zrusit) {
  std::vector<TVysledekLetu> radky(static_cast<std::size_t>(std::max(s.Pocet, 0)));
  // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
  if (Vlaken == 0) Vlaken = std::max(1u, std::thread::hardware_concurrency());
  Vlaken = std::min<unsigned>(Vlaken, static_cast<unsigned>(std::max<std::size_t>(radky.size(), 1)));
  // Each thread takes the next flight; the rows keep the order of the values.
  std::atomic<std::int32_t> dalsi{0};
  const auto prace = [&] {
    for (;;) {
      // Looked at between flights, so a flight already begun is finished before its thread stops.
      if (Zrusit && Zrusit->load()) return;
      const std::int32_t i = dalsi.fetch_add(1);
      if (i >= s.Pocet) return;
      TVysledekLetu r = ProletetASectiSerie(PlanSerie(s, Plan, i), MaxKroku);
      r.Hodnota = HodnotaSerie(s, i);
      // The vector was sized beforehand and is not resized, so threads can write different
      // elements at once.
      radky[static_cast<std::size_t>(i)] = std::move(r);
      if (Hotovo) Hotovo->fetch_add(1);
    }
  };
  std::vector<std::thread> vlakna;
  // Starts from 1 because the calling thread works too.
  for (unsigned t = 1; t < Vlaken; ++t) vlakna.emplace_back(prace);
  prace();
  for (std::thread& t : vlakna) t.join();
  // A request that comes after the last flight also discards the table.
  if (Zrusit && Zrusit->load()) return std::nullopt;
  return radky;
}

}  // namespace oblakar
