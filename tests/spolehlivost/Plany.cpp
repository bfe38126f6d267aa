/*
 * Builds the tables of hostile flights, flies a plan on a prepared plot, and keeps the tally and
 * the bit-exact comparisons the tests need. Each table row starts from a fresh default plan and
 * spells its name from the same values it sets, so a failing test's name tells which flight to
 * repeat. Journals depend on their arguments alone. The tally is one object per process: the
 * Zapocitej functions write it and Statistika hands out a copy.
 */
#include "tests/spolehlivost/Plany.h"

#include <cstring>

#include "scenarios/StavLetu.h"

namespace oblakar::spolehlivost {

namespace {

TStatistika& Stav() {
  static TStatistika s;
  return s;
}

// Unlike ==, this takes a NaN as equal to a NaN of the same bits and tells -0.0 from 0.0.
bool StejneBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The index follows JmenaParametru; anything outside 0 to 2 lands on Tlak, with no range check.
// The reference points into p, so callers both read and write through it.
std::int32_t& Parametr(TParametry& p, int i) {
  switch (i) {
    case 0:
      return p.Objem;
    case 1:
      return p.ObjemMax;
    case 2:
      return p.Hmotnost;
    default:
      return p.Tlak;
  }
}

std::vector<TNepratelskyLet> JedenParametr(std::int32_t Interval) {
  std::vector<TNepratelskyLet> r;
  for (int i = 0; i < 4; ++i)
    for (const THodnota& h : NepratelskeHodnoty) {
      TPlanLetu p;
      p.Interval = Interval;
      Parametr(p.Parametry, i) = h.Cislo;
      r.push_back({std::string(JmenaParametru[i]) + "_" + h.Jmeno, p});
    }
  return r;
}

std::vector<TNepratelskyLet> VsechnyKombinace(std::int32_t Interval) {
  std::vector<TNepratelskyLet> r;
  for (const THodnota& o : NepratelskeHodnoty)
    for (const THodnota& m : NepratelskeHodnoty)
      for (const THodnota& h : NepratelskeHodnoty)
        for (const THodnota& t : NepratelskeHodnoty) {
          TPlanLetu p;
          p.Interval = Interval;
          p.Parametry = {o.Cislo, m.Cislo, h.Cislo, t.Cislo};
          r.push_back(
              {std::string("O") + o.Jmeno + "_M" + m.Jmeno + "_H" + h.Jmeno + "_T" + t.Jmeno, p});
        }
  return r;
}

std::vector<TNepratelskyLet> ParoveKombinace(std::int32_t Interval) {
  const TParametry vychozi;
  // An orthogonal array of strength 2 over the prime 7: columns a, b, a+b and
  // a+2b (mod 7) agree pairwise in each pair of values exactly once.
  std::vector<TNepratelskyLet> r;
  for (int a = 0; a < 7; ++a)
    for (int b = 0; b < 7; ++b) {
      // For a = 1, b = 3 the columns are 1, 3, 4, 0, which gives the row OmV_M1_Hm1_TV.
      const int sloupce[] = {a, b, (a + b) % 7, (a + 2 * b) % 7};
      TPlanLetu p;
      p.Interval = Interval;
      std::string jmeno;
      for (int i = 0; i < 4; ++i) {
        TParametry v = vychozi;
        const int k = sloupce[i];
        std::int32_t cislo = Parametr(v, i);
        // 0 keeps the default, 1 negates it, and 2 to 6 pick the five hostile values, hence the
        // shift by two.
        const char* j = "V";
        if (k == 1) {
          cislo = -cislo;
          j = "mV";
        } else if (k >= 2) {
          cislo = NepratelskeHodnoty[k - 2].Cislo;
          j = NepratelskeHodnoty[k - 2].Jmeno;
        }
        Parametr(p.Parametry, i) = cislo;
        if (i > 0) jmeno += '_';
        jmeno += "OMHT"[i];
        jmeno += j;
      }
      r.push_back({jmeno, p});
    }
  return r;
}

std::vector<TPlanovanyZasah> DlouhyDenik(int Pocet, std::uint32_t Seminko, std::int32_t Od,
                                         std::int32_t NejvetsiMezera, int NejvetsiPodil) {
  std::uint32_t x = Seminko;
  auto nahodne = [&x] {
    // Unsigned arithmetic wraps modulo 2^32, so a seed gives the same journal on every machine.
    // The low bits of such a generator repeat soonest, so the result drops eight of them.
    x = x * 1664525u + 1013904223u;
    return x >> 8;
  };
  std::vector<TPlanovanyZasah> d;
  std::int32_t krok = Od;
  int odhodu = 0, vypusteni = 0, zmen = 0;
  // The first two of each kind are the extremes, the rest drawn at random.
  auto podil = [&](int& n) {
    // With NejvetsiPodil = 2 the shares begin 0 and 0.1, then come from 0, 0.05 and 0.1. The + 1u
    // keeps the maximum within reach.
    const int k = n == 0   ? 0
                  : n == 1 ? NejvetsiPodil
                           : static_cast<int>(nahodne() % (NejvetsiPodil + 1u));
    ++n;
    return k / 20.0;
  };
  for (int i = 0; i < Pocet; ++i) {
    const std::uint32_t r = nahodne();
    // The first record stays at Od, and steps never go back. With NejvetsiMezera = 150, r = 307
    // moves on by 307 % 151 = 5, while r = 455 is divisible by 5 and stays on the same step.
    if (i > 0 && r % 5 != 0) krok += static_cast<std::int32_t>(r % (NejvetsiMezera + 1u));
    switch (i % 3) {
      case 0:
        d.push_back({krok, TDruhZasahu::Odhod, podil(odhodu)});
        break;
      case 1:
        d.push_back({krok, TDruhZasahu::Vypusteni, podil(vypusteni)});
        break;
      default: {
        const int ms = zmen == 0 ? 10 : zmen == 1 ? 200 : 10 + static_cast<int>(nahodne() % 191);
        ++zmen;
        d.push_back({krok, TDruhZasahu::ZmenaIntervalu, static_cast<double>(ms)});
      }
    }
  }
  return d;
}

void ProletetJakoOkno(TLet& Let, TGraf& Graf, const TPlanLetu& Plan,
                      const std::function<void()>& Potom) {
  // The new-flight button's plot: default ranges and the empty axes (they
  // read nothing of the flight), then the model's one runner.
  Graf.VychoziRozsahy();
  Graf.Osy();
  // One step past the bound, so a flight still going on when this returns has outlasted it.
  ProletetPlan(Let, Plan, NejviceKroku + 1, {}, Potom);
}

TStatistika Statistika() { return Stav(); }

void ZapocitejLetModelu(const std::string& Jmeno, double Sekund, TKonec Konec, bool Prekreslen) {
  TStatistika& s = Stav();
  ++s.LetuModelu;
  // The end is used as an index, so the values of TKonec must stay within the four slots of Konce.
  ++s.Konce[static_cast<int>(Konec)];
  s.Prekresleni += Prekreslen;
  if (Sekund > s.NejdelsiSekund) {
    s.NejdelsiSekund = Sekund;
    s.NejdelsiLet = Jmeno;
  }
}

void ZapocitejLetBehu() { ++Stav().LetuBehu; }

std::vector<std::string> Rozdily(const TLet& a, const TLet& b) {
  return scenare::RozdilyStavu(a, b);
}

int Pocet(const std::vector<TPopisek>& Popisky, const std::string& Text) {
  int n = 0;
  for (const TPopisek& p : Popisky) n += p.Text == Text;
  return n;
}

bool StejnePopisky(const std::vector<TPopisek>& a, const std::vector<TPopisek>& b) {
  // Equal sizes are settled first, because the loop indexes b by the length of a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Text != b[i].Text || !StejneBity(a[i].Cas, b[i].Cas)) return false;
  return true;
}

}  // namespace oblakar::spolehlivost
