#include "cli/Vystup.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "cli/Serie.h"
#include "plot/NulovePlatno.h"
#include "plot/ObrazovePlatno.h"
#include "plot/Pas.h"
#include "soubor/SouborLetu.h"

namespace oblakar::cli {

namespace {

/// Rows gathered in blocks and written in large pieces; when not
/// `Prubezne`, the full blocks are kept until Vyprazdni.
class TCsv {
 public:
  TCsv(std::FILE* Vystup, bool Prubezne) : Vystup_(Vystup), Prubezne_(Prubezne) {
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
    PridejRadekCsv(Blok_, l);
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
  std::string Blok_;
  std::vector<std::string> Odlozene_;
};

/// Why a file could not be written, for the common causes.
const char* Duvod(int Chyba) {
  switch (Chyba) {
    case ENOSPC:
    case EDQUOT:
      return QT_TRANSLATE_NOOP("Vystup", "na disku není místo");
    case EACCES:
    case EPERM:
      return QT_TRANSLATE_NOOP("Vystup", "chybí oprávnění");
    case ENOENT:
      return QT_TRANSLATE_NOOP("Vystup", "adresář neexistuje");
    case ENOTDIR:
      return QT_TRANSLATE_NOOP("Vystup", "část cesty není adresář");
    case EISDIR:
      return QT_TRANSLATE_NOOP("Vystup", "je to adresář");
    case EROFS:
      return QT_TRANSLATE_NOOP("Vystup", "disk je jen pro čtení");
    case ENAMETOOLONG:
      return QT_TRANSLATE_NOOP("Vystup", "název je příliš dlouhý");
    default:
      return nullptr;
  }
}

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

/// libpng writes its own complaint to standard error when memory runs out;
/// the runner says so in its one line instead.
class TTichyStderr {
 public:
  TTichyStderr() {
    std::fflush(stderr);
    Puvodni_ = dup(STDERR_FILENO);
    const int nic = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (Puvodni_ >= 0 && nic >= 0) dup2(nic, STDERR_FILENO);
    if (nic >= 0) close(nic);
  }
  ~TTichyStderr() {
    if (Puvodni_ < 0) return;
    dup2(Puvodni_, STDERR_FILENO);
    close(Puvodni_);
  }
  TTichyStderr(const TTichyStderr&) = delete;
  TTichyStderr& operator=(const TTichyStderr&) = delete;

 private:
  int Puvodni_;
};

}  // namespace

void Zprava(std::FILE* Chyby, const QString& Text) {
  std::fputs(("oblakar-let: " + Citelne(Text) + "\n").toUtf8().constData(), Chyby);
  std::fflush(Chyby);
}

bool ZapisSoubor(const QString& Jmeno, const QByteArray& Data, QString& Chyba) {
  auto selhal = [&](int Cislo) {
    Chyba = QCoreApplication::translate("Vystup", "obrázek „%1“ nelze zapsat").arg(Jmeno);
    if (const char* d = Duvod(Cislo))
      Chyba += QStringLiteral(": ") + QCoreApplication::translate("Vystup", d);
    return false;
  };
  const QFileInfo info(Jmeno);
  if (info.isDir()) return selhal(EISDIR);
  errno = 0;
  if (info.exists() && !info.isFile()) {
    // A temporary file renamed over a device or a pipe would replace it.
    QFile f(Jmeno);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return selhal(errno);
    if (f.write(Data) != Data.size()) return selhal(errno);
    f.close();
    if (f.error() != QFileDevice::NoError) return selhal(errno);
    return true;
  }
  // Unbuffered: a buffered QSaveFile (Qt 6.4) commits even when flushing
  // its buffer failed, and so renames a cut-off file into place.
  QSaveFile f(Jmeno);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return selhal(errno);
  if (f.write(Data) != Data.size() || f.error() != QFileDevice::NoError) {
    const int cislo = errno;
    f.cancelWriting();
    return selhal(cislo);
  }
  if (!f.commit()) return selhal(errno);
  return true;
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
  if (Volby.Serie) return ProletetSerii(Volby, Vystup, Chyby);
  // The flight file first: a bad one, or interventions that would not
  // continue its flight, make a malformed call with nothing written.
  std::optional<TSouborLetu> soubor;
  if (!Volby.Let.isEmpty()) {
    TCteniLetu cteni = OtevriLet(Volby.Let);
    if (!cteni.Let) {
      Zprava(Chyby, cteni.Chyba);
      return KodChybneVolani;
    }
    soubor = std::move(cteni.Let);
    for (const TPlanovanyZasah& z : Volby.Plan.Zasahy)
      if (z.Krok < soubor->PocetKroku) {
        Zprava(Chyby,
               QCoreApplication::translate(
                   "Vystup",
                   "zásah v kroku %1 nepokračuje v letu ze souboru %2, který má už %3 "
                   "kroků; zásahy k letu ze souboru musí mít krok aspoň %3")
                   .arg(QString::number(z.Krok), Volby.Let, QString::number(soubor->PocetKroku)));
        return KodChybneVolani;
      }
  }

  const bool sObrazkem = !Volby.Obrazek.isEmpty();
  const TRozmer rozmer = sObrazkem ? Volby.Rozmer : TRozmer{};
  const TPas pas = PasKlienta(rozmer.Sirka, rozmer.Vyska);
  const int vyskaPasu = pas.Vyska;

  TNulovePlatno nulove;
  std::unique_ptr<TObrazovePlatno> obraz;
  if (sObrazkem) {
    // Boxes in place of the text are no image of the flight.
    if (!NactiPisma()) {
      Zprava(Chyby, ChybiPismo());
      return KodChybaZapisu;
    }
    obraz = std::make_unique<TObrazovePlatno>(pas, BarvaOkna);
    if (obraz->Obraz().isNull() || !ZbyvaPamet()) {
      Zprava(Chyby, QCoreApplication::translate("Vystup", "na obrázek %1x%2 nestačí paměť")
                        .arg(rozmer.Sirka)
                        .arg(vyskaPasu));
      return KodChybaZapisu;
    }
  }
  TPlatno& platno = obraz ? static_cast<TPlatno&>(*obraz) : nulove;

  TLet let;
  TGraf graf(let, platno);
  graf.Geometrie(rozmer.Sirka, rozmer.Vyska, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  graf.Dilky();
  if (!NactiPorovnani(Volby, graf, Chyby)) return KodChybneVolani;

  // With an image nothing is written until the image is: running out of
  // memory on the way then leaves the output empty, not cut short.
  std::unique_ptr<TCsv> csv;
  if (!Volby.Souhrn) {
    csv = std::make_unique<TCsv>(Vystup, !sObrazkem);
    csv->Radek(HlavickaCsv);
  }

  // A new flight, as the window starts one; its interventions are made live
  // between steps, as by the window's buttons.
  graf.VychoziRozsahy();
  if (!graf.Porovnani.empty()) {
    // The comparisons' legend reads the flight's set-up, as the window's
    // does after a new flight.
    let.Parametry = soubor ? soubor->Parametry : Volby.Plan.Parametry;
    let.IntervalStartu = soubor ? soubor->IntervalStartu : Volby.Plan.Interval;
  }
  graf.Osy();
  bool posledniVypsan = true;
  const auto radek = [&] {
    posledniVypsan = let.PocetKroku % Volby.Kazdy == 0;
    if (csv && posledniVypsan) csv->Radek(let);
  };
  if (soubor) {
    // The file's records as the window made them, then the plan's.
    const std::size_t n = soubor->Zasahy.size();
    let.PodilOdhozu = soubor->PodilOdhozu;
    let.PodilVypusteni = soubor->PodilVypusteni;
    ProletetZasahy(
        let, soubor->Parametry, soubor->IntervalStartu, n + Volby.Plan.Zasahy.size(),
        [&](std::size_t i) {
          return i < n ? soubor->Zasahy[i].Krok : Volby.Plan.Zasahy[i - n].Krok;
        },
        [&](std::size_t i) {
          if (i < n)
            let.ProvedZaznam(soubor->Zasahy[i]);
          else
            Proved(let, Volby.Plan.Zasahy[i - n]);
        },
        Volby.MaxKroku, radek);
  } else {
    ProletetPlan(let, Volby.Plan, Volby.MaxKroku, radek);
  }
  if (csv && !posledniVypsan) csv->Radek(let);
  QByteArray json;
  if (!csv) json = QJsonDocument(Souhrn(let, graf)).toJson(QJsonDocument::Indented);

  int kod = let.Konec() == TKonec::Chyba ? KodChybaVypoctu : KodUspech;
  if (obraz) {
    QByteArray png;
    QBuffer zapis(&png);
    zapis.open(QIODevice::WriteOnly);
    bool zakodovan = false;
    {
      const TTichyStderr ticho;
      zakodovan = obraz->Obraz().save(&zapis, "PNG");
    }
    if (obraz->ChybelZnak()) {
      Zprava(Chyby, ChybiPismo());
      kod = KodChybaZapisu;
    } else if (!zakodovan) {
      Zprava(Chyby, QCoreApplication::translate("Vystup", "na uložení obrázku %1x%2 nestačí paměť")
                        .arg(rozmer.Sirka)
                        .arg(vyskaPasu));
      kod = KodChybaZapisu;
    } else {
      QString chyba;
      if (!ZapisSoubor(Volby.Obrazek, png, chyba)) {
        Zprava(Chyby, chyba);
        kod = KodChybaZapisu;
      }
    }
  }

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
