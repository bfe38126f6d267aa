// libFuzzer target: the four parameters, the interval and a journal from the
// input; the flight is flown through the model and the plot under a step
// limit. It must end, do nothing undefined, and a redraw must reach the live
// state exactly, drawing what the live run drew.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "plot/Graf.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"

namespace {

using namespace oblakar;

// Hashes the operations since the last fill: the plot background, which
// every redraw starts with.
class THashPlatno final : public TPlatno {
 public:
  std::uint64_t Hash = 0;
  void NastavStetec(TBarva b) override { Mix(1, b.R, b.G, b.B); }
  void FillRect(int l, int t, int r, int d) override {
    Hash = 0;
    Mix(2, l, t, r, d);
  }
  void NastavPero(TBarva b) override { Mix(3, b.R, b.G, b.B); }
  void NastavStylPera(TStylPera s) override { Mix(4, static_cast<int>(s)); }
  void MoveTo(int x, int y) override { Mix(5, x, y); }
  void LineTo(int x, int y) override { Mix(6, x, y); }
  void NastavBarvuPisma(TBarva b) override { Mix(7, b.R, b.G, b.B); }
  void NastavVelikostPisma(int s) override { Mix(8, s); }
  void TextOut(int x, int y, const std::string& t) override {
    Mix(9, x, y);
    for (unsigned char c : t) Mix(10, c);
  }

 private:
  template <class... A>
  void Mix(A... a) {
    for (long long v : {static_cast<long long>(a)...})
      Hash = (Hash ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ull;
  }
};

class TCteni {
 public:
  TCteni(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
  bool Konec() const { return n_ == 0; }
  template <class T>
  T Dej() {
    T v{};
    const std::size_t k = n_ < sizeof v ? n_ : sizeof v;
    std::memcpy(&v, d_, k);
    d_ += k;
    n_ -= k;
    return v;
  }

 private:
  const std::uint8_t* d_;
  std::size_t n_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TCteni in(Data, Size);
  TPlanLetu plan;
  plan.Parametry = {in.Dej<std::int32_t>(), in.Dej<std::int32_t>(), in.Dej<std::int32_t>(),
                    in.Dej<std::int32_t>()};
  plan.Interval = 10 + in.Dej<std::uint8_t>() % 191;
  const std::int32_t limit = 1 + in.Dej<std::uint16_t>() % 4000;
  std::int32_t krok = 0;
  while (!in.Konec() && plan.Zasahy.size() < 300) {
    const auto druh = in.Dej<std::uint8_t>();
    krok += in.Dej<std::uint8_t>() % 64;
    const auto hodnota = in.Dej<std::uint8_t>();
    switch (druh % 3) {
      case 0:
        plan.Zasahy.push_back({krok, TDruhZasahu::Odhod, (hodnota % 21) / 20.0});
        break;
      case 1:
        plan.Zasahy.push_back({krok, TDruhZasahu::Vypusteni, (hodnota % 21) / 20.0});
        break;
      default:
        plan.Zasahy.push_back({krok, TDruhZasahu::ZmenaIntervalu, 10.0 + hodnota % 191});
    }
  }

  TLet let;
  THashPlatno platno;
  TGraf graf(let, platno);
  scenare::PripravGraf(graf);
  ProletetPlan(let, plan, limit);
  if (let.PocetKroku > limit) std::abort();
  if (!let.LetSkoncil() && let.PocetKroku != limit) std::abort();

  const TLet zive = let;
  const std::uint64_t hashZive = platno.Hash;
  graf.Prekresli();
  if (scenare::StavLetu(zive) != scenare::StavLetu(let) || let.Prehravani) std::abort();
  if (platno.Hash != hashZive) std::abort();
  return 0;
}
