// The command line of oblakar-let, read in process.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "cli/Volby.h"

namespace oblakar::cli {
namespace {

// Feeds texts to the readers of numbers, sizes, arguments and whole command lines, and compares
// what comes back. Single values run through tables of TPripad rows: a row is one named gtest
// case, and an empty Ocekavano means the text must be refused. Whole command lines go through
// Rozeber when they must parse, and straight to RozeberArgumenty when the error itself is
// examined. The last test ties the help text to the parser, so the two cannot drift apart on an
// option that the help lists.
template <typename T>
struct TPripad {
  // Becomes part of the gtest case name, so it must be unique within its suite and hold only ASCII
  // letters, digits and underscores.
  const char* Jmeno;
  const char* Text;
  std::optional<T> Ocekavano;
};

// gtest finds this overload through the argument's namespace. Without it a failing case would show
// the row as raw bytes, mostly pointer values.
template <typename T>
void PrintTo(const TPripad<T>& p, std::ostream* o) {
  *o << '"' << p.Text << '"';
}

// The suite macro cannot deduce T, so each use names it, as in JmenoPripadu<double>.
template <typename T>
std::string JmenoPripadu(const testing::TestParamInfo<TPripad<T>>& i) {
  return i.param.Jmeno;
}

using TCele = TPripad<std::int32_t>;
class CeleCisloTest : public testing::TestWithParam<TCele> {};

TEST_P(CeleCisloTest, CteCeleRetezecPrisne) {
  // Comparing the optionals covers both outcomes at once: a refused text equals only an empty
  // expectation, and 0 is not mistaken for a refusal.
  EXPECT_EQ(CeleCislo(GetParam().Text), GetParam().Ocekavano) << '"' << GetParam().Text << '"';
}

// The range ends come in pairs: 2147483647 is read and 2147483648 is refused, not wrapped to a
// negative number. One leading sign is accepted, but a space on either side or anything left over
// after the digits makes the whole text invalid.
INSTANTIATE_TEST_SUITE_P(
    Cisla, CeleCisloTest,
    testing::Values(
        TCele{"nula", "0", 0}, TCele{"zaporne", "-5", -5}, TCele{"plus", "+7", 7},
        TCele{"nejvetsi", "2147483647", INT32_MAX}, TCele{"nejmensi", "-2147483648", INT32_MIN},
        TCele{"nad_rozsahem", "2147483648", std::nullopt},
        TCele{"pod_rozsahem", "-2147483649", std::nullopt}, TCele{"prazdne", "", std::nullopt},
        TCele{"jen_plus", "+", std::nullopt}, TCele{"jen_minus", "-", std::nullopt},
        TCele{"dve_znamenka", "+-5", std::nullopt}, TCele{"exponent", "1e3", std::nullopt},
        TCele{"pismena_za", "12abc", std::nullopt}, TCele{"sestnactkove", "0x10", std::nullopt},
        TCele{"desetinne", "1.0", std::nullopt}, TCele{"mezera_pred", " 1", std::nullopt},
        TCele{"mezera_za", "1 ", std::nullopt}),
    JmenoPripadu<std::int32_t>);

using TPodil = TPripad<double>;
class PodilTest : public testing::TestWithParam<TPodil> {};

TEST_P(PodilTest, CtePodilOdNulyDoJedne) {
  const auto x = Podil(GetParam().Text);
  // This has to stop the test on a mismatch: the check below dereferences both optionals after
  // asking only x.
  ASSERT_EQ(x.has_value(), GetParam().Ocekavano.has_value()) << '"' << GetParam().Text << '"';
  if (x) {
    // The comparison is exact, with no tolerance, so "0.1" must give the very double that the
    // literal 0.1 gives.
    EXPECT_EQ(*x, *GetParam().Ocekavano);
  }
}

// The upper limit has to hold for the written number, not just for the double made from it.
// 1.0000000000000002 is still above 1 as a double, but 1.00000000000000000001 rounds to exactly
// 1.0 and can be refused only by looking at the text. The exponent counts too: 0.001e3 is 1 and
// passes, 0.0011e3 is 1.1 and fails. Underflow is no error, so 1e-400 gives 0, and a zero stays
// zero even with an exponent too long for an integer.
INSTANTIATE_TEST_SUITE_P(
    Podily, PodilTest,
    testing::Values(
        TPodil{"nula", "0", 0.0}, TPodil{"jedna", "1", 1.0}, TPodil{"desetina", "0.1", 0.1},
        TPodil{"bez_nuly", ".5", 0.5}, TPodil{"exponent", "1e-1", 0.1}, TPodil{"plus", "+0.5", 0.5},
        TPodil{"tecka_na_konci", "1.", 1.0},
        TPodil{"jedna_s_nulami", "1.000000000000000000000000", 1.0},
        TPodil{"jedna_exponentem", "0.001e3", 1.0}, TPodil{"podteceni", "1e-400", 0.0},
        TPodil{"nejmensi_double", "5e-324", 4.9406564584124654e-324},
        TPodil{"nula_s_velkym_exponentem", "0e99999999999999999999", 0.0},
        TPodil{"zaporna_nula", "-0", std::nullopt}, TPodil{"nad_jednou", "1.5", std::nullopt},
        TPodil{"tesne_nad_jednou", "1.0000000000000002", std::nullopt},
        TPodil{"nad_jednou_jen_v_textu", "1.00000000000000000001", std::nullopt},
        TPodil{"nad_jednou_exponentem", "0.0011e3", std::nullopt},
        TPodil{"velky_exponent", "1e99999999999999999999", std::nullopt},
        TPodil{"tecka", ".", std::nullopt}, TPodil{"jen_exponent", "e5", std::nullopt},
        TPodil{"prazdny_exponent", "1e", std::nullopt},
        TPodil{"dve_znamenka", "+-0.5", std::nullopt},
        TPodil{"sestnactkovy", "0x1p-1", std::nullopt}, TPodil{"zaporny", "-0.1", std::nullopt},
        TPodil{"nan", "nan", std::nullopt}, TPodil{"nekonecno", "inf", std::nullopt},
        TPodil{"prazdny", "", std::nullopt}, TPodil{"carka", "0,5", std::nullopt},
        TPodil{"pismena_za", "0.1x", std::nullopt}, TPodil{"mezera", " 0.1", std::nullopt}),
    JmenoPripadu<double>);

// The reason names what is wrong, not only that it is wrong.
TEST(PodilTest, DuvodOdmitnutiJmenujeSkutecnouChybu) {
  const struct {
    const char* Text;
    const char* Duvod;
  } pripady[] = {
      {"-0", "má znaménko minus"},
      {"-0.5", "je záporný"},
      {"1.00000000000000000001", "je větší než 1"},
      {"2e0", "je větší než 1"},
      {"abc", "není desetinné číslo"},
      {"nan", "není desetinné číslo"},
      {"-", "není desetinné číslo"},
  };
  for (const auto& p : pripady) {
    // Starts as null in each round, so a reason left over from the previous text cannot pass for
    // this one.
    const char* duvod = nullptr;
    EXPECT_FALSE(Podil(p.Text, &duvod)) << p.Text;
    // Must come before the comparison, because building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(duvod, nullptr) << p.Text;
    EXPECT_EQ(std::string(duvod), p.Duvod) << p.Text;
  }
}

struct TZnaku {
  const char* Jmeno;
  // Raw argument bytes, which need not be valid UTF-8.
  std::string Bajty;
  const char* Citelne;
};

// Prints the name alone, which keeps the control bytes and broken UTF-8 of Bajty out of the
// printed parameter.
void PrintTo(const TZnaku& p, std::ostream* o) { *o << p.Jmeno; }

class CitelneTest : public testing::TestWithParam<TZnaku> {};

// An argument's bytes go through TextArgumentu into the message and through
// Citelne onto the terminal: one line, no sequence a terminal acts on.
TEST_P(CitelneTest, ZnakyKtereByTerminalProvedlJsouVypsane) {
  // The first step must keep invalid bytes recognisable: had it put a replacement character for
  // \xff, the second could no longer write out which byte it was.
  EXPECT_EQ(Citelne(TextArgumentu(GetParam().Bajty)).toStdString(), GetParam().Citelne);
}

// Three forms of escape are expected. Control characters in ASCII get a short name such as \n or
// \e, or else two hex digits. Valid characters that would steer the terminal or the line are shown
// by code point: c2 9b decodes to 009b. Bytes that form no valid character, among them overlong
// forms, surrogates and values above 10ffff, are shown one by one. Some literals are split in two
// because a hex escape swallows every hex digit after it: \x9b followed directly by 2 would read
// as \x9b2.
INSTANTIATE_TEST_SUITE_P(
    Znaky, CitelneTest,
    testing::Values(TZnaku{"obycejny_text", "graf 1.png", "graf 1.png"},
                    TZnaku{"cestina", "v\xc3\xbd\xc5\xa1ka", "výška"},
                    TZnaku{"ctyrbajtovy_znak", "\xf0\x9f\x8e\x88", "\xf0\x9f\x8e\x88"},
                    TZnaku{"novy_radek", "1\n2", "1\\n2"},
                    TZnaku{"tabulator_a_navrat", "\t\r", "\\t\\r"},
                    TZnaku{"titulek_terminalu", "1\x1b]0;x\x07", "1\\e]0;x\\x07"},
                    TZnaku{"del", "\x7f", "\\x7f"},
                    TZnaku{"c1_csi",
                           "\xc2\x9b"
                           "2J",
                           "\\u{009b}2J"},
                    TZnaku{"obraceni_smeru",
                           "a\xe2\x80\xae"
                           "b",
                           "a\\u{202e}b"},
                    TZnaku{"oddelovac_radku", "\xe2\x80\xa8", "\\u{2028}"},
                    TZnaku{"neplatny_bajt", "\xff.png", "\\xff.png"},
                    TZnaku{"useknuty_znak", "\xe2\x80", "\\xe2\\x80"},
                    TZnaku{"pretazeny_tvar", "\xc0\xaf", "\\xc0\\xaf"},
                    TZnaku{"zakodovana_nahradni_polovina", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    TZnaku{"nad_rozsahem_unicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}),
    [](const testing::TestParamInfo<TZnaku>& i) { return std::string(i.param.Jmeno); });

using TRozmeru = TPripad<TRozmer>;
class RozmerTest : public testing::TestWithParam<TRozmeru> {};

TEST_P(RozmerTest, CteSirkuAVyskuVMezich) {
  EXPECT_EQ(Rozmer(GetParam().Text), GetParam().Ocekavano) << '"' << GetParam().Text << '"';
}

// The rows sit on the edges: width 700 passes and 699 fails, height 560 passes and 559 fails,
// width 10000 passes and 10001 fails. Either case of the letter x separates the numbers, but the
// multiplication sign does not.
INSTANTIATE_TEST_SUITE_P(Rozmery, RozmerTest,
                         testing::Values(TRozmeru{"vychozi", "1000x700", TRozmer{1000, 700}},
                                         TRozmeru{"nejmensi_velke_x", "700X560", TRozmer{700, 560}},
                                         TRozmeru{"nejvetsi", "10000x10000", TRozmer{10000, 10000}},
                                         TRozmeru{"uzky", "699x560", std::nullopt},
                                         TRozmeru{"nizky", "700x559", std::nullopt},
                                         TRozmeru{"siroky", "10001x700", std::nullopt},
                                         TRozmeru{"bez_vysky", "1000", std::nullopt},
                                         TRozmeru{"prazdna_vyska", "1000x", std::nullopt},
                                         TRozmeru{"prazdna_sirka", "x700", std::nullopt},
                                         TRozmeru{"tri_cisla", "1000x700x1", std::nullopt},
                                         TRozmeru{"krizek", "1000×700", std::nullopt},
                                         TRozmeru{"zaporna", "-1000x700", std::nullopt}),
                         JmenoPripadu<TRozmer>);

// Parses arguments that are expected to be valid; the program name is put in front because the
// parser takes the full list. A failed parse is recorded without stopping the test, and the caller
// then goes on with default options instead of reading an empty optional.
TVolby Rozeber(QStringList a) {
  a.prepend("oblakar-let");
  const TRozbor r = RozeberArgumenty(a);
  EXPECT_TRUE(r.Volby.has_value()) << r.Chyba.toStdString();
  EXPECT_TRUE(r.Chyba.isEmpty());
  return r.Volby.value_or(TVolby{});
}

TEST(RozeberArgumenty, BezVolebJeVychoziLet) {
  const TVolby v = Rozeber({});
  EXPECT_EQ(v.Plan.Parametry, TParametry{});
  // The numbers are written out because the comparison with TParametry{} alone would follow any
  // change of the defaults unnoticed.
  EXPECT_EQ(v.Plan.Parametry.Objem, 20000);
  EXPECT_EQ(v.Plan.Parametry.ObjemMax, 100000);
  EXPECT_EQ(v.Plan.Parametry.Hmotnost, 1500);
  EXPECT_EQ(v.Plan.Parametry.Tlak, 100000);
  EXPECT_EQ(v.Plan.Interval, 100);
  EXPECT_TRUE(v.Plan.Zasahy.empty());
  EXPECT_EQ(v.MaxKroku, INT32_MAX);
  EXPECT_EQ(v.Kazdy, 1);
  EXPECT_FALSE(v.Souhrn);
  EXPECT_TRUE(v.Obrazek.isEmpty());
  EXPECT_EQ(v.Rozmer, (TRozmer{1000, 700}));
  EXPECT_FALSE(v.Napoveda);
}

TEST(RozeberArgumenty, HodnotyObouZapisuPadnouNaSvaMista) {
  // Mixes the two spellings, "--name value" and "--name=value". The parser passes on a negative
  // volume and a zero pressure as they are; it does not judge whether such a flight makes sense.
  const TVolby v = Rozeber({"--objem", "-5", "--max-objem=300000", "--hmotnost", "+1000",
                            "--tlak=0", "--interval", "200", "--kroky=0", "--kazdy", "7",
                            "--obrazek", "graf.png", "--rozmer=800X600"});
  EXPECT_EQ(v.Plan.Parametry, (TParametry{-5, 300000, 1000, 0}));
  EXPECT_EQ(v.Plan.Interval, 200);
  EXPECT_EQ(v.MaxKroku, 0);
  EXPECT_EQ(v.Kazdy, 7);
  EXPECT_EQ(v.Obrazek, "graf.png");
  EXPECT_EQ(v.Rozmer, (TRozmer{800, 600}));

  const TVolby s = Rozeber({"--souhrn", "--objem", "1", "--objem", "2"});
  EXPECT_TRUE(s.Souhrn);
  EXPECT_EQ(s.Plan.Parametry.Objem, 2) << "the last of repeated values counts";
}

TEST(RozeberArgumenty, ZasahyJdouVPoradiZadaniNapricVolbami) {
  const TVolby v =
      Rozeber({"--vypust", "0:1", "--odhod=5:0.1", "--zmena-intervalu", "5:50", "--kroky", "9",
               "--vypust=5:.25", "--odhod", "7:1", "--zmena-intervalu=7:10"});
  // Step 5 has three interventions of different kinds, which must stay in the order they were
  // typed. Collecting them option by option would put both --vypust entries together and fail
  // here, and the --kroky in between must not disturb the sequence.
  struct {
    std::int32_t Krok;
    TDruhZasahu Druh;
    double Hodnota;
  } const ocekavane[] = {
      {0, TDruhZasahu::Vypusteni, 1.0},     {5, TDruhZasahu::Odhod, 0.1},
      {5, TDruhZasahu::ZmenaIntervalu, 50}, {5, TDruhZasahu::Vypusteni, 0.25},
      {7, TDruhZasahu::Odhod, 1.0},         {7, TDruhZasahu::ZmenaIntervalu, 10},
  };
  // Stops the test on a wrong count, since the loop indexes the plan by the length of the expected
  // table.
  ASSERT_EQ(v.Plan.Zasahy.size(), std::size(ocekavane));
  for (std::size_t i = 0; i < std::size(ocekavane); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v.Plan.Zasahy[i].Krok, ocekavane[i].Krok);
    EXPECT_EQ(v.Plan.Zasahy[i].Druh, ocekavane[i].Druh);
    EXPECT_EQ(v.Plan.Zasahy[i].Hodnota, ocekavane[i].Hodnota);
  }
  EXPECT_EQ(v.MaxKroku, 9);
}

TEST(RozeberArgumenty, NapovedaMaPrednostPredHodnotami) {
  for (const char* h : {"--help", "-h"}) {
    // Help also wins over a --version that follows it, so just one of the two flags is set.
    const TVolby v = Rozeber({"--interval", "50", h, "--version"});
    EXPECT_TRUE(v.Napoveda) << h;
    EXPECT_FALSE(v.Verze) << h;
    // ...but not over a malformed call.
    EXPECT_FALSE(RozeberArgumenty({"oblakar-let", "--interval", "5", h}).Volby) << h;
  }
  EXPECT_TRUE(Rozeber({"--version"}).Verze);
  EXPECT_FALSE(RozeberArgumenty({"oblakar-let", "--version", "--kazdy", "2", "--souhrn"}).Volby);
}

// A value is never an option of the runner: an option name after an option
// that wants a value means the value is missing. Written with "=", or not
// starting with "--", it is a value.
TEST(RozeberArgumenty, VolbaNeniHodnotouPredchoziVolby) {
  // The word -h counts as an option here although it has a single dash, while -x further down is
  // taken as a file name. "--kroky=2", a bare "--" and an unknown "--neznama" are not accepted as
  // values either.
  for (const QStringList& a :
       {QStringList{"--obrazek", "--souhrn", "--kroky", "2"}, QStringList{"--kroky", "--souhrn"},
        QStringList{"--obrazek", "--kroky=2"}, QStringList{"--obrazek", "-h"},
        QStringList{"--obrazek", "--"}, QStringList{"--odhod", "--vypust", "5:0.1"},
        QStringList{"--obrazek", "--neznama"}}) {
    const TRozbor r = RozeberArgumenty(QStringList{"oblakar-let"} + a);
    EXPECT_FALSE(r.Volby) << a.join(' ').toStdString();
    EXPECT_TRUE(r.Chyba.contains("chybí hodnota")) << r.Chyba.toStdString();
  }
  EXPECT_EQ(Rozeber({"--obrazek", "./--souhrn"}).Obrazek, "./--souhrn");
  EXPECT_EQ(Rozeber({"--obrazek=--souhrn"}).Obrazek, "--souhrn");
  EXPECT_EQ(Rozeber({"--obrazek", "-x"}).Obrazek, "-x");
  EXPECT_EQ(Rozeber({"--objem", "-5", "--tlak", "-1"}).Plan.Parametry,
            (TParametry{-5, 100000, 1500, -1}));
}

TEST(RozeberArgumenty, ChybaJeJednaVetaBezJmenaProgramu) {
  // Steps may not go back: 50 after 100 is refused, and the message has to name --vypust, the
  // option that broke the order.
  const TRozbor r = RozeberArgumenty({"oblakar-let", "--odhod", "100:0.1", "--vypust", "50:0.1"});
  ASSERT_FALSE(r.Volby);
  EXPECT_FALSE(r.Chyba.isEmpty());
  // The runner prints an error as one line after its own "oblakar-let: " prefix, so a message
  // carrying either would spoil that line.
  EXPECT_FALSE(r.Chyba.contains('\n'));
  EXPECT_FALSE(r.Chyba.startsWith("oblakar-let"));
  EXPECT_TRUE(r.Chyba.contains("--vypust")) << r.Chyba.toStdString();
}

// The help is written from the parser's own table: every option it lists,
// once each, is one the parser takes, and no option the parser takes is
// missing from it; each description starts in the same column.
TEST(Napoveda, UvadiPraveVolbyKtereParserZna) {
  QStringList volby;
  for (const QString& radek : Napoveda().split('\n')) {
    if (!radek.startsWith(QLatin1StringView("  -"))) continue;
    // Guards the two index reads below, which need at least 27 characters.
    ASSERT_GT(radek.size(), 26) << radek.toStdString();
    EXPECT_EQ(radek[25], ' ') << radek.toStdString();
    EXPECT_NE(radek[26], ' ') << radek.toStdString();
    // Looks only at the columns before the description and takes the first long name, so a short
    // form in front is passed over and an option mentioned in the description is not counted.
    for (const QString& slovo : radek.mid(2, 24).split(' ', Qt::SkipEmptyParts))
      if (slovo.startsWith(QLatin1StringView("--"))) {
        volby << slovo;
        break;
      }
  }
  // Without these known names, a change of the help layout could leave the list empty and the
  // checks below would pass on nothing.
  for (const char* v : {"--objem", "--odhod", "--let", "--uloz-let", "--jazyk", "--help"})
    EXPECT_TRUE(volby.contains(QLatin1StringView(v))) << v;
  // removeDuplicates returns how many entries it removed, so zero means no option is listed twice.
  EXPECT_EQ(volby.removeDuplicates(), 0) << volby.join(' ').toStdString();
  for (const QString& v : volby) {
    // The attached "=1" rules out a complaint about a missing value. Other errors are allowed, as
    // 1 need not suit the option; only an unknown name fails.
    const TRozbor r = RozeberArgumenty({"oblakar-let", v + "=1"});
    EXPECT_FALSE(r.Chyba.contains(QLatin1StringView("neznámá volba"))) << r.Chyba.toStdString();
  }
  // Proves that the searched phrase is what the parser really says about an unknown option; if the
  // wording changed, the loop above would pass for any name.
  EXPECT_TRUE(RozeberArgumenty({"oblakar-let", "--pocet=1"}).Chyba.contains("neznámá volba"));
}

}  // namespace
}  // namespace oblakar::cli
