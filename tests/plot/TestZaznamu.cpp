// The record of the drawn flight: a redraw from it must draw and leave what a
// redraw by replay draws and leaves, in every flight, and a record that no
// longer holds the flight must not be drawn from.
#include <algorithm>
#include <cstring>
#include <set>

#include "plot/NulovePlatno.h"
#include "tests/plot/PomocneGrafu.h"

namespace oblakar::testy {
namespace {

using enum TDruhZasahu;

struct TLetZaznamu {
  const char* Jmeno;
  TPlanLetu Plan;
  std::int32_t Kroku;  ///< live steps before the redraw
  OBLAKAR_RADEK_TABULKY(TLetZaznamu)
};

TPlanLetu RychlySeZmenami() {
  TPlanLetu p = scenare::RychlyLet();
  p.Zasahy = {{1000, ZmenaIntervalu, 50}, {4000, ZmenaIntervalu, 200}, {9000, Odhod, 0.2}};
  return p;
}

const TLetZaznamu LetyZaznamu[] = {
    {"VychoziDoKonce", scenare::VychoziLet(), INT32_MAX},
    {"VychoziPoPrvnimKroku", scenare::VychoziLet(), 1},
    {"VypusteniAOdhodUprostred", scenare::VypusteniAOdhod(), 25000},
    {"VypusteniAOdhodDoKonce", scenare::VypusteniAOdhod(), INT32_MAX},
    // The velocity range doubles in a live step at about 506 s.
    {"RychlyLetPredZmenou", scenare::RychlyLet(), 5058},
    {"RychlyLetVKrokuZmeny", scenare::RychlyLet(), 5059},
    {"RychlyLetDoKonce", scenare::RychlyLet(), INT32_MAX},
    {"RychlyLetSeZmenamiIntervalu", RychlySeZmenami(), INT32_MAX},
    {"Interval10SeZmenami",
     scenare::Plan(
         {}, 10,
         {{3000, ZmenaIntervalu, 50}, {6000, ZmenaIntervalu, 200}, {7000, Vypusteni, 0.15}}),
     40000},
    {"ObePodlahy",
     scenare::Plan({}, 100, {{100, Odhod, 1.0}, {150, Odhod, 0.05}, {200, Vypusteni, 1.0}}),
     INT32_MAX},
    {"PodlahyPredPrvnimKrokem", scenare::Plan({}, 100, {{0, Odhod, 1.0}, {0, Vypusteni, 1.0}}),
     INT32_MAX},
    {"TezkyBalon", scenare::Plan({20000, 100000, 100000, 100000}), INT32_MAX},
    {"ChybaNulovyTlak", scenare::Plan({20000, 100000, 1500, 0}), INT32_MAX},
    {"PrudkyPad", scenare::Plan({20000, 100000, -1600, 100000}), INT32_MAX},
    {"UtekRychlosti", scenare::Plan({20000, 100000, -1641, 100000}), INT32_MAX},
    {"RozsahMimoCelaCisla", scenare::Plan({20000, 100000, -1500, 100000}), INT32_MAX},
};

/// A hash of the flight's whole state, bit for bit.
std::uint64_t Otisk(const TLet& l) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const auto& [jmeno, bity] : StavLetu(l)) {
    h ^= bity;
    h *= 0x100000001b3ull;
  }
  return h;
}

bool StejneKroky(const TZaznamLetu& a, const TZaznamLetu& b) {
  const auto& x = a.Kroky();
  const auto& y = b.Kroky();
  return x.size() == y.size() &&
         (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(TKrokLetu)) == 0);
}

bool StejneUdalosti(const TZaznamLetu& a, const TZaznamLetu& b) {
  return std::equal(a.Udalosti().begin(), a.Udalosti().end(), b.Udalosti().begin(),
                    b.Udalosti().end(), [](const TUdalostLetu& x, const TUdalostLetu& y) {
                      return x.Kroku == y.Kroku && x.Druh == y.Druh && Bity(x.Cas) == Bity(y.Cas);
                    });
}

/// A flight and its plot on a recording canvas, as the window holds them.
struct TOkno {
  TLet Let;
  TZaznamovePlatno Platno;
  TFalesneOvladani Ovladani;
  TGraf Graf{Let, Platno, &Ovladani};
  std::vector<std::uint64_t> Stavy;  ///< after every step

  explicit TOkno(bool JenPrehranim = false) {
    Graf.JenPrehranim = JenPrehranim;
    scenare::PripravGraf(Graf);
  }
  void Let_(const TPlanLetu& Plan, std::int32_t Kroku, const std::function<void()>& PoKroku = {}) {
    Graf.VychoziRozsahy();
    Platno.Vymaz();
    Graf.Osy();
    ProletetPlan(Let, Plan, Kroku, [&] {
      if (PoKroku) PoKroku();
      Stavy.push_back(Otisk(Let));
    });
  }
};

/// Two windows hold the same: state, plot, texts, record, what the window was told.
void OverStejne(const TOkno& a, const TOkno& b) {
  EXPECT_EQ(StavLetu(a.Let), StavLetu(b.Let));
  EXPECT_EQ(StavGrafu(a.Graf), StavGrafu(b.Graf));
  EXPECT_EQ(Popisky(a.Graf), Popisky(b.Graf));
  EXPECT_TRUE(StejneKroky(a.Graf.Zaznam(), b.Graf.Zaznam()));
  EXPECT_TRUE(StejneUdalosti(a.Graf.Zaznam(), b.Graf.Zaznam()));
  EXPECT_EQ(a.Ovladani.Povoleni, b.Ovladani.Povoleni);
  EXPECT_EQ(a.Ovladani.Konce, b.Ovladani.Konce);
  EXPECT_TRUE(StejneOperace(a.Platno.Operace, b.Platno.Operace));
}

class ZaznamTest : public ::testing::TestWithParam<TLetZaznamu> {};

// The live flight, its range doublings included, is the same whether they
// redraw from the record or by replay; so is a redraw afterwards.
TEST_P(ZaznamTest, PrekresleniZeZaznamuJakoPrehranim) {
  TOkno zaznam, prehrani(true);
  zaznam.Let_(GetParam().Plan, GetParam().Kroku);
  prehrani.Let_(GetParam().Plan, GetParam().Kroku);
  EXPECT_EQ(zaznam.Stavy, prehrani.Stavy);
  OverStejne(zaznam, prehrani);
  EXPECT_EQ(zaznam.Graf.Zaznam().Kroky().size(), static_cast<std::size_t>(zaznam.Let.PocetKroku));
  // A range doubling in a live step draws from the record too.
  if (zaznam.Ovladani.Povoleni > 0) {
    EXPECT_TRUE(zaznam.Graf.ZeZaznamu());
  }

  const TPolozky pred = StavLetu(zaznam.Let);
  // Records without their times (as a file puts them in): the redraw from
  // the record gives them the times the replay gives them.
  for (TZasah& z : zaznam.Let.Zasahy) z.Cas = -1;
  for (TZasah& z : prehrani.Let.Zasahy) z.Cas = -1;
  zaznam.Platno.Vymaz();
  prehrani.Platno.Vymaz();
  zaznam.Graf.Prekresli();
  prehrani.Graf.Prekresli();
  EXPECT_EQ(zaznam.Graf.ZeZaznamu(), zaznam.Let.PocetKroku > 0);
  EXPECT_FALSE(prehrani.Graf.ZeZaznamu());
  EXPECT_EQ(StavLetu(zaznam.Let), pred);
  OverStejne(zaznam, prehrani);
  ASSERT_EQ(zaznam.Let.Zasahy.size(), prehrani.Let.Zasahy.size());
  for (std::size_t i = 0; i < zaznam.Let.Zasahy.size(); ++i)
    EXPECT_EQ(Bity(zaznam.Let.Zasahy[i].Cas), Bity(prehrani.Let.Zasahy[i].Cas)) << "record " << i;
}

// Redraws between the steps, as repaints and resizes make them: the flight
// goes on from each as if there had been none.
TEST_P(ZaznamTest, PrekresleniBehemLetu) {
  std::set<std::int32_t> kdy = {1, 2, 3, 5059, 5060, 40000};
  for (const TPlanovanyZasah& z : GetParam().Plan.Zasahy) kdy.insert(z.Krok);
  for (std::int32_t k = 1000; k < 60000; k += 7919) kdy.insert(k);
  TOkno zaznam, prehrani(true), klidne;
  const auto prekresli = [&kdy](TOkno& o) {
    return [&o, &kdy] {
      if (kdy.count(o.Let.PocetKroku)) o.Graf.Prekresli();
    };
  };
  zaznam.Let_(GetParam().Plan, GetParam().Kroku, prekresli(zaznam));
  prehrani.Let_(GetParam().Plan, GetParam().Kroku, prekresli(prehrani));
  klidne.Let_(GetParam().Plan, GetParam().Kroku);
  EXPECT_EQ(zaznam.Stavy, klidne.Stavy);
  OverStejne(zaznam, prehrani);
  EXPECT_TRUE(
      StejneOperace(OdPoslednichOs(zaznam.Platno.Operace), OdPoslednichOs(klidne.Platno.Operace)));
}

/// A canvas that draws nothing, as the runner's and the file check's, but
/// keeps the texts the plot writes and where.
class TJenTexty final : public TNulovePlatno {
 public:
  std::vector<TOperace> Texty;
  void TextOut(int x, int y, const std::string& t) override {
    Texty.push_back({TDruhOperace::TextOut, x, y, 0, 0, {}, t});
  }
};

// A plot on a canvas that draws nothing maps no step to pixels but those
// that write a label or widen a range: every step's state, its ranges,
// labels (and their places), record and notices are those of a plot that draws.
TEST_P(ZaznamTest, PlatnoBezKresleniJakoKreslici) {
  TOkno kreslici;
  kreslici.Let_(GetParam().Plan, GetParam().Kroku);
  TLet let;
  TJenTexty platno;
  TFalesneOvladani ovladani;
  TGraf graf(let, platno, &ovladani);
  scenare::PripravGraf(graf);
  graf.VychoziRozsahy();
  platno.Texty.clear();
  graf.Osy();
  std::vector<std::uint64_t> stavy;
  ProletetPlan(let, GetParam().Plan, GetParam().Kroku, [&] { stavy.push_back(Otisk(let)); });
  EXPECT_EQ(stavy, kreslici.Stavy);
  EXPECT_EQ(StavLetu(let), StavLetu(kreslici.Let));
  EXPECT_EQ(StavGrafu(graf), StavGrafu(kreslici.Graf));
  EXPECT_EQ(Popisky(graf), Popisky(kreslici.Graf));
  EXPECT_TRUE(StejneKroky(graf.Zaznam(), kreslici.Graf.Zaznam()));
  EXPECT_TRUE(StejneUdalosti(graf.Zaznam(), kreslici.Graf.Zaznam()));
  EXPECT_EQ(ovladani.Povoleni, kreslici.Ovladani.Povoleni);
  EXPECT_EQ(ovladani.Konce, kreslici.Ovladani.Konce);
  std::vector<TOperace> texty;
  for (const TOperace& o : kreslici.Platno.Operace)
    if (o.Druh == TDruhOperace::TextOut) texty.push_back(o);
  if (kreslici.Platno.Operace.size() < kreslici.Platno.Strop) {
    EXPECT_TRUE(StejneOperace(platno.Texty, texty));
  }
}

INSTANTIATE_TEST_SUITE_P(Lety, ZaznamTest, ::testing::ValuesIn(LetyZaznamu), PodleJmena{});

// The table above takes every path the record has to draw.
TEST(ZaznamLetu, TabulkaProjdeVsemiCestami) {
  std::set<TDruhUdalosti> druhy;
  bool zmena = false;
  for (const TLetZaznamu& r : LetyZaznamu) {
    TOkno o;
    o.Let_(r.Plan, r.Kroku);
    for (const TUdalostLetu& u : o.Graf.Zaznam().Udalosti()) druhy.insert(u.Druh);
    zmena |= o.Ovladani.Povoleni > 0;
  }
  EXPECT_TRUE(zmena) << "no live range doubling";
  for (TDruhUdalosti d : {TDruhUdalosti::Vypusteni, TDruhUdalosti::NulovaHmotnost,
                          TDruhUdalosti::ChybaKroku, TDruhUdalosti::ChybaRozsahu})
    EXPECT_TRUE(druhy.count(d)) << "no event of kind " << static_cast<int>(d);
}

// The record holds each step's end values, as the read-outs show them after it.
TEST(ZaznamLetu, HodnotyKroku) {
  TOkno o;
  std::vector<TKrokLetu> ocekavane;
  o.Let_(scenare::VypusteniAOdhod(), 31000, [&] {
    const TLet& l = o.Let;
    if (ocekavane.size() < static_cast<std::size_t>(l.PocetKroku))
      ocekavane.push_back({l.Cas, l.VyskaNova, l.RychlostNova, l.ZrychleniNove, l.Teplota, 0});
  });
  const std::vector<TKrokLetu>& k = o.Graf.Zaznam().Kroky();
  ASSERT_EQ(k.size(), ocekavane.size());
  for (std::size_t i = 0; i < k.size(); ++i) {
    ASSERT_EQ(Bity(k[i].Cas), Bity(ocekavane[i].Cas)) << i;
    ASSERT_EQ(Bity(k[i].Vyska), Bity(ocekavane[i].Vyska)) << i;
    ASSERT_EQ(Bity(k[i].Rychlost), Bity(ocekavane[i].Rychlost)) << i;
    ASSERT_EQ(Bity(k[i].Zrychleni), Bity(ocekavane[i].Zrychleni)) << i;
    ASSERT_EQ(Bity(k[i].Teplota), Bity(ocekavane[i].Teplota)) << i;
  }
  // The release after step 20000 shrinks the volume of the steps after it only.
  EXPECT_EQ(k[19999].Objem, 100000);
  EXPECT_NEAR(k[20000].Objem, 90000, 0.01);

  // A new flight starts an empty record.
  o.Let.NovyLet({});
  EXPECT_TRUE(o.Graf.Zaznam().Kroky().empty());
  EXPECT_TRUE(o.Graf.Zaznam().Udalosti().empty());
}

// A replay outside the plot's redraw (an opened flight file is replayed so)
// leaves the record the live flight left.
TEST(ZaznamLetu, PrehraniZurnaluPrepiseZaznam) {
  TOkno zive, prehrane;
  zive.Let_(scenare::VypusteniAOdhod(), 32000);
  prehrane.Let_(scenare::VychoziLet(), 1000);
  prehrane.Let.Parametry = zive.Let.Parametry;
  prehrane.Let.IntervalStartu = zive.Let.IntervalStartu;
  prehrane.Let.Zasahy = zive.Let.Zasahy;
  prehrane.Let.PocetKroku = zive.Let.PocetKroku;
  prehrane.Let.ZpetNaStart();
  prehrane.Let.PrehrajZurnal();
  EXPECT_TRUE(StejneKroky(zive.Graf.Zaznam(), prehrane.Graf.Zaznam()));
  EXPECT_TRUE(StejneUdalosti(zive.Graf.Zaznam(), prehrane.Graf.Zaznam()));
  prehrane.Platno.Vymaz();
  zive.Platno.Vymaz();
  prehrane.Graf.Prekresli();
  zive.Graf.Prekresli();
  EXPECT_TRUE(prehrane.Graf.ZeZaznamu());
  EXPECT_TRUE(StejneOperace(prehrane.Platno.Operace, zive.Platno.Operace));
  EXPECT_EQ(StavLetu(prehrane.Let), StavLetu(zive.Let));
}

struct TZmena {
  const char* Jmeno;
  std::function<void(TLet&, TGraf&)> Zmen;
  OBLAKAR_RADEK_TABULKY(TZmena)
};

// What makes the record another flight than the one a replay would draw.
const TZmena Zmeny[] = {
    {"JineParametry", [](TLet& l, TGraf&) { l.Parametry.Hmotnost = 1400; }},
    {"JinyStartovniInterval", [](TLet& l, TGraf&) { l.IntervalStartu = 50; }},
    {"JinyZurnalStejneDelky", [](TLet& l, TGraf&) { l.Zasahy[1].Mnozstvi = 200; }},
    {"ZaznamVlozenyDoMinulosti",
     [](TLet& l, TGraf&) {
       l.Zasahy.insert(l.Zasahy.begin() + 1, {Odhod, 100, 25000});
     }},
    {"ZaznamPridanyPoPoslednimKroku",
     [](TLet& l, TGraf&) {
       l.Zasahy.push_back({Vypusteni, 1.0, l.PocetKroku});
     }},
    {"KratsiZurnal", [](TLet& l, TGraf&) { l.Zasahy.pop_back(); }},
    {"MeneKroku", [](TLet& l, TGraf&) { l.PocetKroku = 31000; }},
    {"ViceKroku", [](TLet& l, TGraf&) { l.PocetKroku = 33000; }},
    {"UzsiRozsahVysky",
     [](TLet&, TGraf& g) {
       g.VyskaMaxKm = 20;
       g.VyskaMax = 20000;
       g.Dilky();
     }},
    // The flight's velocity reaches about 36 m/s up and -8 m/s down.
    {"UzsiRozsahRychlostiNahoru",
     [](TLet&, TGraf& g) {
       g.RychlostMax = 20;
       g.Dilky();
     }},
    {"UzsiRozsahRychlostiDolu",
     [](TLet&, TGraf& g) {
       g.RychlostMin = -5;
       g.Dilky();
     }},
};

class NeplatnyZaznamTest : public ::testing::TestWithParam<TZmena> {};

// Such a redraw replays, as a redraw of the same fields without a record
// does; the record it rebuilds then serves the next redraw.
TEST_P(NeplatnyZaznamTest, PrekresliPrehranim) {
  TOkno o, bez(true);
  for (TOkno* x : {&o, &bez}) {
    x->Let_(scenare::VypusteniAOdhod(), 32000);
    GetParam().Zmen(x->Let, x->Graf);
    x->Platno.Vymaz();
    x->Graf.Prekresli();
  }
  EXPECT_FALSE(o.Graf.ZeZaznamu());
  OverStejne(o, bez);

  for (TOkno* x : {&o, &bez}) {
    x->Platno.Vymaz();
    x->Graf.Prekresli();
  }
  EXPECT_TRUE(o.Graf.ZeZaznamu());
  OverStejne(o, bez);
}

// A field of the flight changed between two steps: the steps after it start
// elsewhere than the record's last step ended.
TEST(NeplatnyZaznam, StavZmenenyMeziKroky) {
  TOkno o, bez(true);
  for (TOkno* x : {&o, &bez})
    x->Let_(scenare::VychoziLet(), 3000, [x] {
      if (x->Let.PocetKroku == 1000) x->Let.Rychlost = x->Let.RychlostNova = 20;
    });
  for (TOkno* x : {&o, &bez}) {
    x->Platno.Vymaz();
    x->Graf.Prekresli();
  }
  EXPECT_FALSE(o.Graf.ZeZaznamu());
  OverStejne(o, bez);
}

INSTANTIATE_TEST_SUITE_P(Zmeny, NeplatnyZaznamTest, ::testing::ValuesIn(Zmeny), PodleJmena{});

struct TCasKurzoru {
  const char* Jmeno;
  double Cas;
  std::size_t Krok;
  OBLAKAR_RADEK_TABULKY(TCasKurzoru)
};

class NejblizsiTest : public ::testing::TestWithParam<TCasKurzoru> {};

// Steps at 0.1, 0.2, 0.3 s (summed, so not exactly), then 0.5 s after an
// interval change.
TEST_P(NejblizsiTest, KrokNejblizeCasu) {
  TOkno o;
  o.Let_(scenare::Plan({}, 100, {{3, ZmenaIntervalu, 200}}), 4);
  ASSERT_EQ(o.Graf.Zaznam().Kroky().size(), 4u);
  EXPECT_EQ(o.Graf.Zaznam().Nejblizsi(GetParam().Cas), GetParam().Krok);
}

INSTANTIATE_TEST_SUITE_P(
    Casy, NejblizsiTest,
    ::testing::Values(TCasKurzoru{"PredPrvnim", 0, 0}, TCasKurzoru{"Zaporny", -5, 0},
                      TCasKurzoru{"PresnePrvni", 0.1, 0}, TCasKurzoru{"BlizDruhemu", 0.16, 1},
                      TCasKurzoru{"BlizPrvnimu", 0.14, 0},
                      TCasKurzoru{"PredDlouhymKrokem", 0.39, 2},
                      TCasKurzoru{"ZaDlouhymKrokem", 0.41, 3}, TCasKurzoru{"ZaPoslednim", 99, 3}),
    PodleJmena{});

TEST(ZaznamLetu, PrazdnyNemaNejblizsi) {
  TZaznamLetu z;
  EXPECT_FALSE(z.Nejblizsi(1.0).has_value());
}

// A flight at the window's shortest interval: 530 000 steps of six doubles,
// reserved once at the start.
TEST(ZaznamLetu, PametDlouhehoLetu) {
  TLet let;
  TNulovePlatno platno;
  TGraf graf(let, platno);
  scenare::PripravGraf(graf);
  ProletetPlan(let, scenare::Plan({}, 10));
  ASSERT_EQ(let.PocetKroku, 530000);
  EXPECT_EQ(graf.Zaznam().Kroky().capacity(), 530002u);
  EXPECT_LT(graf.Zaznam().Bajtu(), 26'000'000u);
}

// A change to a shorter interval during the flight makes room for the rest
// of it at once: no later step moves the record (a copy of hundreds of
// thousands of steps inside one frame of a paced flight).
TEST(ZaznamLetu, ZmenaIntervaluPredemMisto) {
  TLet let;
  TNulovePlatno platno;
  TGraf graf(let, platno);
  scenare::PripravGraf(graf);
  const TKrokLetu* Po = nullptr;
  bool Presunut = false;
  ProletetPlan(let, scenare::Plan({}, 100, {{1000, ZmenaIntervalu, 10}}), INT32_MAX, [&] {
    if (let.PocetKroku == 1001) Po = graf.Zaznam().Kroky().data();
    if (let.PocetKroku > 1001 && graf.Zaznam().Kroky().data() != Po) Presunut = true;
  });
  ASSERT_GE(let.PocetKroku, 1000 + 520000);  // to the time limit
  EXPECT_FALSE(Presunut);
  EXPECT_LE(graf.Zaznam().Kroky().capacity(), static_cast<std::size_t>(let.PocetKroku) + 3);
}

}  // namespace
}  // namespace oblakar::testy
