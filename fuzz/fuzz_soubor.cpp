// libFuzzer target: bytes as a flight file. Reading must end, do nothing
// undefined, and every file it accepts must reach the same state by replay
// as by flying it live, and write itself back to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "scenarios/StavLetu.h"
#include "soubor/SouborLetu.h"

namespace {

using namespace oblakar;

// Longer flights are read but not flown: each input stays quick.
constexpr std::int32_t MaxKroku = 20000;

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
