#include "cli/Volby.h"

#include <QCommandLineParser>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace oblakar::cli {

std::optional<std::int32_t> CeleCislo(std::string_view Text) {
  // from_chars takes a minus but not a plus; a plus must not hide a second sign.
  if (Text.size() > 1 && Text[0] == '+' && Text[1] >= '0' && Text[1] <= '9') Text.remove_prefix(1);
  if (Text.empty()) return std::nullopt;
  std::int32_t x = 0;
  const auto [konec, chyba] = std::from_chars(Text.data(), Text.data() + Text.size(), x);
  if (chyba != std::errc{} || konec != Text.data() + Text.size()) return std::nullopt;
  return x;
}

std::optional<double> Podil(std::string_view Text) {
  if (Text.empty()) return std::nullopt;
  double x = 0;
  const auto [konec, chyba] =
      std::from_chars(Text.data(), Text.data() + Text.size(), x, std::chars_format::general);
  if (chyba != std::errc{} || konec != Text.data() + Text.size()) return std::nullopt;
  if (!std::isfinite(x) || x < 0 || x > 1) return std::nullopt;
  return x;
}

std::optional<TRozmer> Rozmer(std::string_view Text) {
  const std::size_t x = Text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto s = CeleCislo(Text.substr(0, x));
  const auto v = CeleCislo(Text.substr(x + 1));
  if (!s || !v) return std::nullopt;
  if (*s < RozmerMin.Sirka || *s > RozmerMax.Sirka || *v < RozmerMin.Vyska || *v > RozmerMax.Vyska)
    return std::nullopt;
  return TRozmer{*s, *v};
}

namespace {

struct TPopisVolby {
  const char* Jmeno;
  const char* Hodnota;  ///< name of the value in the help; nullptr for a switch
};

constexpr TPopisVolby PopisyVoleb[] = {
    {"objem", "N"},     {"max-objem", "N"}, {"hmotnost", "N"},   {"tlak", "N"},
    {"interval", "MS"}, {"odhod", "K:P"},   {"vypust", "K:P"},   {"zmena-intervalu", "K:MS"},
    {"kroky", "N"},     {"kazdy", "N"},     {"souhrn", nullptr}, {"obrazek", "SOUBOR.png"},
    {"rozmer", "ŠxV"},  {"jazyk", "KÓD"},   {"help", nullptr},   {"version", nullptr},
};

const TPopisVolby* NajdiVolbu(const QString& Jmeno) {
  for (const auto& v : PopisyVoleb)
    if (Jmeno == QLatin1StringView(v.Jmeno)) return &v;
  return nullptr;
}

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

QString Uvozovky(const QString& s) { return QStringLiteral("„") + s + QStringLiteral("“"); }

/// Walks the arguments the way QCommandLineParser reads them, for two things
/// the parser does not give: the order of the journal options across the
/// three of them, and a Czech sentence for a malformed call.
struct TPruchod {
  QString Chyba;
  std::vector<QString> PoradiZasahu;  ///< names of the journal options as given
};

TPruchod Projdi(const QStringList& a) {
  TPruchod p;
  for (qsizetype i = 1; i < a.size(); ++i) {
    const QString& s = a[i];
    if (s == QLatin1StringView("--")) {
      if (i + 1 < a.size()) p.Chyba = "neočekávaný argument " + Uvozovky(a[i + 1]);
      break;
    }
    if (s.startsWith(QLatin1StringView("--"))) {
      const qsizetype rovno = s.indexOf('=');
      const QString jmeno = s.mid(2, rovno < 0 ? -1 : rovno - 2);
      const TPopisVolby* v = NajdiVolbu(jmeno);
      if (!v) {
        p.Chyba = "neznámá volba --" + jmeno;
        break;
      }
      if (v->Hodnota && rovno < 0) {
        if (i + 1 == a.size()) {
          p.Chyba = "u volby --" + jmeno + " chybí hodnota " + v->Hodnota;
          break;
        }
        ++i;
      } else if (!v->Hodnota && rovno >= 0) {
        p.Chyba = "volba --" + jmeno + " nemá hodnotu";
        break;
      }
      for (const auto& z : ZasahoveVolby)
        if (jmeno == QLatin1StringView(z.Jmeno)) p.PoradiZasahu.push_back(jmeno);
    } else if (s.size() > 1 && s[0] == '-') {
      if (s != QLatin1StringView("-h")) {
        p.Chyba = "neznámá volba " + s;
        break;
      }
    } else {
      p.Chyba = "neočekávaný argument " + Uvozovky(s);
      break;
    }
  }
  return p;
}

QString Spatne(const QString& Volba, const QString& Hodnota, const QString& Co) {
  return "hodnota " + Uvozovky(Hodnota) + " volby --" + Volba + " " + Co;
}

/// Every value given to a numeric option must be valid; the last one counts.
std::optional<std::int32_t> CeleVolby(const QCommandLineParser& p, const char* Volba,
                                      std::int32_t Min, std::int32_t Max, QString& Chyba) {
  std::optional<std::int32_t> x;
  for (const QString& h : p.values(Volba)) {
    x = CeleCislo(Utf8(h));
    if (!x || *x < Min || *x > Max) {
      Chyba = Spatne(Volba, h, QString("není celé číslo od %1 do %2").arg(Min).arg(Max));
      return std::nullopt;
    }
  }
  return x;
}

std::optional<TPlanovanyZasah> Zasah(TDruhZasahu Druh, const QString& Hodnota) {
  const std::string s = Utf8(Hodnota);
  const std::size_t dvojtecka = s.find(':');
  if (dvojtecka == std::string::npos) return std::nullopt;
  const auto k = CeleCislo(std::string_view(s).substr(0, dvojtecka));
  if (!k || *k < 0) return std::nullopt;
  const std::string_view h = std::string_view(s).substr(dvojtecka + 1);
  if (Druh == TDruhZasahu::ZmenaIntervalu) {
    const auto ms = CeleCislo(h);
    if (!ms || *ms < IntervalMin || *ms > IntervalMax) return std::nullopt;
    return TPlanovanyZasah{*k, Druh, static_cast<double>(*ms)};
  }
  const auto podil = Podil(h);
  if (!podil) return std::nullopt;
  return TPlanovanyZasah{*k, Druh, *podil};
}

}  // namespace

TRozbor RozeberArgumenty(const QStringList& Argumenty) {
  TRozbor r;
  auto chyba = [&r](QString Text) {
    r.Chyba = std::move(Text);
    return r;
  };

  const TPruchod pruchod = Projdi(Argumenty);
  if (!pruchod.Chyba.isEmpty()) return chyba(pruchod.Chyba);

  QCommandLineParser p;
  for (const auto& v : PopisyVoleb) {
    QStringList jmena{QString(v.Jmeno)};
    if (QLatin1StringView(v.Jmeno) == QLatin1StringView("help")) jmena.prepend("h");
    p.addOption(v.Hodnota ? QCommandLineOption(jmena, {}, v.Hodnota) : QCommandLineOption(jmena));
  }
  if (!p.parse(Argumenty)) return chyba("chybné volání: " + p.errorText());
  if (!p.positionalArguments().isEmpty())
    return chyba("neočekávaný argument " + Uvozovky(p.positionalArguments().first()));

  TVolby v;
  if (p.isSet("help")) {
    v.Napoveda = true;
    r.Volby = v;
    return r;
  }
  if (p.isSet("version")) {
    v.Verze = true;
    r.Volby = v;
    return r;
  }

  QString text;
  TParametry& par = v.Plan.Parametry;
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
    if (x) *c.Cil = *x;
  }

  // The journal in command-line order: the i-th occurrence of an option in
  // the walk is its i-th value in the parser.
  std::map<QString, qsizetype> pouzito;
  std::int32_t predchoziKrok = 0;
  for (const QString& jmeno : pruchod.PoradiZasahu) {
    const QStringList hodnoty = p.values(jmeno);
    const qsizetype i = pouzito[jmeno]++;
    if (i >= hodnoty.size()) return chyba("chybné volání u volby --" + jmeno);
    TDruhZasahu druh{};
    for (const auto& z : ZasahoveVolby)
      if (jmeno == QLatin1StringView(z.Jmeno)) druh = z.Druh;
    const auto zasah = Zasah(druh, hodnoty[i]);
    if (!zasah)
      return chyba(Spatne(jmeno, hodnoty[i],
                          druh == TDruhZasahu::ZmenaIntervalu
                              ? QString("nemá tvar K:MS (K celé číslo od 0, MS od %1 do %2)")
                                    .arg(IntervalMin)
                                    .arg(IntervalMax)
                              : QString("nemá tvar K:P (K celé číslo od 0, P podíl od 0 do 1)")));
    if (zasah->Krok < predchoziKrok)
      return chyba("zásah --" + jmeno + " " + hodnoty[i] +
                   QString(" má menší krok než předchozí zásah (%1); kroky zásahů nesmí klesat")
                       .arg(predchoziKrok));
    predchoziKrok = zasah->Krok;
    v.Plan.Zasahy.push_back(*zasah);
  }

  v.Souhrn = p.isSet("souhrn");
  if (v.Souhrn && p.isSet("kazdy")) return chyba("volby --kazdy a --souhrn nelze použít zároveň");

  if (p.isSet("obrazek")) {
    v.Obrazek = p.value("obrazek");
    if (v.Obrazek.isEmpty()) return chyba("volba --obrazek potřebuje název souboru");
  }
  if (p.isSet("rozmer")) {
    if (v.Obrazek.isEmpty()) return chyba("volba --rozmer platí jen s volbou --obrazek");
    for (const QString& h : p.values("rozmer")) {
      const auto rozmer = Rozmer(Utf8(h));
      if (!rozmer)
        return chyba(Spatne("rozmer", h,
                            QString("nemá tvar ŠxV od %1x%2 do %3x%4")
                                .arg(RozmerMin.Sirka)
                                .arg(RozmerMin.Vyska)
                                .arg(RozmerMax.Sirka)
                                .arg(RozmerMax.Vyska)));
      v.Rozmer = *rozmer;
    }
  }

  r.Volby = std::move(v);
  return r;
}

QString Napoveda() {
  return QStringLiteral(
      "Použití: oblakar-let [volby]\n"
      "Proletí jeden let vodíkového balónu týmž modelem a grafem jako okno Oblakaře\n"
      "a vypíše ho, např. pro tabulkový procesor.\n"
      "\n"
      "Počáteční parametry (celá čísla v rozsahu 32 bitů, jako v dialogu nastavení):\n"
      "  --objem N               objem vodíku při tlaku u země, m³ (výchozí 20000)\n"
      "  --max-objem N           největší objem obalu, m³ (výchozí 100000)\n"
      "  --hmotnost N            hmotnost bez vodíku, kg (výchozí 1500)\n"
      "  --tlak N                tlak vzduchu u země, Pa (výchozí 100000)\n"
      "  --interval MS           interval řešení, 10 až 200 ms (výchozí 100)\n"
      "\n"
      "Zásahy, provedené za letu po K krocích (K celé číslo od 0; v pořadí zadání\n"
      "napříč všemi třemi volbami nesmí K klesat, zásahy se stejným K platí v tomto\n"
      "pořadí; zásah, k jehož kroku let nedoletí, se neprovede):\n"
      "  --odhod K:P             odhodí podíl P (0 až 1) zátěže\n"
      "  --vypust K:P            vypustí podíl P (0 až 1) objemu\n"
      "  --zmena-intervalu K:MS  nastaví interval řešení MS (10 až 200 ms)\n"
      "\n"
      "Průběh a výstup:\n"
      "  --kroky N               zastaví let po N krocích (N od 0), i když let trvá\n"
      "  --kazdy N               vypíše jen kroky dělitelné N (N od 1) a vždy poslední\n"
      "  --souhrn                místo tabulky vypíše stav na konci letu jako JSON\n"
      "  --obrazek SOUBOR.png    uloží i graf na konci letu, jak ho ukazuje okno\n"
      "  --rozmer ŠxV            jen s --obrazek: klientská plocha okna, výchozí\n"
      "                          1000x700, od 700x560 do 10000x10000; obrázek je pás\n"
      "                          grafu mezi panely, Š × (V − 140) bodů\n"
      "  --jazyk KÓD             jazyk textů, cs nebo en (výchozí podle systému);\n"
      "                          výstup je v obou stejný\n"
      "  -h, --help              vypíše tuto nápovědu\n"
      "  --version               vypíše verzi\n"
      "\n"
      "Tabulka CSV na standardním výstupu má hlavičku\n"
      "  krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost\n"
      "a jeden řádek po každém kroku (jednotky SI, teplota v K, po zásazích daného\n"
      "kroku); čísla se načtou zpět přesně, nekonečné hodnoty jako nan, inf, -inf.\n"
      "Souhrn JSON: kroky, cas, vyska, rychlost, zrychleni, objem, objem0, teplota,\n"
      "tlak, zatez, hmotnost (nekonečná hodnota je null), konec (\"cas\", \"zem\",\n"
      "\"chyba\" nebo \"kroky\"), popisky (texty, které let nakreslil do grafu:\n"
      "{\"cas\", \"text\"}) a rozsahy (vyska_max_km, rychlost_max, rychlost_min).\n"
      "\n"
      "Návratové kódy:\n"
      "  0  let skončil, nebo byl zastaven volbou --kroky\n"
      "  2  chybné volání (jeden řádek na standardní chybový výstup, nic na výstup)\n"
      "  3  numerická chyba výpočtu (výstup je přesto vypsán)\n"
      "  4  výstup nebo obrázek nelze zapsat (přednost před kódem 3)\n");
}

}  // namespace oblakar::cli
