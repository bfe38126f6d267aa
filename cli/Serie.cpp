/*
 * Reads the --porovnat, --vlakna and --serie options into TVolby, loads the flights to compare
 * into a graph, and flies a series and writes it as CSV. Parsing reports a problem as a translated
 * message, running as an exit code. A series over a plan from the command line is checked against
 * its limits during parsing; over a flight file it can be checked only in ProletetSerii, once the
 * file is read and the command line's interventions are added. The rows are gathered in memory and
 * written at once, so a refused call leaves the output empty.
 */
#include "cli/Serie.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "cli/Vystup.h"
#include "plot/NulovePlatno.h"
#include "soubor/Porovnani.h"
#include "soubor/SouborLetu.h"

namespace oblakar::cli {

// RadekSerie writes the first six columns itself and takes the other twelve from PoleStavu, so a
// column added or moved here must be changed there too.
const char* const HlavickaSerie =
    "hodnota,vrchol,cas_vrcholu,strop,rychlost_max,rychlost_min,kroky,cas,vyska,rychlost,"
    "zrychleni,objem,objem0,teplota,tlak,zatez,hmotnost,konec";

namespace {

constexpr unsigned NejviceVlaken = 1024;

/// A value as the summary's JSON writes it.
QByteArray JakoJson(const QJsonValue& Hodnota) {
  // A JSON document holds an array or an object, not a bare value, so the value is wrapped in an
  // array and the brackets are cut off: [1.5] becomes 1.5.
  const QByteArray a = QJsonDocument(QJsonArray{Hodnota}).toJson(QJsonDocument::Compact);
  return a.mid(1, a.size() - 2);
}

/// The state fields of a flight's summary, in its order; the summary itself
/// formats them, so a row reads as --souhrn gives that flight.
constexpr const char* PoleStavu[] = {"kroky",     "cas",   "vyska",    "rychlost",
                                     "zrychleni", "objem", "objem0",   "teplota",
                                     "tlak",      "zatez", "hmotnost", "konec"};

QByteArray RadekSerie(const TVysledekLetu& r) {
  QByteArray t;
  for (const double x : {r.Hodnota, r.VrcholVysky, r.CasVrcholu}) t += JakoJson(JsonCislo(x)) + ',';
  // Without a Strop the cell stays empty, but its comma is still written, so the later columns
  // keep their places.
  if (r.Strop) t += JakoJson(JsonCislo(*r.Strop));
  t += ',';
  t += JakoJson(JsonCislo(r.RychlostMax)) + ',' + JakoJson(JsonCislo(r.RychlostMin));
  // Souhrn wants a graph beside the flight, so one is built for this row over a copy of the end
  // state; r itself stays untouched.
  TLet konec = r.Konec;
  TNulovePlatno nic;
  const TGraf graf(konec, nic);
  const QJsonObject souhrn = Souhrn(konec, graf);
  for (const char* pole : PoleStavu) {
    const QJsonValue v = souhrn.value(QLatin1StringView(pole));
    t += ',';
    // Text goes out bare, without the quotes JakoJson would leave around it.
    t += v.isString() ? v.toString().toUtf8() : JakoJson(v);
  }
  t += '\n';
  return t;
}

}  // namespace

// Takes PARAM=OD:DO:POČET apart; on failure returns nothing and puts the reason in Chyba. For
// example "krok2=100:500:5" sets Zasah to 1, Od to 100, Do to 500 and Pocet to 5.
std::optional<TSerie> SerieZTextu(const QString& Text, QString& Chyba) {
  const QString tvar =
      QCoreApplication::translate("Volby", "hodnota %1 volby --serie nemá tvar PARAM=OD:DO:POČET")
          .arg(Text);
  const qsizetype rovno = Text.indexOf('=');
  const QStringList meze = Text.mid(rovno + 1).split(':');
  // Without "=" rovno is -1 and meze comes from the whole text, so "1:2:3" also has three parts;
  // the sign must be tested as well.
  if (rovno < 0 || meze.size() != 3) {
    Chyba = tvar;
    return std::nullopt;
  }
  TSerie s;
  QString jmeno = Text.left(rovno);
  for (const char* sZasahem : {"krok", "podil"}) {
    const QLatin1StringView z(sZasahem);
    if (!jmeno.startsWith(z) || jmeno == z) continue;
    // Only the digits after the prefix are the number. What remains in jmeno is the bare prefix,
    // the name VelicinaZeJmena is asked for.
    const auto n = CeleCislo(jmeno.mid(z.size()).toStdString());
    if (!n || *n < 1) {
      Chyba = QCoreApplication::translate("Volby",
                                          "zásah parametru %1 volby --serie musí být číslo od 1")
                  .arg(jmeno);
      return std::nullopt;
    }
    // The option counts interventions from 1, Zasah from 0.
    s.Zasah = static_cast<std::size_t>(*n - 1);
    jmeno = z;
  }
  const auto velicina = VelicinaZeJmena(jmeno.toStdString());
  if (!velicina) {
    Chyba = QCoreApplication::translate(
                "Volby",
                "neznámý parametr %1 volby --serie (objem, max-objem, hmotnost, tlak, interval, "
                "krokN, podilN)")
                .arg(Text.left(rovno));
    return std::nullopt;
  }
  s.Velicina = *velicina;
  double* konce[] = {&s.Od, &s.Do};
  for (int i = 0; i < 2; ++i) {
    const std::string h = meze[i].toStdString();
    // The quantity decides how both ends are read: a share from 0 to 1, or else a whole number. It
    // must therefore be known before this loop.
    if (s.Velicina == TVelicinaSerie::Podil) {
      const auto x = Podil(h);
      if (!x) {
        Chyba = QCoreApplication::translate("Volby",
                                            "hodnota %1 volby --serie: %2 není podíl od 0 do 1")
                    .arg(Text, meze[i]);
        return std::nullopt;
      }
      *konce[i] = *x;
    } else {
      const auto x = CeleCislo(h);
      if (!x) {
        Chyba = QCoreApplication::translate("Volby", "hodnota %1 volby --serie: %2 není celé číslo")
                    .arg(Text, meze[i]);
        return std::nullopt;
      }
      *konce[i] = *x;
    }
  }
  const auto pocet = CeleCislo(meze[2].toStdString());
  if (!pocet || *pocet < 1 || *pocet > NejvicLetuSerie) {
    Chyba = QCoreApplication::translate(
                "Volby", "hodnota %1 volby --serie: počet letů %2 není celé číslo od 1 do %3")
                .arg(Text, meze[2])
                .arg(NejvicLetuSerie);
    return std::nullopt;
  }
  s.Pocet = *pocet;
  return s;
}

// Returns the first problem found, or an empty string when the options are in order. Obrazek, Let
// and Plan in v must be filled in before the call, as the checks here read them.
QString RozeberPorovnaniASerii(const QCommandLineParser& p, TVolby& v) {
  if (p.isSet("porovnat")) {
    if (v.Obrazek.isEmpty())
      return QCoreApplication::translate("Volby", "volba --porovnat platí jen s volbou --obrazek");
    v.Porovnat = p.values("porovnat");
    if (v.Porovnat.size() > static_cast<qsizetype>(NejvicPorovnani))
      return QCoreApplication::translate("Volby", "volbu --porovnat lze zadat nejvýš %1krát")
          .arg(NejvicPorovnani);
    for (const QString& s : v.Porovnat)
      if (s.isEmpty())
        return QCoreApplication::translate("Volby", "volba --porovnat potřebuje název souboru");
  }
  if (p.isSet("vlakna")) {
    if (!p.isSet("serie"))
      return QCoreApplication::translate("Volby", "volba --vlakna platí jen s volbou --serie");
    const auto n = CeleCislo(p.value("vlakna").toStdString());
    // The lower bound comes first, so a negative number is refused before it is cast to unsigned.
    if (!n || *n < 1 || static_cast<unsigned>(*n) > NejviceVlaken)
      return QCoreApplication::translate("Volby",
                                         "hodnota %1 volby --vlakna není celé číslo od 1 do %2")
          .arg(p.value("vlakna"))
          .arg(NejviceVlaken);
    v.Vlakna = static_cast<unsigned>(*n);
  }
  if (p.isSet("serie")) {
    for (const char* jina : {"obrazek", "souhrn", "kazdy", "uloz-let"})
      if (p.isSet(jina))
        return QCoreApplication::translate("Volby", "volbu --%1 nelze použít s volbou --serie")
            .arg(QLatin1StringView(jina));
    // value() gives only the last of repeated options, so an earlier series would be dropped
    // without a word.
    if (p.values("serie").size() > 1)
      return QCoreApplication::translate("Volby", "volbu --serie lze zadat jen jednou");
    QString chyba;
    v.Serie = SerieZTextu(p.value("serie"), chyba);
    if (!v.Serie) return chyba;
    // The limits against the plan; one from a file is checked once it is read.
    if (v.Let.isEmpty())
      if (const std::string e = ChybaSerie(*v.Serie, v.Plan); !e.empty())
        return QCoreApplication::translate("Volby", "volba --serie: %1")
            .arg(QString::fromStdString(e));
  }
  return {};
}

// Adds the flights to Graf in the order of the options and stops at the first file that cannot be
// opened. Those already added stay in the graph, so on false the caller should not go on with it.
bool NactiPorovnani(const TVolby& Volby, TGraf& Graf, std::FILE* Chyby) {
  for (const QString& cesta : Volby.Porovnat) {
    TCteniPorovnani c = OtevriPorovnani(cesta);
    if (!c.Let) {
      Zprava(Chyby, c.Chyba);
      return false;
    }
    Graf.Porovnani.push_back(std::move(*c.Let));
  }
  return true;
}

// Returns KodChybneVolani for a bad file or plan, before anything is flown. A failed write takes
// precedence over a flight that ended in an error.
int ProletetSerii(const TVolby& Volby, std::FILE* Vystup, std::FILE* Chyby) {
  TPlanLetu plan = Volby.Plan;
  if (!Volby.Let.isEmpty()) {
    const TCteniLetu cteni = OtevriLet(Volby.Let);
    if (!cteni.Let) {
      Zprava(Chyby, cteni.Chyba);
      return KodChybneVolani;
    }
    // The file's records as they are, then the command line's interventions.
    TPlanLetu zeSouboru = PlanLetu(*cteni.Let);
    for (const TPlanovanyZasah& z : plan.Zasahy) {
      // The file's flight has already passed these steps. After a file of 53 000 steps, an
      // intervention at 52 999 is refused and one at 53 000 is accepted.
      if (z.Krok < cteni.Let->PocetKroku) {
        Zprava(Chyby, QCoreApplication::translate(
                          "Vystup",
                          "zásah v kroku %1 nepokračuje v letu ze souboru %2, který má už %3 "
                          "kroků; zásahy k letu ze souboru musí mít krok aspoň %3")
                          .arg(QString::number(z.Krok), Volby.Let,
                               QString::number(cteni.Let->PocetKroku)));
        return KodChybneVolani;
      }
      zeSouboru.Zasahy.push_back(z);
    }
    // The file's plan replaces the whole plan of the command line, of which only the interventions
    // are carried over.
    plan = std::move(zeSouboru);
    if (const std::string e = ChybaSerie(*Volby.Serie, plan); !e.empty()) {
      Zprava(
          Chyby,
          QCoreApplication::translate("Volby", "volba --serie: %1").arg(QString::fromStdString(e)));
      return KodChybneVolani;
    }
  }
  // The qualified name picks the function in the outer namespace that computes the series, not
  // this one.
  const auto radky = oblakar::ProletetSerii(*Volby.Serie, plan, Volby.MaxKroku, Volby.Vlakna);
  QByteArray csv = QByteArray(HlavickaSerie) + '\n';
  bool chyba = false;
  for (const TVysledekLetu& r : *radky) {
    csv += RadekSerie(r);
    // A flight that ends in an error keeps its row and does not stop the others; it only changes
    // the exit code.
    chyba = chyba || r.Konec.Konec() == TKonec::Chyba;
  }
  std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), Vystup);
  // fwrite may only fill the buffer, so a full disk can first show at the flush; ferror also
  // catches a failure during fwrite itself.
  if (std::fflush(Vystup) != 0 || std::ferror(Vystup)) {
    Zprava(Chyby, QCoreApplication::translate("Vystup", "výstup nelze zapsat"));
    return KodChybaZapisu;
  }
  return chyba ? KodChybaVypoctu : KodUspech;
}

}  // namespace oblakar::cli
