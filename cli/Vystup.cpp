#include "cli/Vystup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "cli/Serie.h"
#include "plot/ObrazovePlatno.h"
#include "plot/Pas.h"
#include "plot/Png.h"
#include "soubor/PreletLetu.h"
#include "soubor/SouborLetu.h"
#include "soubor/Ulozeni.h"

namespace oblakar::cli {

namespace {

/// Rows gathered in blocks and written in large pieces; when not
/// `Prubezne`, the full blocks are kept until Vyprazdni.
class TCsv {
 public:
  TCsv(std::FILE* Vystup, bool Prubezne, bool Sily)
      : Vystup_(Vystup), Prubezne_(Prubezne), Sily_(Sily) {
    Blok_.reserve(Velikost + 512);
  }
  TCsv(const TCsv&) = delete;
  TCsv& operator=(const TCsv&) = delete;

  void Radek(const char* Text) {
    Blok_ += Text;
    Blok_ += '\n';
    if (Blok_.size() >= Velikost) Odloz();
  }

  void Radek(const TLet& l) {
    PridejRadekCsv(Blok_, l, Sily_);
    if (Blok_.size() >= Velikost) Odloz();
  }

  void Vyprazdni() {
    for (const std::string& b : Odlozene_) Zapis(b);
    Odlozene_.clear();
    Zapis(Blok_);
    Blok_.clear();
  }

 private:
  void Zapis(const std::string& b) {
    if (!b.empty()) std::fwrite(b.data(), 1, b.size(), Vystup_);
  }

  void Odloz() {
    if (Prubezne_) {
      Zapis(Blok_);
      Blok_.clear();
      return;
    }
    Odlozene_.push_back(std::move(Blok_));
    Blok_ = std::string();
    Blok_.reserve(Velikost + 512);
  }

  static constexpr std::size_t Velikost = 1 << 16;
  std::FILE* Vystup_;
  bool Prubezne_;
  bool Sily_;
  std::string Blok_;
  std::vector<std::string> Odlozene_;
};

/// Loads the fonts and their glyphs while memory is still free: the font
/// machinery and the glyph cache crash when they run out, while an image too
/// large is refused cleanly. False when the face lacks a glyph of the plot's
/// texts (no font at all, a broken font set-up).
bool NactiPisma() {
  TObrazovePlatno zkouska(64, 16, 0, BarvaOkna);
  for (const int body : {8, 10, 12}) {
    zkouska.NastavVelikostPisma(body);
    zkouska.TextOut(0, 0, "0123456789 .-:/! km m/s t °C Balón Hmotnost Chyba výpočtu vypuštěn");
    // The warnings as the program's language draws them.
    for (const char* t : {TGraf::TextVypusteni, TGraf::TextHmotnosti, TGraf::TextChyby})
      zkouska.TextOut(0, 0, Preloz("TGraf", t));
  }
  return !zkouska.ChybelZnak();
}

QString ChybiPismo() {
  return QCoreApplication::translate(
      "Vystup", "obrázek nelze nakreslit: v systému chybí písmo pro texty grafu");
}

/// What the drawing (glyph cache) and the PNG encoder still need besides the
/// image, with room to spare; asked for once so that a shortage shows before
/// anything is drawn.
bool ZbyvaPamet() {
  constexpr std::size_t Rezerva = std::size_t{64} << 20;
  void* volatile zkouska = std::malloc(Rezerva);
  const bool zbyva = zkouska != nullptr;
  std::free(zkouska);
  return zbyva;
}

}  // namespace

void Zprava(std::FILE* Chyby, const QString& Text) {
  std::fputs(("oblakar-let: " + Citelne(Text) + "\n").toUtf8().constData(), Chyby);
  std::fflush(Chyby);
}

namespace {
// Qt's JSON writer drops the sign of -0: it goes in as this text, which no
// text of a summary holds, and its bytes are put in place by TextSouhrnu.
constexpr auto ZapornaNula = QLatin1StringView("\x01-0");
constexpr auto ZapsanaZapornaNula = QLatin1StringView("\"\\u0001-0\"");
}  // namespace

QJsonValue JsonCislo(double x) {
  if (!std::isfinite(x)) return QJsonValue(QJsonValue::Null);
  if (x == 0 && std::signbit(x)) return QJsonValue(ZapornaNula);
  return QJsonValue(x);
}

QByteArray TextSouhrnu(const QJsonObject& Souhrn) {
  return QJsonDocument(Souhrn)
      .toJson(QJsonDocument::Indented)
      .replace(QByteArray(ZapsanaZapornaNula.data(), ZapsanaZapornaNula.size()), "-0");
}

const char* TextKonce(TKonec Konec) {
  switch (Konec) {
    case TKonec::Cas:
      return "cas";
    case TKonec::Zem:
      return "zem";
    case TKonec::Chyba:
      return "chyba";
    case TKonec::Trva:
      break;
  }
  return "kroky";
}

QJsonObject Souhrn(const TLet& l, const TGraf& g) {
  QJsonArray popisky;
  for (const TPopisek& p : g.Popisky)
    popisky.append(
        QJsonObject{{"cas", JsonCislo(p.Cas)}, {"text", QString::fromStdString(p.Text)}});
  return QJsonObject{
      {"kroky", l.PocetKroku},
      {"cas", JsonCislo(l.Cas)},
      {"vyska", JsonCislo(l.Vyska)},
      {"rychlost", JsonCislo(l.Rychlost)},
      {"zrychleni", JsonCislo(l.ZrychleniNove)},
      {"objem", JsonCislo(l.AktObjem)},
      {"objem0", JsonCislo(l.Objem0)},
      {"teplota", JsonCislo(l.Teplota)},
      {"tlak", JsonCislo(l.AktTlak)},
      {"zatez", JsonCislo(l.Zatez)},
      {"hmotnost", JsonCislo(l.CelkovaHmotnost)},
      {"konec", TextKonce(l.Konec())},
      {"popisky", popisky},
      {"rozsahy", QJsonObject{{"vyska_max_km", g.VyskaMaxKm},
                              {"rychlost_max", g.RychlostMax},
                              {"rychlost_min", g.RychlostMin}}},
  };
}

namespace {

/// The flight to fly: the command line's plan, or the flight file's records
/// continued by its interventions. A bad file, or interventions that would
/// not continue its flight, are a malformed call: nothing, `Chyba` says why.
std::optional<TPlanLetu> PlanBehu(const TVolby& Volby, QString& Chyba, bool& NestaciPamet) {
  if (Volby.Let.isEmpty()) return Volby.Plan;
  TCteniLetu cteni = OtevriLet(Volby.Let);
  if (!cteni.Let) {
    Chyba = cteni.Chyba;
    NestaciPamet = cteni.NestaciPamet;
    return std::nullopt;
  }
  const TSouborLetu& soubor = *cteni.Let;
  for (const TPlanovanyZasah& z : Volby.Plan.Zasahy)
    if (z.Krok < soubor.PocetKroku) {
      Chyba = QCoreApplication::translate(
                  "Vystup",
                  "zásah v kroku %1 nepokračuje v letu ze souboru %2, který má už %3 "
                  "kroků; zásahy k letu ze souboru musí mít krok aspoň %3")
                  .arg(QString::number(z.Krok), Volby.Let, QString::number(soubor.PocetKroku));
      return std::nullopt;
    }
  return PlanLetu(soubor, Volby.Plan.Zasahy);
}

/// Encodes the image (the band of a client area of `Rozmer`) as PNG and
/// writes it whole or not at all; false after the one line saying why.
bool UlozObrazek(const TObrazovePlatno& Obraz, const QString& Soubor, TRozmer Rozmer,
                 std::FILE* Chyby) {
  QByteArray png;
  QBuffer zapis(&png);
  zapis.open(QIODevice::WriteOnly);
  const bool zakodovan = ZapisPng(Obraz.Obraz(), zapis);
  if (Obraz.ChybelZnak()) {
    Zprava(Chyby, ChybiPismo());
    return false;
  }
  if (!zakodovan) {
    Zprava(Chyby, QCoreApplication::translate("Vystup", "na uložení obrázku %1x%2 nestačí paměť")
                      .arg(Rozmer.Sirka)
                      .arg(PasKlienta(Rozmer.Sirka, Rozmer.Vyska).Vyska));
    return false;
  }
  if (const QString chyba = UlozAtomicky(Soubor, TCoUklada::Obrazek, png); !chyba.isEmpty()) {
    Zprava(Chyby, chyba);
    return false;
  }
  return true;
}

}  // namespace

int Proletet(const TVolby& Volby, std::FILE* Vystup, std::FILE* Chyby) {
  if (Volby.Serie) return ProletetSerii(Volby, Vystup, Chyby);
  QString chybaPlanu;
  bool nestaciPamet = false;
  const std::optional<TPlanLetu> plan = PlanBehu(Volby, chybaPlanu, nestaciPamet);
  if (!plan) {
    Zprava(Chyby, chybaPlanu);
    // Out of memory while reading is a refusal of the file, not a bad call.
    return nestaciPamet ? KodChybaZapisu : KodChybneVolani;
  }

  const bool sObrazkem = !Volby.Obrazek.isEmpty();
  const TRozmer rozmer = sObrazkem ? Volby.Rozmer : TRozmer{};
  const TPas pas = PasKlienta(rozmer.Sirka, rozmer.Vyska);

  // The flight off screen, as the window's exports fly it. Boxes in place
  // of the text are no image of the flight.
  if (sObrazkem && !NactiPisma()) {
    Zprava(Chyby, ChybiPismo());
    return KodChybaZapisu;
  }
  TPreletLetu prelet(rozmer.Sirka, rozmer.Vyska, sObrazkem,
                     Volby.Projektor ? VzhledProjektoruPro(pas.Vyska) : VzhledObrazovky);
  const TObrazovePlatno* obraz = prelet.Obraz();
  if (sObrazkem) {
    if (obraz->Obraz().isNull() || !ZbyvaPamet()) {
      Zprava(Chyby, QCoreApplication::translate("Vystup", "na obrázek %1x%2 nestačí paměť")
                        .arg(rozmer.Sirka)
                        .arg(pas.Vyska));
      return KodChybaZapisu;
    }
  }
  TLet& let = prelet.Let;
  const TGraf& graf = prelet.Graf();
  if (!NactiPorovnani(Volby, prelet.Graf(), Chyby)) return KodChybneVolani;

  // With an image nothing is written until the image is: running out of
  // memory on the way then leaves the output empty, not cut short.
  std::unique_ptr<TCsv> csv;
  if (!Volby.Souhrn) {
    csv = std::make_unique<TCsv>(Vystup, !sObrazkem, Volby.Vse);
    csv->Radek(Volby.Vse ? (std::string(HlavickaCsv) + HlavickaCsvSil).c_str() : HlavickaCsv);
  }

  // A new flight, as the window starts one; its interventions are made live
  // between steps, as by the window's buttons (a file's records as the
  // window made them).
  if (!prelet.Graf().Porovnani.empty()) {
    // The comparisons' legend reads the flight's set-up, as the window's
    // does after a new flight.
    let.Parametry = plan->Parametry;
    let.IntervalStartu = plan->Interval;
  }
  prelet.Zacni();
  bool posledniVypsan = true;
  ProletetPlan(let, *plan, Volby.MaxKroku, [&] {
    posledniVypsan = let.PocetKroku % Volby.Kazdy == 0;
    if (csv && posledniVypsan) csv->Radek(let);
  });
  if (csv && !posledniVypsan) csv->Radek(let);
  QByteArray json;
  if (!csv) json = TextSouhrnu(Souhrn(let, graf));

  int kod = let.Konec() == TKonec::Chyba ? KodChybaVypoctu : KodUspech;
  if (obraz && !UlozObrazek(*obraz, Volby.Obrazek, rozmer, Chyby)) kod = KodChybaZapisu;

  if (!Volby.UlozLet.isEmpty()) {
    const QString chyba = oblakar::UlozLet(Volby.UlozLet, ZLetu(let));
    if (!chyba.isEmpty()) {
      Zprava(Chyby, chyba);
      kod = KodChybaZapisu;
    }
  }

  if (csv) {
    csv->Vyprazdni();
  } else {
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), Vystup);
  }
  if (std::fflush(Vystup) != 0 || std::ferror(Vystup)) {
    Zprava(Chyby, QCoreApplication::translate("Vystup", "výstup nelze zapsat"));
    kod = KodChybaZapisu;
  }
  return kod;
}

}  // namespace oblakar::cli
