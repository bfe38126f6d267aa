// libFuzzer target: bytes as a flight file. Reading must end, do nothing
// undefined, and every file it accepts must be read alike by Qt's JSON
// classes, reach the same state by replay as by flying it live, and write
// itself back to the same bytes.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scenarios/StavLetu.h"
#include "soubor/Podil.h"
#include "soubor/SouborLetu.h"

namespace {

using namespace oblakar;

// Longer flights are read but not flown: each input stays quick.
constexpr std::int32_t MaxKroku = 20000;

// A second opinion on every accepted file: Qt's JSON classes parse the same
// text (the reader is the stricter of the two) and find the same values.
bool QtSouhlasi(QByteArray Bajty, const TSouborLetu& s) {
  if (Bajty.startsWith("\xEF\xBB\xBF")) Bajty.remove(0, 3);
  QJsonParseError chyba{};
  const QJsonDocument d = QJsonDocument::fromJson(Bajty, &chyba);
  if (chyba.error != QJsonParseError::NoError || !d.isObject()) return false;
  const QJsonObject o = d.object();
  const QJsonObject p = o.value(QLatin1String("parametry")).toObject();
  if (p.value(QLatin1String("objem")).toDouble() != s.Parametry.Objem ||
      p.value(QLatin1String("objemMax")).toDouble() != s.Parametry.ObjemMax ||
      p.value(QLatin1String("hmotnost")).toDouble() != s.Parametry.Hmotnost ||
      p.value(QLatin1String("tlak")).toDouble() != s.Parametry.Tlak ||
      o.value(QLatin1String("intervalStartu")).toDouble() != s.IntervalStartu ||
      o.value(QLatin1String("pocetKroku")).toDouble() != s.PocetKroku)
    return false;
  const auto podil = [&](const QJsonValue& v, double x) {
    const auto y = Podil(v.toString().toStdString(), nullptr, true);
    return y && std::bit_cast<std::uint64_t>(*y) == std::bit_cast<std::uint64_t>(x);
  };
  if (!podil(o.value(QLatin1String("podilOdhozu")), s.PodilOdhozu) ||
      !podil(o.value(QLatin1String("podilVypusteni")), s.PodilVypusteni))
    return false;
  const QJsonArray z = o.value(QLatin1String("zasahy")).toArray();
  if (static_cast<std::size_t>(z.size()) != s.Zasahy.size()) return false;
  for (qsizetype i = 0; i < z.size(); ++i) {
    const QJsonObject r = z.at(i).toObject();
    const TZasah& c = s.Zasahy[static_cast<std::size_t>(i)];
    if (r.value(QLatin1String("krok")).toDouble() != c.Krok) return false;
    const std::string m = r.value(QLatin1String("mnozstvi")).toString().toStdString();
    double x = 0;
    const auto v = std::from_chars(m.data(), m.data() + m.size(), x);
    const bool presne = v.ec == std::errc{} && v.ptr == m.data() + m.size() &&
                        std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(c.Mnozstvi);
    if (!presne && !podil(r.value(QLatin1String("mnozstvi")), c.Mnozstvi)) return false;
  }
  return true;
}

bool StejnySoubor(const TSouborLetu& a, const TSouborLetu& b) {
  TLet x, y;
  VlozDoLetu(x, a);
  VlozDoLetu(y, b);
  return scenare::StavLetu(x) == scenare::StavLetu(y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QByteArray bajty(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  const TCteniLetu cteni = RozeberLet(bajty);
  if (!cteni.Let) {
    if (cteni.Chyba.isEmpty()) std::abort();
    return 0;
  }
  const TSouborLetu& s = *cteni.Let;
  if (s.PocetKroku < 0 || s.PocetKroku > MaxKrokuLetu || s.Zasahy.size() > MaxZaznamu) std::abort();
  if (!QtSouhlasi(bajty, s)) std::abort();

  // Written and read again, the file is the same, and so are its bytes.
  const QByteArray zapsany = ZapisLet(s);
  const TCteniLetu znovu = RozeberLet(zapsany);
  if (!znovu.Let || !StejnySoubor(s, *znovu.Let) || ZapisLet(*znovu.Let) != zapsany) std::abort();

  if (s.PocetKroku > MaxKroku) return 0;
  if (!OverLet(s).isEmpty()) return 0;

  TLet prehrany;
  PrehrajLet(prehrany, s);
  TLet zivy;
  if (ProletetLet(zivy, s, s.PocetKroku) != s.Zasahy.size()) std::abort();
  if (zivy.PocetKroku != s.PocetKroku || prehrany.Prehravani) std::abort();
  if (scenare::StavLetu(prehrany) != scenare::StavLetu(zivy)) std::abort();
  if (ZapisLet(ZLetu(zivy)) != zapsany) std::abort();
  return 0;
}
