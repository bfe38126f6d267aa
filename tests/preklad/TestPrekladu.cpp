// The program's language: which one the system and --jazyk choose, that the
// English translation covers every text of the sources, and that it keeps
// what the texts' users rely on (mnemonics, placeholders, spaces).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <ostream>
#include <string>
#include <vector>

#include "plot/Graf.h"
#include "plot/Preklad.h"
#include "preklad/Jazyk.h"

namespace {

using oblakar::TJazyk;

// Typ is the type attribute of the translation element. Qt Linguist leaves it out once a
// translation is finished, so an empty Typ means done and any other value means there is work
// left.
struct TZprava {
  QString Kontext, Zdroj, Preklad, Typ;
};

/// The messages of a Qt Linguist file.
std::vector<TZprava> Zpravy(const QString& Soubor) {
  // A file that cannot be opened gives an empty list and no failure here; the count check in
  // KazdyTextMaAnglickyPreklad is what notices it.
  std::vector<TZprava> z;
  QFile f(Soubor);
  if (!f.open(QIODevice::ReadOnly)) return z;
  QXmlStreamReader x(&f);
  // The name of a context stands before its messages, so the last one read is carried over to each
  // message until the next name comes.
  QString kontext;
  TZprava m;
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (x.name() == QLatin1StringView("name")) {
      kontext = x.readElementText();
    } else if (x.name() == QLatin1StringView("message")) {
      // Every field starts afresh, so a message without a source cannot inherit the text of the
      // one before it.
      m = TZprava{kontext, {}, {}, {}};
    } else if (x.name() == QLatin1StringView("source")) {
      m.Zdroj = x.readElementText();
    } else if (x.name() == QLatin1StringView("translation")) {
      // The attribute has to be taken first: readElementText moves the reader on to the end tag,
      // where no attributes are left.
      m.Typ = x.attributes().value(QLatin1StringView("type")).toString();
      m.Preklad = x.readElementText();
      // A message is complete only here, since its translation follows its source; one without a
      // translation element is not listed.
      z.push_back(m);
    }
  }
  // The loop also ends at a parse error, as atEnd is then true. Without this check a file broken
  // half way would pass as a shorter one.
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return z;
}

std::string Popis(const TZprava& m) { return (m.Kontext + " | " + m.Zdroj).toStdString(); }

/// The translation as lupdate leaves it after reading the sources as they are
/// now: a text added or changed since the last translation is unfinished.
class Uplnost : public testing::Test {
 protected:
  // Runs once for the suite, because lupdate reads all the listed sources. A failed ASSERT only
  // leaves this function, with Zpravy_ still null, which is why both tests check the pointer
  // first.
  static void SetUpTestSuite() {
    Adresar = new QTemporaryDir;
    ASSERT_TRUE(Adresar->isValid());
    const QString Kopie = Adresar->filePath(QStringLiteral("oblakar_en.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OBLAKAR_TS), Kopie));
    // QFile::copy takes the permissions along, so a read-only original would give a copy that
    // lupdate could not update.
    QFile::setPermissions(Kopie, QFile::ReadOwner | QFile::WriteOwner);
    QFile z(QStringLiteral(OBLAKAR_ZDROJE));
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    // Options are split at spaces but the source list at line ends, so a source path may hold a
    // space while an option may not.
    QStringList Argumenty =
        QString::fromLatin1(OBLAKAR_VOLBY_LUPDATE).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Argumenty << QString::fromUtf8(z.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    Argumenty << QStringLiteral("-ts") << Kopie;
    QProcess p;
    p.start(QStringLiteral(OBLAKAR_LUPDATE), Argumenty);
    // False comes back after 60 seconds and also when the program could not be started. The exit
    // code is read only after this, as it means nothing before the process has ended.
    ASSERT_TRUE(p.waitForFinished(60000)) << "lupdate did not finish";
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    Zpravy_ = new std::vector<TZprava>(Zpravy(Kopie));
  }
  // Deleting null is harmless, so this also holds after a set-up that stopped early. Deleting the
  // QTemporaryDir removes the copy from the disk.
  static void TearDownTestSuite() {
    delete Zpravy_;
    delete Adresar;
  }
  static inline QTemporaryDir* Adresar = nullptr;
  static inline std::vector<TZprava>* Zpravy_ = nullptr;
};

TEST_F(Uplnost, KazdyTextMaAnglickyPreklad) {
  ASSERT_NE(Zpravy_, nullptr);
  // The windows, the plot and the flight file: far more than a handful.
  EXPECT_GT(Zpravy_->size(), 60u);
  QStringList Kontexty;
  for (const TZprava& m : *Zpravy_) {
    if (!Kontexty.contains(m.Kontext)) Kontexty << m.Kontext;
    EXPECT_TRUE(m.Typ.isEmpty()) << "translation " << m.Typ.toStdString() << ": " << Popis(m)
                                 << "\n  (cmake --build build --target update_translations, "
                                    "then translate it in translations/oblakar_en.ts)";
    // Checked apart from the type, since a text marked as finished can still be empty.
    EXPECT_FALSE(m.Preklad.isEmpty()) << "empty translation: " << Popis(m);
  }
  // A context drops out when its sources are missing from the list given to lupdate; the total
  // count alone might not show that.
  for (const char* k : {"TForm1", "TForm2", "TGraf", "TSouborLetu"})
    EXPECT_TRUE(Kontexty.contains(QLatin1StringView(k))) << "no texts of " << k;
}

// The same mnemonic count (one letter with Alt), the same placeholders, the
// same spaces and line ends at the ends (units glued to numbers, the help's
// last line).
TEST_F(Uplnost, PrekladZachovavaTvarTextu) {
  ASSERT_NE(Zpravy_, nullptr);
  static const QRegularExpression Znacka(QStringLiteral("%(\\d+)"));
  // Placeholders are compared as a set, so a translation may reorder or repeat them: \"%1 z %2\"
  // and \"%2: %1\" both give {%1, %2}.
  const auto Znacky = [](const QString& s) {
    QSet<QString> z;
    for (auto it = Znacka.globalMatch(s); it.hasNext();) z.insert(it.next().captured(0));
    return z;
  };
  // In Qt a doubled ampersand is a literal one, so the pairs go before the count: \"&A && B\"
  // counts 1. The text is taken by value because remove changes it.
  const auto Ampersandy = [](QString s) { return s.remove(QStringLiteral("&&")).count('&'); };
  // Tells for each end whether white space stands there, not how much. For an empty text the sizes
  // are equal, and the && then keeps front and back from being called on it.
  const auto Okraje = [](const QString& s) {
    return std::pair{s.size() - s.trimmed().size() > 0 && s.front().isSpace(),
                     s.size() - s.trimmed().size() > 0 && s.back().isSpace()};
  };
  for (const TZprava& m : *Zpravy_) {
    // An empty translation is already reported by the test above; comparing it here would only add
    // noise.
    if (m.Preklad.isEmpty()) continue;
    EXPECT_EQ(Ampersandy(m.Preklad), Ampersandy(m.Zdroj)) << Popis(m);
    EXPECT_EQ(Znacky(m.Preklad), Znacky(m.Zdroj)) << Popis(m);
    EXPECT_EQ(Okraje(m.Preklad), Okraje(m.Zdroj)) << Popis(m);
  }
}

struct TSystem {
  const char* Jmeno;
  friend void PrintTo(const TSystem& r, std::ostream* o) { *o << r.Jmeno; }
  QStringList JazykyUi;
  TJazyk Ocekavany;
};

class JazykSystemu : public testing::TestWithParam<TSystem> {};

// The call is qualified because the fixture has the same name as the function and would hide it
// here.
TEST_P(JazykSystemu, PrvniCeskyNeboAnglickyRozhodne) {
  EXPECT_EQ(oblakar::JazykSystemu(GetParam().JazykyUi), GetParam().Ocekavany);
}

// Entries of other languages are passed over: in {de-DE, cs, en} the first is skipped and cs
// decides. When none fits, as in {de-AT, fr}, Czech is the answer. Test names use underscores
// because gtest takes no spaces or hyphens in them.
INSTANTIATE_TEST_SUITE_P(
    Jazyky, JazykSystemu,
    testing::Values(TSystem{"nic", {}, TJazyk::Cestina}, TSystem{"C", {"C"}, TJazyk::Cestina},
                    TSystem{"cesky", {"cs-CZ", "cs"}, TJazyk::Cestina},
                    TSystem{"anglicky", {"en-US", "en"}, TJazyk::Anglictina},
                    TSystem{"britsky_podtrzitkem", {"en_GB"}, TJazyk::Anglictina},
                    TSystem{"velkymi", {"EN-us"}, TJazyk::Anglictina},
                    TSystem{"nemecky_pak_anglicky", {"de-DE", "de", "en"}, TJazyk::Anglictina},
                    TSystem{"nemecky_pak_cesky", {"de-DE", "cs", "en"}, TJazyk::Cestina},
                    TSystem{"anglicky_pred_ceskym", {"en-GB", "cs-CZ"}, TJazyk::Anglictina},
                    TSystem{"jen_nemecky", {"de-AT", "fr"}, TJazyk::Cestina},
                    // A language whose code merely starts with the letters.
                    TSystem{"cestina_se_nezdvojuje", {"csb", "enx", "en"}, TJazyk::Anglictina}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

// In the rows a wrong option still counts as given, so Chybna comes with Zadana, and Jazyk is set
// only for a given and valid value.
struct TArgumenty {
  const char* Jmeno;
  friend void PrintTo(const TArgumenty& r, std::ostream* o) { *o << r.Jmeno; }
  std::vector<const char*> Argv;
  bool Zadana, Chybna;
  std::optional<TJazyk> Jazyk;
};

class VolbaJazyka : public testing::TestWithParam<TArgumenty> {};

TEST_P(VolbaJazyka, Rozbor) {
  // The rows hold only the arguments proper; the program's name goes in front, where argv has it.
  std::vector<const char*> a{"program"};
  a.insert(a.end(), GetParam().Argv.begin(), GetParam().Argv.end());
  const oblakar::TVolbaJazyka v = oblakar::VolbaJazyka(static_cast<int>(a.size()), a.data());
  EXPECT_EQ(v.Zadana, GetParam().Zadana);
  EXPECT_EQ(v.Chybna, GetParam().Chybna);
  EXPECT_EQ(v.Jazyk, GetParam().Jazyk);
  if (v.Chybna) {
    // The error line names the option and the two languages.
    const QString c = oblakar::ChybaVolbyJazyka(v);
    EXPECT_TRUE(c.contains(QLatin1StringView("--jazyk"))) << c.toStdString();
    EXPECT_TRUE(c.contains(QLatin1StringView("cs")) && c.contains(QLatin1StringView("en")));
    EXPECT_TRUE(v.Hodnota.isEmpty() || c.contains(v.Hodnota)) << c.toStdString();
  }
}

// The last option wins, nothing after \"--\" is read, and --jazyky is not taken for --jazyk.
// Values are matched exactly, so EN is wrong here although JazykSystemu accepts EN-us.
INSTANTIATE_TEST_SUITE_P(
    Argumenty, VolbaJazyka,
    testing::Values(
        TArgumenty{"bez_volby", {"--kroky", "3"}, false, false, std::nullopt},
        TArgumenty{"anglicky", {"--jazyk", "en"}, true, false, TJazyk::Anglictina},
        TArgumenty{"cesky_rovnitkem", {"--jazyk=cs"}, true, false, TJazyk::Cestina},
        TArgumenty{
            "posledni_plati", {"--jazyk", "cs", "--jazyk=en"}, true, false, TJazyk::Anglictina},
        TArgumenty{"neznamy", {"--jazyk", "de"}, true, true, std::nullopt},
        TArgumenty{"velkymi", {"--jazyk", "EN"}, true, true, std::nullopt},
        TArgumenty{"prazdny", {"--jazyk="}, true, true, std::nullopt},
        TArgumenty{"chybi_hodnota", {"--kroky", "3", "--jazyk"}, true, true, std::nullopt},
        TArgumenty{"za_koncem_voleb", {"--", "--jazyk", "en"}, false, false, std::nullopt},
        TArgumenty{"jina_volba", {"--jazyky", "en"}, false, false, std::nullopt}),
    [](const auto& i) { return std::string(i.param.Jmeno); });

// The program's texts, the plot's through its hook, and Qt's own follow the
// language set; Czech is the texts as written.
class Nacteni : public testing::Test {
 protected:
  // The language holds for the whole process. Setting it back here also covers a test that an
  // ASSERT ended while English was on.
  void TearDown() override { oblakar::NastavJazyk(TJazyk::Cestina); }
};

TEST_F(Nacteni, AnglickyACeskyTamIZpet) {
  ASSERT_TRUE(oblakar::NastavJazyk(TJazyk::Anglictina));
  EXPECT_EQ(oblakar::AktualniJazyk(), TJazyk::Anglictina);
  EXPECT_EQ(oblakar::Preloz("TGraf", oblakar::TGraf::TextChyby),
            "Calculation error: flight ended!");
  // The mnemonic moves to another letter, N to w, but there is still one, as
  // PrekladZachovavaTvarTextu asks.
  EXPECT_EQ(QCoreApplication::translate("TForm1", "&Nový let"), QStringLiteral("Ne&w flight"));
  // Qt's standard button.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

  ASSERT_TRUE(oblakar::NastavJazyk(TJazyk::Cestina));
  EXPECT_EQ(oblakar::AktualniJazyk(), TJazyk::Cestina);
  EXPECT_EQ(oblakar::Preloz("TGraf", oblakar::TGraf::TextChyby),
            std::string(oblakar::TGraf::TextChyby));
  EXPECT_EQ(QCoreApplication::translate("TForm1", "&Nový let"), QStringLiteral("&Nový let"));
  // Qt's own texts are written in English, so unlike the program's they need a translation loaded
  // for Czech.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
}

}  // namespace

int main(int argc, char* argv[]) {
  // gtest goes first, to take its own flags out of argv before Qt sees it. The application object
  // must outlive the tests, as Qt's translators are installed on it.
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication aplikace(argc, argv);
  return RUN_ALL_TESTS();
}
