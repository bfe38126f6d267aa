/*
 * Turns a flight into JSON bytes and back, and refuses input that breaks the format's structure,
 * its ranges or the flight's own course. Reading runs in layers: OtevriLet checks the path and
 * reads a bounded number of bytes, CtiLet hands them to RozeberLet for syntax and ranges, then to
 * OverLet, which flies the result to see whether its records and steps can really occur. Saving
 * takes the bytes of ZapisLet and lets UlozLet put them in place in one step. Failures travel as
 * translated sentences, in TCteniLetu or as a returned string that is empty on success.
 */
#include "soubor/SouborLetu.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "model/Plan.h"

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
const char* const Neexistuje = QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ neexistuje.");
const char* const JeSlozka = QT_TRANSLATE_NOOP("TSouborLetu", "„%1“ je složka, ne soubor s letem.");
const char* const NeniObycejny =
    QT_TRANSLATE_NOOP("TSouborLetu", "„%1“ není obyčejný soubor, nejde z něj číst let.");
const char* const BezOpravneni =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ nejde otevřít: chybí oprávnění ke čtení.");
const char* const NejdePrecist =
    QT_TRANSLATE_NOOP("TSouborLetu", "Soubor „%1“ se nepodařilo přečíst.");
const char* const UlozitSlozka =
    QT_TRANSLATE_NOOP("TSouborLetu", "Let nejde uložit do „%1“: je to složka.");
const char* const UlozitNeobycejny =
    QT_TRANSLATE_NOOP("TSouborLetu", "Let nejde uložit do „%1“: není to obyčejný soubor.");
const char* const UlozitOtevrit = QT_TRANSLATE_NOOP(
    "TSouborLetu", "Let nejde uložit do „%1“: do této složky nebo souboru nejde zapisovat.");
const char* const UlozitZapis =
    QT_TRANSLATE_NOOP("TSouborLetu", "Let se nepodařilo uložit do „%1“, disk je možná plný.");
const char* const PuvodniZustal =
    QT_TRANSLATE_NOOP("TSouborLetu", "Dřívější soubor zůstal beze změny.");
}  // namespace texty

// The context given here must equal the one in the markers above; a text not found under it comes
// back untranslated, in Czech.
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

// These spellings are part of the file format. RozeberLet compares against the same three
// literals, so both places must change together or saved journals stop being readable.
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
  // The shortest form of a double takes at most 24 characters (-1.7976931348623157e+308), so the
  // buffer cannot run out and the error code needs no check.
  char b[64];
  const auto r = std::to_chars(b, b + sizeof b, x);
  return QString::fromLatin1(b, r.ptr - b);
}

// The whole text as a finite double, or nothing.
std::optional<double> CtiPresne(const QJsonValue& v) {
  // A bare JSON number is refused even if its value would do: amounts are kept as strings, so
  // their decimal form does not depend on how a JSON library prints or reads numbers.
  if (!v.isString()) return std::nullopt;
  const QByteArray t = v.toString().toLatin1();
  if (t.isEmpty() || t.size() > 64) return std::nullopt;
  double x = 0;
  const auto r = std::from_chars(t.constData(), t.constData() + t.size(), x);
  // Each condition stops something the others let through: "1e999" sets the error code, "0.1x"
  // parses but ends before the last character, and "inf" or "nan" parse completely and fail only
  // the finite test.
  if (r.ec != std::errc{} || r.ptr != t.constData() + t.size() || !std::isfinite(x))
    return std::nullopt;
  return x;
}

// A JSON number that is a whole number from Min to Max.
std::optional<std::int64_t> CtiCele(const QJsonValue& v, std::int64_t Min, std::int64_t Max) {
  if (!v.isDouble()) return std::nullopt;
  const double x = v.toDouble();
  // The range is tested while the value is still a double, because casting a double outside the
  // target type's range is undefined. 10.0 passes as 10, 10.5 is refused.
  if (!std::isfinite(x) || x != std::trunc(x) || x < static_cast<double>(Min) ||
      x > static_cast<double>(Max))
    return std::nullopt;
  return static_cast<std::int64_t>(x);
}

// Leaves the optional empty, which is what callers test to tell a failure from a flight.
TCteniLetu Chyba(QString Text) { return {std::nullopt, std::move(Text)}; }

QString Cislo(std::int64_t x) { return QString::number(x); }

// The flight's own rule: the first non-blank byte of a flight file is "{".
bool ZacinaSkupinou(const QByteArray& Data) {
  // Data of nothing but blanks runs through the loop and counts as not starting with a brace.
  for (char c : Data) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    return c == '{';
  }
  return false;
}

}  // namespace

// The values are matched to the fields of TSouborLetu by position. The two shares are both
// doubles, so swapping them, or reordering the fields in the struct, would compile and silently
// exchange them.
TSouborLetu ZLetu(const TLet& Let) {
  return {Let.Parametry,      Let.IntervalStartu, Let.PodilOdhozu,
          Let.PodilVypusteni, Let.Zasahy,         Let.PocetKroku};
}

// Whole numbers are stored as JSON numbers, doubles as strings through Presne, which is the form
// CtiPresne expects. QJsonObject keeps its keys sorted, so the order in the file does not follow
// the order written here.
QByteArray ZapisLet(const TSouborLetu& s) {
  QJsonObject parametry{{KObjem, s.Parametry.Objem},
                        {KObjemMax, s.Parametry.ObjemMax},
                        {KHmotnost, s.Parametry.Hmotnost},
                        {KTlak, s.Parametry.Tlak}};
  // The records keep the journal's order; RozeberLet refuses a list whose steps go down.
  QJsonArray zasahy;
  for (const TZasah& z : s.Zasahy)
    zasahy.append(QJsonObject{{KDruh, QLatin1StringView(NazevDruhu(z.Druh))},
                              {KKrok, z.Krok},
                              {KMnozstvi, Presne(z.Mnozstvi)}});
  const QJsonObject o{{KFormat, QLatin1StringView(NazevFormatu)},
                      {KVerze, VerzeFormatu},
                      {KParametry, parametry},
                      {KIntervalStartu, s.IntervalStartu},
                      {KPodilOdhozu, Presne(s.PodilOdhozu)},
                      {KPodilVypusteni, Presne(s.PodilVypusteni)},
                      {KPocetKroku, s.PocetKroku},
                      {KZasahy, zasahy}};
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Goes from size and encoding through syntax, format name and version to the single fields, and
// returns at the first failure. A result from here is well formed but not yet known to be flyable;
// that is left to OverLet.
TCteniLetu RozeberLet(const QByteArray& Data) {
  // The size is rounded up to whole megabytes, so a file one byte over the limit is reported as 33
  // MB against 32 MB; rounding down would print the same number twice.
  if (Data.size() > MaxVelikostSouboru)
    return Chyba(Tr(texty::PrilisVelky)
                     .arg(Cislo((Data.size() + (1 << 20) - 1) >> 20))
                     .arg(Cislo(MaxVelikostSouboru >> 20)));
  if (Data.isEmpty()) return Chyba(Tr(texty::Prazdny));
  {
    // The decoded text is thrown away, only the error flag counts. Testing here gives wrong
    // encoding its own message before the JSON parser can report it as damaged syntax.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(Data);
    if (utf8.hasError()) return Chyba(Tr(texty::NeniUtf8));
  }
  QByteArray bajty = Data;
  // Drops a byte order mark, which ZacinaSkupinou would otherwise meet before the brace and
  // refuse. Only the local copy changes, and a parse error's offset then counts from after the
  // mark.
  if (bajty.startsWith("\xEF\xBB\xBF")) bajty.remove(0, 3);
  // Tells a foreign file from a damaged flight: plain text or a JSON list is reported as not a
  // flight, while a flight cut off in the middle starts with a brace and gets the syntax message
  // below.
  if (!ZacinaSkupinou(bajty)) return Chyba(Tr(texty::NeniLet));
  QJsonParseError chyba{};
  const QJsonDocument doc = QJsonDocument::fromJson(bajty, &chyba);
  if (chyba.error != QJsonParseError::NoError)
    return Chyba(Tr(texty::Neuplny).arg(Cislo(chyba.offset)));
  if (!doc.isObject()) return Chyba(Tr(texty::NeniLet));
  const QJsonObject o = doc.object();
  // A missing key yields an undefined value, which equals no string, so it is refused here too.
  if (o.value(KFormat) != QJsonValue(QLatin1StringView(NazevFormatu)))
    return Chyba(Tr(texty::NeniLet));

  // The version is settled before any other field is looked at, so a file from a newer format is
  // reported as newer and not as lacking some field. With version 1 current, 2 is newer and 0 is
  // unknown.
  if (!o.contains(KVerze)) return Chyba(Tr(texty::ChybiUdaj).arg(KVerze));
  const auto verze = CtiCele(o.value(KVerze), INT32_MIN, INT32_MAX);
  if (!verze) return Chyba(Tr(texty::VerzeNeniCislo));
  if (*verze > VerzeFormatu)
    return Chyba(Tr(texty::NovejsiVerze).arg(Cislo(*verze)).arg(VerzeFormatu));
  if (*verze < VerzeFormatu) return Chyba(Tr(texty::NeznamaVerze).arg(Cislo(*verze)));

  TSouborLetu s;
  // A whole number of the top level or of the parameters.
  auto cele = [](const QJsonObject& Z, QLatin1StringView Klic, std::int64_t Min, std::int64_t Max,
                 std::int32_t& Kam) -> QString {
    // Both helpers return an empty string on success and write to Kam only then; a missing field
    // and a bad value get different messages.
    if (!Z.contains(Klic)) return Tr(texty::ChybiUdaj).arg(Klic);
    const auto x = CtiCele(Z.value(Klic), Min, Max);
    if (!x) return Tr(texty::MaBytCele).arg(Klic).arg(Cislo(Min)).arg(Cislo(Max));
    // The narrowing cannot overflow as long as callers pass bounds that fit 32 bits.
    Kam = static_cast<std::int32_t>(*x);
    return {};
  };
  auto podil = [](const QJsonObject& Z, QLatin1StringView Klic, double& Kam) -> QString {
    if (!Z.contains(Klic)) return Tr(texty::ChybiUdaj).arg(Klic);
    const auto x = CtiPresne(Z.value(Klic));
    // Both ends are allowed, and "-0" passes as well, since it compares equal to 0.
    if (!x || !(*x >= 0 && *x <= 1)) return Tr(texty::MaBytPodil).arg(Klic);
    Kam = *x;
    return {};
  };

  if (!o.contains(KParametry)) return Chyba(Tr(texty::ChybiUdaj).arg(KParametry));
  if (!o.value(KParametry).isObject()) return Chyba(Tr(texty::MaBytSkupina).arg(KParametry));
  const QJsonObject p = o.value(KParametry).toObject();
  // All eight calls run, in the order listed, while the list is being built; the loop then reports
  // the first that failed. The step count is therefore in s before the records below are checked
  // against it.
  for (const QString& c :
       {cele(p, KObjem, INT32_MIN, INT32_MAX, s.Parametry.Objem),
        cele(p, KObjemMax, INT32_MIN, INT32_MAX, s.Parametry.ObjemMax),
        cele(p, KHmotnost, INT32_MIN, INT32_MAX, s.Parametry.Hmotnost),
        cele(p, KTlak, INT32_MIN, INT32_MAX, s.Parametry.Tlak),
        cele(o, KIntervalStartu, NejmensiInterval, NejvetsiInterval, s.IntervalStartu), podil(o, KPodilOdhozu, s.PodilOdhozu),
        podil(o, KPodilVypusteni, s.PodilVypusteni),
        cele(o, KPocetKroku, 0, MaxKrokuLetu, s.PocetKroku)})
    if (!c.isEmpty()) return Chyba(c);

  if (!o.contains(KZasahy)) return Chyba(Tr(texty::ChybiUdaj).arg(KZasahy));
  if (!o.value(KZasahy).isArray()) return Chyba(Tr(texty::MaBytSeznam).arg(KZasahy));
  const QJsonArray zasahy = o.value(KZasahy).toArray();
  // Checked before the reserve, so an overlong list costs no allocation for its records.
  if (zasahy.size() > MaxZaznamu)
    return Chyba(Tr(texty::MocZasahu).arg(Cislo(zasahy.size())).arg(Cislo(MaxZaznamu)));
  s.Zasahy.reserve(static_cast<std::size_t>(zasahy.size()));
  // Starting at 0 lets the first record sit on any step, including the start itself.
  std::int32_t krokPred = 0;
  for (qsizetype i = 0; i < zasahy.size(); ++i) {
    // Messages number the records from 1, the list from 0.
    const QString c = Cislo(i + 1);
    if (!zasahy.at(i).isObject()) return Chyba(Tr(texty::ZasahNeniSkupina).arg(c));
    const QJsonObject r = zasahy.at(i).toObject();
    for (QLatin1StringView k : {KDruh, KKrok, KMnozstvi})
      if (!r.contains(k)) return Chyba(Tr(texty::ZasahChybi).arg(c).arg(k));
    TZasah z;
    const QJsonValue druh = r.value(KDruh);
    if (druh == QJsonValue(QLatin1StringView("odhod")))
      z.Druh = TDruhZasahu::Odhod;
    else if (druh == QJsonValue(QLatin1StringView("vypusteni")))
      z.Druh = TDruhZasahu::Vypusteni;
    else if (druh == QJsonValue(QLatin1StringView("zmenaIntervalu")))
      z.Druh = TDruhZasahu::ZmenaIntervalu;
    else
      return Chyba(Tr(texty::ZasahDruh).arg(c));
    // The step count itself is allowed as the upper bound: a record can be made after the last
    // step taken.
    const auto krok = CtiCele(r.value(KKrok), 0, s.PocetKroku);
    if (!krok) return Chyba(Tr(texty::ZasahKrok).arg(c).arg(Cislo(s.PocetKroku)));
    z.Krok = static_cast<std::int32_t>(*krok);
    // Only a decrease is refused, as several records may share a step: 5, 5, 7 passes, 5, 4 does
    // not.
    if (z.Krok < krokPred)
      return Chyba(Tr(texty::ZasahKlesa).arg(c).arg(Cislo(z.Krok)).arg(Cislo(krokPred)));
    krokPred = z.Krok;
    const auto mnozstvi = CtiPresne(r.value(KMnozstvi));
    if (!mnozstvi) return Chyba(Tr(texty::ZasahMnozstvi).arg(c));
    z.Mnozstvi = *mnozstvi;
    // Kept so the message shows the amount just as the file has it, not reformatted.
    const QString text = r.value(KMnozstvi).toString();
    // The range of an amount depends on its kind. An Odhod record has no branch here; its amount
    // only has to be finite.
    if (z.Druh == TDruhZasahu::Vypusteni && !(z.Mnozstvi >= 0 && z.Mnozstvi <= 1))
      return Chyba(Tr(texty::ZasahPodil).arg(c).arg(text));
    // The interval is stored as a double like every amount, so wholeness is checked separately:
    // "50" and "5e1" pass, "50.5" does not.
    if (z.Druh == TDruhZasahu::ZmenaIntervalu &&
        !(z.Mnozstvi >= NejmensiInterval && z.Mnozstvi <= NejvetsiInterval &&
          z.Mnozstvi == std::trunc(z.Mnozstvi)))
      return Chyba(Tr(texty::ZasahInterval).arg(c).arg(text));
    s.Zasahy.push_back(z);
  }
  return {std::move(s), {}};
}

// Flies the file up to its own step count and compares what happened with what the file claims. A
// flight passed in is left in the state reached, also when the check fails.
QString OverLet(const TSouborLetu& s, TLet* Let) {
  TLet mistni;
  TLet& let = Let ? *Let : mistni;
  const std::size_t provedeno = ProletetLet(let, s, s.PocetKroku);
  // The number of records made is also the index of the first one not made, so the access below
  // stays in range. With three records and two made, the message names no. 3 and takes its step
  // from Zasahy[2]. RozeberLet has already capped each record's step at the step count, so a
  // leftover means the flight ended early.
  if (provedeno < s.Zasahy.size())
    return Tr(texty::ZasahPoKonci)
        .arg(Cislo(static_cast<std::int64_t>(provedeno) + 1))
        .arg(Cislo(s.Zasahy[provedeno].Krok))
        .arg(Cislo(let.PocetKroku));
  // Catches an early end that no record reveals: if the file claims 5000 steps and the flight ends
  // at 4200, the message names both.
  if (let.PocetKroku < s.PocetKroku)
    return Tr(texty::KrokyPoKonci).arg(Cislo(let.PocetKroku)).arg(Cislo(s.PocetKroku));
  return {};
}

// When the bytes do not parse, Let is not touched. Once they do, it is flown even if the result is
// then refused.
TCteniLetu CtiLet(const QByteArray& Data, TLet* Let) {
  TCteniLetu r = RozeberLet(Data);
  if (!r.Let) return r;
  QString chyba = OverLet(*r.Let, Let);
  if (!chyba.isEmpty()) return Chyba(std::move(chyba));
  return r;
}

// The path tests go from missing to folder to other non-regular kinds, because a missing path
// would also fail the later test and get the wrong message.
TCteniLetu OtevriLet(const QString& Cesta, TLet* Let) {
  const QFileInfo info(Cesta);
  const QString jmeno = info.filePath();
  if (!info.exists()) return Chyba(Tr(texty::Neexistuje).arg(jmeno));
  if (info.isDir()) return Chyba(Tr(texty::JeSlozka).arg(jmeno));
  if (!info.isFile()) return Chyba(Tr(texty::NeniObycejny).arg(jmeno));
  if (info.size() > MaxVelikostSouboru)
    return Chyba(Tr(texty::PrilisVelky)
                     .arg(Cislo((info.size() + (1 << 20) - 1) >> 20))
                     .arg(Cislo(MaxVelikostSouboru >> 20)));
  QFile f(Cesta);
  if (!f.open(QIODevice::ReadOnly)) {
    // Readability is consulted only after opening has failed, to choose the message; it does not
    // decide whether to try.
    if (f.error() == QFileDevice::OpenError && !info.isReadable())
      return Chyba(Tr(texty::BezOpravneni).arg(jmeno));
    return Chyba(Tr(texty::NejdePrecist).arg(jmeno));
  }
  // One byte past the limit tells a file that grew since it was measured.
  const QByteArray data = f.read(MaxVelikostSouboru + 1);
  if (f.error() != QFileDevice::NoError) return Chyba(Tr(texty::NejdePrecist).arg(jmeno));
  // A file that grew past the limit arrives one byte too long, and the size check in RozeberLet
  // refuses it.
  return CtiLet(data, Let);
}

QString UlozLet(const QString& Cesta, const TSouborLetu& s) {
  const QFileInfo info(Cesta);
  const QString jmeno = info.filePath();
  if (info.isDir()) return Tr(texty::UlozitSlozka).arg(jmeno);
  // QSaveFile would rename its temporary file over a device or a pipe.
  if (info.exists() && !info.isFile()) return Tr(texty::UlozitNeobycejny).arg(jmeno);
  // Noted before anything is written, since the failure message may mention an unchanged earlier
  // file only if there was one.
  const bool byl = info.exists();
  const QByteArray data = ZapisLet(s);
  QSaveFile f(Cesta);
  // Unbuffered: a write cut short at a size limit shows as a short count;
  // through the buffer it would pass as saved, the file truncated.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return Tr(texty::UlozitOtevrit).arg(jmeno);
  // An outright error returns -1 and a partial write a smaller count; both differ from the full
  // size.
  const bool zapsano = f.write(data) == data.size();
  if (!zapsano) f.cancelWriting();
  // After a short write commit is skipped altogether. Without a successful commit the temporary
  // file never replaces the target.
  if (!zapsano || !f.commit()) {
    QString t = Tr(texty::UlozitZapis).arg(jmeno);
    if (byl) t += QLatin1Char(' ') + Tr(texty::PuvodniZustal);
    return t;
  }
  return {};
}

// Only copies values; nothing is recomputed, so whatever else Let derives from them is stale until
// a replay such as the one in PrehrajLet.
void VlozDoLetu(TLet& Let, const TSouborLetu& s) {
  Let.Parametry = s.Parametry;
  Let.IntervalStartu = s.IntervalStartu;
  Let.PodilOdhozu = s.PodilOdhozu;
  Let.PodilVypusteni = s.PodilVypusteni;
  Let.Zasahy = s.Zasahy;
  Let.PocetKroku = s.PocetKroku;
}

// The values have to go in first, because the replay works from the journal and step count that
// Let itself holds.
void PrehrajLet(TLet& Let, const TSouborLetu& s) {
  VlozDoLetu(Let, s);
  Let.ZpetNaStart();
  Let.PrehrajZurnal();
}

// The records are read from s and not from Let's journal, which is filled again as they are made.
// The first lambda tells the step of record i, the second makes that record. Both capture by
// reference, so s must stay unchanged during the flight.
std::size_t ProletetLet(TLet& Let, const TSouborLetu& s, std::int32_t MaxKroku,
                        const std::function<void()>& PoKroku) {
  // Set directly because the call below is given only the parameters and the starting interval.
  Let.PodilOdhozu = s.PodilOdhozu;
  Let.PodilVypusteni = s.PodilVypusteni;
  return ProletetZasahy(
      Let, s.Parametry, s.IntervalStartu, s.Zasahy.size(),
      [&](std::size_t i) { return s.Zasahy[i].Krok; },
      [&](std::size_t i) { Let.ProvedZaznam(s.Zasahy[i]); }, MaxKroku, PoKroku);
}

}  // namespace oblakar
