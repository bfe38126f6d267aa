// oblakar-let with flight files: --let flies a file's flight as the window
// made it, --uloz-let writes what was flown, and what cannot be combined is a
// malformed call.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "Beh.h"
#include "model/Plan.h"
#include "scenarios/Katalog.h"
#include "scenarios/RadekTabulky.h"
#include "soubor/SouborLetu.h"

namespace oblakar {
namespace {

using testy::Spust;
using testy::TBeh;

QByteArray Obsah(const QString& Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nelze číst)");
}

using testy::ArgumentyPlanu;

/// Planned flights of the catalogue, stopped where the catalogue stops them.
const std::vector<scenare::TLetKatalogu> LetyPlanu = scenare::LetyKatalogu({
    "BezKroku", "ZasahyVKrokuNula", "NekolikVJednomKroku", "PodlahyHned",
    "ZmenyIntervaluSVypustenim", "ZmenaRozsahu", "ChybaNulovyTlak", "OdhodPozde",
});

class LetZeSouboru : public testing::TestWithParam<scenare::TLetKatalogu> {
 protected:
  QTemporaryDir Dir;
  QString Cesta(const char* Jmeno) const { return Dir.filePath(QString::fromUtf8(Jmeno)); }
};

// A plan flown and saved, then flown from its file: the same rows, the same
// image, the same file again; the summary at the file's step count is the
// replayed flight.
TEST_P(LetZeSouboru, JeTymzLetem) {
  const scenare::TLetKatalogu& l = GetParam();
  const QString f = Cesta("let.oblakar"), g = Cesta("znovu.oblakar");
  const QString kroky = QString::number(l.MaxKroku);
  const TBeh plan = Spust(ArgumentyPlanu(l.Plan) << "--kroky" << kroky << "--uloz-let" << f << "--obrazek"
                                        << Cesta("plan.png"));
  ASSERT_TRUE(plan.Kod == 0 || plan.Kod == 3) << plan.Chyby.toStdString();
  const TCteniLetu cteni = OtevriLet(f);
  ASSERT_TRUE(cteni.Let) << cteni.Chyba.toStdString();

  const TBeh soubor =
      Spust({"--let", f, "--kroky", kroky, "--uloz-let", g, "--obrazek", Cesta("soubor.png")});
  EXPECT_EQ(soubor.Kod, plan.Kod) << soubor.Chyby.toStdString();
  EXPECT_EQ(soubor.Vystup, plan.Vystup);
  EXPECT_EQ(Obsah(g), Obsah(f));
  EXPECT_EQ(Obsah(Cesta("soubor.png")), Obsah(Cesta("plan.png")));

  // Without --kroky it flies on to the end; up to the file's count it is the
  // same flight.
  const TBeh dal = Spust({"--let", f});
  EXPECT_TRUE(dal.Vystup.startsWith(plan.Vystup));

  TLet prehrany;
  PrehrajLet(prehrany, *cteni.Let);
  const TBeh souhrn =
      Spust({"--let", f, "--kroky", QString::number(cteni.Let->PocetKroku), "--souhrn"});
  const QJsonObject s = QJsonDocument::fromJson(souhrn.Vystup).object();
  EXPECT_EQ(s["kroky"].toInt(), prehrany.PocetKroku);
  for (const auto& [klic, x] :
       std::vector<std::pair<const char*, double>>{{"cas", prehrany.Cas},
                                                   {"vyska", prehrany.Vyska},
                                                   {"rychlost", prehrany.Rychlost},
                                                   {"objem", prehrany.AktObjem},
                                                   {"zatez", prehrany.Zatez},
                                                   {"hmotnost", prehrany.CelkovaHmotnost}})
    if (std::isfinite(x)) {
      EXPECT_EQ(s[klic].toDouble(), x) << klic;
    }
}

INSTANTIATE_TEST_SUITE_P(Lety, LetZeSouboru, testing::ValuesIn(LetyPlanu), scenare::PodleJmena());

class SouborLetu : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Spust({"--vypust", "100:0.2", "--kroky", "500", "--uloz-let", Soubor}).Kod == 0);
  }
  QTemporaryDir Dir;
  const QString Soubor = Dir.filePath("let.oblakar");
};

// Interventions from the file's step count on continue its flight: the same
// as the whole plan flown at once.
TEST_F(SouborLetu, ZasahyHoProdlouzi) {
  const QStringList dal{"--odhod", "500:0.3", "--zmena-intervalu", "700:50", "--kroky", "2000"};
  const TBeh zeSouboru = Spust(QStringList{"--let", Soubor} << dal);
  const TBeh najednou = Spust(QStringList{"--vypust", "100:0.2"} << dal);
  EXPECT_EQ(zeSouboru.Kod, 0) << zeSouboru.Chyby.toStdString();
  EXPECT_EQ(zeSouboru.Vystup, najednou.Vystup);
}

struct TNespojitelne {
  const char* Jmeno;
  QStringList Argumenty;  ///< after --let FILE
  const char* Zprava;
  OBLAKAR_RADEK_TABULKY(TNespojitelne)
};

const TNespojitelne Nespojitelne[] = {
    {"objem", {"--objem", "5000"}, "volbu --objem nelze použít s volbou --let"},
    {"max_objem", {"--max-objem", "5000"}, "volbu --max-objem nelze použít"},
    {"hmotnost", {"--hmotnost", "5"}, "volbu --hmotnost nelze použít"},
    {"tlak", {"--tlak", "5"}, "volbu --tlak nelze použít"},
    {"interval", {"--interval", "50"}, "interval jsou v souboru letu"},
    {"odhod_pred_koncem_souboru", {"--odhod", "499:0.1"}, "musí mít krok aspoň 500"},
    {"zmena_intervalu_pred_koncem",
     {"--zmena-intervalu", "0:20"},
     "zásah v kroku 0 nepokračuje v letu ze souboru"},
    {"prazdne_jmeno", {"--uloz-let="}, "volba --uloz-let potřebuje název souboru"},
};

class NespojitelneVolby : public SouborLetu, public testing::WithParamInterface<TNespojitelne> {};

TEST_P(NespojitelneVolby, JsouChybnymVolanim) {
  const TBeh b = Spust(QStringList{"--let", Soubor} << GetParam().Argumenty);
  EXPECT_EQ(b.Kod, 2);
  EXPECT_TRUE(b.Vystup.isEmpty());
  EXPECT_EQ(b.Chyby.count('\n'), 1);
  EXPECT_TRUE(QString::fromUtf8(b.Chyby).contains(QString::fromUtf8(GetParam().Zprava)))
      << b.Chyby.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Volby, NespojitelneVolby, testing::ValuesIn(Nespojitelne),
                         scenare::PodleJmena());

// A bad file: the library's own sentence on one line, exit 2, no output.
TEST_F(SouborLetu, SpatnySouborJeKod2) {
  const QString rozbity = Dir.filePath("rozbity.oblakar");
  QFile f(rozbity);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Obsah(Soubor).left(100));
  f.close();
  for (const QString& c : {rozbity, Dir.filePath("neni.oblakar"), Dir.path()}) {
    const TBeh b = Spust({"--let", c});
    EXPECT_EQ(b.Kod, 2);
    EXPECT_TRUE(b.Vystup.isEmpty());
    EXPECT_EQ(QString::fromUtf8(b.Chyby), "oblakar-let: " + OtevriLet(c).Chyba + "\n");
  }
}

// A flight file that cannot be written: exit 4 and one line; the previous
// file stays.
TEST_F(SouborLetu, NezapsanySouborJeKod4) {
  const QByteArray puvodni = Obsah(Soubor);
  for (const QString& c :
       {QStringLiteral("/dev/full"), Dir.filePath("neni/let.oblakar"), Dir.path()}) {
    const TBeh b = Spust({"--kroky", "10", "--uloz-let", c});
    EXPECT_EQ(b.Kod, 4) << c.toStdString();
    EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.startsWith("oblakar-let: Let nejde uložit")) << b.Chyby.toStdString();
  }
  EXPECT_EQ(Obsah(Soubor), puvodni);
}

// Whatever the runner writes, it reads back; a flight no file can hold is
// refused with one line (exit 4), and no file is left.
struct TNeulozitelny {
  const char* Jmeno;
  /// Arguments; "{tezky}" is a file whose two huge drops leave an infinite
  /// ballast, so that one more drop is NaN kg.
  QStringList Argumenty;
  const char* Zprava;  ///< nullptr: saved and read back
  OBLAKAR_RADEK_TABULKY(TNeulozitelny)
};

QStringList Odhody(int Pocet) {
  QStringList a;
  for (int i = 0; i < Pocet; ++i) a << QStringLiteral("--odhod=0:0");
  return a;
}

const TNeulozitelny Neulozitelne[] = {
    {"tezky_soubor_sam", {"--let", "{tezky}"}, nullptr},
    {"odhod_nan_kg", {"--let", "{tezky}", "--odhod", "0:0.5"}, "není konečné číslo"},
    {"zaznamu_nejvic", Odhody(MaxZaznamu) << "--kroky" << "1", nullptr},
    {"zaznamu_o_jeden_vic", Odhody(MaxZaznamu + 1) << "--kroky" << "1", "má 100001 zásahů"},
};

class NeulozitelnyLet : public SouborLetu, public testing::WithParamInterface<TNeulozitelny> {};

TEST_P(NeulozitelnyLet, SeNeulozi) {
  const TNeulozitelny& r = GetParam();
  const QString tezky = Dir.filePath("tezky.oblakar"), cil = Dir.filePath("cil.oblakar");
  TSouborLetu t;
  t.Zasahy = {{TDruhZasahu::Odhod, -1e308, 0}, {TDruhZasahu::Odhod, -1e308, 0}};
  ASSERT_TRUE(UlozLet(tezky, t).isEmpty());
  QStringList a = r.Argumenty;
  a.replaceInStrings(QStringLiteral("{tezky}"), tezky);
  const TBeh b = Spust(a << "--souhrn" << "--uloz-let" << cil);
  if (!r.Zprava) {
    EXPECT_TRUE(b.Kod == 0 || b.Kod == 3) << b.Chyby.toStdString();
    const TCteniLetu zpet = OtevriLet(cil);
    EXPECT_TRUE(zpet.Let) << zpet.Chyba.toStdString();
    ASSERT_TRUE(zpet.Let);
    EXPECT_EQ(
        Spust({"--let", cil, "--kroky", QString::number(zpet.Let->PocetKroku), "--souhrn"}).Vystup,
        b.Vystup);
    return;
  }
  EXPECT_EQ(b.Kod, 4);
  EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
  EXPECT_TRUE(QString::fromUtf8(b.Chyby).contains(QString::fromUtf8(r.Zprava)))
      << b.Chyby.toStdString();
  EXPECT_FALSE(QFile::exists(cil));
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).join(' ').toStdString(),
            "let.oblakar tezky.oblakar");
}

INSTANTIATE_TEST_SUITE_P(Lety, NeulozitelnyLet, testing::ValuesIn(Neulozitelne),
                         scenare::PodleJmena());

}  // namespace
}  // namespace oblakar
