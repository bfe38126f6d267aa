// The example lessons and the flight file's title and note: every lesson
// opens, holds the texts the translation knows, and flies as its note says;
// files without the texts read and write as before.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstring>
#include <string>

#include "model/Let.h"
#include "model/Plan.h"
#include "model/Sily.h"
#include "scenarios/RadekTabulky.h"
#include "soubor/SouborLetu.h"
#include "soubor/Ukazky.h"

namespace oblakar {
namespace {

QString Zdroj(const char* Soubor) {
  return QStringLiteral(OBLAKAR_ZDROJ_UKAZEK "/") + QLatin1StringView(Soubor);
}

TSouborLetu Otevri(const QString& Cesta) {
  const TCteniLetu r = OtevriLet(Cesta);
  EXPECT_TRUE(r.Let) << Cesta.toStdString() << ": " << r.Chyba.toStdString();
  return r.Let ? *r.Let : TSouborLetu{};
}

// The lesson's flight flown to its end from its file, the way the window
// continues it after START; the extremes of altitude and velocity on the way.
struct TPrubeh {
  TLet Let;
  double NejvyssiRychlost = -1e300;
  double NejnizsiRychlost = 1e300;
  double RychlostPo200s = 0;
};

TPrubeh Prolet(const TSouborLetu& s) {
  TPrubeh p;
  ProletetLet(p.Let, s, INT32_MAX, [&] {
    p.NejvyssiRychlost = std::max(p.NejvyssiRychlost, p.Let.Rychlost);
    p.NejnizsiRychlost = std::min(p.NejnizsiRychlost, p.Let.Rychlost);
    if (p.Let.PocetKroku == 2000) p.RychlostPo200s = p.Let.Rychlost;
  });
  return p;
}

struct TLekce {
  const char* Jmeno;
  OBLAKAR_RADEK_TABULKY(TLekce)
  const char* Soubor;
  TKonec Konec;
  std::int32_t OtevrenaVKroku;
  void (*Over)(const TSouborLetu&, const TPrubeh&);
};

const TLekce Lekce[] = {
    {"Vychozi", "vychozi.oblakar", TKonec::Cas, 0,
     [](const TSouborLetu& s, const TPrubeh& p) {
       EXPECT_EQ(s.Parametry, TParametry{});
       EXPECT_NEAR(p.Let.Vyska, 27975, 50);
     }},
    {"ZatezVeStropu", "zatez-ve-stropu.oblakar", TKonec::Cas, 12000,
     [](const TSouborLetu& s, const TPrubeh& p) {
       ASSERT_EQ(s.Zasahy.size(), 1u);
       EXPECT_EQ(s.Zasahy[0].Mnozstvi, 150);
       EXPECT_GT(p.Let.Vyska, 28100);  // above the default flight's ceiling
     }},
    {"VypusteniAPristani", "vypusteni-a-pristani.oblakar", TKonec::Zem, 12000,
     [](const TSouborLetu&, const TPrubeh& p) { EXPECT_LT(p.NejnizsiRychlost, -20); }},
    {"PrilisTezky", "prilis-tezky.oblakar", TKonec::Zem, 0,
     [](const TSouborLetu& s, const TPrubeh& p) {
       TLet l;
       l.NovyLet(s.Parametry);
       EXPECT_LT(SilyLetu(l).Vysledna, 0);  // the forces say so before START
       EXPECT_EQ(p.Let.PocetKroku, 1);
     }},
    {"Meteobalon", "meteobalon.oblakar", TKonec::Cas, 0,
     [](const TSouborLetu&, const TPrubeh& p) {
       EXPECT_NEAR(p.RychlostPo200s, 5, 0.5);  // as a weather balloon climbs
       EXPECT_LT(p.NejvyssiRychlost, 10);
       EXPECT_GT(p.Let.Vyska, 30000);
     }},
    {"DvaOdhozy", "dva-odhozy.oblakar", TKonec::Cas, 25000,
     [](const TSouborLetu& s, const TPrubeh& p) {
       ASSERT_EQ(s.Zasahy.size(), 2u);
       EXPECT_NEAR(p.Let.Vyska, 29200, 100);
     }},
    {"Podlahy", "podlahy.oblakar", TKonec::Zem, 20000,
     [](const TSouborLetu&, const TPrubeh& p) {
       EXPECT_EQ(p.Let.Zatez, NejmensiZatez);
       EXPECT_LT(p.NejnizsiRychlost, -500);  // a free fall: nothing brakes it
     }},
};

class Ukazka : public ::testing::TestWithParam<TLekce> {};

TEST_P(Ukazka, OtevreSeANesePoznamku) {
  const TLekce& l = GetParam();
  const auto u = std::find_if(Ukazky().begin(), Ukazky().end(),
                              [&](const TUkazka& x) { return !std::strcmp(x.Soubor, l.Soubor); });
  ASSERT_NE(u, Ukazky().end());
  const TSouborLetu s = Otevri(Zdroj(l.Soubor));
  // The texts are the table's, word for word: the translation finds them.
  EXPECT_EQ(s.Nazev, QString::fromUtf8(u->Nazev));
  EXPECT_EQ(s.Poznamka, QString::fromUtf8(u->Poznamka));
  EXPECT_TRUE(s.Poznamka.contains(QStringLiteral("Otázka pro třídu")));
  EXPECT_EQ(s.PocetKroku, l.OtevrenaVKroku);
  // Written as this program writes a file.
  QFile f(Zdroj(l.Soubor));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), ZapisLet(s));
}

TEST_P(Ukazka, LetiJakoRikaPoznamka) {
  const TSouborLetu s = Otevri(Zdroj(GetParam().Soubor));
  const TPrubeh p = Prolet(s);
  EXPECT_EQ(p.Let.Konec(), GetParam().Konec);
  GetParam().Over(s, p);
}

INSTANTIATE_TEST_SUITE_P(Lekce, Ukazka, ::testing::ValuesIn(Lekce), scenare::PodleJmena{});

// Every file of the folder is a lesson of the menu, and every lesson is tested.
TEST(Ukazky, SlozkaATabulkaSeShoduji) {
  QSet<QString> soubory, tabulka, testovane;
  for (const QString& f : QDir(QStringLiteral(OBLAKAR_ZDROJ_UKAZEK))
                              .entryList({QStringLiteral("*.oblakar")}, QDir::Files))
    soubory << f;
  for (const TUkazka& u : Ukazky()) tabulka << QLatin1StringView(u.Soubor);
  for (const TLekce& l : Lekce) testovane << QLatin1StringView(l.Soubor);
  EXPECT_EQ(soubory, tabulka);
  EXPECT_EQ(testovane, tabulka);
  EXPECT_GE(tabulka.size(), 6);
  EXPECT_LE(tabulka.size(), 8);
}

// The build tree holds the examples where the programs built there look.
TEST(Ukazky, NajdouSeZeStromuSestaveni) {
  int argc = 1;
  char jmeno[] = "oblakar_soubor_tests";
  char* argv[] = {jmeno, nullptr};
  QCoreApplication aplikace(argc, argv);
  const QString slozka = SlozkaUkazek();
  ASSERT_FALSE(slozka.isEmpty()) << MistaUkazek().join(QLatin1Char(' ')).toStdString();
  for (const TUkazka& u : Ukazky())
    EXPECT_TRUE(QFile::exists(slozka + QLatin1Char('/') + QLatin1StringView(u.Soubor))) << u.Soubor;
}

// ----------------------------------------------------- the title and the note

TEST(NazevAPoznamka, ZpetBezeZmeny) {
  TSouborLetu s;
  s.Nazev = QStringLiteral("Let „ke stropu“ 1/2");
  s.Poznamka = QStringLiteral("Řádek jedna,\nřádek dva: \"uvozovky\", \\ a 10⁻¹⁰ m³.");
  const TCteniLetu r = CtiLet(ZapisLet(s));
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  EXPECT_EQ(r.Let->Nazev, s.Nazev);
  EXPECT_EQ(r.Let->Poznamka, s.Poznamka);
}

// A file without them is written as before, and an old one reads with none.
TEST(NazevAPoznamka, BezNichJakoDriv) {
  TSouborLetu s;
  s.PocetKroku = 10;
  const QByteArray b = ZapisLet(s);
  EXPECT_FALSE(b.contains("nazev"));
  EXPECT_FALSE(b.contains("poznamka"));
  const TCteniLetu r = CtiLet(R"({"format": "oblakar-let", "verze": 1,
    "parametry": {"objem": 20000, "objemMax": 100000, "hmotnost": 1500, "tlak": 100000},
    "intervalStartu": 100, "podilOdhozu": "0.1", "podilVypusteni": "0.1",
    "pocetKroku": 10, "zasahy": []})");
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  EXPECT_TRUE(r.Let->Nazev.isEmpty());
  EXPECT_TRUE(r.Let->Poznamka.isEmpty());
  EXPECT_EQ(ZapisLet(*r.Let), b);
}

TEST(NazevAPoznamka, NejdelsiPovolene) {
  TSouborLetu s;
  s.Nazev = QString(MaxDelkaNazvu, QChar(0x17e));  // ž
  s.Poznamka = QString(MaxDelkaPoznamky, QLatin1Char('x'));
  EXPECT_TRUE(CtiLet(ZapisLet(s)).Let);
  s.Nazev += QLatin1Char('a');
  const TCteniLetu r = CtiLet(ZapisLet(s));
  EXPECT_FALSE(r.Let);
  EXPECT_TRUE(r.Chyba.contains(QStringLiteral("„nazev“ má nejvýše 200 znaků")))
      << r.Chyba.toStdString();
}

}  // namespace
}  // namespace oblakar
