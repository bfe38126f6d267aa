/*
 * Sorts the window program's arguments into a TZadani in one pass from left to right. An argument
 * is tried as one of the program's own options first, then as a Qt option through VolbaQt, and
 * what is left is the flight file. The first fault fills Chyba and ends the pass, after which the
 * results gathered so far are mostly dropped, so a caller has to look at Chyba first.
 */
#include "ui/Zadani.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <string_view>

#include "preklad/Argumenty.h"
#include "soubor/Cesta.h"

namespace oblakar::ui {

namespace {

// SHodnotou says that the option takes a value, which is the next argument unless it was given
// after "=".
struct TVolbaQt {
  const char* Jmeno;
  bool SHodnotou;
};

// The general options of QGuiApplication and QApplication this program
// passes on; written with one dash or two, as Qt takes them.
constexpr TVolbaQt VolbyQt[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"display", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
};

/// The Qt option an argument names, or nullptr; Rovno: given as -style=X.
const TVolbaQt* VolbaQt(std::string_view a, bool& Rovno) {
  // Rovno is not written on this early return, so the caller sets it beforehand.
  if (a.size() < 2 || a[0] != '-') return nullptr;
  a.remove_prefix(a[1] == '-' ? 2 : 1);
  const std::size_t r = a.find('=');
  Rovno = r != std::string_view::npos;
  // Without "=", r is npos and substr gives the whole name.
  const std::string_view jmeno = a.substr(0, r);
  for (const TVolbaQt& v : VolbyQt) {
    if (jmeno != v.Jmeno) continue;
    // Only QApplication's style options take a value after "=".
    if (Rovno && jmeno != "style" && jmeno != "stylesheet") return nullptr;
    return &v;
  }
  return nullptr;
}

// The runner's words for the same faults.
QString Uvozovky(const QString& s) { return QCoreApplication::translate("Volby", "„%1“").arg(s); }

QString Neocekavany(const QString& s) {
  return QCoreApplication::translate("Volby", "neočekávaný argument %1").arg(Uvozovky(s));
}

}  // namespace

TZadani RozeberZadani(int argc, const char* const* argv) {
  TZadani z;
  const auto text = [argv](int i) { return TextArgumentu(argv[i]); };
  // Set once a name has been accepted; a second one is then reported as unexpected.
  bool Soubor = false;
  const auto soubor = [&](int i) {
    if (Soubor) {
      z.Chyba = Neocekavany(text(i));
      return;
    }
    if (argv[i][0] == '\0') {
      z.Chyba = QCoreApplication::translate("Zadani", "název souboru letu je prázdný");
      return;
    }
    Soubor = true;
    // As QFile names it, so that any bytes reach the same file.
    // From the bytes: a name that is not UTF-8 stays the name of its file.
    z.Soubor = TextCesty(argv[i]);
  };
  // The soubor lambda cannot break out of the loop, so the condition on Chyba stops it after a
  // fault found there.
  for (int i = 1; i < argc && z.Chyba.isEmpty(); ++i) {
    const std::string_view a = argv[i];
    if (a == "--") {
      // With "-- -a b", "-a" becomes the file although it starts with a dash, and "b" is reported.
      // A file given before "--" makes "-a" the unexpected one.
      if (i + 1 < argc) soubor(i + 1);
      if (z.Chyba.isEmpty() && i + 2 < argc) z.Chyba = Neocekavany(text(i + 2));
      break;
    }
    // In "--tempo --help" the second word is skipped as the value and asks for no help. As the
    // last argument, the option moves i past the end and the loop finishes without a fault.
    if (a == "--jazyk" || a == "--tempo") {
      // Its value, whatever it reads like, was taken with it.
      ++i;
      continue;
    }
    if (a.substr(0, 8) == "--jazyk=" || a.substr(0, 8) == "--tempo=") continue;
    if (a == "--porovnat" || a.substr(0, 11) == "--porovnat=") {
      // "--porovnat" has 10 characters, so a longer match is the form with "=", whose name starts
      // at index 11. The other form moves i on to the name, so that it is not read again as the
      // flight file.
      const bool rovno = a.size() > 10;
      if (!rovno && i + 1 == argc) {
        z.Chyba = QCoreApplication::translate("Zadani", "u volby %1 chybí hodnota").arg(text(i));
        break;
      }
      const char* jmeno = rovno ? argv[i] + 11 : argv[++i];
      if (jmeno[0] == '\0') {
        z.Chyba = QCoreApplication::translate("Volby", "volba --porovnat potřebuje název souboru");
        break;
      }
      z.Porovnat << TextCesty(jmeno);
      // The fifth name is already in the list when it is reported; the clean-up after the loop
      // empties it.
      if (z.Porovnat.size() > 4) {
        z.Chyba =
            QCoreApplication::translate("Volby", "volbu --porovnat lze zadat nejvýš %1krát").arg(4);
        break;
      }
      continue;
    }
    if (a == "--help" || a == "-h") {
      // The loop goes on, so a fault further along still wins: "--help --nonsense" ends as an
      // error.
      z.Napoveda = true;
      continue;
    }
    if (a == "--version") {
      z.Verze = true;
      continue;
    }
    if (a == "--projektor") {
      z.Projektor = true;
      continue;
    }
    if (a.substr(0, 7) == "--help=" || a.substr(0, 10) == "--version=") {
      // Cuts "--help=x" at the "=" and drops the two dashes, leaving "help" for the message.
      z.Chyba = QCoreApplication::translate("Volby", "volba --%1 nemá hodnotu")
                    .arg(text(i).section(QLatin1Char('='), 0, 0).mid(2));
      break;
    }
    bool rovno = false;
    if (const TVolbaQt* q = VolbaQt(a, rovno)) {
      // Indices are kept in their order on the line: "-style X" gives two, the option and its
      // value, and "-style=X" gives one.
      z.ProQt.push_back(i);
      if (q->SHodnotou && !rovno) {
        if (i + 1 == argc) {
          z.Chyba = QCoreApplication::translate("Zadani", "u volby %1 chybí hodnota").arg(text(i));
          break;
        }
        z.ProQt.push_back(++i);
      }
      continue;
    }
    // A lone "-" is no option here and goes on to be the file name, as does an empty argument,
    // which soubor reports.
    if (a.size() > 1 && a[0] == '-') {
      z.Chyba = QCoreApplication::translate("Volby", "neznámá volba %1").arg(text(i));
      break;
    }
    soubor(i);
  }
  if (!z.Chyba.isEmpty()) {
    z.Napoveda = z.Verze = false;
    z.Soubor.clear();
    z.Porovnat.clear();
    z.ProQt.clear();
  } else if (z.Napoveda) {
    // With both asked for, help is the one kept.
    z.Verze = false;
  }
  return z;
}

// The tempos, the limit of four comparisons and the names of the Qt options are written out in
// this text, so a change to Tempa, to the limit in RozeberZadani or to VolbyQt has to be repeated
// here.
QString NapovedaOkna() {
  return QCoreApplication::translate(
      "Zadani",
      "Použití: oblakar [volby] [SOUBOR]\n"
      "Otevře okno simulátoru svislého letu vodíkového balónu; se SOUBOREM letu\n"
      "(*.oblakar, jak ho okno ukládá) v něm otevře uložený let.\n"
      "\n"
      "  --jazyk KÓD     jazyk textů okna, cs nebo en (výchozí podle systému)\n"
      "  --tempo N|max   tempo letu: N sekund letu za sekundu (1, 2, 5, 10, 20,\n"
      "                  50, 100, 200 nebo 500), nebo max (výchozí)\n"
      "  --porovnat SOUBOR\n"
      "                  nakreslí pod let i let ze SOUBORU jako porovnání; lze\n"
      "                  zadat až čtyřikrát\n"
      "  --projektor     začne v zobrazení pro projektor (světlý graf)\n"
      "  -h, --help      vypíše tuto nápovědu a skončí\n"
      "  --version       vypíše verzi a skončí\n"
      "  --              další argument je SOUBOR, i když začíná „-“\n"
      "\n"
      "Obecné volby knihovny Qt: -platform, -platformpluginpath, -platformtheme,\n"
      "-plugin, -display, -style, -stylesheet, -qwindowgeometry, -qwindowtitle,\n"
      "-qwindowicon, -session a -reverse.\n"
      "\n"
      "Nápověda a verze se vypíšou, jen jsou-li ostatní volby správné; ony\n"
      "i chybné volání displej nepotřebují a okno neotevřou.\n"
      "Návratové kódy:\n"
      "  0  okno bylo zavřeno, nebo byla vypsána nápověda či verze\n"
      "  2  chybné volání: neznámá volba, druhý soubor, neznámý jazyk či tempo (jeden\n"
      "     řádek na standardní chybový výstup)\n"
      "  4  nápovědu nebo verzi nelze zapsat na standardní výstup\n");
}

}  // namespace oblakar::ui
