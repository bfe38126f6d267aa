#include "cli/Vystup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <charconv>
#include <cmath>
#include <memory>

#include "plot/NulovePlatno.h"
#include "plot/ObrazovePlatno.h"
#include "plot/Pas.h"

namespace oblakar::cli {

namespace {

/// Rows gathered in one block and written in large pieces.
class TCsv {
 public:
  explicit TCsv(std::FILE* Vystup) : Vystup_(Vystup) { Blok_.reserve(Velikost + 512); }
  ~TCsv() { Vyprazdni(); }
  TCsv(const TCsv&) = delete;
  TCsv& operator=(const TCsv&) = delete;

  void Radek(const char* Text) {
    Blok_ += Text;
    Blok_ += '\n';
    if (Blok_.size() >= Velikost) Vyprazdni();
  }

  void Radek(const TLet& l) {
    char b[32];
    const auto [konec, chyba] = std::to_chars(b, b + sizeof b, l.PocetKroku);
    (void)chyba;
    Blok_.append(b, konec);
    for (const double x : {l.Cas, l.Vyska, l.Rychlost, l.ZrychleniNove, l.AktObjem, l.Teplota,
                           l.AktTlak, l.Zatez, l.CelkovaHmotnost}) {
      Blok_ += ',';
      Blok_ += CsvCislo(x);
    }
    Blok_ += '\n';
    if (Blok_.size() >= Velikost) Vyprazdni();
  }

  void Vyprazdni() {
    if (!Blok_.empty()) std::fwrite(Blok_.data(), 1, Blok_.size(), Vystup_);
    Blok_.clear();
  }

 private:
  static constexpr std::size_t Velikost = 1 << 16;
  std::FILE* Vystup_;
  std::string Blok_;
};

void Zprava(std::FILE* Chyby, const QString& Text) {
  std::fputs(("oblakar-let: " + Text + "\n").toUtf8().constData(), Chyby);
}

}  // namespace

std::string CsvCislo(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  char b[32];
  const auto [konec, chyba] = std::to_chars(b, b + sizeof b, x);
  (void)chyba;
  return std::string(b, konec);
}

QJsonValue JsonCislo(double x) {
  return std::isfinite(x) ? QJsonValue(x) : QJsonValue(QJsonValue::Null);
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

int Proletet(const TVolby& Volby, std::FILE* Vystup, std::FILE* Chyby) {
  const TRozmer rozmer = Volby.Obrazek.isEmpty() ? TRozmer{} : Volby.Rozmer;
  const TPas pas = PasKlienta(rozmer.Sirka, rozmer.Vyska);

  TNulovePlatno nulove;
  std::unique_ptr<TObrazovePlatno> obraz;
  if (!Volby.Obrazek.isEmpty()) {
    obraz = std::make_unique<TObrazovePlatno>(pas, BarvaOkna);
    if (obraz->Obraz().isNull()) {
      Zprava(Chyby, QString("na obrázek %1x%2 nestačí paměť").arg(pas.Sirka).arg(pas.Vyska));
      return KodChybaZapisu;
    }
  }
  TPlatno& platno = obraz ? static_cast<TPlatno&>(*obraz) : nulove;

  TLet let;
  TGraf graf(let, platno);
  graf.Geometrie(rozmer.Sirka, rozmer.Vyska, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  graf.Dilky();

  std::unique_ptr<TCsv> csv;
  if (!Volby.Souhrn) {
    csv = std::make_unique<TCsv>(Vystup);
    csv->Radek(HlavickaCsv);
  }

  // A new flight, as the window starts one; its interventions are made live
  // between steps, as by the window's buttons.
  graf.VychoziRozsahy();
  graf.Osy();
  bool posledniVypsan = true;
  ProletetPlan(let, Volby.Plan, Volby.MaxKroku, [&] {
    posledniVypsan = let.PocetKroku % Volby.Kazdy == 0;
    if (csv && posledniVypsan) csv->Radek(let);
  });
  if (csv) {
    if (!posledniVypsan) csv->Radek(let);
    csv->Vyprazdni();
  } else {
    const QByteArray json = QJsonDocument(Souhrn(let, graf)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), Vystup);
  }

  int kod = let.Konec() == TKonec::Chyba ? KodChybaVypoctu : KodUspech;
  if (std::fflush(Vystup) != 0 || std::ferror(Vystup)) {
    Zprava(Chyby, "výstup nelze zapsat");
    kod = KodChybaZapisu;
  }
  if (obraz && !obraz->Obraz().save(Volby.Obrazek, "PNG")) {
    Zprava(Chyby, "obrázek " + Volby.Obrazek + " nelze zapsat");
    kod = KodChybaZapisu;
  }
  return kod;
}

}  // namespace oblakar::cli
