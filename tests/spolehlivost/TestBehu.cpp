// Hostile flights through the built oblakar-let: each ends with exit code 0
// or 3 and a summary that parses, whose end agrees with the code and with
// the same flight flown in process; the saved plot is the one the window
// would show.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cli/Vystup.h"
#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "plot/ZaznamovePlatno.h"
#include "tests/spolecne/Bezec.h"
#include "tests/spolehlivost/Plany.h"

namespace oblakar::spolehlivost {
namespace {

struct TBehLetu {
  std::string Jmeno;
  OBLAKAR_RADEK_TABULKY(TBehLetu)
  TPlanLetu Plan;
  bool Obrazek = false;
  // Left at its default, no --rozmer is passed and the reference is drawn at the default TRozmer,
  // so a picture row then also checks the runner's own default size.
  cli::TRozmer Rozmer{};  ///< client area of the saved plot
};

using testy::ArgumentyPlanu;

/// The same flight in process, as the window flies it: interventions only
/// while the flight goes on (the buttons are off afterwards).
struct TReference {
  // Graf is built on this Let and on *Platno, so the struct is filled in place and must not be
  // moved afterwards. Members die in reverse order, the plot before the canvas and the flight it
  // draws.
  TLet Let;
  std::unique_ptr<TPlatno> Platno;
  std::unique_ptr<TGraf> Graf;
};

void Proletet(TReference& r, const TBehLetu& Beh) {
  const cli::TRozmer m = Beh.Rozmer;
  if (Beh.Obrazek) {
    // Pixels are needed only for rows that compare the picture; for the others just the flight's
    // numbers are read, and a recording canvas will do.
    r.Platno = std::make_unique<TObrazovePlatno>(PasKlienta(m.Sirka, m.Vyska), BarvaOkna);
  } else {
    auto zaznam = std::make_unique<TZaznamovePlatno>();
    zaznam->Strop = 0;
    r.Platno = std::move(zaznam);
  }
  r.Graf = std::make_unique<TGraf>(r.Let, *r.Platno);
  // The geometry takes the same size as the canvas and, with Dilky, comes before the flight, since
  // ProletetJakoOkno starts by drawing the axes.
  r.Graf->Geometrie(m.Sirka, m.Vyska, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  r.Graf->Dilky();
  ProletetJakoOkno(r.Let, *r.Graf, Beh.Plan);
}

class BehNepratelskehoLetu : public testing::TestWithParam<TBehLetu> {};

// The runner's answer is first checked against itself (exit code, summary, warning), then against
// a flight of the same plan in process. ASSERT guards the steps whose failure would leave nothing
// to read further on; EXPECT lets one run report several differences.
TEST_P(BehNepratelskehoLetu, KonciKodem0Nebo3ASouhrnemKteryOdpovida) {
  const TBehLetu& radek = GetParam();
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  const QString png = adresar.filePath("let.png");
  QStringList argumenty = ArgumentyPlanu(radek.Plan) << "--souhrn";
  if (radek.Obrazek) argumenty << "--obrazek" << png;
  if (radek.Rozmer != cli::TRozmer{})
    argumenty << "--rozmer" << QString("%1x%2").arg(radek.Rozmer.Sirka).arg(radek.Rozmer.Vyska);

  // Three times the bound of one flight, in milliseconds: with OBLAKAR_SPOMALENI at 1 that is 20 *
  // 3000 = 60000.
  const testy::TBeh b =
      testy::SpustBezce(argumenty, testy::CeskeProstredi(), static_cast<int>(MezSekund * 3000));
  // Counted before the assertion, so that a run that crashed or was killed is in the tally too.
  ZapocitejLetBehu();
  ASSERT_TRUE(b.Skoncil) << "oblakar-let still running or crashed";
  const int kod = b.Kod;
  const QByteArray& vystup = b.Vystup;
  const QByteArray& chyby = b.Chyby;
  EXPECT_TRUE(kod == cli::KodUspech || kod == cli::KodChybaVypoctu) << kod;
  EXPECT_TRUE(chyby.isEmpty()) << chyby.toStdString();

  QJsonParseError chyba{};
  const QJsonDocument d = QJsonDocument::fromJson(vystup, &chyba);
  ASSERT_EQ(chyba.error, QJsonParseError::NoError) << vystup.toStdString();
  ASSERT_TRUE(d.isObject());
  const QJsonObject s = d.object();
  const std::string konec = s["konec"].toString().toStdString();
  // Compares two truths, so it fails both for an error code with another end and for the end
  // "chyba" with another code.
  EXPECT_EQ(kod == cli::KodChybaVypoctu, konec == "chyba") << "exit " << kod << ", " << konec;
  if (kod == cli::KodUspech) {
    EXPECT_TRUE(konec == "cas" || konec == "zem") << konec;
  }

  // The warning must be among the plot's texts exactly once after a failure and not at all
  // otherwise; twice is as wrong as none.
  int varovani = 0;
  for (const QJsonValue& v : s["popisky"].toArray())
    varovani += v.toObject()["text"].toString().toStdString() == TGraf::TextChyby;
  EXPECT_EQ(varovani, konec == "chyba" ? 1 : 0);
  if (konec != "chyba") {
    for (const char* pole : {"vyska", "rychlost", "cas"})
      EXPECT_TRUE(s[pole].isDouble()) << pole << " is not a finite number";
  }

  TReference r;
  Proletet(r, radek);
  // A missing or non-integer count reads as -1, which no flight can have.
  EXPECT_EQ(s["kroky"].toInt(-1), r.Let.PocetKroku);
  EXPECT_EQ(konec, cli::TextKonce(r.Let.Konec()));
  // Pairs each key of the summary with the field of TLet it must equal; "hmotnost" is the total
  // mass, not the parameter of that name.
  const struct {
    const char* Pole;
    double Hodnota;
  } stav[] = {{"cas", r.Let.Cas},           {"vyska", r.Let.Vyska},
              {"rychlost", r.Let.Rychlost}, {"objem0", r.Let.Objem0},
              {"zatez", r.Let.Zatez},       {"hmotnost", r.Let.CelkovaHmotnost}};
  for (const auto& z : stav) {
    // JSON has no NaN or infinity, so such a value must arrive as null; a missing key is
    // undefined, not null, and fails. Finite values are compared without tolerance, which requires
    // the summary to print enough digits to read back to the same double.
    if (std::isfinite(z.Hodnota)) {
      EXPECT_EQ(s[z.Pole].toDouble(), z.Hodnota) << z.Pole;
    } else {
      EXPECT_TRUE(s[z.Pole].isNull()) << z.Pole;
    }
  }

  if (radek.Obrazek) {
    ASSERT_TRUE(QFileInfo::exists(png));
    const QImage obraz(png);
    ASSERT_FALSE(obraz.isNull());
    // The cast holds because Proletet makes a TObrazovePlatno exactly when Obrazek is set.
    const QImage ocekavany = static_cast<TObrazovePlatno&>(*r.Platno).Obraz();
    EXPECT_EQ(obraz.size(), ocekavany.size());
    // QImage counts images of different formats as unequal, and a loaded PNG need not have the
    // canvas's format, so both are brought to one format first.
    EXPECT_TRUE(obraz.convertToFormat(QImage::Format_RGB32) ==
                ocekavany.convertToFormat(QImage::Format_RGB32))
        << "the saved plot differs from the one drawn in process";
  }
}

// Becomes the last part of the test's name, so rows need unique names of letters, digits and
// underscores; a minus is therefore written as m.
std::string Jmeno(const testing::TestParamInfo<TBehLetu>& i) { return i.param.Jmeno; }

// Takes p by value and returns the changed copy, so calls nest: S(2, 0, S(0, 0)) sets Objem and
// then Hmotnost to 0, the rest staying default.
TParametry S(int i, std::int32_t Hodnota, TParametry p = {}) {
  Parametr(p, i) = Hodnota;
  return p;
}

std::vector<TBehLetu> Behy() {
  constexpr TParametry vychozi{};
  // Rows with true also save and compare the picture. At 100 ms the 5300 s limit is 53 000 steps,
  // so step 52999 falls at the very end of a flight that stays up. The denik300 rows at the
  // default size use the same seeds and bounds as the journals in TestLetu.cpp; change both
  // together to keep the runs comparable.
  std::vector<TBehLetu> r = {
      {"tlak_0", Plan(S(3, 0)), true},
      {"hmotnost_0_objem_0", Plan(S(2, 0, S(0, 0)))},
      {"vse_max", Plan({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}), true},
      {"vse_min", Plan({INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN})},
      {"hmotnost_m3141", Plan(S(2, -3141))},
      {"celkem_0_98", Plan(S(2, -1641)), true},
      {"interval_10_objem_1", Plan(S(0, 1), 10)},
      {"interval_10_vychozi", Plan(vychozi, 10)},
      {"interval_10_rychly", Plan({20000, 300000, 1000, 100000}, 10)},
      {"objem_max_objemmax_max", Plan(S(1, INT32_MAX, S(0, INT32_MAX))), true},
      {"tlak_m1", Plan(S(3, -1))},
      {"objem_m1", Plan(S(0, -1))},
      {"objemmax_m1", Plan(S(1, -1))},
      {"odhod1_na_krocich",
       Plan(vychozi, 100,
            {{0, TDruhZasahu::Odhod, 1},
             {3800, TDruhZasahu::Odhod, 1},
             {20000, TDruhZasahu::Odhod, 1}}),
       true},
      {"vypust1_krok0", Plan(vychozi, 100, {{0, TDruhZasahu::Vypusteni, 1}})},
      {"vypust1_krok20000", Plan(vychozi, 100, {{20000, TDruhZasahu::Vypusteni, 1}}), true},
      {"odhod1_vypust1_stejny_krok",
       Plan(vychozi, 100, {{100, TDruhZasahu::Odhod, 1}, {100, TDruhZasahu::Vypusteni, 1}})},
      {"podily_0", Plan(vychozi, 100,
                        {{0, TDruhZasahu::Odhod, 0},
                         {0, TDruhZasahu::Vypusteni, 0},
                         {3800, TDruhZasahu::Odhod, 0},
                         {52999, TDruhZasahu::Vypusteni, 0}})},
      {"tlak_0_vypust1_krok0", Plan(S(3, 0), 100, {{0, TDruhZasahu::Vypusteni, 1}})},
      {"denik300_vychozi", Plan(vychozi, 100, DlouhyDenik(300, 1, 0, 150, 2)), true},
      {"denik300_vsechny_podily", Plan(vychozi, 100, DlouhyDenik(300, 2, 0, 150, 20))},
      {"denik300_krok0", Plan(vychozi, 100, DlouhyDenik(300, 3, 0, 0, 20))},
      {"denik300_objem_max", Plan(S(0, INT32_MAX), 100, DlouhyDenik(300, 8, 0, 60, 20))},
      {"denik300_od_10ms", Plan(vychozi, 10, DlouhyDenik(300, 6, 0, 400, 1))},
      // The smallest window: a plot span of 358 pixels.
      {"vse_max_rozmer_min", Plan({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}), true, {700, 560}},
      {"denik300_rozmer_min",
       Plan(vychozi, 100, DlouhyDenik(300, 2, 0, 150, 20)),
       true,
       {700, 560}},
      {"rychly_rozmer_siroky", Plan({20000, 300000, 1000, 100000}), true, {3000, 800}},
  };
  // Adds eight rows, Objem_Max to Tlak_Min, without pictures. The capital letter keeps their names
  // apart from the lower-case ones above.
  for (int i = 0; i < 4; ++i)
    for (const THodnota& h : {THodnota{INT32_MAX, "Max"}, THodnota{INT32_MIN, "Min"}})
      r.push_back({std::string(JmenaParametru[i]) + "_" + h.Jmeno, Plan(S(i, h.Cislo))});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Lety, BehNepratelskehoLetu, testing::ValuesIn(Behy()), Jmeno);

}  // namespace
}  // namespace oblakar::spolehlivost
