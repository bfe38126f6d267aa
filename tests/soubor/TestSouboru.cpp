// Saving and opening a flight: the file brings back the live state bit for
// bit, by replay and by flying it live again, and writes the same bytes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "plot/Graf.h"
#include "plot/ZaznamovePlatno.h"
#include "scenarios/Katalog.h"
#include "scenarios/Scenare.h"
#include "soubor/SouborLetu.h"
#include "tests/model/Pomocne.h"

namespace oblakar {
namespace {

using scenare::TLetKatalogu;

const std::vector<TLetKatalogu> LetyKUlozeni = scenare::LetyKatalogu({
    "ZacatekLetu", "BezKroku", "ZasahyVKrokuNula", "NekolikVJednomKroku", "PodlahaZateze",
    "PodlahaObjemu", "ZmenyIntervalu", "ZapornaNula", "PreskaleniRychlosti", "ChybaNulovyTlak",
    "ZapornaHmotnost", "VypusteniAOdhod", "MnohoZasahu", "Interval10SeZmenami",
});

// The canvas operations from the last clearing of the plot: the picture.
std::vector<TOperace> Obraz(const TZaznamovePlatno& p) {
  auto i = p.Operace.end();
  while (i != p.Operace.begin() && (i - 1)->Druh != TDruhOperace::FillRect) --i;
  if (i != p.Operace.begin()) --i;
  return {i, p.Operace.end()};
}

class TUlozeniLetu : public ::testing::TestWithParam<TLetKatalogu> {};

// The model alone: the file of a live flight replays and flies to the same
// state, and writes the same bytes again.
TEST_P(TUlozeniLetu, OtevrenyLetJeTentyz) {
  const TLetKatalogu& p = GetParam();
  TLet zivy;
  ProletetPlan(zivy, p.Plan, p.MaxKroku);

  const QByteArray bajty = ZapisLet(ZLetu(zivy));
  const TCteniLetu cteni = CtiLet(bajty);
  ASSERT_TRUE(cteni.Let) << cteni.Chyba.toStdString();
  EXPECT_TRUE(cteni.Chyba.isEmpty());

  TLet prehrany;
  PrehrajLet(prehrany, *cteni.Let);
  EXPECT_TRUE(testy::StejnyStav(zivy, prehrany)) << "replayed";

  TLet znovu;
  EXPECT_EQ(ProletetLet(znovu, *cteni.Let, cteni.Let->PocetKroku), zivy.Zasahy.size());
  EXPECT_TRUE(testy::StejnyStav(zivy, znovu)) << "flown live";

  EXPECT_EQ(ZapisLet(*cteni.Let), bajty);
  EXPECT_EQ(ZapisLet(ZLetu(znovu)), bajty);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString cesta = dir.filePath(QStringLiteral("let.oblakar"));
  ASSERT_EQ(UlozLet(cesta, ZLetu(zivy)), QString());
  const TCteniLetu zDisku = OtevriLet(cesta);
  ASSERT_TRUE(zDisku.Let) << zDisku.Chyba.toStdString();
  EXPECT_EQ(ZapisLet(*zDisku.Let), bajty);
}

// With the plot, as in the window: it sets the peak flags, rescales, and can
// end a flight whose range leaves the integers. A new window that opens the
// file and redraws shows the same state and the same picture; flying the file
// live under a plot gives them too.
TEST_P(TUlozeniLetu, OtevrenyLetSGrafemJeTentyz) {
  const TLetKatalogu& p = GetParam();
  TLet zivy;
  TZaznamovePlatno platno;
  TGraf graf(zivy, platno);
  scenare::PripravGraf(graf);
  ProletetPlan(zivy, p.Plan, p.MaxKroku);

  const TCteniLetu cteni = CtiLet(ZapisLet(ZLetu(zivy)));
  ASSERT_TRUE(cteni.Let) << cteni.Chyba.toStdString();

  TLet otevreny;
  TZaznamovePlatno platno2;
  TGraf graf2(otevreny, platno2);
  scenare::PripravGraf(graf2);
  VlozDoLetu(otevreny, *cteni.Let);
  graf2.Prekresli();
  EXPECT_TRUE(testy::StejnyStav(zivy, otevreny)) << "opened";
  EXPECT_TRUE(Obraz(platno2) == Obraz(platno)) << "picture";

  TLet znovu;
  TZaznamovePlatno platno3;
  TGraf graf3(znovu, platno3);
  scenare::PripravGraf(graf3);
  ProletetLet(znovu, *cteni.Let, cteni.Let->PocetKroku);
  EXPECT_TRUE(testy::StejnyStav(zivy, znovu)) << "flown live";
  EXPECT_TRUE(Obraz(platno3) == Obraz(platno)) << "picture";

  // The plot's record of the steps: the first redraw after opening had to
  // replay and so rebuilt it; the file flown live and the file replayed
  // (PrehrajLet) leave it as the live flight did, and a redraw then draws
  // from it the same picture.
  const auto stejnyZaznam = [&graf](const TGraf& g) {
    const auto& a = graf.Zaznam().Kroky();
    const auto& b = g.Zaznam().Kroky();
    bool stejne = a.size() == b.size() &&
                  (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    const auto& u = graf.Zaznam().Udalosti();
    const auto& v = g.Zaznam().Udalosti();
    stejne &= u.size() == v.size();
    for (std::size_t i = 0; stejne && i < u.size(); ++i)
      stejne = u[i].Kroku == v[i].Kroku && u[i].Druh == v[i].Druh &&
               std::bit_cast<std::uint64_t>(u[i].Cas) == std::bit_cast<std::uint64_t>(v[i].Cas);
    return stejne;
  };
  EXPECT_FALSE(graf2.ZeZaznamu());
  EXPECT_TRUE(stejnyZaznam(graf2)) << "opened and redrawn";
  EXPECT_TRUE(stejnyZaznam(graf3)) << "flown live";
  TLet prehrany;
  TZaznamovePlatno platno4;
  TGraf graf4(prehrany, platno4);
  scenare::PripravGraf(graf4);
  PrehrajLet(prehrany, *cteni.Let);
  EXPECT_TRUE(stejnyZaznam(graf4)) << "replayed";
  platno4.Vymaz();
  graf4.Prekresli();
  EXPECT_EQ(graf4.ZeZaznamu(), prehrany.PocetKroku > 0);
  EXPECT_TRUE(testy::StejnyStav(zivy, prehrany)) << "replayed";
  EXPECT_TRUE(Obraz(platno4) == Obraz(platno)) << "picture";
}

INSTANTIATE_TEST_SUITE_P(Lety, TUlozeniLetu, ::testing::ValuesIn(LetyKUlozeni),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

// Amounts that Qt's own number writing would not bring back: -0 (written as
// "0"), the smallest subnormal, integers past 2^53, the last digit of 0.1 * 3.
TEST(ZapisMnozstvi, CteSeNaStejnyDouble) {
  TSouborLetu s;
  s.PocetKroku = 10;
  s.PodilVypusteni = -0.0;
  s.PodilOdhozu = std::nextafter(1.0, 0.0);
  for (double x : {-0.0, 0.0, 5e-324, -5e-324, 1.7976931348623157e308, 9007199254740993.0, 0.1 * 3,
                   1.0 / 3, -164.0, 2.2250738585072014e-308})
    s.Zasahy.push_back({TDruhZasahu::Odhod, x, 3});
  s.Zasahy.push_back({TDruhZasahu::Vypusteni, -0.0, 4});
  s.Zasahy.push_back({TDruhZasahu::Vypusteni, std::nextafter(0.0, 1.0), 4});
  const TCteniLetu r = RozeberLet(ZapisLet(s));
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  ASSERT_EQ(r.Let->Zasahy.size(), s.Zasahy.size());
  for (std::size_t i = 0; i < s.Zasahy.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Let->Zasahy[i].Mnozstvi),
              std::bit_cast<std::uint64_t>(s.Zasahy[i].Mnozstvi))
        << "record " << i;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Let->PodilVypusteni),
            std::bit_cast<std::uint64_t>(-0.0));
  EXPECT_EQ(r.Let->PodilOdhozu, s.PodilOdhozu);
}

// The format as documented: the names a hand-written file uses.
TEST(ZapisLetu, TvarSouboru) {
  TSouborLetu s;
  s.Parametry = {1, 2, 3, 4};
  s.IntervalStartu = 50;
  s.PocetKroku = 7;
  s.Zasahy = {{TDruhZasahu::ZmenaIntervalu, 120, 2}};
  const std::string t = ZapisLet(s).toStdString();
  for (const char* k : {"\"format\": \"oblakar-let\"", "\"verze\": 1", "\"objem\": 1",
                        "\"objemMax\": 2", "\"hmotnost\": 3", "\"tlak\": 4",
                        "\"intervalStartu\": 50", "\"pocetKroku\": 7", "\"podilOdhozu\": \"0.1\"",
                        "\"druh\": \"zmenaIntervalu\"", "\"krok\": 2", "\"mnozstvi\": \"120\""})
    EXPECT_NE(t.find(k), std::string::npos) << k << "\n" << t;
}

// A hand-written file in the documented form opens and flies.
TEST(CteniLetu, RucneZapsanySoubor) {
  const TCteniLetu r = CtiLet(R"({
  "format": "oblakar-let", "verze": 1,
  "parametry": {"objem": 20000, "objemMax": 100000, "hmotnost": 1500, "tlak": 100000},
  "intervalStartu": 100, "podilOdhozu": "0.1", "podilVypusteni": "0.1",
  "pocetKroku": 30001,
  "zasahy": [{"druh": "vypusteni", "krok": 20000, "mnozstvi": "0.1"},
             {"druh": "odhod", "krok": 30000, "mnozstvi": "150"}],
  "poznamka": "neznámé údaje se přeskočí"
})");
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  TLet let, zivy;
  PrehrajLet(let, *r.Let);
  ProletetPlan(zivy, scenare::VypusteniAOdhod(), 30001);
  EXPECT_TRUE(testy::StejnyStav(let, zivy));
}

// A flight of 10 000 records: how long reading (with its check) and the
// replay take, and how large the file is.
TEST(CteniLetu, DesetTisicZasahu) {
  TSouborLetu s;
  s.PocetKroku = 53000;
  for (int i = 0; i < 10000; ++i)
    s.Zasahy.push_back({i % 3 == 0   ? TDruhZasahu::Odhod
                        : i % 3 == 1 ? TDruhZasahu::Vypusteni
                                     : TDruhZasahu::ZmenaIntervalu,
                        i % 3 == 2 ? 100.0 : 0.0, i * 5});
  const QByteArray bajty = ZapisLet(s);
  const auto t0 = std::chrono::steady_clock::now();
  const TCteniLetu r = CtiLet(bajty);
  const auto t1 = std::chrono::steady_clock::now();
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  TLet let;
  PrehrajLet(let, *r.Let);
  const auto t2 = std::chrono::steady_clock::now();
  EXPECT_EQ(let.PocetKroku, 53000);
  EXPECT_EQ(let.Zasahy.size(), 10000u);
  using ms = std::chrono::duration<double, std::milli>;
  std::printf("10000 records: %lld bytes, read and checked in %.1f ms, replayed in %.1f ms\n",
              static_cast<long long>(bajty.size()), ms(t1 - t0).count(), ms(t2 - t1).count());
}

}  // namespace
}  // namespace oblakar
