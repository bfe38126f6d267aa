// Damaged and hostile files, and writes that fail: each gets one Czech
// message and no flight, and a failed write leaves the previous file as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "soubor/SouborLetu.h"

namespace oblakar {
namespace {

// A sound file: the default flight with a release and a drop, 30001 steps.
QJsonObject Zaklad() {
  TSouborLetu s;
  s.PocetKroku = 30001;
  s.Zasahy = {{TDruhZasahu::Vypusteni, 0.1, 20000}, {TDruhZasahu::Odhod, 150, 30000}};
  return QJsonDocument::fromJson(ZapisLet(s)).object();
}

QByteArray Bajty(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

// The sound file with one change made to its JSON.
QByteArray Zmen(const std::function<void(QJsonObject&)>& Zmena) {
  QJsonObject o = Zaklad();
  Zmena(o);
  return Bajty(o);
}

// The sound file with one change made to its first record.
QByteArray ZmenZasah(const std::function<void(QJsonObject&)>& Zmena) {
  return Zmen([&](QJsonObject& o) {
    QJsonArray z = o["zasahy"].toArray();
    QJsonObject r = z[0].toObject();
    Zmena(r);
    z[0] = r;
    o["zasahy"] = z;
  });
}

// The sound file's text with one piece replaced.
QByteArray Nahrad(const char* Co, const char* Cim) {
  QByteArray b = Bajty(Zaklad());
  EXPECT_TRUE(b.contains(Co)) << Co;
  return b.replace(Co, Cim);
}

QByteArray Mnozstvi(const char* Text) {
  return ZmenZasah([&](QJsonObject& r) { r["mnozstvi"] = QString::fromLatin1(Text); });
}

QByteArray Nahodne(qsizetype n, char Prvni) {
  QByteArray b(n, '\0');
  QRandomGenerator g(1234);
  g.fillRange(reinterpret_cast<quint32*>(b.data()), n / 4);
  b[0] = Prvni;
  return b;
}

struct TVadnySoubor {
  const char* Jmeno;
  std::function<QByteArray()> Data;
  const char* Zprava;  ///< a piece of the expected message
};

const TVadnySoubor VadneSoubory[] = {
    {"Prazdny", [] { return QByteArray(); }, "prázdný"},
    {"UseknutyJson", [] { return Bajty(Zaklad()).left(200); }, "neúplný nebo chybně zapsaný"},
    {"UseknutyNaKonci", [] { return Bajty(Zaklad()).chopped(3); }, "neúplný"},
    {"ObycejnyText", [] { return QByteArray("Ahoj, tohle je dopis."); }, "není let Oblakaře"},
    {"JsonPole", [] { return QByteArray("[1, 2, 3]"); }, "není let Oblakaře"},
    {"JinyFormat", [] { return Zmen([](QJsonObject& o) { o["format"] = "jiny"; }); },
     "není let Oblakaře"},
    {"BezFormatu", [] { return Zmen([](QJsonObject& o) { o.remove("format"); }); },
     "není let Oblakaře"},
    {"NovejsiVerze", [] { return Zmen([](QJsonObject& o) { o["verze"] = 2; }); },
     "z novější verze Oblakaře (verze 2)"},
    {"VerzeNula", [] { return Zmen([](QJsonObject& o) { o["verze"] = 0; }); }, "neznámá verze 0"},
    {"VerzeJakoText", [] { return Zmen([](QJsonObject& o) { o["verze"] = "1"; }); },
     "„verze“ má být celé číslo"},
    {"BezVerze", [] { return Zmen([](QJsonObject& o) { o.remove("verze"); }); },
     "chybí údaj „verze“"},
    {"BezParametru", [] { return Zmen([](QJsonObject& o) { o.remove("parametry"); }); },
     "chybí údaj „parametry“"},
    {"ParametryJakoSeznam",
     [] { return Zmen([](QJsonObject& o) { o["parametry"] = QJsonArray(); }); },
     "„parametry“ má být skupina"},
    {"BezTlaku",
     [] {
       return Zmen([](QJsonObject& o) {
         QJsonObject p = o["parametry"].toObject();
         p.remove("tlak");
         o["parametry"] = p;
       });
     },
     "chybí údaj „tlak“"},
    {"TlakJakoText", [] { return Nahrad("\"tlak\": 100000", "\"tlak\": \"100000\""); },
     "„tlak“ má být celé číslo"},
    {"ObjemPrilisVelky", [] { return Nahrad("\"objem\": 20000", "\"objem\": 2147483648"); },
     "„objem“ má být celé číslo od -2147483648 do 2147483647"},
    {"HmotnostPrilisZaporna",
     [] { return Nahrad("\"hmotnost\": 1500", "\"hmotnost\": -2147483649"); }, "„hmotnost“"},
    {"HmotnostDesetinna", [] { return Nahrad("\"hmotnost\": 1500", "\"hmotnost\": 1500.5"); },
     "„hmotnost“ má být celé číslo"},
    {"TlakObrovsky", [] { return Nahrad("\"tlak\": 100000", "\"tlak\": 1e300"); }, "„tlak“"},
    {"TlakNekonecny", [] { return Nahrad("\"tlak\": 100000", "\"tlak\": 1e400"); },
     "chybně zapsaný"},
    {"TlakNaN", [] { return Nahrad("\"tlak\": 100000", "\"tlak\": NaN"); }, "chybně zapsaný"},
    {"TlakNull", [] { return Nahrad("\"tlak\": 100000", "\"tlak\": null"); }, "„tlak“"},
    {"BezIntervalu", [] { return Zmen([](QJsonObject& o) { o.remove("intervalStartu"); }); },
     "chybí údaj „intervalStartu“"},
    {"IntervalPrilisMaly", [] { return Zmen([](QJsonObject& o) { o["intervalStartu"] = 9; }); },
     "„intervalStartu“ má být celé číslo od 10 do 200"},
    {"IntervalPrilisVelky", [] { return Zmen([](QJsonObject& o) { o["intervalStartu"] = 201; }); },
     "„intervalStartu“"},
    {"IntervalDesetinny", [] { return Zmen([](QJsonObject& o) { o["intervalStartu"] = 100.5; }); },
     "„intervalStartu“"},
    {"BezPodiluOdhozu", [] { return Zmen([](QJsonObject& o) { o.remove("podilOdhozu"); }); },
     "chybí údaj „podilOdhozu“"},
    {"PodilOdhozuVetsiNezJedna",
     [] { return Zmen([](QJsonObject& o) { o["podilOdhozu"] = "1.5"; }); },
     "„podilOdhozu“ má být číslo od 0 do 1"},
    {"PodilVypusteniJakoCislo",
     [] { return Zmen([](QJsonObject& o) { o["podilVypusteni"] = 0.1; }); }, "„podilVypusteni“"},
    {"PodilVypusteniNaN", [] { return Zmen([](QJsonObject& o) { o["podilVypusteni"] = "nan"; }); },
     "„podilVypusteni“"},
    {"BezPoctuKroku", [] { return Zmen([](QJsonObject& o) { o.remove("pocetKroku"); }); },
     "chybí údaj „pocetKroku“"},
    {"ZapornyPocetKroku", [] { return Zmen([](QJsonObject& o) { o["pocetKroku"] = -1; }); },
     "„pocetKroku“ má být celé číslo od 0 do 530001"},
    {"ObrovskyPocetKroku", [] { return Zmen([](QJsonObject& o) { o["pocetKroku"] = 530002; }); },
     "„pocetKroku“"},
    {"BezZasahu", [] { return Zmen([](QJsonObject& o) { o.remove("zasahy"); }); },
     "chybí údaj „zasahy“"},
    {"ZasahyJakoSkupina", [] { return Zmen([](QJsonObject& o) { o["zasahy"] = QJsonObject(); }); },
     "„zasahy“ má být seznam"},
    {"ZasahJakoCislo", [] { return Zmen([](QJsonObject& o) { o["zasahy"] = QJsonArray{5}; }); },
     "zásah č. 1 nemá tvar"},
    {"ZasahuChybiKrok", [] { return ZmenZasah([](QJsonObject& r) { r.remove("krok"); }); },
     "zásahu č. 1 chybí údaj „krok“"},
    {"ZasahuChybiMnozstvi", [] { return ZmenZasah([](QJsonObject& r) { r.remove("mnozstvi"); }); },
     "chybí údaj „mnozstvi“"},
    {"ZasahuChybiDruh", [] { return ZmenZasah([](QJsonObject& r) { r.remove("druh"); }); },
     "chybí údaj „druh“"},
    {"NeznamyDruh", [] { return ZmenZasah([](QJsonObject& r) { r["druh"] = "vybuch"; }); },
     "neznámý druh"},
    {"DruhJakoCislo", [] { return ZmenZasah([](QJsonObject& r) { r["druh"] = 1; }); },
     "neznámý druh"},
    {"KlesajiciKroky", [] { return ZmenZasah([](QJsonObject& r) { r["krok"] = 30001; }); },
     "zásah č. 2 je z kroku 30000, dřívějšího než zásah před ním (krok 30001)"},
    {"ZapornyKrok", [] { return ZmenZasah([](QJsonObject& r) { r["krok"] = -1; }); },
     "krok zásahu č. 1"},
    {"KrokPoPoctuKroku", [] { return ZmenZasah([](QJsonObject& r) { r["krok"] = 30002; }); },
     "do počtu kroků letu (30001)"},
    {"KrokDesetinny", [] { return ZmenZasah([](QJsonObject& r) { r["krok"] = 10.5; }); },
     "krok zásahu č. 1"},
    {"MnozstviJakoCislo", [] { return ZmenZasah([](QJsonObject& r) { r["mnozstvi"] = 0.1; }); },
     "množství zásahu č. 1 má být konečné číslo"},
    {"MnozstviNaN", [] { return Mnozstvi("nan"); }, "množství zásahu č. 1"},
    {"MnozstviNekonecno", [] { return Mnozstvi("inf"); }, "množství zásahu č. 1"},
    {"MnozstviMinusNekonecno", [] { return Mnozstvi("-inf"); }, "množství zásahu č. 1"},
    {"MnozstviMimoDouble", [] { return Mnozstvi("1e400"); }, "množství zásahu č. 1"},
    {"MnozstviSeSmetim", [] { return Mnozstvi("0.1 kg"); }, "množství zásahu č. 1"},
    {"MnozstviPrazdne", [] { return Mnozstvi(""); }, "množství zásahu č. 1"},
    {"MnozstviSMezerou", [] { return Mnozstvi(" 0.1"); }, "množství zásahu č. 1"},
    {"VypusteniVetsiNezCele", [] { return Mnozstvi("1.5"); },
     "zásah č. 1 vypouští podíl 1.5, povolený je 0 až 1"},
    {"VypusteniZaporne", [] { return Mnozstvi("-0.1"); }, "vypouští podíl -0.1"},
    {"IntervalZasahuMaly",
     [] {
       return ZmenZasah([](QJsonObject& r) {
         r["druh"] = "zmenaIntervalu";
         r["mnozstvi"] = "5";
       });
     },
     "mění interval na 5 ms"},
    {"IntervalZasahuDesetinny",
     [] {
       return ZmenZasah([](QJsonObject& r) {
         r["druh"] = "zmenaIntervalu";
         r["mnozstvi"] = "100.5";
       });
     },
     "mění interval na 100.5 ms"},
    {"PrilisMnohoZasahu",
     [] {
       return Zmen([](QJsonObject& o) {
         QJsonArray z;
         const QJsonObject r{{"druh", "vypusteni"}, {"krok", 0}, {"mnozstvi", "0"}};
         for (int i = 0; i <= MaxZaznamu; ++i) z.append(r);
         o["zasahy"] = z;
       });
     },
     "má 100001 zásahů, let jich může mít nejvýše 100000"},
    {"NeniUtf8", [] { return Nahrad("oblakar-let", "oblakar-l\xE9t"); }, "UTF-8"},
    {"Latin2", [] { return QByteArray("{\"format\": \"l\xF8t\"}"); }, "UTF-8"},
    {"SmetiPodLimitem", [] { return Nahodne(20 << 20, 'x'); }, "není let Oblakaře"},
    {"SmetiSeZavorkou", [] { return QByteArray(1 << 20, '{'); }, "neúplný nebo chybně zapsaný"},
    {"SmetiNadLimitem", [] { return QByteArray(50 << 20, '{'); },
     "příliš velký (50 MB), let Oblakaře má nejvýše 32 MB"},
    // What only flying the flight tells.
    {"ZasahPoKonciLetu",
     [] {
       return Zmen([](QJsonObject& o) {
         o["parametry"] = QJsonObject{
             {"objem", 20000}, {"objemMax", 100000}, {"hmotnost", 100000}, {"tlak", 100000}};
         o["pocetKroku"] = 500;
         o["zasahy"] =
             QJsonArray{QJsonObject{{"druh", "odhod"}, {"krok", 400}, {"mnozstvi", "10"}}};
       });
     },
     "zásah č. 1 je z kroku 400, ale let skončil už po kroku 1."},
    {"ZasahVKrokuKonce",
     [] {
       return Zmen([](QJsonObject& o) {
         o["parametry"] = QJsonObject{
             {"objem", 20000}, {"objemMax", 100000}, {"hmotnost", 100000}, {"tlak", 100000}};
         o["pocetKroku"] = 1;
         o["zasahy"] = QJsonArray{QJsonObject{{"druh", "odhod"}, {"krok", 1}, {"mnozstvi", "10"}}};
       });
     },
     "zásah č. 1 je z kroku 1, ale let skončil už po kroku 1."},
    {"KrokyPoKonciLetu", [] { return Zmen([](QJsonObject& o) { o["pocetKroku"] = 530001; }); },
     "let skončil v kroku 53000, ale soubor uvádí počet kroků 530001"},
    {"SelhaniAKrokyPotom",
     [] {
       return Zmen([](QJsonObject& o) {
         o["parametry"] =
             QJsonObject{{"objem", 20000}, {"objemMax", 100000}, {"hmotnost", 1500}, {"tlak", 0}};
         o["pocetKroku"] = 5;
         o["zasahy"] = QJsonArray();
       });
     },
     "let skončil v kroku 1, ale soubor uvádí počet kroků 5"},
    {"NazevJakoCislo", [] { return Zmen([](QJsonObject& o) { o["nazev"] = 5; }); },
     "údaj „nazev“ má být text"},
    {"PoznamkaJakoSeznam",
     [] { return Zmen([](QJsonObject& o) { o["poznamka"] = QJsonArray(); }); },
     "údaj „poznamka“ má být text"},
    {"PoznamkaPrilisDlouha",
     [] { return Zmen([](QJsonObject& o) { o["poznamka"] = QString(10001, QLatin1Char('a')); }); },
     "údaj „poznamka“ má nejvýše 10000 znaků, tento jich má 10001"},
};

class TVadneSoubory : public ::testing::TestWithParam<TVadnySoubor> {};

TEST_P(TVadneSoubory, ZpravaABezLetu) {
  const TCteniLetu r = CtiLet(GetParam().Data());
  EXPECT_FALSE(r.Let);
  EXPECT_TRUE(r.Chyba.contains(QString::fromUtf8(GetParam().Zprava)))
      << "message: " << r.Chyba.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Soubory, TVadneSoubory, ::testing::ValuesIn(VadneSoubory),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

TEST(VadneSoubory, ZakladJeZdravy) {
  const TCteniLetu r = CtiLet(Bajty(Zaklad()));
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  EXPECT_TRUE(r.Chyba.isEmpty());
}

// Runs Akce in a child process, as the unprivileged user "nobody" if asked,
// so that permissions hold even when the tests run as root. The child's exit
// code is Akce's result.
int VPotomkovi(const std::function<int()>& Akce, bool Nobody) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (Nobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
    _exit(Akce());
  }
  int stav = 0;
  waitpid(pid, &stav, 0);
  return WIFEXITED(stav) ? WEXITSTATUS(stav) : 98;
}

class TSoubory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    // Others may enter it: the permission cases run as another user.
    chmod(QFile::encodeName(Dir.path()).constData(), 0755);
  }
  QString Cesta(const char* Jmeno) const { return Dir.filePath(QString::fromUtf8(Jmeno)); }
  static void Zapis(const QString& Kam, const QByteArray& Co) {
    QFile f(Kam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(Co), Co.size());
  }
  static QByteArray Obsah(const QString& Odkud) {
    QFile f(Odkud);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nelze číst)");
  }
  static TSouborLetu Let(std::int32_t Kroky) {
    TSouborLetu s;
    s.PocetKroku = Kroky;
    return s;
  }
  QTemporaryDir Dir;
};

TEST_F(TSoubory, CteniSouboru) {
  Zapis(Cesta("smeti.oblakar"), Nahodne(50 << 20, '{'));
  Zapis(Cesta("zamceny.oblakar"), ZapisLet(Let(10)));
  chmod(QFile::encodeName(Cesta("zamceny.oblakar")).constData(), 0);
  QDir(Dir.path()).mkdir(QStringLiteral("slozka.oblakar"));
  const struct {
    const char* Jmeno;
    QString Cesta;
    const char* Zprava;
  } radky[] = {
      {"smeti 50 MB", Cesta("smeti.oblakar"), "příliš velký (50 MB)"},
      {"chybi", Cesta("neni.oblakar"), "neexistuje"},
      {"slozka", Cesta("slozka.oblakar"), "je složka, ne soubor"},
      {"zarizeni", QStringLiteral("/dev/zero"), "není obyčejný soubor"},
  };
  for (const auto& r : radky) {
    const TCteniLetu c = OtevriLet(r.Cesta);
    EXPECT_FALSE(c.Let) << r.Jmeno;
    EXPECT_TRUE(c.Chyba.contains(QString::fromUtf8(r.Zprava)))
        << r.Jmeno << ": " << c.Chyba.toStdString();
  }
  // No read permission: the owner is root, the reader is not.
  const QString zamceny = Cesta("zamceny.oblakar");
  EXPECT_EQ(VPotomkovi(
                [&] {
                  const TCteniLetu c = OtevriLet(zamceny);
                  return !c.Let && c.Chyba.contains(QString::fromUtf8("chybí oprávnění ke čtení"))
                             ? 0
                             : 1;
                },
                true),
            0);
}

TEST_F(TSoubory, UlozeniPrepiseDrivejsi) {
  const QString cesta = Cesta("let.oblakar");
  Zapis(cesta, "stary");
  EXPECT_EQ(UlozLet(cesta, Let(3)), QString());
  EXPECT_EQ(Obsah(cesta), ZapisLet(Let(3)));
}

// /dev/full: QSaveFile would put its temporary file beside it and rename it
// over the device; the device is refused before that.
TEST_F(TSoubory, PlneZarizeni) {
  const QString chyba = UlozLet(QStringLiteral("/dev/full"), Let(3));
  EXPECT_TRUE(chyba.contains(QString::fromUtf8("není to obyčejný soubor"))) << chyba.toStdString();
  struct stat st {};
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A full disk: the file size limit makes the write fail part way.
TEST_F(TSoubory, PlnyDiskNechaDrivejsi) {
  const QString cesta = Cesta("let.oblakar");
  Zapis(cesta, "stary");
  TSouborLetu velky = Let(53001);
  for (int i = 0; i < 1000; ++i) velky.Zasahy.push_back({TDruhZasahu::Odhod, 0, 7});
  EXPECT_EQ(VPotomkovi(
                [&] {
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit r{4096, 4096};
                  if (setrlimit(RLIMIT_FSIZE, &r) != 0) return 2;
                  const QString c = UlozLet(cesta, velky);
                  return c.contains(QString::fromUtf8("disk je možná plný")) &&
                                 c.contains(QString::fromUtf8("Dřívější soubor zůstal beze změny"))
                             ? 0
                             : 1;
                },
                false),
            0);
  EXPECT_EQ(Obsah(cesta), "stary");
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"let.oblakar"});
}

// A small file cut short by the limit: through Qt's write buffer the short
// write would pass unnoticed and leave a truncated file in place of the old.
TEST_F(TSoubory, PlnyDiskMalySoubor) {
  const QString cesta = Cesta("maly.oblakar");
  Zapis(cesta, "stary");
  EXPECT_EQ(
      VPotomkovi(
          [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{64, 64};
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) return 2;
            return UlozLet(cesta, Let(3)).contains(QString::fromUtf8("disk je možná plný")) ? 0 : 1;
          },
          false),
      0);
  EXPECT_EQ(Obsah(cesta), "stary");
}

TEST_F(TSoubory, SlozkaJenProCteni) {
  const QString slozka = Cesta("jen-cteni");
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("jen-cteni")));
  const QString cesta = slozka + QStringLiteral("/let.oblakar");
  Zapis(cesta, "stary");
  chmod(QFile::encodeName(slozka).constData(), 0555);
  EXPECT_EQ(VPotomkovi(
                [&] {
                  const QString c = UlozLet(cesta, Let(3));
                  return c.contains(QString::fromUtf8("nejde zapisovat")) ||
                                 c.contains(QString::fromUtf8("nepodařilo uložit"))
                             ? 0
                             : 1;
                },
                true),
            0);
  EXPECT_EQ(Obsah(cesta), "stary");
  chmod(QFile::encodeName(slozka).constData(), 0755);
}

TEST_F(TSoubory, UlozeniDoSlozkyANeexistujici) {
  EXPECT_TRUE(UlozLet(Dir.path(), Let(3)).contains(QString::fromUtf8("je to složka")));
  EXPECT_TRUE(
      UlozLet(Cesta("neni/let.oblakar"), Let(3)).contains(QString::fromUtf8("nejde zapisovat")));
}

}  // namespace
}  // namespace oblakar
