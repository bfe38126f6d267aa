// The runner's language: the system's or --jazyk's for its help and error
// lines, never for what it writes for programs to read.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Beh.h"
#include "scenarios/RadekTabulky.h"

namespace {

using oblakar::testy::TBeh;

/// Runs the built runner with LANGUAGE (and LC_ALL when given) set.
TBeh Spust(const QStringList& Argumenty, const QString& Jazyk, const QString& Lokalizace = {}) {
  // Starting from the machine's own environment keeps what the runner needs to start; insert
  // replaces a LANGUAGE already there, so the tester's own setting cannot leak into a case.
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("LANGUAGE"), Jazyk);
  // Left empty, the machine's own LC_ALL stays in force; it is not cleared.
  if (!Lokalizace.isEmpty()) e.insert(QStringLiteral("LC_ALL"), Lokalizace);
  return oblakar::testy::Spust(Argumenty, e);
}

// Tells the two languages apart by letters alone: one character from the list is enough for Czech,
// so a Czech text written without any of them would count as English.
bool MaCeskaPismena(const QByteArray& Text) {
  // The low opening quote „ is listed because only the Czech texts use it. The mark “ must stay
  // out: it closes a Czech quotation but opens an English one, as in “abc”, and would turn English
  // lines into Czech ones.
  static const QString Hacky = QStringLiteral("ěščřžýáíéůúňťďĚŠČŘŽÝÁÍÉŮÚŇŤĎ„");
  for (const QChar z : QString::fromUtf8(Text))
    if (Hacky.contains(z)) return true;
  return false;
}

enum class TCekam { Cesky, Anglicky };

// One call and what it must answer. The rows fill the fields by position, so a new field has to be
// added to every row in the same place.
struct TPripad {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TPripad)
  std::vector<const char*> Argumenty;
  const char* Jazyk;  ///< LANGUAGE of the environment
  int Kod;
  TCekam Text;
  const char* Obsahuje;  ///< in the help or the error line
};

class TextyBehu : public testing::TestWithParam<TPripad> {};

TEST_P(TextyBehu, JazykNapovedyAChyb) {
  const TPripad& c = GetParam();
  QStringList a;
  for (const char* x : c.Argumenty) a << QString::fromUtf8(x);
  const TBeh b = Spust(a, QString::fromLatin1(c.Jazyk));
  // Stops here on a wrong code, because the expected code picks the stream read below.
  ASSERT_EQ(b.Kod, c.Kod) << b.Chyby.toStdString();
  // Help that succeeds goes to standard output, a refusal to standard error.
  const QByteArray& Text = c.Kod == 0 ? b.Vystup : b.Chyby;
  if (c.Kod != 0) {
    // Only a refused command line must leave the output empty. With code 4, as in obrazek_en, the
    // flight has been computed and its summary may already be out.
    if (c.Kod == 2) {
      EXPECT_TRUE(b.Vystup.isEmpty());
    }
    EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.startsWith("oblakar-let: ")) << b.Chyby.toStdString();
  }
  // Checked in both directions: an English row fails on a single Czech letter, even one echoed
  // from its arguments, so those arguments are kept in plain ASCII.
  EXPECT_EQ(MaCeskaPismena(Text), c.Text == TCekam::Cesky) << Text.toStdString();
  EXPECT_TRUE(Text.contains(c.Obsahuje)) << Text.toStdString();
}

// Where --jazyk names a known language, LANGUAGE names the other one, so a pass shows that the
// option wins. Without the option the first known entry of the list counts: "de:cs:en" skips de
// and gives Czech, "en_GB:cs" gives English, and "fr" alone falls back to Czech.
INSTANTIATE_TEST_SUITE_P(
    Jazyky, TextyBehu,
    testing::Values(
        TPripad{"napoveda_en",
                {"--jazyk", "en", "--help"},
                "cs",
                0,
                TCekam::Anglicky,
                "Usage: oblakar-let"},
        TPripad{"napoveda_volba_jazyka",
                {"--jazyk=en", "--help"},
                "cs",
                0,
                TCekam::Anglicky,
                "--jazyk CODE"},
        TPripad{"napoveda_systemu_en", {"--help"}, "en_GB:cs", 0, TCekam::Anglicky, "Exit codes"},
        TPripad{"napoveda_systemu_cs", {"--help"}, "de:cs:en", 0, TCekam::Cesky, "Použití"},
        TPripad{"napoveda_neznamy_system", {"--help"}, "fr", 0, TCekam::Cesky, "--jazyk KÓD"},
        TPripad{"volba_prebije_system",
                {"--jazyk", "cs", "--help"},
                "en",
                0,
                TCekam::Cesky,
                "Návratové kódy"},
        TPripad{"chyba_en",
                {"--jazyk", "en", "--objem", "abc"},
                "cs",
                2,
                TCekam::Anglicky,
                "value “abc” of option --objem is not a whole number"},
        TPripad{"chyba_cs",
                {"--jazyk", "cs", "--objem", "abc"},
                "en",
                2,
                TCekam::Cesky,
                "hodnota „abc“ volby --objem není celé číslo"},
        TPripad{"chyba_podilu_en",
                {"--jazyk", "en", "--odhod", "5:-0.5"},
                "cs",
                2,
                TCekam::Anglicky,
                "share “-0.5” is negative"},
        TPripad{"chyba_qt_en",
                {"--jazyk", "en", "--souhrn", "--kazdy", "2"},
                "cs",
                2,
                TCekam::Anglicky,
                "cannot be used together"},
        TPripad{"obrazek_en",
                {"--jazyk", "en", "--obrazek", "/neexistujici/g.png"},
                "cs",
                4,
                TCekam::Anglicky,
                "The image cannot be saved to “/neexistujici/g.png”: the folder does not exist."},
        // A wrong language is said in the system's language.
        TPripad{"neznamy_jazyk", {"--jazyk", "de", "--kroky", "3"}, "cs", 2, TCekam::Cesky, "„de“"},
        TPripad{"neznamy_jazyk_v_anglictine",
                {"--jazyk=EN"},
                "en",
                2,
                TCekam::Anglicky,
                "unknown language “EN”"},
        TPripad{"chybi_jazyk", {"--kroky", "3", "--jazyk"}, "cs", 2, TCekam::Cesky, "--jazyk"}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

struct TVystup {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TVystup)
  std::vector<const char*> Argumenty;
};

class VystupBezJazyka : public testing::TestWithParam<TVystup> {};

// CSV, JSON (with the texts the flight drew, kept as written) and the
// numbers in them are the same bytes in every language and locale.
TEST_P(VystupBezJazyka, StejneBajty) {
  QStringList a;
  for (const char* x : GetParam().Argumenty) a << QString::fromUtf8(x);
  // The reference run is Czech by both the option and the environment; each run below changes at
  // least one of them.
  const TBeh Cesky = Spust(QStringList{"--jazyk", "cs"} + a, QStringLiteral("cs"));
  // 3: the failed flight is written all the same.
  ASSERT_TRUE(Cesky.Kod == 0 || Cesky.Kod == 3) << Cesky.Chyby.toStdString();
  // Two empty outputs would compare equal and prove nothing.
  ASSERT_FALSE(Cesky.Vystup.isEmpty());
  // In turn: the option against the environment, the environment alone, and English under a Czech
  // locale, whose decimal comma would show in any number formatted by locale.
  for (const auto& [Volby, Jazyk, Lokalizace] :
       std::vector<std::tuple<QStringList, QString, QString>>{
           {{"--jazyk", "en"}, QStringLiteral("cs"), QString()},
           {{}, QStringLiteral("en"), QString()},
           {{"--jazyk=en"}, QStringLiteral("en"), QStringLiteral("cs_CZ.UTF-8")}}) {
    const TBeh b = Spust(Volby + a, Jazyk, Lokalizace);
    EXPECT_EQ(b.Kod, Cesky.Kod) << b.Chyby.toStdString();
    EXPECT_EQ(b.Vystup, Cesky.Vystup)
        << Volby.join(' ').toStdString() << " LANGUAGE=" << Jazyk.toStdString();
  }
}

// The CSV row uses --kazdy and the JSON rows --souhrn, since the runner refuses the two together.
INSTANTIATE_TEST_SUITE_P(
    Vystupy, VystupBezJazyka,
    testing::Values(TVystup{"csv", {"--kroky", "600", "--odhod", "50:0.5", "--kazdy", "7"}},
                    TVystup{"json_s_varovanim", {"--souhrn", "--vypust", "100:1"}},
                    TVystup{"json_chyby", {"--souhrn", "--tlak", "0"}}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

// The English image draws the plot's texts translated; the Czech one as written.
TEST(ObrazekBezJazyka, JenTextyGrafuSeLisi) {
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const QString cs = d.filePath(QStringLiteral("cs.png")),
                en = d.filePath(QStringLiteral("en.png"));
  // The part after the colon is the share, so 100:1 releases everything and brings the warning
  // into the plot.
  const QStringList a{"--souhrn", "--vypust", "100:1", "--kroky", "500"};
  // Both runs get the same LANGUAGE, so the option alone can account for a difference between the
  // images.
  const TBeh c = Spust(a + QStringList{"--jazyk", "cs", "--obrazek", cs}, QStringLiteral("cs"));
  const TBeh e = Spust(a + QStringList{"--jazyk", "en", "--obrazek", en}, QStringLiteral("cs"));
  ASSERT_EQ(c.Kod, 0) << c.Chyby.toStdString();
  ASSERT_EQ(e.Kod, 0) << e.Chyby.toStdString();
  EXPECT_EQ(c.Vystup, e.Vystup);
  QFile fc(cs), fe(en);
  // Both files must open first: an unreadable one would read as empty and pass as different from
  // the other.
  ASSERT_TRUE(fc.open(QIODevice::ReadOnly) && fe.open(QIODevice::ReadOnly));
  // The warning "Balón je zcela vypuštěn!" reads differently.
  EXPECT_NE(fc.readAll(), fe.readAll());
}

}  // namespace
