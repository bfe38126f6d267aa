/*
 * Turns the command line into either a checked TVolby or a single error text, and builds the help
 * from the same option table. RozeberArgumenty walks the raw arguments with Projdi first, then
 * gives the same list to QCommandLineParser and takes the values from there; the walk supplies the
 * order of the interventions, which the parser does not keep. PopisyVoleb feeds the walk, the
 * parser and Napoveda, so the three know the same options. The first error found ends the reading,
 * and help or version is decided only after the other checks have passed.
 */
#include "cli/Volby.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cli/Serie.h"

namespace oblakar::cli {

// Accepts the text only as a whole decimal number that fits 32 bits. "+5" gives 5, "-5" gives -5,
// while "+-5" keeps its plus and is refused by from_chars, as are a leading space and an empty
// text.
std::optional<std::int32_t> CeleCislo(std::string_view Text) {
  // from_chars takes a minus but not a plus; a plus must not hide a second sign.
  if (Text.size() > 1 && Text[0] == '+' && Text[1] >= '0' && Text[1] <= '9') Text.remove_prefix(1);
  if (Text.empty()) return std::nullopt;
  std::int32_t x = 0;
  const auto [konec, chyba] = std::from_chars(Text.data(), Text.data() + Text.size(), x);
  // An overflow such as 2147483648 arrives as an error code, but trailing text does not: for "12a"
  // from_chars succeeds and stops at the "a", so the end pointer has to be compared too.
  if (chyba != std::errc{} || konec != Text.data() + Text.size()) return std::nullopt;
  return x;
}

// Splits at the first x of either case, so "1000x700" gives 1000 and 700. A second x stays in the
// height, and "1000x700x2" fails because "700x2" is not a whole number.
std::optional<TRozmer> Rozmer(std::string_view Text) {
  const std::size_t x = Text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto s = CeleCislo(Text.substr(0, x));
  const auto v = CeleCislo(Text.substr(x + 1));
  if (!s || !v) return std::nullopt;
  // Both limits belong to the permitted range, and width and height are checked separately; no
  // ratio between them is required.
  if (*s < RozmerMin.Sirka || *s > RozmerMax.Sirka || *v < RozmerMin.Vyska || *v > RozmerMax.Vyska)
    return std::nullopt;
  return TRozmer{*s, *v};
}

namespace {

/// The help's sections, in which each option is described.
enum class TSkupina { Parametry, Zasahy, Soubor, Serie, Prubeh };

/// One option: what the parser knows of it and what the help says of it.
struct TPopisVolby {
  // Written without dashes. Projdi compares it with the text after "--", and the parser registers
  // it under the same spelling.
  const char* Jmeno;
  const char* Hodnota;  ///< name of the value in the help; nullptr for a switch
  TSkupina Skupina;
  const char* Popis;  ///< the help's description, its lines without the indent
};

/// The help before the options, and after them.
constexpr const char* UvodNapovedy = QT_TRANSLATE_NOOP(
    "Volby",
    "Použití: oblakar-let [volby]\n"
    "Proletí jeden let vodíkového balónu týmž modelem a grafem jako okno Oblakaře\n"
    "a vypíše ho, např. pro tabulkový procesor.\n"
    "\n"
    "Hodnota volby se píše za ni (--objem 5000) nebo za rovnítko (--objem=5000).\n"
    "Samostatný argument začínající „--“ není nikdy hodnotou předchozí volby, ale\n"
    "volbou: soubor s takovým názvem zapište jako ./--název nebo --obrazek=--název.\n");

constexpr const char* ZaverNapovedy = QT_TRANSLATE_NOOP(
    "Volby",
    "Tabulka CSV na standardním výstupu má hlavičku\n"
    "  krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost\n"
    "a jeden řádek po každém kroku (jednotky SI, teplota v K, po zásazích daného\n"
    "kroku); čísla se načtou zpět přesně, nekonečné hodnoty jako nan, inf, -inf.\n"
    "S --vse následují sloupce vztlak,tiha,odpor,vysledna (N, kladné nahoru),\n"
    "tlak_vzduchu (Pa) a hustota (kg/m³) u balónu v jeho výšce a rychlosti.\n"
    "Souhrn JSON: kroky, cas, vyska, rychlost, zrychleni, objem, objem0, teplota,\n"
    "tlak, zatez, hmotnost (nekonečná hodnota je null), konec (\"cas\", \"zem\",\n"
    "\"chyba\" nebo \"kroky\"), popisky (texty, které let nakreslil do grafu:\n"
    "{\"cas\", \"text\"}) a rozsahy (vyska_max_km, rychlost_max, rychlost_min).\n"
    "\n"
    "Návratové kódy:\n"
    "  0  let skončil, nebo byl zastaven volbou --kroky\n"
    "  2  chybné volání (jeden řádek na standardní chybový výstup, nic na výstup)\n"
    "  3  numerická chyba výpočtu (výstup je přesto vypsán)\n"
    "  4  výstup nebo obrázek nelze zapsat: zavřený nebo plný výstup, plný disk,\n"
    "     nedostatek paměti (jeden řádek na standardní chybový výstup; přednost\n"
    "     před kódem 3)\n"
    "Chybové hlášení je vždy jeden řádek: řídicí a neviditelné znaky i bajty, které\n"
    "nejsou UTF-8, v něm stojí zapsané jako \\n, \\t, \\e, \\xHH nebo \\u{HHHH}.\n"
    "Zavřená roura (např. | head) může běh ukončit signálem SIGPIPE; obrázek je\n"
    "v tu chvíli už celý zapsaný.\n");

/// The help's sections in their order, each under its heading.
constexpr struct {
  // Napoveda prints an option under the heading whose value here equals the option's own, so a
  // section without an entry in this array would leave its options out of the help.
  TSkupina Skupina;
  const char* Nadpis;
} SkupinyNapovedy[] = {
    {TSkupina::Parametry,
     QT_TRANSLATE_NOOP(
         "Volby", "Počáteční parametry (celá čísla v rozsahu 32 bitů, jako v dialogu nastavení):")},
    {TSkupina::Zasahy,
     QT_TRANSLATE_NOOP(
         "Volby",
         "Zásahy, provedené za letu po K krocích (K celé číslo od 0; v pořadí zadání\n"
         "napříč všemi třemi volbami nesmí K klesat, zásahy se stejným K platí v tomto\n"
         "pořadí; zásah, k jehož kroku let nedoletí, se neprovede):")},
    {TSkupina::Soubor, QT_TRANSLATE_NOOP("Volby", "Soubor letu (*.oblakar, jak ho ukládá okno):")},
    {TSkupina::Serie,
     QT_TRANSLATE_NOOP("Volby", "Série letů (místo jednoho letu tabulka CSV, jeden řádek na let):")},
    {TSkupina::Prubeh, QT_TRANSLATE_NOOP("Volby", "Průběh a výstup:")},
};

// An entry here makes an option known to the walk, the parser and the help, but its value takes
// effect only where it is read from the parser by name. Within a section the help keeps the order
// of this table. The texts are only marked for translation and are looked up when they are used.
constexpr TPopisVolby PopisyVoleb[] = {
    {"objem", "N", TSkupina::Parametry,
     QT_TRANSLATE_NOOP("Volby", "objem vodíku při tlaku u země, m³ (výchozí 20000)")},
    {"max-objem", "N", TSkupina::Parametry,
     QT_TRANSLATE_NOOP("Volby", "největší objem obalu, m³ (výchozí 100000)")},
    {"hmotnost", "N", TSkupina::Parametry,
     QT_TRANSLATE_NOOP("Volby", "hmotnost bez vodíku, kg (výchozí 1500)")},
    {"tlak", "N", TSkupina::Parametry,
     QT_TRANSLATE_NOOP("Volby", "tlak vzduchu u země, Pa (výchozí 100000)")},
    {"interval", "MS", TSkupina::Parametry,
     QT_TRANSLATE_NOOP("Volby", "interval řešení, 10 až 200 ms (výchozí 100)")},
    {"odhod", "K:P", TSkupina::Zasahy,
     QT_TRANSLATE_NOOP("Volby", "odhodí podíl P (0 až 1) zátěže")},
    {"vypust", "K:P", TSkupina::Zasahy,
     QT_TRANSLATE_NOOP("Volby",
                       "vypustí podíl P (0 až 1) objemu\n"
                       "P je desetinné číslo s tečkou (např. 0.25 nebo 25e-2)\n"
                       "bez znaménka minus; od 0 do 1 musí být přesně, jak\n"
                       "je zapsané (1.00000000000000000001 je víc než 1),\n"
                       "a zaokrouhlí se až potom (1e-400 je 0)")},
    {"zmena-intervalu", "K:MS", TSkupina::Zasahy,
     QT_TRANSLATE_NOOP("Volby", "nastaví interval řešení MS (10 až 200 ms)")},
    {"let", QT_TRANSLATE_NOOP("Volby", "SOUBOR"), TSkupina::Soubor,
     QT_TRANSLATE_NOOP("Volby",
                       "proletí let ze souboru: jeho parametry, interval\n"
                       "a zásahy v jejich krocích, pak dál do konce letu\n"
                       "(nebo do --kroky N); s --kroky rovným počtu kroků\n"
                       "souboru dá --souhrn stav, který ukazovalo okno.\n"
                       "Parametry a --interval nelze zadat zároveň (jsou\n"
                       "v souboru); --odhod, --vypust a --zmena-intervalu\n"
                       "let ze souboru jen prodlouží: jejich K musí být\n"
                       "aspoň počet kroků souboru. Jinak, i u poškozeného\n"
                       "souboru, skončí kódem 2.")},
    {"uloz-let", QT_TRANSLATE_NOOP("Volby", "SOUBOR"), TSkupina::Soubor,
     QT_TRANSLATE_NOOP("Volby", "zapíše proletěný let do souboru letu (i bez --let)")},
    {"porovnat", QT_TRANSLATE_NOOP("Volby", "SOUBOR"), TSkupina::Soubor,
     QT_TRANSLATE_NOOP("Volby",
                       "jen s --obrazek: nakreslí pod let i let ze souboru\n"
                       "(proletěný do konce) jako porovnání, jako okno;\n"
                       "lze zadat až čtyřikrát")},
    {"serie", QT_TRANSLATE_NOOP("Volby", "P=OD:DO:POČET"), TSkupina::Serie,
     QT_TRANSLATE_NOOP("Volby",
                       "proletí POČET letů (1 až 10000), P rovnoměrně\n"
                       "od OD do DO, vše ostatní z voleb nebo z --let;\n"
                       "P je objem, max-objem, hmotnost, tlak,\n"
                       "interval, krokN (krok N-tého zásahu) nebo podilN\n"
                       "(podíl N-tého odhozu či vypuštění, 0 až 1)\n"
                       "Sloupce: hodnota, vrchol, cas_vrcholu, strop (prázdný,\n"
                       "když se balón nevznáší), rychlost_max, rychlost_min\n"
                       "a stav na konci zapsaný jako v --souhrn: kroky, cas,\n"
                       "vyska, rychlost, zrychleni, objem, objem0, teplota,\n"
                       "tlak, zatez, hmotnost, konec. Let, který skončí\n"
                       "chybou výpočtu, je řádek s konec chyba (kód 3).")},
    {"vlakna", "N", TSkupina::Serie,
     QT_TRANSLATE_NOOP("Volby",
                       "jen se --serie: počet vláken (1 až 1024, výchozí\n"
                       "všechna jádra); výstup je na něm nezávislý")},
    {"kroky", "N", TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby", "zastaví let po N krocích (N od 0), i když let trvá")},
    {"kazdy", "N", TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby", "vypíše jen kroky dělitelné N (N od 1) a vždy poslední")},
    {"vse", nullptr, TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby",
                       "přidá do tabulky za její sloupce síly na balón\n"
                       "a vzduch u něj (viz níže)")},
    {"souhrn", nullptr, TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby", "místo tabulky vypíše stav na konci letu jako JSON")},
    {"obrazek", QT_TRANSLATE_NOOP("Volby", "SOUBOR.png"), TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby",
                       "uloží i graf na konci letu, jak ho ukazuje okno;\n"
                       "soubor se zapíše celý dřív než výstup, a když to\n"
                       "nejde, nezůstane po něm nic (dřívější soubor toho\n"
                       "jména zůstane beze změny); kreslí se bez displeje,\n"
                       "ať QT_QPA_PLATFORM říká cokoli")},
    {"rozmer", QT_TRANSLATE_NOOP("Volby", "ŠxV"), TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby",
                       "jen s --obrazek: klientská plocha okna, výchozí\n"
                       "1000x700, od 700x560 do 10000x10000; obrázek je pás\n"
                       "grafu mezi panely, Š × (V − 140) bodů")},
    {"projektor", nullptr, TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby",
                       "jen s --obrazek: graf pro projektor a papír (světlé\n"
                       "pozadí, čáry a popisky podle velikosti), jak ho okno\n"
                       "ukazuje v zobrazení Pro projektor")},
    {"jazyk", QT_TRANSLATE_NOOP("Volby", "KÓD"), TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby",
                       "jazyk textů, cs nebo en (výchozí podle systému);\n"
                       "výstup je v obou stejný")},
    {"help", nullptr, TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby", "vypíše tuto nápovědu (jsou-li ostatní volby správné)")},
    {"version", nullptr, TSkupina::Prubeh,
     QT_TRANSLATE_NOOP("Volby", "vypíše verzi (jsou-li ostatní volby správné)")},
};

// Matches the full name exactly, with no abbreviations, and returns nullptr for an unknown one.
// "h" is not in the table, so "--h" is an unknown option although "-h" is accepted.
const TPopisVolby* NajdiVolbu(const QString& Jmeno) {
  for (const auto& v : PopisyVoleb)
    if (Jmeno == QLatin1StringView(v.Jmeno)) return &v;
  return nullptr;
}

// Ties an option's name to the kind of intervention it creates. Projdi uses the names to record
// the order, RozeberArgumenty the kinds to build the plan.
struct TZasahovaVolba {
  const char* Jmeno;
  TDruhZasahu Druh;
};

constexpr TZasahovaVolba ZasahoveVolby[] = {
    {"odhod", TDruhZasahu::Odhod},
    {"vypust", TDruhZasahu::Vypusteni},
    {"zmena-intervalu", TDruhZasahu::ZmenaIntervalu},
};

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

QString Uvozovky(const QString& s) {
  //: A quoted value, in the quotation marks of the language.
  return QCoreApplication::translate("Volby", "„%1“").arg(s);
}

/// A separate argument that reads as an option is never taken as the value
/// of the option before it; a file whose name starts so is written ./--x.
bool VypadaJakoVolba(const QString& s) {
  // A single dash alone does not make an option, so a negative number can still follow its option:
  // in "--objem -5" the value is -5.
  return s.startsWith(QLatin1StringView("--")) || s == QLatin1StringView("-h");
}

/// Walks the arguments the way QCommandLineParser reads them, for two things
/// the parser does not give: the order of the journal options across the
/// three of them, and a Czech sentence for a malformed call.
struct TPruchod {
  // Empty when the walk reached its end without an objection; otherwise PoradiZasahu covers only
  // the arguments before the error and must not be used.
  QString Chyba;
  std::vector<QString> PoradiZasahu;  ///< names of the journal options as given
};

// Starts at 1 because the first argument is the program's name, and stops at the first error. Only
// the form of the call is judged here; the values themselves are checked later, once the parser
// has them.
TPruchod Projdi(const QStringList& a) {
  TPruchod p;
  for (qsizetype i = 1; i < a.size(); ++i) {
    const QString& s = a[i];
    // A bare "--" ends the options. Alone at the end it is harmless, but whatever follows it would
    // be a positional argument, and the program takes none.
    if (s == QLatin1StringView("--")) {
      if (i + 1 < a.size())
        p.Chyba =
            QCoreApplication::translate("Volby", "neočekávaný argument %1").arg(Uvozovky(a[i + 1]));
      break;
    }
    if (s.startsWith(QLatin1StringView("--"))) {
      const qsizetype rovno = s.indexOf('=');
      // In "--objem=5000" the equals sign is at index 7, so 7 - 2 = 5 characters after the dashes
      // give "objem". Without an equals sign the length -1 takes the rest of the argument.
      const QString jmeno = s.mid(2, rovno < 0 ? -1 : rovno - 2);
      const TPopisVolby* v = NajdiVolbu(jmeno);
      if (!v) {
        p.Chyba = QCoreApplication::translate("Volby", "neznámá volba --%1").arg(jmeno);
        break;
      }
      if (v->Hodnota && rovno < 0) {
        if (i + 1 == a.size()) {
          p.Chyba = QCoreApplication::translate("Volby", "u volby --%1 chybí hodnota %2")
                        .arg(jmeno, QCoreApplication::translate("Volby", v->Hodnota));
          break;
        }
        // QCommandLineParser would take the next argument as the value whatever it looks like, so
        // "--kroky --souhrn" has to be stopped here. The form "--kroky=--souhrn" does not come
        // this way and fails later as a number.
        if (VypadaJakoVolba(a[i + 1])) {
          p.Chyba =
              QCoreApplication::translate("Volby", "u volby --%1 chybí hodnota %2: %3 je volba")
                  .arg(jmeno, QCoreApplication::translate("Volby", v->Hodnota), Uvozovky(a[i + 1]));
          break;
        }
        // Steps over the value, which would otherwise be walked as an argument of its own and
        // refused as unexpected.
        ++i;
      } else if (!v->Hodnota && rovno >= 0) {
        // A switch with an equals sign, such as "--vse=1", is refused even when nothing follows
        // the sign.
        p.Chyba = QCoreApplication::translate("Volby", "volba --%1 nemá hodnotu").arg(jmeno);
        break;
      }
      // Reached only once the option is known to have a value, in either spelling. One name is
      // recorded per occurrence, repeats included, which is what lets RozeberArgumenty pair names
      // with the parser's values by counting.
      for (const auto& z : ZasahoveVolby)
        if (jmeno == QLatin1StringView(z.Jmeno)) p.PoradiZasahu.push_back(jmeno);
    } else if (s.size() > 1 && s[0] == '-') {
      // "-h" is the only short option. Other arguments with one dash and more text are unknown
      // options, while a lone "-" falls to the branch below.
      if (s != QLatin1StringView("-h")) {
        p.Chyba = QCoreApplication::translate("Volby", "neznámá volba %1").arg(s);
        break;
      }
    } else {
      // Also takes an empty argument and a lone "-", since neither begins an option.
      p.Chyba = QCoreApplication::translate("Volby", "neočekávaný argument %1").arg(Uvozovky(s));
      break;
    }
  }
  return p;
}

/// "hodnota „X“ volby --Y" and what is wrong: a sentence, or after a colon
/// the part of the value that is wrong.
QString Spatne(const QString& Volba, const QString& Hodnota, const QString& Co) {
  // Both values go into one arg call, so a "%2" typed by the user inside the value is not replaced
  // in turn. Co is appended afterwards for the same reason, and a Co that starts with a colon gets
  // no space before it.
  return QCoreApplication::translate("Volby", "hodnota %1 volby --%2")
             .arg(Uvozovky(Hodnota), Volba) +
         (Co.startsWith(':') ? "" : " ") + Co;
}

/// Every value given to a numeric option must be valid; the last one counts.
std::optional<std::int32_t> CeleVolby(const QCommandLineParser& p, const char* Volba,
                                      std::int32_t Min, std::int32_t Max, QString& Chyba) {
  // An empty result means either that the option was not given or that a value was bad; only Chyba
  // tells the two apart, so the caller has to look at it first.
  std::optional<std::int32_t> x;
  for (const QString& h : p.values(Volba)) {
    x = CeleCislo(Utf8(h));
    // Checked inside the loop, so "--kroky x --kroky 5" fails on the first value although 5 would
    // be the one used.
    if (!x || *x < Min || *x > Max) {
      Chyba = Spatne(
          Volba, h,
          QCoreApplication::translate("Volby", "není celé číslo od %1 do %2").arg(Min).arg(Max));
      return std::nullopt;
    }
  }
  return x;
}

/// The intervention of `Hodnota`, or in `Chyba` what is wrong with it.
std::optional<TPlanovanyZasah> Zasah(const QString& Volba, TDruhZasahu Druh, const QString& Hodnota,
                                     QString& Chyba) {
  const bool interval = Druh == TDruhZasahu::ZmenaIntervalu;
  // Lets a failing check write the message and leave with an empty result in one return statement.
  auto spatne = [&](const QString& Co) -> std::optional<TPlanovanyZasah> {
    Chyba = Spatne(Volba, Hodnota, Co);
    return std::nullopt;
  };
  const std::string s = Utf8(Hodnota);
  // The first colon divides the value, and any later one stays in the second part. "3:50:1" as an
  // interval change therefore fails, because "50:1" is not a whole number.
  const std::size_t dvojtecka = s.find(':');
  if (dvojtecka == std::string::npos)
    return spatne(interval ? QCoreApplication::translate(
                                 "Volby", "nemá tvar K:MS (K celé číslo od 0, MS od %1 do %2)")
                                 .arg(IntervalMin)
                                 .arg(IntervalMax)
                           : QCoreApplication::translate(
                                 "Volby", "nemá tvar K:P (K celé číslo od 0, P podíl od 0 do 1)"));
  // The colon is searched for again because positions in the UTF-8 text and in the QString can
  // differ: in "é:1" it is at byte 2 but at character 1. These two parts are used only in
  // messages.
  const qsizetype oddel = Hodnota.indexOf(':');
  const QString textKroku = Hodnota.left(oddel), textHodnoty = Hodnota.mid(oddel + 1);
  const auto k = CeleCislo(std::string_view(s).substr(0, dvojtecka));
  // CeleCislo already refuses anything above INT32_MAX, so only the lower limit is left to test.
  if (!k || *k < 0)
    return spatne(QCoreApplication::translate("Volby", ": krok %1 není celé číslo od 0 do %2")
                      .arg(Uvozovky(textKroku), QString::number(INT32_MAX)));
  const std::string_view h = std::string_view(s).substr(dvojtecka + 1);
  if (interval) {
    const auto ms = CeleCislo(h);
    if (!ms || *ms < IntervalMin || *ms > IntervalMax)
      return spatne(
          QCoreApplication::translate("Volby", ": interval %1 není celé číslo od %2 do %3 ms")
              .arg(Uvozovky(textHodnoty), QString::number(IntervalMin),
                   QString::number(IntervalMax)));
    // The plan keeps one number for each kind of intervention, a share or milliseconds. A 32-bit
    // integer is held exactly by a double, so nothing is lost.
    return TPlanovanyZasah{*k, Druh, static_cast<double>(*ms)};
  }
  const char* duvod = "";
  // On failure the reason comes back through duvod as untranslated text and is translated only
  // when it is put into the sentence.
  const auto podil = Podil(h, &duvod);
  if (!podil)
    return spatne(QCoreApplication::translate("Volby", ": podíl %1 %2 (podíl je od 0 do 1)")
                      .arg(Uvozovky(textHodnoty), QCoreApplication::translate("Volby", duvod)));
  return TPlanovanyZasah{*k, Druh, *podil};
}

}  // namespace

// Returns either Chyba or Volby filled in, never both. The parts are checked in a fixed order, so
// a call with several mistakes reports just the first one met here, not necessarily the first on
// the command line.
TRozbor RozeberArgumenty(const QStringList& Argumenty) {
  TRozbor r;
  // Error returns go through this one place, so the code below can put raw argument text into a
  // message and leave making it readable to Citelne.
  auto chyba = [&r](const QString& Text) {
    r.Chyba = Citelne(Text);
    return r;
  };

  // Must come before the parser: the walk's own sentences then replace the parser's errorText for
  // the mistakes it recognises, and its order of interventions is needed below.
  const TPruchod pruchod = Projdi(Argumenty);
  if (!pruchod.Chyba.isEmpty()) return chyba(pruchod.Chyba);

  QCommandLineParser p;
  // The options get no description here, because the help is written by Napoveda and not by the
  // parser. "h" is registered as a second name of "help", so isSet("help") is true for both
  // spellings.
  for (const auto& v : PopisyVoleb) {
    QStringList jmena{QString(v.Jmeno)};
    if (QLatin1StringView(v.Jmeno) == QLatin1StringView("help")) jmena.prepend("h");
    p.addOption(v.Hodnota ? QCommandLineOption(jmena, {}, v.Hodnota) : QCommandLineOption(jmena));
  }
  // Reached only for a mistake the walk let through; the message then contains the parser's own
  // wording.
  if (!p.parse(Argumenty))
    return chyba(QCoreApplication::translate("Volby", "chybné volání: %1").arg(p.errorText()));
  if (!p.positionalArguments().isEmpty())
    return chyba(QCoreApplication::translate("Volby", "neočekávaný argument %1")
                     .arg(Uvozovky(p.positionalArguments().first())));

  // Help and version win over every other option, but only over well-formed
  // ones: a malformed call stays malformed.
  TVolby v;

  // Shared by the readers below and empty until one of them fails. The loop over the numbers
  // relies on that, since it takes a non-empty text as the sign of an error.
  QString text;
  TParametry& par = v.Plan.Parametry;
  // The pointers lead straight into v, so v must stay in place until the loop has finished. For
  // the first four the full 32-bit range means that only the form of the number is checked here,
  // not whether it makes sense for a flight.
  const struct {
    const char* Volba;
    std::int32_t* Cil;
    std::int32_t Min, Max;
  } cele[] = {
      {"objem", &par.Objem, INT32_MIN, INT32_MAX},
      {"max-objem", &par.ObjemMax, INT32_MIN, INT32_MAX},
      {"hmotnost", &par.Hmotnost, INT32_MIN, INT32_MAX},
      {"tlak", &par.Tlak, INT32_MIN, INT32_MAX},
      {"interval", &v.Plan.Interval, IntervalMin, IntervalMax},
      {"kroky", &v.MaxKroku, 0, INT32_MAX},
      {"kazdy", &v.Kazdy, 1, INT32_MAX},
  };
  for (const auto& c : cele) {
    const auto x = CeleVolby(p, c.Volba, c.Min, c.Max, text);
    if (!text.isEmpty()) return chyba(text);
    // An option that was not given leaves the field as TVolby initialised it.
    if (x) *c.Cil = *x;
  }

  // The journal in command-line order: the i-th occurrence of an option in
  // the walk is its i-th value in the parser.
  std::map<QString, qsizetype> pouzito;
  // Zasah refuses negative steps, so starting from 0 never rejects the first intervention.
  std::int32_t predchoziKrok = 0;
  for (const QString& jmeno : pruchod.PoradiZasahu) {
    const QStringList hodnoty = p.values(jmeno);
    // The map starts a new name at 0. For "--odhod 5:0.1 --vypust 5:0.2 --odhod 9:0.3" the indexes
    // are 0, 0 and 1, which yields the values in the order they were typed.
    const qsizetype i = pouzito[jmeno]++;
    // Guards the index below in case the walk and the parser counted the occurrences differently.
    if (i >= hodnoty.size())
      return chyba(QCoreApplication::translate("Volby", "chybné volání u volby --%1").arg(jmeno));
    // The initial value does not survive: the recorded names come from ZasahoveVolby, so the loop
    // finds a match.
    TDruhZasahu druh{};
    for (const auto& z : ZasahoveVolby)
      if (jmeno == QLatin1StringView(z.Jmeno)) druh = z.Druh;
    const auto zasah = Zasah(jmeno, druh, hodnoty[i], text);
    if (!zasah) return chyba(text);
    // Equal steps pass and keep their typed order. After a step of 5, another 5 is accepted and a
    // 4 is refused, so the plan is sorted by step without being reordered.
    if (zasah->Krok < predchoziKrok)
      return chyba(QCoreApplication::translate(
                       "Volby",
                       "zásah --%1 %2 má menší krok než předchozí zásah (%3); kroky zásahů nesmí "
                       "klesat")
                       .arg(jmeno, hodnoty[i], QString::number(predchoziKrok)));
    predchoziKrok = zasah->Krok;
    v.Plan.Zasahy.push_back(*zasah);
  }

  v.Souhrn = p.isSet("souhrn");
  // Tested through isSet because the value of Kazdy cannot show whether the user typed it:
  // "--kazdy 1" conflicts with the summary as well.
  if (v.Souhrn && p.isSet("kazdy"))
    return chyba(
        QCoreApplication::translate("Volby", "volby --kazdy a --souhrn nelze použít zároveň"));
  v.Vse = p.isSet("vse");
  if (v.Souhrn && v.Vse)
    return chyba(
        QCoreApplication::translate("Volby", "volby --vse a --souhrn nelze použít zároveň"));

  if (p.isSet("obrazek")) {
    v.Obrazek = p.value("obrazek");
    // "--obrazek=" sets the option with an empty value. Refusing it lets the checks below treat an
    // empty Obrazek as meaning that no image was asked for.
    if (v.Obrazek.isEmpty())
      return chyba(QCoreApplication::translate("Volby", "volba --obrazek potřebuje název souboru"));
    // Qt would write such a name as a different one.
    for (const QChar z : v.Obrazek)
      if (z.unicode() >= 0xdc80 && z.unicode() <= 0xdcff)
        return chyba(
            QCoreApplication::translate(
                "Volby", "název souboru %1 volby --obrazek není platný text v kódování UTF-8")
                .arg(Uvozovky(v.Obrazek)));
  }
  v.Projektor = p.isSet("projektor");
  // Relies on Obrazek having been read above; the same holds for the test of --rozmer.
  if (v.Projektor && v.Obrazek.isEmpty())
    return chyba(
        QCoreApplication::translate("Volby", "volba --projektor platí jen s volbou --obrazek"));
  if (p.isSet("rozmer")) {
    if (v.Obrazek.isEmpty())
      return chyba(
          QCoreApplication::translate("Volby", "volba --rozmer platí jen s volbou --obrazek"));
    // As with the numeric options, each size given has to be valid and the last one is used.
    for (const QString& h : p.values("rozmer")) {
      const auto rozmer = Rozmer(Utf8(h));
      if (!rozmer)
        return chyba(Spatne("rozmer", h,
                            QCoreApplication::translate("Volby", "nemá tvar ŠxV od %1x%2 do %3x%4")
                                .arg(RozmerMin.Sirka)
                                .arg(RozmerMin.Vyska)
                                .arg(RozmerMax.Sirka)
                                .arg(RozmerMax.Vyska)));
      v.Rozmer = *rozmer;
    }
  }

  // The flight file holds the starting parameters and the interval; the
  // interventions may only continue its flight (checked once it is read).
  for (const char* volba : {"let", "uloz-let"}) {
    // One body serves both file options, and an absent one leaves its field empty. That is how the
    // check after the loop knows whether a flight file was named.
    if (!p.isSet(volba)) continue;
    const QString jmeno = p.value(volba);
    if (jmeno.isEmpty())
      return chyba(QCoreApplication::translate("Volby", "volba --%1 potřebuje název souboru")
                       .arg(QLatin1StringView(volba)));
    for (const QChar z : jmeno)
      if (z.unicode() >= 0xdc80 && z.unicode() <= 0xdcff)
        return chyba(QCoreApplication::translate(
                         "Volby", "název souboru %1 volby --%2 není platný text v kódování UTF-8")
                         .arg(Uvozovky(jmeno), QLatin1StringView(volba)));
    (QLatin1StringView(volba) == QLatin1StringView("let") ? v.Let : v.UlozLet) = jmeno;
  }
  // The conflict is found by asking whether the options were typed, since v already holds either
  // defaults or given values and does not say which. Interventions are not in the list because
  // they may extend the loaded flight.
  if (!v.Let.isEmpty()) {
    for (const char* volba : {"objem", "max-objem", "hmotnost", "tlak", "interval"})
      if (p.isSet(volba))
        return chyba(QCoreApplication::translate(
                         "Volby",
                         "volbu --%1 nelze použít s volbou --let: počáteční parametry a "
                         "interval jsou v souboru letu")
                         .arg(QLatin1StringView(volba)));
  }

  // Called after the other options so that v already holds the image, the flight file and the
  // interventions when the comparison and the series are read.
  if (const QString e = RozeberPorovnaniASerii(p, v); !e.isEmpty()) return chyba(e);

  v.Napoveda = p.isSet("help");
  // When both are given, help wins and version is dropped, so the two flags are never set
  // together.
  v.Verze = !v.Napoveda && p.isSet("version");
  if (v.Napoveda || v.Verze) {
    // A fresh TVolby carries just the flag, so a caller that asks for help or version gets none of
    // the other options, valid as they were.
    TVolby jen;
    jen.Napoveda = v.Napoveda;
    jen.Verze = v.Verze;
    r.Volby = jen;
    return r;
  }
  // The pointers in the table of numbers and the reference par still refer to v, so they must not
  // be used after this move.
  r.Volby = std::move(v);
  return r;
}

// Goes through the sections in order and through the whole option table for each, so an option's
// place in the help depends on its section first and on its position in the table second.
QString Napoveda() {
  // The texts were only marked in the tables and are translated at this call, so the language has
  // to be set before Napoveda runs.
  const auto tr = [](const char* Text) { return QCoreApplication::translate("Volby", Text); };
  // Each option on a line of its own, its description from column 27.
  constexpr qsizetype Odsazeni = 26;
  QString t = tr(UvodNapovedy);
  for (const auto& s : SkupinyNapovedy) {
    t += QLatin1Char('\n') + tr(s.Nadpis) + QLatin1Char('\n');
    for (const TPopisVolby& v : PopisyVoleb) {
      if (v.Skupina != s.Skupina) continue;
      QString vlevo = QLatin1StringView(v.Jmeno) == QLatin1StringView("help")
                          ? QStringLiteral("-h, --help")
                          : QStringLiteral("--") + QLatin1StringView(v.Jmeno);
      if (v.Hodnota) vlevo += QLatin1Char(' ') + tr(v.Hodnota);
      // Split after translation, so a translated description may have a different number of lines
      // from the Czech one.
      const QStringList radky = tr(v.Popis).split(QLatin1Char('\n'));
      // Two spaces, 22 characters for the option and two more spaces add up to Odsazeni.
      // "--zmena-intervalu K:MS" fills the 22 exactly; leftJustified does not cut longer text, so
      // a longer option would push its description out of the column.
      t += QStringLiteral("  ") + vlevo.leftJustified(Odsazeni - 4) + QStringLiteral("  ") +
           radky.first() + QLatin1Char('\n');
      // Starts at 1 because the first line already stands beside the option; the others get 26
      // spaces to line up under it.
      for (qsizetype i = 1; i < radky.size(); ++i)
        t += QString(Odsazeni, QLatin1Char(' ')) + radky[i] + QLatin1Char('\n');
    }
  }
  return t + QLatin1Char('\n') + tr(ZaverNapovedy);
}

}  // namespace oblakar::cli
