// The built oblakar-let, run as a teacher would run it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Beh.h"
#include "cli/Vystup.h"
#include "model/Let.h"
#include "model/Plan.h"
#include "plot/NulovePlatno.h"
#include "scenarios/Scenare.h"

namespace oblakar {
namespace {

using testy::Radky;
using testy::Spust;
using testy::TBeh;

// Reads the whole text as one double, independent of the locale. A leftover character fails the
// test, as does an empty field, which leaves x at NaN. The words nan and inf are accepted, and
// "-0" keeps its sign.
double Cislo(const QByteArray& Text) {
  double x = std::nan("");
  const auto [konec, chyba] = std::from_chars(Text.data(), Text.data() + Text.size(), x);
  EXPECT_TRUE(chyba == std::errc{} && konec == Text.data() + Text.size()) << Text.toStdString();
  return x;
}

/// One CSV row: the step count and the nine numbers.
struct TRadek {
  // Stays -1 when the row has not ten fields, so it can't pass for a real step; a step that is not
  // a number becomes 0, as toInt returns on failure.
  std::int32_t Krok = -1;
  // In the order of the header after "krok": index 0 is the time, 6 the pressure, 8 the total
  // mass. Empty for a malformed row, so a test checks the size before it indexes.
  std::vector<double> Hodnoty;
};

// Splits a CSV row at its commas. The checks are EXPECT, since gtest's ASSERT can't be used in a
// function that returns a value; a row with a wrong field count is therefore returned early, in
// its default state, and the caller goes on.
TRadek Rozloz(const QByteArray& Radek) {
  const QList<QByteArray> pole = Radek.split(',');
  TRadek r;
  EXPECT_EQ(pole.size(), 10) << Radek.toStdString();
  if (pole.size() != 10) return r;
  bool ok = false;
  r.Krok = pole[0].toInt(&ok);
  EXPECT_TRUE(ok) << Radek.toStdString();
  for (qsizetype i = 1; i < pole.size(); ++i) r.Hodnoty.push_back(Cislo(pole[i]));
  return r;
}

// The model's state in the order of the CSV columns after "krok". CsvProtiModelu compares this
// vector with TRadek::Hodnoty as a whole, so a column moved in one must move in the other.
std::vector<double> Stav(const TLet& l) {
  return {l.Cas,     l.Vyska,   l.Rychlost, l.ZrychleniNove,  l.AktObjem,
          l.Teplota, l.AktTlak, l.Zatez,    l.CelkovaHmotnost};
}

// Runs the program with --souhrn in front of the arguments, checks the exit code and parses the
// output as one JSON object. If the parsing fails the object is empty, and the look-ups in the
// tests then fall to their default values.
QJsonObject Souhrn(const QStringList& Argumenty, int Kod = 0) {
  const TBeh b = Spust(QStringList{"--souhrn"} + Argumenty);
  EXPECT_EQ(b.Kod, Kod) << b.Chyby.toStdString();
  QJsonParseError chyba{};
  const QJsonDocument d = QJsonDocument::fromJson(b.Vystup, &chyba);
  EXPECT_EQ(chyba.error, QJsonParseError::NoError) << b.Vystup.toStdString();
  EXPECT_TRUE(d.isObject());
  return d.object();
}

// The first line of the CSV, compared whole: the names and their order are both part of the
// output's format.
constexpr const char* Hlavicka =
    "krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost";

// The output has 53001 lines: the header and a row after each of 53000 steps. The starting state
// before step 1 gets no row, which is why the first data row already carries the time 0.1.
TEST(Csv, VychoziLetMaHlavickuARadekPoKazdemKroku) {
  const TBeh b = Spust({});
  ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
  EXPECT_TRUE(b.Chyby.isEmpty());
  const QList<QByteArray> r = Radky(b.Vystup);
  ASSERT_EQ(r.size(), 53001);
  EXPECT_EQ(r[0], Hlavicka);

  // Height, velocity and acceleration are compared within a tolerance, as the expected numbers are
  // written with about five digits; the others must match exactly. The pressure, index 6, is left
  // to CsvProtiModelu, which compares every column.
  const TRadek prvni = Rozloz(r[1]);
  EXPECT_EQ(prvni.Krok, 1);
  ASSERT_EQ(prvni.Hodnoty.size(), 9u);
  EXPECT_EQ(prvni.Hodnoty[0], 0.1);
  EXPECT_NEAR(prvni.Hodnoty[1], 0.31309, 1e-5);
  EXPECT_NEAR(prvni.Hodnoty[2], 6.2619, 1e-4);
  EXPECT_NEAR(prvni.Hodnoty[3], 60.711, 1e-3);
  EXPECT_EQ(prvni.Hodnoty[4], 20000);
  EXPECT_EQ(prvni.Hodnoty[5], 293);
  EXPECT_EQ(prvni.Hodnoty[7], 1500);
  EXPECT_EQ(prvni.Hodnoty[8], 3141.98);

  const TRadek posledni = Rozloz(r.back());
  EXPECT_EQ(posledni.Krok, 53000);
  ASSERT_EQ(posledni.Hodnoty.size(), 9u);
  // The product 53000 * 0.1 would round to exactly 5300 in a double. The strict lower bound asks
  // for the small excess that is left when the time is added up step by step.
  EXPECT_GT(posledni.Hodnoty[0], 5300);
  EXPECT_LT(posledni.Hodnoty[0], 5300.0001);
}

// With --kazdy 7 and 20 steps the rows are 7, 14 and then 20, the last step though it is no
// multiple. With 5 the last step is a multiple and must appear once, not twice. No steps give the
// header alone, and a flight that ends at step 1 still shows that step.
TEST(Csv, KazdyVypiseNasobkyAVzdyPosledniKrok) {
  struct {
    QStringList Argumenty;
    // The step numbers expected in the first column, header left out.
    std::vector<std::int32_t> Kroky;
  } const pripady[] = {
      {{"--kazdy", "7", "--kroky", "20"}, {7, 14, 20}},
      {{"--kazdy", "5", "--kroky", "20"}, {5, 10, 15, 20}},
      {{"--kazdy", "1000", "--kroky", "0"}, {}},
      {{"--kazdy", "3", "--hmotnost", "100000"}, {1}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Argumenty.join(' ').toStdString());
    const TBeh b = Spust(p.Argumenty);
    ASSERT_EQ(b.Kod, 0);
    const QList<QByteArray> r = Radky(b.Vystup);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r[0], Hlavicka);
    std::vector<std::int32_t> kroky;
    for (qsizetype i = 1; i < r.size(); ++i) kroky.push_back(Rozloz(r[i]).Krok);
    EXPECT_EQ(kroky, p.Kroky);
  }

  const QList<QByteArray> r = Radky(Spust({"--kazdy", "1000"}).Vystup);
  // The header and the 53 multiples of 1000 up to 53000; the last step is itself a multiple, so no
  // further row is added.
  ASSERT_EQ(r.size(), 54);
  EXPECT_EQ(Rozloz(r[1]).Krok, 1000);
  EXPECT_EQ(Rozloz(r.back()).Krok, 53000);
}

// Every row against the same plan flown in process: the numbers read back
// to the very doubles, the columns are in their places, and the
// interventions act after their step.
struct TReferencniLet {
  // Becomes a part of the test's name, so it holds letters, digits and underscores and must be
  // unique within the suite.
  const char* Jmeno;
  QStringList Argumenty;
  // The same flight as Argumenty describes, written for the model. Nothing ties the two but the
  // test itself: a change to one needs the same change to the other.
  TPlanLetu Plan;
};

// gtest finds this by the argument's type, so it must stand in the type's namespace; the parameter
// is then shown by its name, not as a dump of its bytes.
void PrintTo(const TReferencniLet& p, std::ostream* o) { *o << p.Jmeno; }

class CsvProtiModelu : public testing::TestWithParam<TReferencniLet> {};

// The flight is run twice, by the program and in this process, where the callback stores the state
// after each step. The doubles are compared with ==, so the CSV must write enough digits to give
// back the same double. A flight that ends in NaN can't be used here, as NaN never equals itself.
TEST_P(CsvProtiModelu, KazdyRadekJeStavemPoKroku) {
  const TBeh b = Spust(GetParam().Argumenty);
  ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
  const QList<QByteArray> r = Radky(b.Vystup);

  TLet let;
  std::vector<std::vector<double>> stavy;
  // INT32_MAX as the step limit leaves the end of the flight to the model.
  ProletetPlan(let, GetParam().Plan, INT32_MAX, [&] { stavy.push_back(Stav(let)); });
  ASSERT_EQ(static_cast<std::size_t>(r.size()), stavy.size() + 1);
  for (std::size_t i = 0; i < stavy.size(); ++i) {
    const TRadek radek = Rozloz(r[static_cast<qsizetype>(i + 1)]);
    // ASSERT stops at the first row that differs; with EXPECT one early difference could print
    // tens of thousands of failures.
    ASSERT_EQ(radek.Krok, static_cast<std::int32_t>(i + 1));
    ASSERT_EQ(radek.Hodnoty, stavy[i]) << "row " << i + 1 << ": " << r[i + 1].toStdString();
  }
}

// Two interventions after the same step 1000. They stand in the order of the options in the suite
// below, first the interval and then the drop.
TPlanLetu ZmenaIntervalu() {
  TPlanLetu p;
  p.Interval = 50;
  p.Zasahy = {{1000, TDruhZasahu::ZmenaIntervalu, 200}, {1000, TDruhZasahu::Odhod, 0.3}};
  return p;
}

// The second flight gives one intervention as two arguments and the other with an equals sign, so
// both ways of writing a value are compared with the same plan.
INSTANTIATE_TEST_SUITE_P(
    Lety, CsvProtiModelu,
    testing::Values(TReferencniLet{"vychozi", {}, scenare::VychoziLet()},
                    TReferencniLet{"vypusteni_a_odhod",
                                   {"--vypust", "20000:0.1", "--odhod=30000:0.1"},
                                   scenare::VypusteniAOdhod()},
                    TReferencniLet{"rychly_s_prekreslenim",
                                   {"--max-objem", "300000", "--hmotnost", "1000"},
                                   scenare::RychlyLet()},
                    TReferencniLet{"zmena_intervalu",
                                   {"--interval", "50", "--zmena-intervalu", "1000:200", "--odhod",
                                    "1000:0.3"},
                                   ZmenaIntervalu()}),
    [](const testing::TestParamInfo<TReferencniLet>& i) { return std::string(i.param.Jmeno); });

struct TPopisekLetu {
  // Compared within 1e-6, since the flight's time carries the rounding of its 0.1 steps.
  double Cas;
  const char* Text;
};

struct TSouhrnLetu {
  const char* Jmeno;
  QStringList Argumenty;
  // The program's exit code: 0 also for a landing or a stop by --kroky, 3 for a failed
  // calculation.
  int Kod;
  int Kroky;
  // Why the flight ended, as the summary names it: "cas", "zem", "kroky" or "chyba" in the cases
  // below.
  const char* Konec;
  std::vector<TPopisekLetu> Popisky;
  // The velocity axis as a flight leaves it when it stays within 40 m/s. A faster one doubles both
  // ends: 42.88 m/s gives 80 and -40.
  int RychlostMax = 40, RychlostMin = -20;
};

void PrintTo(const TSouhrnLetu& p, std::ostream* o) { *o << p.Jmeno; }

class SouhrnLetu : public testing::TestWithParam<TSouhrnLetu> {};

// Compares the end of the flight, the captions in their order and the ranges of the axes. The
// captions' texts must match to the character, including the leading space of " 0.00 km".
TEST_P(SouhrnLetu, KonciPopiskyARozsahy) {
  const TSouhrnLetu& o = GetParam();
  const QJsonObject s = Souhrn(o.Argumenty, o.Kod);
  // The default -1 tells a missing key from a flight of 0 steps, which is one of the cases.
  EXPECT_EQ(s["kroky"].toInt(-1), o.Kroky);
  EXPECT_EQ(s["konec"].toString().toStdString(), o.Konec);

  const QJsonArray popisky = s["popisky"].toArray();
  // ASSERT, as the loop below indexes both lists by the expected count.
  ASSERT_EQ(static_cast<std::size_t>(popisky.size()), o.Popisky.size())
      << QJsonDocument(popisky).toJson().toStdString();
  for (std::size_t i = 0; i < o.Popisky.size(); ++i) {
    const QJsonObject p = popisky[static_cast<qsizetype>(i)].toObject();
    EXPECT_EQ(p["text"].toString().toStdString(), o.Popisky[i].Text) << i;
    EXPECT_NEAR(p["cas"].toDouble(-1), o.Popisky[i].Cas, 1e-6) << i;
  }

  const QJsonObject rozsahy = s["rozsahy"].toObject();
  // One value for all the cases: the highest caption among them is 39.60 km, so the height axis
  // keeps its 40 km.
  EXPECT_EQ(rozsahy["vyska_max_km"].toInt(), 40);
  EXPECT_EQ(rozsahy["rychlost_max"].toInt(), o.RychlostMax);
  EXPECT_EQ(rozsahy["rychlost_min"].toInt(), o.RychlostMin);
}

const char* const Hmotnost0 = "Hmotnost klesla na 0!";

// An intervention at step 0 acts before the first step, so its warning has the time 0. A limit of
// 53000 steps ends as "cas", not "kroky": the flight's own end goes before the limit when both
// fall on one step. A drop at step 53001 is never reached and leaves the default flight's
// captions.
INSTANTIATE_TEST_SUITE_P(
    Lety, SouhrnLetu,
    testing::Values(
        TSouhrnLetu{"vychozi", {}, 0, 53000, "cas", {{380.3, "35.39 m/s"}, {1063.3, "28.04 km"}}},
        TSouhrnLetu{"vypusteni_a_odhod",
                    {"--vypust", "20000:0.1", "--odhod", "30000:0.1"},
                    0,
                    53000,
                    "cas",
                    {{380.3, "35.39 m/s"}, {1063.3, "28.04 km"}, {3489.9, "32.91 km"}}},
        TSouhrnLetu{"rychly",
                    {"--max-objem", "300000", "--hmotnost", "1000"},
                    0,
                    53000,
                    "cas",
                    {{578.8, "42.88 m/s"}, {1159.6, "36.48 km"}},
                    80,
                    -40},
        TSouhrnLetu{"tezky", {"--hmotnost", "100000"}, 0, 1, "zem", {{0.1, " 0.00 km"}}},
        TSouhrnLetu{"odhod_cele_zateze",
                    {"--odhod", "0:1"},
                    0,
                    53000,
                    "cas",
                    {{0, Hmotnost0}, {368.9, "36.28 m/s"}, {1168.6, "32.28 km"}}},
        // The redraw after the velocity range doubles clears the plot and
        // must draw the warning again.
        TSouhrnLetu{"odhod_cele_zateze_a_prekresleni",
                    {"--max-objem", "300000", "--hmotnost", "1000", "--odhod", "0:1"},
                    0,
                    53000,
                    "cas",
                    {{0, Hmotnost0}, {568.1, "43.58 m/s"}, {1221.4, "39.60 km"}},
                    80,
                    -40},
        TSouhrnLetu{"vypusteni_celeho_objemu",
                    {"--vypust", "0:1"},
                    0,
                    1,
                    "zem",
                    {{0, "Balón je zcela vypuštěn!"}, {0.1, " 0.00 km"}}},
        TSouhrnLetu{"chyba_vypoctu",
                    {"--tlak", "0"},
                    3,
                    1,
                    "chyba",
                    {{0.1, "Chyba výpočtu: let byl ukončen!"}}},
        TSouhrnLetu{"zastaveny", {"--kroky", "10"}, 0, 10, "kroky", {}},
        TSouhrnLetu{"zastaveny_pred_prvnim_krokem", {"--kroky", "0"}, 0, 0, "kroky", {}},
        TSouhrnLetu{"kroky_az_na_konec",
                    {"--kroky", "53000"},
                    0,
                    53000,
                    "cas",
                    {{380.3, "35.39 m/s"}, {1063.3, "28.04 km"}}},
        // The window's buttons are off once the flight is over.
        TSouhrnLetu{"zasah_po_dopadu",
                    {"--hmotnost", "100000", "--odhod", "1:1"},
                    0,
                    1,
                    "zem",
                    {{0.1, " 0.00 km"}}},
        TSouhrnLetu{"zasah_za_koncem_letu",
                    {"--odhod", "53001:1"},
                    0,
                    53000,
                    "cas",
                    {{380.3, "35.39 m/s"}, {1063.3, "28.04 km"}}}),
    [](const testing::TestParamInfo<TSouhrnLetu>& i) { return std::string(i.param.Jmeno); });

// The expected values come from the same flight made in this process and are compared with ==, so
// the JSON too must write its numbers without loss.
TEST(Souhrn, CislaJsouStavemNaKonciVPlnePresnosti) {
  const QJsonObject s = Souhrn({});
  TLet let;
  ProletetPlan(let, scenare::VychoziLet());
  const struct {
    const char* Klic;
    double Hodnota;
  } pole[] = {
      {"cas", let.Cas},           {"vyska", let.Vyska},
      {"rychlost", let.Rychlost}, {"zrychleni", let.ZrychleniNove},
      {"objem", let.AktObjem},    {"objem0", let.Objem0},
      {"teplota", let.Teplota},   {"tlak", let.AktTlak},
      {"zatez", let.Zatez},       {"hmotnost", let.CelkovaHmotnost},
  };
  for (const auto& p : pole) {
    ASSERT_TRUE(s[p.Klic].isDouble()) << p.Klic;
    EXPECT_EQ(s[p.Klic].toDouble(), p.Hodnota) << p.Klic;
  }
  // The ten numbers above and "kroky", "konec", "popisky" and "rozsahy"; a key added to the
  // summary has to be counted here.
  EXPECT_EQ(s.size(), 14);

  // The same numbers as the CSV's last row.
  const TRadek posledni = Rozloz(Radky(Spust({}).Vystup).back());
  // These names serve as the JSON keys and, by their position, as the CSV columns after "krok".
  // "objem0" is missing because only the summary has it.
  const char* const sloupce[] = {"cas",     "vyska", "rychlost", "zrychleni", "objem",
                                 "teplota", "tlak",  "zatez",    "hmotnost"};
  ASSERT_EQ(posledni.Hodnoty.size(), std::size(sloupce));
  for (std::size_t i = 0; i < std::size(sloupce); ++i)
    EXPECT_EQ(s[sloupce[i]].toDouble(), posledni.Hodnoty[i]) << sloupce[i];
}

// The summary keeps the sign of every number as the CSV's last row has it,
// -0 included: a flight whose pressure ends at -0 Pa, in-process and run.
TEST(Souhrn, ZapornaNulaZustaneZaporna) {
  const QStringList a{"--objem", "-1", "--max-objem", "0", "--tlak", "-2147483648"};
  const QList<QByteArray> csv = Radky(Spust(a).Vystup);
  ASSERT_FALSE(csv.isEmpty());
  const QList<QByteArray> pole = csv.back().split(',');
  ASSERT_EQ(pole.size(), 10);
  // Compared as text, since -0.0 == 0.0 and a comparison of doubles would not see the sign. The
  // index is 7 here, not 6, as the raw fields still begin with "krok".
  ASSERT_EQ(pole[7], "-0") << "the fixture no longer ends at -0 Pa";
  const TBeh b = Spust(QStringList{"--souhrn"} + a);
  EXPECT_TRUE(b.Vystup.contains("\"tlak\": -0,\n")) << b.Vystup.toStdString();

  TLet let;
  // Three cases in one summary: a negative zero keeps its sign, a plain zero gets none, and a tiny
  // negative number keeps its digits and is not shortened to -0.
  let.AktTlak = -0.0;
  let.Vyska = 0.0;
  let.Rychlost = -1e-300;
  TNulovePlatno platno;
  const TGraf graf(let, platno);
  const QByteArray text = cli::TextSouhrnu(cli::Souhrn(let, graf));
  EXPECT_TRUE(text.contains("\"tlak\": -0,\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\"vyska\": 0,\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\"rychlost\": -1e-300,\n")) << text.toStdString();
  // The text with -0 must still be valid JSON; the value alone says nothing of the sign.
  EXPECT_EQ(QJsonDocument::fromJson(text)["tlak"].toDouble(), 0.0);
}

// The first flight makes no step at all, so it also shows that an intervention at step 0 acts
// under --kroky 0. In the second, 1500 kg halves to 750 and then to 375; shares added together
// would make 1 and leave nothing.
TEST(Souhrn, ZivyOdhodZaokrouhlujeZatez) {
  // 10 kg less its share 0.05 (a double a little above 1/20) is 9.4999...
  // in extended precision: 9 kg remain.
  EXPECT_EQ(Souhrn({"--hmotnost", "10", "--odhod", "0:0.05", "--kroky", "0"})["zatez"].toDouble(),
            9);
  // Two drops after the same step act one after the other.
  EXPECT_EQ(Souhrn({"--odhod", "5:0.5", "--odhod", "5:0.5", "--kroky", "5"})["zatez"].toDouble(),
            375);
}

// At zero pressure the first step gives no usable numbers. JSON has no NaN, so the summary writes
// null where the CSV writes nan. The exit code is 3 and the error output stays empty: the failure
// is told by the code and the caption.
TEST(ChybaVypoctu, NekonecneHodnotyJsouNullANan) {
  const QJsonObject s = Souhrn({"--tlak", "0"}, 3);
  // isNull is false for a missing key, so this also proves that the keys are there.
  for (const char* k : {"vyska", "rychlost", "zrychleni", "objem"}) EXPECT_TRUE(s[k].isNull()) << k;
  for (const char* k : {"cas", "teplota", "tlak", "zatez", "hmotnost", "objem0"})
    EXPECT_TRUE(s[k].isDouble()) << k;

  const TBeh b = Spust({"--tlak", "0"});
  EXPECT_EQ(b.Kod, 3);
  EXPECT_TRUE(b.Chyby.isEmpty());
  const QList<QByteArray> r = Radky(b.Vystup);
  ASSERT_EQ(r.size(), 2);
  // Only the four calculated values are lost; the time 0.1, the temperature 293, the pressure 0
  // and both masses of 1500 are still written as numbers.
  EXPECT_EQ(r[1], "1,0.1,nan,nan,nan,nan,293,0,1500,1500");
}

// Ten steps give eleven lines with the header; no steps give the header alone and not an empty
// output.
TEST(Csv, ZastavenyLetMaPresnePocetKroku) {
  const QList<QByteArray> r = Radky(Spust({"--kroky", "10"}).Vystup);
  ASSERT_EQ(r.size(), 11);
  EXPECT_EQ(Rozloz(r.back()).Krok, 10);
  EXPECT_EQ(Radky(Spust({"--kroky", "0"}).Vystup), QList<QByteArray>{Hlavicka});
}

struct TObrazku {
  const char* Jmeno;
  // The options that shape the flight, kept apart from the image's own so that the test can run
  // the same flight without an image.
  QStringList Let;
  const char* Rozmer;  ///< nullptr: the default size
  int Sirka, Vyska;    ///< of the client area
};

void PrintTo(const TObrazku& p, std::ostream* o) { *o << p.Jmeno; }

class Obrazek : public testing::TestWithParam<TObrazku> {};

// Checks the saved picture by single pixels, then that saving it changed nothing in the summary
// and that a second file is the same byte for byte. The pixels hold for each size because they are
// counted from the right and bottom edges.
TEST_P(Obrazek, JePasemGrafuMeziPanely) {
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  const QString a = adresar.filePath("a.png"), b = adresar.filePath("b.png");
  auto argumenty = [&](const QString& Soubor) {
    QStringList v = QStringList{"--souhrn", "--obrazek", Soubor} + GetParam().Let;
    if (GetParam().Rozmer) v << "--rozmer" << GetParam().Rozmer;
    return v;
  };
  const TBeh beh = Spust(argumenty(a));
  ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
  EXPECT_TRUE(beh.Chyby.isEmpty()) << beh.Chyby.toStdString();

  QImage obraz;
  ASSERT_TRUE(obraz.load(a, "PNG"));
  const int w = GetParam().Sirka, h = GetParam().Vyska;
  // The image lacks the 103 rows above the plot and the 37 below it, together 140. ASSERT keeps
  // the pixel reads that follow inside the image.
  ASSERT_EQ(obraz.size(), QSize(w, h - 140));

  // Client row 103 is the image's top row; the plot's background fills the
  // whole band, to its last row and column; the time axis lies 30 rows above
  // its bottom and ends 5 columns before the plot's right edge.
  const int ose = (h - 37 - 1 - 30) - 103;
  const int x = w - 50;
  EXPECT_EQ(obraz.pixelColor(0, 0), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(w - 1, ose), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(w - 7, ose), QColor(255, 255, 255));
  EXPECT_EQ(obraz.pixelColor(w - 6, ose), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(w - 1, h - 141), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(x, 0), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(x, 1), QColor(0, 0, 0));
  // White here and black in the rows just above and below: the axis is one pixel thick.
  EXPECT_EQ(obraz.pixelColor(x, ose), QColor(255, 255, 255));
  EXPECT_EQ(obraz.pixelColor(x, ose - 1), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(x, ose + 1), QColor(0, 0, 0));

  // Neither the image nor its size changes the flight; a second run writes
  // the same file.
  EXPECT_EQ(Spust(QStringList{"--souhrn"} + GetParam().Let).Vystup, beh.Vystup);
  ASSERT_EQ(Spust(argumenty(b)).Kod, 0);
  QFile fa(a), fb(b);
  ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
  EXPECT_EQ(fa.readAll(), fb.readAll());
}

// The nullptr case fixes the default size at 1000 by 700. The last has the smallest width, as 699
// is refused in ChybneVolani, and shows that a capital X also parts the two numbers.
INSTANTIATE_TEST_SUITE_P(
    Rozmery, Obrazek,
    testing::Values(
        TObrazku{"vychozi", {}, nullptr, 1000, 700},
        TObrazku{
            "rychly_let", {"--max-objem", "300000", "--hmotnost", "1000"}, "800x600", 800, 600},
        TObrazku{"nejmensi", {"--odhod", "0:1"}, "700X560", 700, 560}),
    [](const testing::TestParamInfo<TObrazku>& i) { return std::string(i.param.Jmeno); });

// The folder doesn't exist, so the picture can't be saved. The CSV is complete all the same, the
// header and three steps, and the error is one line.
TEST(Obrazek, NezapsanySouborJeKod4) {
  const TBeh b = Spust({"--kroky", "3", "--obrazek", "/neexistujici-adresar/graf.png"});
  EXPECT_EQ(b.Kod, 4);
  EXPECT_EQ(Radky(b.Vystup).size(), 4) << "the flight is still written";
  const QList<QByteArray> chyby = Radky(b.Chyby);
  ASSERT_EQ(chyby.size(), 1) << b.Chyby.toStdString();
  EXPECT_TRUE(chyby[0].startsWith("oblakar-let: "));
}

struct TChybnehoVolani {
  const char* Jmeno;
  QStringList Argumenty;
};

void PrintTo(const TChybnehoVolani& p, std::ostream* o) { *o << p.Jmeno; }

class ChybneVolani : public testing::TestWithParam<TChybnehoVolani> {};

// A wrong call must be refused before the flight writes anything, so the standard output is empty.
// The prefix "oblakar-let: " takes 13 bytes; a line over 20 bytes therefore has some message
// behind it.
TEST_P(ChybneVolani, JeKod2SJednimRadkemChyby) {
  const TBeh b = Spust(GetParam().Argumenty);
  EXPECT_EQ(b.Kod, 2);
  EXPECT_TRUE(b.Vystup.isEmpty()) << b.Vystup.left(200).toStdString();
  const QList<QByteArray> chyby = Radky(b.Chyby);
  ASSERT_EQ(chyby.size(), 1) << b.Chyby.toStdString();
  EXPECT_TRUE(b.Chyby.endsWith('\n'));
  EXPECT_TRUE(chyby[0].startsWith("oblakar-let: ")) << chyby[0].toStdString();
  EXPECT_GT(chyby[0].size(), 20);
}

// Several cases lie just past a limit: 2147483648 is one above the largest 32-bit integer, and 201
// one above the interval 200 that ZmenaIntervalu uses. Steps of interventions may not fall from
// one option to the next, even between different kinds, as 100 and then 50; equal steps are
// allowed, as the Souhrn tests show. Qt's own options are refused like any unknown one.
INSTANTIATE_TEST_SUITE_P(
    Volani, ChybneVolani,
    testing::Values(TChybnehoVolani{"neznama_volba", {"--rychlost", "5"}},
                    TChybnehoVolani{"neznama_kratka_volba", {"-x"}},
                    TChybnehoVolani{"chybi_hodnota", {"--objem"}},
                    TChybnehoVolani{"chybi_hodnota_za_rovnitkem", {"--objem="}},
                    TChybnehoVolani{"neciselna_hodnota", {"--hmotnost", "tezka"}},
                    TChybnehoVolani{"exponent", {"--objem", "1e3"}},
                    TChybnehoVolani{"objem_nad_32_bity", {"--objem", "2147483648"}},
                    TChybnehoVolani{"interval_pod", {"--interval", "9"}},
                    TChybnehoVolani{"interval_nad", {"--interval", "201"}},
                    TChybnehoVolani{"podil_nad_jednou", {"--odhod", "5:1.5"}},
                    TChybnehoVolani{"zaporny_krok", {"--odhod", "-1:0.1"}},
                    TChybnehoVolani{"zasah_bez_podilu", {"--odhod", "5"}},
                    TChybnehoVolani{"vypusteni_nan", {"--vypust", "5:nan"}},
                    TChybnehoVolani{"interval_zasahu_nad", {"--zmena-intervalu", "5:201"}},
                    TChybnehoVolani{"klesajici_krok_napric_volbami",
                                    {"--odhod", "100:0.1", "--vypust", "50:0.1"}},
                    TChybnehoVolani{"klesajici_krok_s_rovnitkem",
                                    {"--zmena-intervalu=100:50", "--odhod=99:0.1"}},
                    TChybnehoVolani{"zaporne_kroky", {"--kroky", "-1"}},
                    TChybnehoVolani{"rozmer_maly", {"--obrazek", "x.png", "--rozmer", "699x560"}},
                    TChybnehoVolani{"rozmer_bez_vysky", {"--obrazek", "x.png", "--rozmer", "1000"}},
                    TChybnehoVolani{"rozmer_bez_obrazku", {"--rozmer", "1000x700"}},
                    TChybnehoVolani{"projektor_bez_obrazku", {"--projektor"}},
                    TChybnehoVolani{"projektor_s_hodnotou", {"--obrazek", "x.png", "--projektor=ano"}},
                    TChybnehoVolani{"obrazek_bez_souboru", {"--obrazek="}},
                    TChybnehoVolani{"kazdy_nula", {"--kazdy", "0"}},
                    TChybnehoVolani{"kazdy_se_souhrnem", {"--kazdy", "10", "--souhrn"}},
                    TChybnehoVolani{"souhrn_s_hodnotou", {"--souhrn=ano"}},
                    TChybnehoVolani{"pozicni_argument", {"let.csv"}},
                    TChybnehoVolani{"argument_za_dvema_pomlckami",
                                    {"--kroky", "5", "--", "--souhrn"}},
                    TChybnehoVolani{"volby_qt", {"-platform", "offscreen"}}),
    [](const testing::TestParamInfo<TChybnehoVolani>& i) { return std::string(i.param.Jmeno); });

// Asking for help is a success: code 0, the text on the standard output and nothing on the error
// output. The list of options is kept by hand, so a new option is checked only once it is added
// here.
TEST(Napoveda, JeCeskyNaStandardnimVystupu) {
  for (const char* h : {"--help", "-h"}) {
    const TBeh b = Spust({h});
    EXPECT_EQ(b.Kod, 0);
    EXPECT_TRUE(b.Chyby.isEmpty());
    const QString text = QString::fromUtf8(b.Vystup);
    for (const char* s : {"--objem", "--max-objem", "--hmotnost", "--tlak", "--interval", "--odhod",
                          "--vypust", "--zmena-intervalu", "--kroky", "--kazdy", "--souhrn",
                          "--obrazek", "--rozmer", "--projektor", "--let", "--uloz-let",
                          "Návratové kódy"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << h << ' ' << s;
  }
}

}  // namespace
}  // namespace oblakar
