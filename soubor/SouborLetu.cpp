#include "soubor/SouborLetu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "model/Plan.h"
#include "soubor/Cesta.h"
#include "soubor/CteniJson.h"
#include "soubor/Podil.h"
#include "soubor/Ulozeni.h"

namespace oblakar {

namespace {

// Every text the user can see, in one place; lupdate finds them by the
// markers, translate() looks them up at run time.
namespace texty {
const char* const NeniLet = QT_TRANSLATE_NOOP("TSouborLetu", "Soubor není let Oblakaře.");
const char* const NeniUtf8 =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor není let Oblakaře: jeho text není v kódování UTF-8.");
const char* const Prazdny = QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je prázdný.");
const char* const PrilisVelky = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je příliš velký (%1 MB), let Oblakaře má nejvýše %2 MB.");
const char* const Neuplny = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor je poškozený: jeho text je neúplný nebo chybně zapsaný (chyba u znaku %1).");
const char* const NovejsiVerze = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je z novější verze Oblakaře (verze %1). Tento program umí verzi %2.");
const char* const NeznamaVerze =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: neznámá verze %1.");
const char* const ChybiUdaj =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: chybí údaj „%1“.");
const char* const MaBytCele = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je poškozený: údaj „%1“ má být celé číslo od %2 do %3.");
const char* const VerzeNeniCislo =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: údaj „verze“ má být celé číslo.");
const char* const MaBytPodil = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je poškozený: údaj „%1“ má být číslo od 0 do 1 zapsané v uvozovkách.");
const char* const MaBytSkupina =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: údaj „%1“ má být skupina údajů.");
const char* const MaBytSeznam =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: údaj „%1“ má být seznam zásahů.");
const char* const MocZasahu = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je poškozený: má %1 zásahů, let jich může mít nejvýše %2.");
const char* const ZasahNeniSkupina =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: zásah č. %1 nemá tvar zásahu.");
const char* const ZasahChybi =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: zásahu č. %1 chybí údaj „%2“.");
const char* const ZasahDruh = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor je poškozený: zásah č. %1 má neznámý druh (známé jsou „odhod“, „vypusteni“ a "
    "„zmenaIntervalu“).");
const char* const ZasahKrok = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor je poškozený: krok zásahu č. %1 má být celé číslo od 0 do počtu kroků letu (%2).");
const char* const ZasahKlesa = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor je poškozený: zásah č. %1 je z kroku %2, dřívějšího než zásah před ním (krok %3).");
const char* const ZasahMnozstvi = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor je poškozený: množství zásahu č. %1 má být konečné číslo zapsané v uvozovkách.");
const char* const ZasahPodil = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je poškozený: zásah č. %1 vypouští podíl %2, povolený je 0 až 1.");
const char* const ZasahInterval = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor je poškozený: zásah č. %1 mění interval na %2 ms, povolený je celý počet od 10 do "
    "200 ms.");
const char* const ZasahPoKonci = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor je poškozený: zásah č. %1 je z kroku %2, ale let skončil už po kroku %3.");
const char* const KrokyPoKonci = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je poškozený: let skončil v kroku %1, ale soubor uvádí počet kroků %2.");
const char* const MaBytText =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor je poškozený: údaj „%1“ má být text.");
const char* const PrilisDlouhy = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor je poškozený: údaj „%1“ má nejvýše %2 znaků, tento jich má %3.");
const char* const Neexistuje = QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ neexistuje.");
const char* const JeSlozka = QT_TRANSLATE_NOOP("TSouborLetu", "„%1“ je složka, ne soubor s letem.");
const char* const NeniObycejny =
    QT_TRANSLATE_NOOP("TSouborLetu", "„%1“ není obyčejný soubor, nejde z něj číst let.");
const char* const BezOpravneni =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ nejde otevřít: chybí oprávnění ke čtení.");
const char* const NejdePrecist =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ se nepodařilo přečíst.");
const char* const Hluboko = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor není let Oblakaře: jeho údaje jsou do sebe vnořené víc než %1krát (chyba u znaku %2).");
const char* const NestaciPamet =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor nejde přečíst: nestačí paměť.");
const char* const NestaciPametSouboru =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ nejde přečíst: nestačí paměť.");
const char* const SlozkaBezPristupu = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Soubor „%1“ nejde otevřít: do složky, ve které leží, chybí oprávnění ke vstupu.");
const char* const SmyckaOdkazu = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Soubor „%1“ nejde otevřít: symbolické odkazy na cestě k němu tvoří smyčku.");
const char* const NeniSlozka =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ neexistuje: část cesty k němu není složka.");
const char* const DlouheJmeno =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ nejde otevřít: jeho jméno je příliš dlouhé.");
const char* const UlozitMocZasahu = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Let nejde uložit do „%1“: má %2 zásahů, soubor letu jich pojme nejvýše %3.");
const char* const UlozitMnozstvi = QT_TRANSLATE_NOOP(
    "TSouborLetu",
    "Let nejde uložit do „%1“: množství zásahu č. %2 není konečné číslo, soubor letu ho "
    "nepojme.");
}  // namespace texty

QString Tr(const char* Text) { return QCoreApplication::translate("TSouborLetu", Text); }

// JSON keys.
constexpr auto KFormat = QLatin1StringView("format");
constexpr auto KVerze = QLatin1StringView("verze");
constexpr auto KParametry = QLatin1StringView("parametry");
constexpr auto KObjem = QLatin1StringView("objem");
constexpr auto KObjemMax = QLatin1StringView("objemMax");
constexpr auto KHmotnost = QLatin1StringView("hmotnost");
constexpr auto KTlak = QLatin1StringView("tlak");
constexpr auto KIntervalStartu = QLatin1StringView("intervalStartu");
constexpr auto KPodilOdhozu = QLatin1StringView("podilOdhozu");
constexpr auto KPodilVypusteni = QLatin1StringView("podilVypusteni");
constexpr auto KPocetKroku = QLatin1StringView("pocetKroku");
constexpr auto KZasahy = QLatin1StringView("zasahy");
constexpr auto KDruh = QLatin1StringView("druh");
constexpr auto KKrok = QLatin1StringView("krok");
constexpr auto KMnozstvi = QLatin1StringView("mnozstvi");
constexpr auto KNazev = QLatin1StringView("nazev");
constexpr auto KPoznamka = QLatin1StringView("poznamka");

const char* NazevDruhu(TDruhZasahu d) {
  switch (d) {
    case TDruhZasahu::Odhod:
      return "odhod";
    case TDruhZasahu::Vypusteni:
      return "vypusteni";
    case TDruhZasahu::ZmenaIntervalu:
      return "zmenaIntervalu";
  }
  return "";
}

// The shortest decimal that reads back to the same double; "-0" for -0.
QString Presne(double x) {
  char b[64];
  const auto r = std::to_chars(b, b + sizeof b, x);
  return QString::fromLatin1(b, r.ptr - b);
}

// The whole text as a finite double, or nothing.
std::optional<double> CtiPresne(const json::THodnota& v) {
  if (v.Typ != json::THodnota::TTyp::Text) return std::nullopt;
  const std::string& t = v.Text;
  if (t.empty() || t.size() > 64) return std::nullopt;
  double x = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
  if (r.ec != std::errc{} || r.ptr != t.data() + t.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

// A share in a string, by the command line's rule; -0 stays, as written.
std::optional<double> CtiPodil(const json::THodnota& v) {
  if (v.Typ != json::THodnota::TTyp::Text) return std::nullopt;
  return Podil(v.Text, nullptr, true);
}

// A JSON number that is a whole number from Min to Max.
std::optional<std::int64_t> CtiCele(const json::THodnota& v, std::int64_t Min, std::int64_t Max) {
  if (v.Typ != json::THodnota::TTyp::Cislo) return std::nullopt;
  const double x = v.Cislo;
  if (!std::isfinite(x) || x != std::trunc(x) || x < static_cast<double>(Min) ||
      x > static_cast<double>(Max))
    return std::nullopt;
  return static_cast<std::int64_t>(x);
}

TCteniLetu Chyba(QString Text) { return {std::nullopt, std::move(Text)}; }

QString Cislo(std::int64_t x) { return QString::number(x); }

// The flight's own rule: the first non-blank byte of a flight file is "{".
bool ZacinaSkupinou(std::string_view Data) {
  for (char c : Data) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    return c == '{';
  }
  return false;
}

}  // namespace

TSouborLetu ZLetu(const TLet& Let) {
  return {Let.Parametry,
          Let.IntervalStartu,
          Let.PodilOdhozu,
          Let.PodilVypusteni,
          Let.Zasahy,
          Let.PocetKroku,
          {},
          {}};
}

QByteArray ZapisLet(const TSouborLetu& s) {
  QJsonObject parametry{{KObjem, s.Parametry.Objem},
                        {KObjemMax, s.Parametry.ObjemMax},
                        {KHmotnost, s.Parametry.Hmotnost},
                        {KTlak, s.Parametry.Tlak}};
  QJsonArray zasahy;
  for (const TZasah& z : s.Zasahy)
    zasahy.append(QJsonObject{{KDruh, QLatin1StringView(NazevDruhu(z.Druh))},
                              {KKrok, z.Krok},
                              {KMnozstvi, Presne(z.Mnozstvi)}});
  QJsonObject o{{KFormat, QLatin1StringView(NazevFormatu)},
                {KVerze, VerzeFormatu},
                {KParametry, parametry},
                {KIntervalStartu, s.IntervalStartu},
                {KPodilOdhozu, Presne(s.PodilOdhozu)},
                {KPodilVypusteni, Presne(s.PodilVypusteni)},
                {KPocetKroku, s.PocetKroku},
                {KZasahy, zasahy}};
  if (!s.Nazev.isEmpty()) o.insert(KNazev, s.Nazev);
  if (!s.Poznamka.isEmpty()) o.insert(KPoznamka, s.Poznamka);
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

namespace {

using json::THodnota;
using TTyp = json::THodnota::TTyp;

TCteniLetu BezPameti(QString Text) {
  TCteniLetu r{std::nullopt, std::move(Text)};
  r.NestaciPamet = true;
  return r;
}

// The checks of RozeberLet on bytes that stay where they are.
TCteniLetu Rozeber(const char* Od, const char* Do) {
  const std::ptrdiff_t velikost = Do - Od;
  if (velikost > MaxVelikostSouboru)
    return Chyba(Tr(texty::PrilisVelky)
                     .arg(Cislo((velikost + (1 << 20) - 1) >> 20))
                     .arg(Cislo(MaxVelikostSouboru >> 20)));
  if (velikost == 0) return Chyba(Tr(texty::Prazdny));
  if (!json::PlneUtf8(Od, Do)) return Chyba(Tr(texty::NeniUtf8));
  if (velikost >= 3 && std::string_view(Od, 3) == "\xEF\xBB\xBF") Od += 3;
  if (!ZacinaSkupinou(std::string_view(Od, static_cast<std::size_t>(Do - Od))))
    return Chyba(Tr(texty::NeniLet));

  // The whole text is checked before any value: a broken file says so
  // whatever else is wrong with it. Only the known values are kept.
  THodnota format, verze, parametry, interval, podilOdhozu, podilVypusteni, pocetKroku, zasahy,
      nazev, poznamka;
  const std::pair<QLatin1StringView, THodnota*> horni[] = {
      {KFormat, &format},           {KVerze, &verze},
      {KParametry, &parametry},     {KIntervalStartu, &interval},
      {KPodilOdhozu, &podilOdhozu}, {KPodilVypusteni, &podilVypusteni},
      {KPocetKroku, &pocetKroku},   {KZasahy, &zasahy},
      {KNazev, &nazev},             {KPoznamka, &poznamka}};
  // The value of a known key, or nothing; a later member replaces an earlier one.
  auto najdi = [](auto& Klice, std::string_view Klic) -> THodnota* {
    for (auto& [k, h] : Klice)
      if (Klic == std::string_view(k.data(), static_cast<std::size_t>(k.size()))) return h;
    return nullptr;
  };
  json::TCtecka cela(Od, Do, Od);
  if (!cela.Skupina([&](std::string_view Klic) {
        THodnota* h = najdi(horni, Klic);
        return h ? cela.Hodnota(*h) : cela.Preskoc();
      }) ||
      !cela.Konci()) {
    if (cela.Chyba() == json::TChybaJson::Hloubka)
      return Chyba(Tr(texty::Hluboko).arg(json::MaxHloubka).arg(Cislo(cela.Pozice())));
    return Chyba(Tr(texty::Neuplny).arg(Cislo(cela.Pozice())));
  }
  if (format.Typ != TTyp::Text || format.Text != NazevFormatu) return Chyba(Tr(texty::NeniLet));

  if (verze.Typ == TTyp::Chybi) return Chyba(Tr(texty::ChybiUdaj).arg(KVerze));
  const auto v = CtiCele(verze, INT32_MIN, INT32_MAX);
  if (!v) return Chyba(Tr(texty::VerzeNeniCislo));
  if (*v > VerzeFormatu) return Chyba(Tr(texty::NovejsiVerze).arg(Cislo(*v)).arg(VerzeFormatu));
  if (*v < VerzeFormatu) return Chyba(Tr(texty::NeznamaVerze).arg(Cislo(*v)));

  TSouborLetu s;
  // A whole number of the top level or of the parameters.
  auto cele = [](const THodnota& h, QLatin1StringView Klic, std::int64_t Min, std::int64_t Max,
                 std::int32_t& Kam) -> QString {
    if (h.Typ == TTyp::Chybi) return Tr(texty::ChybiUdaj).arg(Klic);
    const auto x = CtiCele(h, Min, Max);
    if (!x) return Tr(texty::MaBytCele).arg(Klic).arg(Cislo(Min)).arg(Cislo(Max));
    Kam = static_cast<std::int32_t>(*x);
    return {};
  };
  auto podil = [](const THodnota& h, QLatin1StringView Klic, double& Kam) -> QString {
    if (h.Typ == TTyp::Chybi) return Tr(texty::ChybiUdaj).arg(Klic);
    const auto x = CtiPodil(h);
    if (!x) return Tr(texty::MaBytPodil).arg(Klic);
    Kam = *x;
    return {};
  };

  if (parametry.Typ == TTyp::Chybi) return Chyba(Tr(texty::ChybiUdaj).arg(KParametry));
  if (parametry.Typ != TTyp::Skupina) return Chyba(Tr(texty::MaBytSkupina).arg(KParametry));
  THodnota objem, objemMax, hmotnost, tlak;
  const std::pair<QLatin1StringView, THodnota*> vParametrech[] = {
      {KObjem, &objem}, {KObjemMax, &objemMax}, {KHmotnost, &hmotnost}, {KTlak, &tlak}};
  {
    // Read once already: no error can come now.
    json::TCtecka c(parametry.Od, parametry.Do, Od, 1);
    c.Skupina([&](std::string_view Klic) {
      THodnota* h = najdi(vParametrech, Klic);
      return h ? c.Hodnota(*h) : c.Preskoc();
    });
  }
  for (const QString& c : {cele(objem, KObjem, INT32_MIN, INT32_MAX, s.Parametry.Objem),
                           cele(objemMax, KObjemMax, INT32_MIN, INT32_MAX, s.Parametry.ObjemMax),
                           cele(hmotnost, KHmotnost, INT32_MIN, INT32_MAX, s.Parametry.Hmotnost),
                           cele(tlak, KTlak, INT32_MIN, INT32_MAX, s.Parametry.Tlak),
                           cele(interval, KIntervalStartu, NejmensiInterval, NejvetsiInterval, s.IntervalStartu),
                           podil(podilOdhozu, KPodilOdhozu, s.PodilOdhozu),
                           podil(podilVypusteni, KPodilVypusteni, s.PodilVypusteni),
                           cele(pocetKroku, KPocetKroku, 0, MaxKrokuLetu, s.PocetKroku)})
    if (!c.isEmpty()) return Chyba(c);

  // The lesson's texts are optional; files without them are as before.
  for (const auto& [klic, h, kam, nejvys] :
       {std::tuple{KNazev, &nazev, &s.Nazev, MaxDelkaNazvu},
        std::tuple{KPoznamka, &poznamka, &s.Poznamka, MaxDelkaPoznamky}}) {
    if (h->Typ == TTyp::Chybi) continue;
    if (h->Typ != TTyp::Text) return Chyba(Tr(texty::MaBytText).arg(klic));
    *kam = QString::fromStdString(h->Text);
    if (kam->size() > nejvys)
      return Chyba(Tr(texty::PrilisDlouhy).arg(klic).arg(Cislo(nejvys)).arg(Cislo(kam->size())));
  }

  if (zasahy.Typ == TTyp::Chybi) return Chyba(Tr(texty::ChybiUdaj).arg(KZasahy));
  if (zasahy.Typ != TTyp::Seznam) return Chyba(Tr(texty::MaBytSeznam).arg(KZasahy));
  if (zasahy.Pocet > MaxZaznamu)
    return Chyba(Tr(texty::MocZasahu).arg(Cislo(zasahy.Pocet)).arg(Cislo(MaxZaznamu)));
  s.Zasahy.reserve(static_cast<std::size_t>(zasahy.Pocet));

  // The records one by one, each checked as it is read.
  QString chyba;
  std::int32_t krokPred = 0;
  json::TCtecka seznam(zasahy.Od, zasahy.Do, Od, 1);
  THodnota druh, krok, mnozstvi;
  const std::pair<QLatin1StringView, THodnota*> vZasahu[] = {
      {KDruh, &druh}, {KKrok, &krok}, {KMnozstvi, &mnozstvi}};
  seznam.Seznam([&](std::int64_t i) {
    const QString c = Cislo(i + 1);
    if (seznam.Dalsi() != '{') {
      chyba = Tr(texty::ZasahNeniSkupina).arg(c);
      return false;
    }
    for (auto& [k, h] : vZasahu) h->Typ = TTyp::Chybi;
    seznam.Skupina([&](std::string_view Klic) {
      THodnota* h = najdi(vZasahu, Klic);
      return h ? seznam.Hodnota(*h) : seznam.Preskoc();
    });
    for (auto& [k, h] : vZasahu)
      if (h->Typ == TTyp::Chybi) {
        chyba = Tr(texty::ZasahChybi).arg(c).arg(k);
        return false;
      }
    TZasah z;
    const bool text = druh.Typ == TTyp::Text;
    if (text && druh.Text == "odhod") {
      z.Druh = TDruhZasahu::Odhod;
    } else if (text && druh.Text == "vypusteni") {
      z.Druh = TDruhZasahu::Vypusteni;
    } else if (text && druh.Text == "zmenaIntervalu") {
      z.Druh = TDruhZasahu::ZmenaIntervalu;
    } else {
      chyba = Tr(texty::ZasahDruh).arg(c);
      return false;
    }
    const auto k = CtiCele(krok, 0, s.PocetKroku);
    if (!k) {
      chyba = Tr(texty::ZasahKrok).arg(c).arg(Cislo(s.PocetKroku));
      return false;
    }
    z.Krok = static_cast<std::int32_t>(*k);
    if (z.Krok < krokPred) {
      chyba = Tr(texty::ZasahKlesa).arg(c).arg(Cislo(z.Krok)).arg(Cislo(krokPred));
      return false;
    }
    krokPred = z.Krok;
    // A release's share by the rule of every share; any other amount is a
    // finite number.
    const auto podilZasahu = z.Druh == TDruhZasahu::Vypusteni ? CtiPodil(mnozstvi) : std::nullopt;
    const auto m = podilZasahu ? podilZasahu : CtiPresne(mnozstvi);
    if (!m) {
      chyba = Tr(texty::ZasahMnozstvi).arg(c);
      return false;
    }
    z.Mnozstvi = *m;
    const QString textMnozstvi = QString::fromStdString(mnozstvi.Text);
    if (z.Druh == TDruhZasahu::Vypusteni && !podilZasahu) {
      chyba = Tr(texty::ZasahPodil).arg(c).arg(textMnozstvi);
      return false;
    }
    if (z.Druh == TDruhZasahu::ZmenaIntervalu &&
        !(z.Mnozstvi >= NejmensiInterval && z.Mnozstvi <= NejvetsiInterval && z.Mnozstvi == std::trunc(z.Mnozstvi))) {
      chyba = Tr(texty::ZasahInterval).arg(c).arg(textMnozstvi);
      return false;
    }
    s.Zasahy.push_back(z);
    return true;
  });
  if (!chyba.isEmpty()) return Chyba(std::move(chyba));
  return {std::move(s), {}};
}

}  // namespace

TCteniLetu RozeberLet(const QByteArray& Data) {
  try {
    return Rozeber(Data.constData(), Data.constData() + Data.size());
  } catch (const std::bad_alloc&) {
    return BezPameti(Tr(texty::NestaciPamet));
  }
}

QString OverLet(const TSouborLetu& s, TLet* Let) {
  TLet mistni;
  TLet& let = Let ? *Let : mistni;
  const std::size_t provedeno = ProletetLet(let, s, s.PocetKroku);
  if (provedeno < s.Zasahy.size())
    return Tr(texty::ZasahPoKonci)
        .arg(Cislo(static_cast<std::int64_t>(provedeno) + 1))
        .arg(Cislo(s.Zasahy[provedeno].Krok))
        .arg(Cislo(let.PocetKroku));
  if (let.PocetKroku < s.PocetKroku)
    return Tr(texty::KrokyPoKonci).arg(Cislo(let.PocetKroku)).arg(Cislo(s.PocetKroku));
  return {};
}

TCteniLetu CtiLet(const QByteArray& Data, TLet* Let) {
  try {
    TCteniLetu r = Rozeber(Data.constData(), Data.constData() + Data.size());
    if (!r.Let) return r;
    QString chyba = OverLet(*r.Let, Let);
    if (!chyba.isEmpty()) return Chyba(std::move(chyba));
    return r;
  } catch (const std::bad_alloc&) {
    return BezPameti(Tr(texty::NestaciPamet));
  }
}

namespace {

// Closes the descriptor however the reading ends.
struct TPopisovac {
  int Fd;
  ~TPopisovac() {
    if (Fd >= 0) close(Fd);
  }
};

// Why a path cannot be opened, said by its real cause.
QString ProcNejde(int Chyba, const QString& Jmeno, const char* Cesta) {
  switch (Chyba) {
    case ENOENT:
      return Tr(texty::Neexistuje).arg(Jmeno);
    case ENOTDIR:
      return Tr(texty::NeniSlozka).arg(Jmeno);
    case ELOOP:
      return Tr(texty::SmyckaOdkazu).arg(Jmeno);
    case ENAMETOOLONG:
      return Tr(texty::DlouheJmeno).arg(Jmeno);
    case EACCES: {
      // The file itself, or a folder on the way to it.
      struct stat st {};
      return stat(Cesta, &st) == 0 ? Tr(texty::BezOpravneni).arg(Jmeno)
                                   : Tr(texty::SlozkaBezPristupu).arg(Jmeno);
    }
    default:
      return Tr(texty::NejdePrecist).arg(Jmeno);
  }
}

// What the descriptor or the path refers to, when it is not a file to read.
QString NeniSoubor(const struct stat& St, const QString& Jmeno) {
  if (S_ISDIR(St.st_mode)) return Tr(texty::JeSlozka).arg(Jmeno);
  if (!S_ISREG(St.st_mode)) return Tr(texty::NeniObycejny).arg(Jmeno);
  if (St.st_size > MaxVelikostSouboru)
    return Tr(texty::PrilisVelky)
        .arg(Cislo((St.st_size + (1 << 20) - 1) >> 20))
        .arg(Cislo(MaxVelikostSouboru >> 20));
  return {};
}

TCteniLetu Otevri(const QString& Cesta, TLet* Let) {
  const QString jmeno = QFileInfo(Cesta).filePath();
  const QByteArray bajty = BajtyCesty(Cesta);
  const char* cesta = bajty.constData();
  // The path first, so that a device is never opened at all; then what was
  // opened, since the path may have been swapped for a pipe meanwhile: a
  // pipe opened without blocking does not wait for a writer.
  struct stat st {};
  if (stat(cesta, &st) != 0) return Chyba(ProcNejde(errno, jmeno, cesta));
  if (QString t = NeniSoubor(st, jmeno); !t.isEmpty()) return Chyba(std::move(t));
  const TPopisovac f{open(cesta, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (f.Fd < 0) return Chyba(ProcNejde(errno, jmeno, cesta));
  if (fstat(f.Fd, &st) != 0) return Chyba(Tr(texty::NejdePrecist).arg(jmeno));
  if (QString t = NeniSoubor(st, jmeno); !t.isEmpty()) return Chyba(std::move(t));

  // One byte past the limit tells a file that grew since it was measured.
  std::string data(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t precteno = 0;
  for (;;) {
    if (precteno == data.size()) {
      if (data.size() > static_cast<std::size_t>(MaxVelikostSouboru)) break;
      data.resize(std::min<std::size_t>(data.size() * 2, MaxVelikostSouboru + 1));
    }
    const ssize_t n = read(f.Fd, data.data() + precteno, data.size() - precteno);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Chyba(Tr(texty::NejdePrecist).arg(jmeno));
    if (n == 0) break;
    precteno += static_cast<std::size_t>(n);
  }
  TCteniLetu r = Rozeber(data.data(), data.data() + precteno);
  if (!r.Let) return r;
  std::string().swap(data);
  QString chyba = OverLet(*r.Let, Let);
  if (!chyba.isEmpty()) return Chyba(std::move(chyba));
  return r;
}

}  // namespace

TCteniLetu OtevriLet(const QString& Cesta, TLet* Let) {
  try {
    return Otevri(Cesta, Let);
  } catch (const std::bad_alloc&) {
    return BezPameti(Tr(texty::NestaciPametSouboru).arg(QFileInfo(Cesta).filePath()));
  }
}

QString UlozLet(const QString& Cesta, const TSouborLetu& s) {
  const QFileInfo info(Cesta);
  const QString jmeno = info.filePath();
  // What the reader would refuse is never written: the file could not be
  // opened again.
  if (s.Zasahy.size() > static_cast<std::size_t>(MaxZaznamu))
    return Tr(texty::UlozitMocZasahu)
        .arg(jmeno)
        .arg(Cislo(static_cast<std::int64_t>(s.Zasahy.size())))
        .arg(Cislo(MaxZaznamu));
  for (std::size_t i = 0; i < s.Zasahy.size(); ++i)
    if (!std::isfinite(s.Zasahy[i].Mnozstvi))
      return Tr(texty::UlozitMnozstvi).arg(jmeno).arg(Cislo(static_cast<std::int64_t>(i) + 1));
  return UlozAtomicky(Cesta, TCoUklada::Let, ZapisLet(s));
}

void VlozDoLetu(TLet& Let, const TSouborLetu& s) {
  Let.Parametry = s.Parametry;
  Let.IntervalStartu = s.IntervalStartu;
  Let.PodilOdhozu = s.PodilOdhozu;
  Let.PodilVypusteni = s.PodilVypusteni;
  Let.Zasahy = s.Zasahy;
  Let.PocetKroku = s.PocetKroku;
}

void PrehrajLet(TLet& Let, const TSouborLetu& s) {
  VlozDoLetu(Let, s);
  Let.ZpetNaStart();
  Let.PrehrajZurnal();
}

TPlanLetu PlanLetu(const TSouborLetu& s, const std::vector<TPlanovanyZasah>& Dal) {
  TPlanLetu p{s.Parametry, s.IntervalStartu, {}, s.PodilOdhozu, s.PodilVypusteni};
  p.Zasahy.reserve(s.Zasahy.size() + Dal.size());
  for (const TZasah& z : s.Zasahy) p.Zasahy.push_back(ZeZaznamu(z));
  p.Zasahy.insert(p.Zasahy.end(), Dal.begin(), Dal.end());
  return p;
}

std::size_t ProletetLet(TLet& Let, const TSouborLetu& s, std::int32_t MaxKroku,
                        const std::function<void()>& PoKroku) {
  return ProletetPlan(Let, PlanLetu(s), MaxKroku, PoKroku);
}

}  // namespace oblakar
