// Damaged and hostile files, and writes that fail: each gets one Czech
// message and no flight, and a failed write leaves the previous file as it was.
#include <fcntl.h>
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
#include <bit>
#include <csignal>
#include <functional>
#include <limits>
#include <string>

#include "soubor/Cesta.h"
#include "soubor/Podil.h"
#include "soubor/SouborLetu.h"
#include "tests/spolecne/JinyUzivatel.h"

namespace oblakar {
namespace {

// A sound file: the default flight with a release and a drop, 30001 steps.
QJsonObject Zaklad() {
  // The other fields keep their defaults, and rows below search for these as text, such as
  // \"objem\": 20000 or \"hmotnost\": 1500. Changing a default therefore means changing those rows
  // too.
  TSouborLetu s;
  s.PocetKroku = 30001;
  // The steps leave room on purpose. Moving the first record to 30001 stays within the step count
  // but passes the second at 30000, so only the order is wrong; 30002 goes beyond the count
  // itself.
  s.Zasahy = {{TDruhZasahu::Vypusteni, 0.1, 20000}, {TDruhZasahu::Odhod, 150, 30000}};
  // Built through ZapisLet, so the cases damage exactly what the program writes, and a member
  // renamed in the writer shows up here.
  return QJsonDocument::fromJson(ZapisLet(s)).object();
}

// The indented form puts one space after each colon and ends with a closing brace and a line end.
// The search texts given to Nahrad and the cut in UseknutyNaKonci rely on that shape.
QByteArray Bajty(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

// The sound file with one change made to its JSON.
QByteArray Zmen(const std::function<void(QJsonObject&)>& Zmena) {
  // Works on the parsed object, so the result is always well-formed JSON and a case built this way
  // tests the reader's rules for values. Broken syntax goes through Nahrad or SNeznamym instead.
  QJsonObject o = Zaklad();
  Zmena(o);
  return Bajty(o);
}

// The sound file with one change made to its first record.
QByteArray ZmenZasah(const std::function<void(QJsonObject&)>& Zmena) {
  return Zmen([&](QJsonObject& o) {
    // toArray and toObject hand out copies, so the changed record has to be put back into the
    // array and the array into the file. Leaving out either step would test the sound file
    // unchanged.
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
  // If the text is not found, the replacement does nothing and the case would quietly test the
  // sound file, so a missing piece is a failure of its own. Working on text allows what a
  // QJsonObject cannot hold: NaN, 1e400, a doubled member or bytes that are not UTF-8.
  EXPECT_TRUE(b.contains(Co)) << Co;
  return b.replace(Co, Cim);
}

// The sound file with one more member of the top level, unknown to the reader.
QByteArray SNeznamym(const QByteArray& Hodnota) {
  const QByteArray b = Bajty(Zaklad());
  // The last brace closes the top level, so it is cut off and written again after the new member.
  // Hodnota goes in as it is, with no check, so it may be broken JSON. It already stands one level
  // deep: 63 brackets in it make 64 levels, 65 make 66.
  return b.left(b.lastIndexOf('}')) + ",\n    \"neznamy\": " + Hodnota + "\n}\n";
}

QByteArray Mnozstvi(const char* Text) {
  // Amounts are kept in the file as text, hence a string and not a number. The first record is a
  // release, so its amount is also held to the range 0 to 1.
  return ZmenZasah([&](QJsonObject& r) { r["mnozstvi"] = QString::fromLatin1(Text); });
}

QByteArray Nahodne(qsizetype n, char Prvni) {
  QByteArray b(n, '\0');
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  QRandomGenerator g(1234);
  // Whole 4-byte words are filled, so for a length not divisible by four the last bytes would stay
  // zero.
  g.fillRange(reinterpret_cast<quint32*>(b.data()), n / 4);
  // The first byte is chosen by the caller, because an opening brace is what makes junk look like
  // JSON; n must be at least 1 for it.
  b[0] = Prvni;
  return b;
}

// Data is a function and not a finished array, so inputs of tens of megabytes are built only when
// their case runs and not for the whole table at start.
struct TVadnySoubor {
  const char* Jmeno;
  std::function<QByteArray()> Data;
  const char* Zprava;  ///< a piece of the expected message
};

// Number cases sit just past a limit: interval 9 and 201 around 10 to 200, volume 2147483648, step
// count 530002. 1e300 is valid JSON and is refused as a pressure, while 1e400 fits no double and
// counts as broken JSON. The 20 MB inputs stay under the 32 MB limit and reach the parser; the 50
// MB one is refused for its size.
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
       // The kind changes along with the amount, so that 5 is judged as an interval in
       // milliseconds and not as a share.
       return ZmenZasah([](QJsonObject& r) {
         r["druh"] = "zmenaIntervalu";
         r["mnozstvi"] = "5";
       });
     },
     "mění interval na 5 ms"},
    {"IntervalZasahuDesetinny",
     [] {
       // 100.5 lies well inside the allowed range, so only its fraction can be the reason for
       // refusing it.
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
         // The <= makes one record more than the limit, 100001. Each record is valid by itself,
         // and equal steps are allowed, so nothing but the count is wrong.
         for (int i = 0; i <= MaxZaznamu; ++i) z.append(r);
         o["zasahy"] = z;
       });
     },
     "má 100001 zásahů, let jich může mít nejvýše 100000"},
    {"NeniUtf8", [] { return Nahrad("oblakar-let", "oblakar-l\xE9t"); }, "UTF-8"},
    // A sequence cut short at the very end is no UTF-8 either, not broken JSON.
    {"NeuplneUtf8NaKonci", [] { return Bajty(Zaklad()) + "\xC3"; }, "není v kódování UTF-8"},
    {"NeuplneUtf8VeJmenu", [] { return Nahrad("\"tlak\"", "\"tlak\xE2\x82\""); },
     "není v kódování UTF-8"},
    {"ZakodovanaNahradniPolovina", [] { return Nahrad("oblakar-let", "oblakar-\xED\xA0\x80"); },
     "UTF-8"},
    // Nesting is refused where it starts to go too deep, however it goes on.
    {"HlubokeVnoreni", [] { return SNeznamym(QByteArray(65, '[') + QByteArray(65, ']')); },
     "vnořené víc než 64krát (chyba u znaku"},
    {"VnoreniDoKonceSouboru", [] { return SNeznamym(QByteArray(20 << 20, '[')); },
     "vnořené víc než 64krát"},
    {"VnoreneSkupiny",
     [] {
       // All 100 groups are closed again, so the depth is the only fault.
       QByteArray b;
       for (int i = 0; i < 100; ++i) b += "{\"a\":";
       return SNeznamym(b + "0" + QByteArray(100, '}'));
     },
     "vnořené"},
    // A share by the runner's rule: compared as written, not as rounded.
    {"PodilNadJednouJenVTextu",
     [] { return Zmen([](QJsonObject& o) { o["podilOdhozu"] = "1.0000000000000001"; }); },
     "„podilOdhozu“ má být číslo od 0 do 1"},
    {"VypusteniNadJednouJenVTextu", [] { return Mnozstvi("1.0000000000000001"); },
     "vypouští podíl 1.0000000000000001"},
    {"PodilZapornyPodtekly",
     [] { return Zmen([](QJsonObject& o) { o["podilVypusteni"] = "-1e-400"; }); },
     "„podilVypusteni“"},
    // Broken JSON after content that is only stepped over.
    {"ChybaZaNeznamymUdajem", [] { return SNeznamym("[[1, 2], {\"a\": [\"b\"]}, 3") + "}"; },
     "chybně zapsaný"},
    {"NeplatnaUnikovaSekvence", [] { return SNeznamym("\"\\x\""); }, "chybně zapsaný"},
    {"RidiciZnakVTextu", [] { return SNeznamym("\"a\tb\""); }, "chybně zapsaný"},
    {"CisloBezCislic", [] { return SNeznamym("-"); }, "chybně zapsaný"},
    {"NeznamyMimoDouble", [] { return SNeznamym("1e400"); }, "chybně zapsaný"},
    {"SmetiZaSkupinou", [] { return Bajty(Zaklad()) + "x"; }, "chybně zapsaný"},
    {"Latin2", [] { return QByteArray("{\"format\": \"l\xF8t\"}"); }, "UTF-8"},
    {"SmetiPodLimitem", [] { return Nahodne(20 << 20, 'x'); }, "není let Oblakaře"},
    {"SmetiSeZavorkou", [] { return QByteArray(1 << 20, '{'); }, "neúplný nebo chybně zapsaný"},
    {"SmetiNadLimitem", [] { return QByteArray(50 << 20, '{'); },
     "příliš velký (50 MB), let Oblakaře má nejvýše 32 MB"},
    // What only flying the flight tells.
    {"ZasahPoKonciLetu",
     [] {
       // Every value here is acceptable by itself. The mass of 100000 against the usual 1500 ends
       // the flight at step 1, so the record at step 400 is found wrong only once the flight is
       // flown.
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
       // The boundary of the case above: the record has the very step at which the flight ended,
       // and that is already too late.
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
       // Zero pressure passes as a number but ends the flight at step 1. The records are emptied
       // because those of the sound file, at steps 20000 and 30000, would be refused first for
       // exceeding a count of 5.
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
  // Both halves matter: a message together with a flight would let a caller go on with a damaged
  // file.
  EXPECT_FALSE(r.Let);
  // Only a piece of the message is compared, so the rest of the sentence can be reworded without
  // touching the table.
  EXPECT_TRUE(r.Chyba.contains(QString::fromUtf8(GetParam().Zprava)))
      << "message: " << r.Chyba.toStdString();
}

// The case names become test names, so they have to be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Soubory, TVadneSoubory, ::testing::ValuesIn(VadneSoubory),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

// The control for the table above. If the sound file itself were refused, rows could pass for a
// reason other than their own change.
TEST(VadneSoubory, ZakladJeZdravy) {
  const TCteniLetu r = CtiLet(Bajty(Zaklad()));
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  EXPECT_TRUE(r.Chyba.isEmpty());
}

using testy::VPotomkovi;
// What the reader steps over or reads in another spelling: each file reads
// as the same flight as the sound file.
struct TJinyZapis {
  const char* Jmeno;
  std::function<QByteArray()> Data;
};

// Where pocetKroku is doubled, the later 30001 must win: with the first value, 5, the records at
// 20000 and 30000 would be out of range and the file refused. VnoreniNaMezi stands exactly at the
// limit, 63 arrays inside the top level making 64.
const TJinyZapis JineZapisy[] = {
    {"VnoreniNaMezi", [] { return SNeznamym(QByteArray(63, '[') + QByteArray(63, ']')); }},
    {"VsechnyDruhyHodnot",
     [] {
       // Covers each kind of JSON value, an integer too large for a signed 64-bit number, every
       // short escape, a surrogate pair and a lone half. The lone half passes as an escape, while
       // the same half encoded as raw bytes is refused as bad UTF-8 in the table above. The two
       // raw literals join into one array.
       return SNeznamym(
           R"([true, false, null, -0, 0.5e-3, 12345678901234567890, 1E+2, "", "\"\\\/\b\f\n\r\t",)"
           R"( "\u00e9\ud83d\ude00\ud800", {}, [], {"a": {"b": [{}]}}])");
     }},
    {"NeznameVParametrechAZasahu",
     [] {
       // Unknown members are put inside the parameters and inside a record, where poznamka has no
       // meaning though the top level knows it.
       return Nahrad("\"hmotnost\": 1500", "\"hmotnost\": 1500, \"barva\": [1, {\"x\": null}]")
           .replace("\"krok\": 20000", "\"krok\": 20000, \"poznamka\": \"vypustit\"");
     }},
    {"KlicSUnikovymiZnaky",
     [] {
       // The escapes stand for f and a, so the names are again format and tlak; a reader comparing
       // names before decoding them would miss both.
       return Nahrad("\"format\"", "\"\\u0066orm\\u0061t\"").replace("\"tlak\"", "\"tl\\u0061k\"");
     }},
    {"PozdejsiUdajPlati",
     [] { return Nahrad("\"pocetKroku\": 30001", "\"pocetKroku\": 5, \"pocetKroku\": 30001"); }},
    {"ZnackaPoradiBajtu", [] { return "\xEF\xBB\xBF" + Bajty(Zaklad()); }},
    {"BezMezer", [] { return QJsonDocument(Zaklad()).toJson(QJsonDocument::Compact); }},
    // The same share written otherwise: the runner's own forms.
    {"PodilSPlusemAExponentem",
     [] { return Nahrad("\"podilOdhozu\": \"0.1\"", "\"podilOdhozu\": \"+1e-1\""); }},
};

class TJineZapisy : public ::testing::TestWithParam<TJinyZapis> {};

TEST_P(TJineZapisy, CteSeStejnyLet) {
  const TCteniLetu vzor = RozeberLet(Bajty(Zaklad()));
  const TCteniLetu r = RozeberLet(GetParam().Data());
  ASSERT_TRUE(r.Let) << r.Chyba.toStdString();
  // Both flights are compared as the writer puts them down, so a difference in any field that gets
  // saved is seen, while the spelling of the source file no longer matters.
  EXPECT_EQ(ZapisLet(*r.Let), ZapisLet(*vzor.Let));
}

INSTANTIATE_TEST_SUITE_P(Soubory, TJineZapisy, ::testing::ValuesIn(JineZapisy),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

// One rule for shares: a text is a share of the file exactly when the
// runner's --odhod takes it, and it is the same number. A zero with a minus
// is the one difference: a flight can hold a share of -0, and its file keeps
// it (ZapisMnozstvi, TestSouboru.cpp).
TEST(Podily, SouborABezecSeShoduji) {
  // Several texts change sides when rounded: 1.0000000000000001 becomes exactly 1 as a double
  // though it is written above it, and -1e-400 becomes a zero though it is written below it. The
  // others try signs, exponents, spaces, hexadecimal and missing digits, where two number parsers
  // easily differ.
  const std::string texty[] = {"0",
                               "1",
                               "0.5",
                               "+0.5",
                               "1.0",
                               "1e0",
                               "0.1e1",
                               "10e-1",
                               "1e-400",
                               "5e-324",
                               "1.0000000000000001",
                               "1.00000000000000000001",
                               "0.99999999999999999999",
                               "2",
                               "1e1",
                               "-0.5",
                               "-1e-400",
                               "nan",
                               "inf",
                               "0x1p-1",
                               " 0.5",
                               "0.5 ",
                               "",
                               ".5",
                               "5.",
                               "1e",
                               "0." + std::string(100, '0') + "1"};
  for (const std::string& t : texty) {
    SCOPED_TRACE(t);
    const auto bezec = Podil(t);
    // The text goes in twice, as the drop share and as the amount of a release, so the file is
    // accepted only if both places take it. The release stands at step 0, which every flight has.
    const TCteniLetu r = RozeberLet(Zmen([&](QJsonObject& o) {
      o["podilOdhozu"] = QString::fromStdString(t);
      o["zasahy"] = QJsonArray{
          QJsonObject{{"druh", "vypusteni"}, {"krok", 0}, {"mnozstvi", QString::fromStdString(t)}}};
    }));
    // Says only that the two sides agree, not which answer is right; the refusals themselves are
    // fixed by rows in VadneSoubory.
    EXPECT_EQ(r.Let.has_value(), bezec.has_value()) << r.Chyba.toStdString();
    if (r.Let && bezec) {
      // Compared by bits, since == would take 0 and -0 for the same number.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Let->PodilOdhozu),
                std::bit_cast<std::uint64_t>(*bezec));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Let->Zasahy.at(0).Mnozstvi),
                std::bit_cast<std::uint64_t>(*bezec));
    }
  }
}


// Each test gets a directory of its own, removed with the fixture, so files left by one case
// cannot reach another.
class TSoubory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    // Others may enter it: the permission cases run as another user.
    chmod(QFile::encodeName(Dir.path()).constData(), 0755);
  }
  QString Cesta(const char* Jmeno) const { return Dir.filePath(QString::fromUtf8(Jmeno)); }
  // A failed ASSERT here ends only this function and not the test that called it, though the test
  // is still marked as failed. The data is on the disk on return, as f closes when it goes out of
  // scope.
  static void Zapis(const QString& Kam, const QByteArray& Co) {
    QFile f(Kam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(Co), Co.size());
  }
  static QByteArray Obsah(const QString& Odkud) {
    QFile f(Odkud);
    // A file that cannot be read gives a text that no case expects, so it is never mistaken for an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nelze číst)");
  }
  // The smallest flight worth saving: defaults, a step count and no records.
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
  // With no permission bits at all the file exists but may be opened only by root.
  chmod(QFile::encodeName(Cesta("zamceny.oblakar")).constData(), 0);
  QDir(Dir.path()).mkdir(QStringLiteral("slozka.oblakar"));
  // The device case also guards against hanging: /dev/zero never ends, so it has to be refused by
  // its kind and not after reading it.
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
  // Root reads a file whatever its mode, so the check would mean nothing if run as its owner. The
  // lambda answers 0 for the right message and 1 otherwise, and the EXPECT out here judges that.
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

// What is saved reads back: a flight the reader would refuse is not
// written, an earlier file of the name stays, and the message says why. The
// window saves through the same function.
TEST_F(TSoubory, CoSeNeprecteSeNeulozi) {
  // Only the last record gets the amount, so the number in the message equals the count: three
  // records with nan must give \"č. 3\". All share step 5 of a flight of 10 steps, which is valid.
  // Pocet must be at least 1, as back is called on the list.
  const auto zaznamy = [](std::size_t Pocet, double Mnozstvi) {
    TSouborLetu s = Let(10);
    s.Zasahy.assign(Pocet, TZasah{TDruhZasahu::Odhod, 0, 5});
    s.Zasahy.back().Mnozstvi = Mnozstvi;
    return s;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* Jmeno;
    TSouborLetu Soubor;
    const char* Zprava;  ///< nullptr: saved and read back
  } radky[] = {
      {"nejvic zaznamu", zaznamy(MaxZaznamu, 0), nullptr},
      {"o zaznam vic", zaznamy(MaxZaznamu + 1, 0), "má 100001 zásahů"},
      {"nan kg", zaznamy(3, nan), "množství zásahu č. 3 není konečné číslo"},
      {"nekonecno kg", zaznamy(1, inf), "množství zásahu č. 1 není konečné číslo"},
      {"minus nekonecno kg", zaznamy(2, -inf), "množství zásahu č. 2 není konečné číslo"},
  };
  for (const auto& r : radky) {
    const QString c = Cesta("let.oblakar");
    // The old file is written anew for every row, so each one shows by itself whether it was
    // replaced or left alone.
    Zapis(c, "stary\n");
    const QString chyba = UlozLet(c, r.Soubor);
    // The one row that must succeed has exactly MaxZaznamu records; the next has one more and is
    // refused, which pins the limit from both sides.
    if (!r.Zprava) {
      EXPECT_TRUE(chyba.isEmpty()) << r.Jmeno << ": " << chyba.toStdString();
      const TCteniLetu zpet = OtevriLet(c);
      ASSERT_TRUE(zpet.Let) << r.Jmeno << ": " << zpet.Chyba.toStdString();
      EXPECT_EQ(zpet.Let->Zasahy.size(), r.Soubor.Zasahy.size()) << r.Jmeno;
      continue;
    }
    EXPECT_TRUE(chyba.contains(QString::fromUtf8(r.Zprava)))
        << r.Jmeno << ": " << chyba.toStdString();
    // The message has to stay on a single line.
    EXPECT_FALSE(chyba.contains('\n')) << r.Jmeno;
    EXPECT_EQ(Obsah(c), QByteArray("stary\n")) << r.Jmeno;
    // Any other name in the directory would be a temporary file left behind by the refused save.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).join(' ').toStdString(), "let.oblakar")
        << r.Jmeno;
  }
}

// A name that is not UTF-8 names its own file: read as the runner and the
// window take it from the command line, and opened by the same bytes.
TEST_F(TSoubory, JmenoMimoUtf8) {
  // In turn: a byte that UTF-8 never uses, a lead byte without its continuation, an encoded
  // surrogate half and a sequence cut short. The last name is valid UTF-8 with two- and four-byte
  // characters, as a control.
  const std::string jmena[] = {"let\xff.oblakar", "\xc3(.oblakar", "\xed\xa0\x80.oblakar",
                               "\xe2\x82.oblakar", "let\xc3\xa9\xf0\x9f\x98\x80.oblakar"};
  for (const std::string& j : jmena) {
    SCOPED_TRACE(j);
    // The path is put together from bytes, because a plain QString could not carry the invalid
    // ones through unchanged.
    const std::string cesta = QFile::encodeName(Dir.path()).toStdString() + "/" + j;
    // The text form must lead back to exactly the same bytes, or a different file would be opened.
    EXPECT_EQ(BajtyCesty(TextCesty(cesta)).toStdString(), cesta);
    // Created through the system call and not through Qt, so the file on the disk surely has these
    // bytes and the reader's conversion is tested against them.
    const int fd = open(cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray b = ZapisLet(Let(10));
    ASSERT_EQ(write(fd, b.constData(), static_cast<std::size_t>(b.size())), b.size());
    close(fd);
    const TCteniLetu c = OtevriLet(TextCesty(cesta));
    EXPECT_TRUE(c.Let) << c.Chyba.toStdString();
    unlink(cesta.c_str());
  }
}

TEST_F(TSoubory, UlozeniPrepiseDrivejsi) {
  const QString cesta = Cesta("let.oblakar");
  Zapis(cesta, "stary");
  // An empty text from UlozLet means the save succeeded.
  EXPECT_EQ(UlozLet(cesta, Let(3)), QString());
  EXPECT_EQ(Obsah(cesta), ZapisLet(Let(3)));
}

// /dev/full: QSaveFile would put its temporary file beside it and rename it
// over the device; the device is refused before that.
TEST_F(TSoubory, PlneZarizeni) {
  const QString chyba = UlozLet(QStringLiteral("/dev/full"), Let(3));
  EXPECT_TRUE(chyba.contains(QString::fromUtf8("není to obyčejný soubor"))) << chyba.toStdString();
  struct stat st {};
  // The message alone would not show that the device is still there; a rename over it would have
  // left a regular file under this name.
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A full disk: the file size limit makes the write fail part way.
TEST_F(TSoubory, PlnyDiskNechaDrivejsi) {
  const QString cesta = Cesta("let.oblakar");
  Zapis(cesta, "stary");
  // A thousand records make the file much larger than the 4096 bytes allowed below, so the write
  // is sure to hit the limit.
  TSouborLetu velky = Let(53001);
  for (int i = 0; i < 1000; ++i) velky.Zasahy.push_back({TDruhZasahu::Odhod, 0, 7});
  EXPECT_EQ(VPotomkovi(
                [&] {
                  // By default this signal kills the process. Ignored, it lets the write return an
                  // error, as a full disk does, and the saving code can react to it.
                  std::signal(SIGXFSZ, SIG_IGN);
                  // The hard limit goes down too and an ordinary process cannot raise it again,
                  // which is why this runs through VPotomkovi and not in the test's own process.
                  const rlimit r{4096, 4096};
                  // 2 tells a limit that could not be set from a wrong message, which gives 1.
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
  // Hidden files are listed as well, so an unfinished temporary file would be seen under any name.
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
            // 64 bytes are fewer than even this short flight takes, so the system accepts the
            // beginning and refuses the rest.
            const rlimit r{64, 64};
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) return 2;
            return UlozLet(cesta, Let(3)).contains(QString::fromUtf8("disk je možná plný")) ? 0 : 1;
          },
          false),
      0);
  // The old text must survive whole: neither the first 64 bytes of the new file nor an empty file
  // may take its place.
  EXPECT_EQ(Obsah(cesta), "stary");
}

TEST_F(TSoubory, SlozkaJenProCteni) {
  const QString slozka = Cesta("jen-cteni");
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("jen-cteni")));
  const QString cesta = slozka + QStringLiteral("/let.oblakar");
  // The file has to go in while the directory can still be written to; the next step takes that
  // right away.
  Zapis(cesta, "stary");
  chmod(QFile::encodeName(slozka).constData(), 0555);
  // Runs as another user, since the mode of a directory does not stop root. Either message is
  // accepted, as the refusal may come from a check of the directory or from the attempt to save.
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
  // Write permission is given back so that the temporary directory can be cleared away with what
  // is in it.
  chmod(QFile::encodeName(slozka).constData(), 0755);
}

TEST_F(TSoubory, UlozeniDoSlozkyANeexistujici) {
  // Two targets that can never be saved to: a directory in place of a file, and a file whose
  // directory does not exist and is not created for it.
  EXPECT_TRUE(UlozLet(Dir.path(), Let(3)).contains(QString::fromUtf8("je to složka")));
  EXPECT_TRUE(
      UlozLet(Cesta("neni/let.oblakar"), Let(3)).contains(QString::fromUtf8("složka neexistuje")));
}

}  // namespace
}  // namespace oblakar
