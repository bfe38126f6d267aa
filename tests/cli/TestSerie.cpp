// oblakar-let --serie and --porovnat: the table against the flights flown
// one by one, the same bytes on any number of threads, and bad input.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "Beh.h"

namespace oblakar {
namespace {

using testy::Radky;
using testy::Spust;
using testy::TBeh;

/// The fields of --souhrn's JSON as it writes them: "kroky" -> "53000".
QMap<QByteArray, QByteArray> PoleSouhrnu(const QByteArray& Json) {
  QMap<QByteArray, QByteArray> m;
  for (QByteArray r : Radky(Json)) {
    // Only the top level's fields: four spaces, a key, a scalar.
    if (!r.startsWith("    \"") || r.startsWith("     ")) continue;
    const qsizetype d = r.indexOf("\": ");
    if (d < 0) continue;
    QByteArray h = r.mid(d + 3);
    if (h.endsWith(',')) h.chop(1);
    if (h.startsWith('"')) h = h.mid(1, h.size() - 2);
    m[r.mid(5, d - 5)] = h;
  }
  return m;
}

struct TRadaSerie {
  const char* Jmeno;
  QStringList Volby;  ///< the flight every row varies
  QString Serie;
  /// The option that flies one row alone ("--objem"; "--vypust K:" with the
  /// rest, for an intervention's step or share).
  QString Volba;
  QString PredHodnotou, ZaHodnotou;
  int Pocet;
  const char* OcekavanyKonec;  ///< the end of at least one row
};

std::ostream& operator<<(std::ostream& o, const TRadaSerie& r) { return o << r.Jmeno; }

class SerieProtiLetum : public testing::TestWithParam<TRadaSerie> {};

// Each row's state fields read as --souhrn gives that flight alone, one row
// per value in their order, a failing or landing flight a row that says so.
TEST_P(SerieProtiLetum, RadkyJsouSouhrnyLetu) {
  const TRadaSerie& r = GetParam();
  const TBeh s = Spust(QStringList(r.Volby) << "--serie" << r.Serie);
  ASSERT_TRUE(s.Kod == 0 || s.Kod == 3) << s.Chyby.toStdString();
  const QList<QByteArray> radky = Radky(s.Vystup);
  ASSERT_EQ(radky.size(), r.Pocet + 1);
  const QList<QByteArray> hlavicka = radky[0].split(',');
  EXPECT_EQ(hlavicka.first(), "hodnota");
  bool konec = false, chyba = false;
  for (int i = 1; i <= r.Pocet; ++i) {
    const QList<QByteArray> pole = radky[i].split(',');
    ASSERT_EQ(pole.size(), hlavicka.size()) << radky[i].toStdString();
    QStringList jeden = r.Volby;
    for (qsizetype j = 0; j < jeden.size(); ++j)
      if (jeden[j] == r.Volba) jeden.remove(j, 2);
    jeden << r.Volba << r.PredHodnotou + QString::fromUtf8(pole[0]) + r.ZaHodnotou << "--souhrn";
    const TBeh b = Spust(jeden);
    ASSERT_TRUE(b.Kod == 0 || b.Kod == 3) << b.Chyby.toStdString();
    const QMap<QByteArray, QByteArray> souhrn = PoleSouhrnu(b.Vystup);
    for (qsizetype j = hlavicka.indexOf("kroky"); j < hlavicka.size(); ++j)
      EXPECT_EQ(pole[j], souhrn.value(hlavicka[j], "(chybí)"))
          << r.Jmeno << " row " << i << " " << hlavicka[j].toStdString();
    konec = konec || pole.back() == r.OcekavanyKonec;
    chyba = chyba || pole.back() == "chyba";
  }
  EXPECT_TRUE(konec) << "no row ended with " << r.OcekavanyKonec;
  EXPECT_EQ(s.Kod, chyba ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Serie, SerieProtiLetum,
    testing::Values(TRadaSerie{"objem", {}, "objem=5000:60000:4", "--objem", "", "", 4, "cas"},
                    TRadaSerie{
                        "tlak_se_selhanim", {}, "tlak=0:100000:3", "--tlak", "", "", 3, "chyba"},
                    TRadaSerie{"krok_vypusteni_s_pristanim",
                               {"--vypust", "1000:1"},
                               "krok1=500:3000:3",
                               "--vypust",
                               "",
                               ":1",
                               3,
                               "zem"},
                    TRadaSerie{"podil_odhozu",
                               {"--odhod", "2000:0.5", "--kroky", "20000"},
                               "podil1=0:0.9:4",
                               "--odhod",
                               "2000:",
                               "",
                               4,
                               "kroky"}),
    [](const testing::TestParamInfo<TRadaSerie>& i) { return std::string(i.param.Jmeno); });

// The same bytes whatever the number of threads.
TEST(Serie, StejneBajtyNaKazdemPoctuVlaken) {
  const QStringList s{"--serie", "hmotnost=500:6000:23", "--kroky", "30000"};
  const TBeh jedno = Spust(QStringList(s) << "--vlakna"
                                          << "1");
  ASSERT_EQ(jedno.Kod, 0) << jedno.Chyby.toStdString();
  EXPECT_EQ(Radky(jedno.Vystup).size(), 24);
  for (const char* n : {"2", "7", "64"}) {
    const TBeh b = Spust(QStringList(s) << "--vlakna" << n);
    EXPECT_EQ(b.Vystup, jedno.Vystup) << n << " threads";
  }
  EXPECT_EQ(Spust(s).Vystup, jedno.Vystup) << "every core";
}

// A flight file's series: its records as they are; the first row is the
// file's own flight.
TEST(Serie, ZeSouboru) {
  QTemporaryDir d;
  const QString f = d.filePath("let.oblakar");
  ASSERT_EQ(Spust({"--odhod", "900:0.3", "--kroky", "1500", "--uloz-let", f, "--souhrn"}).Kod, 0);
  const TBeh s = Spust({"--let", f, "--serie", "objem=20000:30000:2"});
  ASSERT_EQ(s.Kod, 0) << s.Chyby.toStdString();
  const TBeh sam = Spust({"--let", f, "--souhrn"});
  const QList<QByteArray> pole = Radky(s.Vystup)[1].split(',');
  EXPECT_EQ(pole[Radky(s.Vystup)[0].split(',').indexOf("zatez")], PoleSouhrnu(sam.Vystup)["zatez"]);
  EXPECT_EQ(pole[Radky(s.Vystup)[0].split(',').indexOf("cas")], PoleSouhrnu(sam.Vystup)["cas"]);
}

struct TChybnaSerie {
  const char* Jmeno;
  QStringList Argumenty;
};

std::ostream& operator<<(std::ostream& o, const TChybnaSerie& r) { return o << r.Jmeno; }

class ChybnaSerie : public testing::TestWithParam<TChybnaSerie> {};

// One line, exit code 2, nothing on the output.
TEST_P(ChybnaSerie, JedenRadekAKod2) {
  const TBeh b = Spust(GetParam().Argumenty);
  EXPECT_EQ(b.Kod, 2);
  EXPECT_TRUE(b.Vystup.isEmpty());
  EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
  EXPECT_TRUE(b.Chyby.startsWith("oblakar-let: ")) << b.Chyby.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Serie, ChybnaSerie,
    testing::Values(TChybnaSerie{"neznamy_parametr", {"--serie", "barva=1:2:3"}},
                    TChybnaSerie{"bez_rovnitka", {"--serie", "objem"}},
                    TChybnaSerie{"dve_meze", {"--serie", "objem=1:2"}},
                    TChybnaSerie{"nula_letu", {"--serie", "objem=1:2:0"}},
                    TChybnaSerie{"prilis_letu", {"--serie", "objem=1:2:10001"}},
                    TChybnaSerie{"interval_mimo", {"--serie", "interval=5:100:3"}},
                    TChybnaSerie{"podil_nad_1", {"--odhod", "10:0.1", "--serie", "podil1=0:1.5:3"}},
                    TChybnaSerie{"podil_bez_zasahu", {"--serie", "podil1=0:1:3"}},
                    TChybnaSerie{"podil_zmeny_intervalu",
                                 {"--zmena-intervalu", "5:20", "--serie", "podil1=0:1:3"}},
                    TChybnaSerie{"zasah_0", {"--odhod", "10:0.1", "--serie", "krok0=1:2:3"}},
                    TChybnaSerie{"s_obrazkem", {"--serie", "objem=1:2:3", "--obrazek", "x.png"}},
                    TChybnaSerie{"se_souhrnem", {"--serie", "objem=1:2:3", "--souhrn"}},
                    TChybnaSerie{"dvakrat", {"--serie", "objem=1:2:3", "--serie", "tlak=1:2:3"}},
                    TChybnaSerie{"vlakna_bez_serie", {"--vlakna", "2"}},
                    TChybnaSerie{"nula_vlaken", {"--serie", "objem=1:2:3", "--vlakna", "0"}},
                    TChybnaSerie{"porovnat_bez_obrazku", {"--porovnat", "a.oblakar"}},
                    TChybnaSerie{"pet_porovnani",
                                 {"--obrazek", "x.png", "--porovnat", "a", "--porovnat", "a",
                                  "--porovnat", "a", "--porovnat", "a", "--porovnat", "a"}},
                    TChybnaSerie{"porovnani_chybi",
                                 {"--obrazek", "x.png", "--porovnat", "/nikde/a.oblakar"}}),
    [](const testing::TestParamInfo<TChybnaSerie>& i) { return std::string(i.param.Jmeno); });

// A comparison file that cannot be read: the message --let gives, no image.
TEST(Porovnani, SpatnySouborJakoLet) {
  QTemporaryDir d;
  const QString f = d.filePath("zlomeny.oblakar"), png = d.filePath("x.png");
  QFile z(f);
  ASSERT_TRUE(z.open(QIODevice::WriteOnly));
  z.write("{\"format\": \"oblakar-let\", ");
  z.close();
  const TBeh p = Spust({"--obrazek", png, "--porovnat", f});
  const TBeh l = Spust({"--let", f});
  EXPECT_EQ(p.Kod, 2);
  EXPECT_EQ(p.Chyby, l.Chyby);
  EXPECT_FALSE(QFile::exists(png));
}

}  // namespace
}  // namespace oblakar
