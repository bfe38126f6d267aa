/*
 * Holds the fixed list of sample flights with their titles and classroom texts, and finds the
 * folder on disk that has their files. The texts are stored as Czech source strings and translated
 * only on request by PrelozUkazku, so the list itself does not depend on the language.
 * SlozkaUkazek goes through the candidates of MistaUkazek in order and recognises the right one by
 * the first sample's file, which ties the folder search to the list.
 */
#include "soubor/Ukazky.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace oblakar {

namespace {

// Has to match the context literal in the QT_TRANSLATE_NOOP markers below; under a different name
// the lookup finds nothing and the texts stay Czech.
constexpr const char* Kontext = "Ukazky";

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<TUkazka>& Ukazky() {
  // Each entry is a file name, a title and a description. The descriptions quote times, masses and
  // heights of the flight in the named file, so a text and its file have to change together. The
  // first entry also serves SlozkaUkazek as its probe, so the list must not become empty.
  static const std::vector<TUkazka> u{
      {"vychozi.oblakar", QT_TRANSLATE_NOOP("Ukazky", "Výchozí let"),
       QT_TRANSLATE_NOOP(
           "Ukazky",
           "Balón s 20000 m³ vodíku a 1500 kg nákladu stojí na zemi; stiskněte START. Sledujte "
           "síly: na začátku vztlak mnohonásobně převyšuje tíhu a zrychlení je přes 60 m/s², ale "
           "odpor vzduchu je během několika sekund vyrovná a balón stoupá skoro stálou "
           "rychlostí. Ve výšce asi 11.6 km dosáhne obal největšího objemu, vztlak začne slábnout "
           "a balón se po několika zhoupnutích ustálí kolem 28 km.\n\nOtázka pro třídu: proč se "
           "balón nezastaví hned ve výšce, kde se vztlak vyrovná tíze?")},
      {"zatez-ve-stropu.oblakar", QT_TRANSLATE_NOOP("Ukazky", "Odhoz zátěže ve stropu"),
       QT_TRANSLATE_NOOP(
           "Ukazky",
           "Balón se vznáší ve své nejvyšší výšce, ve stropu kolem 28 km, a v čase 1200 s "
           "odhodí desetinu zátěže (150 kg). Let se otevře právě v tu chvíli; stiskněte START. "
           "Sledujte výslednou sílu: po odhozu je kladná, balón vystoupá výš a rozkmitá se kolem "
           "nového stropu.\n\nOtázka pro třídu: obal má už největší objem a hustota vzduchu "
           "klesá asi o 13 % na kilometr. Zhruba o kolik metrů musí balón vystoupat, aby vztlak "
           "znovu vyrovnal o 5 % menší tíhu?")},
      {"vypusteni-a-pristani.oblakar", QT_TRANSLATE_NOOP("Ukazky", "Vypuštění vodíku a přistání"),
       QT_TRANSLATE_NOOP(
           "Ukazky",
           "Ve stropu v čase 1200 s balón vypustí 95 % vodíku. Let se otevře právě v tu chvíli; "
           "stiskněte START. Sledujte: vztlak klesne pod tíhu, balón začne padat a odpor vzduchu "
           "ho brzy zbrzdí na stálou rychlost klesání; jak vzduch houstne, klesá pomaleji, až "
           "dosedne na zem.\n\nOtázka pro třídu: tíha je po celou dobu větší než vztlak; proč "
           "balón nepadá stále rychleji?")},
      {"prilis-tezky.oblakar", QT_TRANSLATE_NOOP("Ukazky", "Příliš těžký balón"),
       QT_TRANSLATE_NOOP(
           "Ukazky",
           "Balón nese 30000 kg nákladu, víc, než jeho vodík unese. Před startem ukazují síly, "
           "že tíha převyšuje vztlak; po stisku START let skončí hned prvním krokem.\n\nOtázka "
           "pro třídu: jaký nejtěžší náklad by 20000 m³ vodíku u země ještě zvedlo? (Vztlak "
           "vydělte tíhovým zrychlením a odečtěte hmotnost vodíku.)")},
      {"meteobalon.oblakar", QT_TRANSLATE_NOOP("Ukazky", "Meteorologický balón"),
       QT_TRANSLATE_NOOP(
           "Ukazky",
           "Malý balón s 5 m³ vodíku a 3 kg nákladu, jako balóny, které vypouštějí "
           "meteorologové se sondou. Stoupá asi 5 m/s, tedy zhruba pětkrát pomaleji než výchozí "
           "balón, a ke stropu kolem 32 km mu to trvá přes hodinu. Sledujte rychlost: jak vzduch "
           "řídne, odpor slábne a balón stoupá rychleji.\n\nOtázka pro třídu: skutečný "
           "meteorologický balón se nafukuje, až ve výšce kolem 30 km praskne. Co v tomto modelu "
           "místo prasknutí zastaví jeho výstup?")},
      {"dva-odhozy.oblakar", QT_TRANSLATE_NOOP("Ukazky", "Dva odhozy: strop po schodech"),
       QT_TRANSLATE_NOOP(
           "Ukazky",
           "Balón s otevřeným obalem, jaké se používaly při výškových letech, drží výšku, dokud "
           "nese stejnou zátěž; výš se dostane jen odhozem. Tento balón odhodí pětinu zátěže "
           "v čase 1200 s a další pětinu v čase 2500 s, takže strop stoupne ze 28.0 km na "
           "28.6 km a pak na 29.2 km. Let se otevře po druhém odhozu; stiskněte START.\n\nOtázka "
           "pro třídu: proč je druhý schod skoro stejně vysoký jako první, ačkoli druhý odhoz "
           "je o pětinu menší?")},
      {"podlahy.oblakar", QT_TRANSLATE_NOOP("Ukazky", "Podlahy zátěže a vodíku"),
       QT_TRANSLATE_NOOP(
           "Ukazky",
           "Balón v čase 1200 s odhodí všechnu zátěž a v čase 2000 s vypustí všechen vodík. "
           "Program obojí omezí: ze zátěže zůstane 10 kg a z objemu 10⁻¹⁰ m³; graf to oznámí "
           "nápisem. Let se otevře po vypuštění; stiskněte START a sledujte pád.\n\nOtázka pro "
           "třídu: balón bez vodíku nemá skoro žádný průřez, a tak ho vzduch nebrzdí. Jakou "
           "rychlostí by dopadl z výšky 32 km volným pádem, a co by na skutečném pádu změnil "
           "odpor vzduchu?")},
  };
  return u;
}

// Expects a title or description exactly as stored in the list, because the source text is the
// lookup key. A text without a translation is returned as it came.
QString PrelozUkazku(const QString& Text) {
  // The named array keeps the UTF-8 bytes alive while translate reads them through the pointer.
  const QByteArray t = Text.toUtf8();
  return QCoreApplication::translate(Kontext, t.constData());
}

// The order is the order of preference: folders near the program come before the system's data
// folders. Nothing is checked for existence here.
QStringList MistaUkazek() {
  QStringList m;
  const QString program = QCoreApplication::applicationDirPath();
  // With an empty program path the two folders would turn into absolute paths at the root of the
  // disk.
  if (!program.isEmpty()) {
    // For a program in /usr/bin this gives /usr/share/oblakar/ukazky, the layout of an
    // installation; the next line covers a share folder right beside the program.
    m << QDir::cleanPath(program + QStringLiteral("/../share/oblakar/ukazky"));
    m << QDir::cleanPath(program + QStringLiteral("/share/oblakar/ukazky"));
  }
  for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    m << QDir::cleanPath(d + QStringLiteral("/oblakar/ukazky"));
  // An installed program's folder can appear again among the data locations. The first occurrence
  // stays, so the preference holds; the cleaned paths make equal folders compare equal.
  m.removeDuplicates();
  return m;
}

// Only the first sample's file is tested, so a folder found here may still lack others. The result
// is an empty string when no candidate has it.
QString SlozkaUkazek() {
  for (const QString& d : MistaUkazek())
    if (QFileInfo(d + QLatin1Char('/') + QLatin1StringView(Ukazky().front().Soubor)).isFile())
      return d;
  return {};
}

}  // namespace oblakar
