// A broken font set-up: the plot's texts would be empty boxes, so the runner
// refuses the image in one line with exit code 4, before it writes anything;
// without an image no font is needed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "Beh.h"

namespace {

using oblakar::testy::Spust;
using oblakar::testy::TBeh;

// One run of the runner. Jmeno also becomes the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct TPisma {
  const char* Jmeno;
  const char* Konfigurace;  ///< fonts.conf's elements; {} is the temporary folder
  // Here an element that is exactly {} becomes the image's path, not the folder that {} means in
  // Konfigurace.
  QStringList Argumenty;    ///< besides --kroky 50
  int Kod;
  const char* Chyba;  ///< the one line on standard error; nullptr: none
};

// Without this, gtest would print a failing row as raw bytes.
void PrintTo(const TPisma& p, std::ostream* o) { *o << p.Jmeno; }

class BezPisma : public testing::TestWithParam<TPisma> {};

TEST_P(BezPisma, ObrazekNeniZeCtverecku) {
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  const QString konfigurace = adresar.filePath("fonts.conf");
  {
    // The block closes the file, which flushes it, before the runner starts and reads it.
    QFile f(konfigurace);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // With the folder /tmp/a, <dir>{}</dir> becomes <dir>/tmp/a</dir>.
    const QString obsah =
        QString::fromUtf8(GetParam().Konfigurace).replace(QLatin1String("{}"), adresar.path());
    f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>" +
            obsah.toUtf8() + "</fontconfig>\n");
  }
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  // Set only in the copy handed to the child; the test's own environment stays as it is.
  e.insert("FONTCONFIG_FILE", konfigurace);
  // The expected lines are Czech whatever the machine's language; the row with --jazyk en shows
  // that the option wins over this.
  e.insert("LANGUAGE", "cs");
  const QString obrazek = adresar.filePath("graf.png");
  QStringList argumenty{"--kroky", "50"};
  for (const QString& a : GetParam().Argumenty)
    argumenty << (a == QLatin1String("{}") ? obrazek : a);

  const TBeh b = Spust(argumenty, e);
  EXPECT_EQ(b.Kod, GetParam().Kod);
  if (GetParam().Chyba) {
    // The whole of standard error is compared, so a further warning from Qt or fontconfig fails
    // the test too.
    EXPECT_EQ(b.Chyby.toStdString(), std::string(GetParam().Chyba) + "\n");
    EXPECT_TRUE(b.Vystup.isEmpty()) << "nothing written before the image";
    EXPECT_FALSE(QFile::exists(obrazek));
  } else {
    EXPECT_TRUE(b.Chyby.isEmpty()) << b.Chyby.toStdString();
    EXPECT_FALSE(b.Vystup.isEmpty());
  }
}

// In slozka_bez_pisem the only font folder is the temporary one, which holds just fonts.conf, and
// the cache goes there too. The last row asks for no image, so it must end with 0 and print its
// summary.
INSTANTIATE_TEST_SUITE_P(
    Pisma, BezPisma,
    testing::Values(
        TPisma{"prazdna_konfigurace",
               "",
               {"--obrazek", "{}"},
               4,
               "oblakar-let: obrázek nelze nakreslit: v systému chybí písmo pro texty grafu"},
        TPisma{"slozka_bez_pisem",
               "<dir>{}</dir><cachedir>{}</cachedir>",
               {"--obrazek", "{}"},
               4,
               "oblakar-let: obrázek nelze nakreslit: v systému chybí písmo pro texty grafu"},
        TPisma{"anglicky",
               "",
               {"--jazyk", "en", "--obrazek", "{}"},
               4,
               "oblakar-let: the image cannot be drawn: the system has no font for the plot's "
               "texts"},
        TPisma{"souhrn_s_obrazkem",
               "",
               {"--souhrn", "--obrazek", "{}"},
               4,
               "oblakar-let: obrázek nelze nakreslit: v systému chybí písmo pro texty grafu"},
        TPisma{"bez_obrazku_pismo_netreba", "", {"--souhrn"}, 0, nullptr}),
    [](const testing::TestParamInfo<TPisma>& i) { return std::string(i.param.Jmeno); });

}  // namespace
