// Benchmarks of the flight: the physics alone and its library floor, a full
// redraw, the PNG, and the main window: a resize, opening a file, a live
// flight, its peak memory. The targets are ratios between them, measured in
// one run (the repetitions of every benchmark interleaved at random) and
// printed at its end.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "bench/Souhrn.h"
#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "plot/Png.h"
#include "scenarios/Scenare.h"
#include "soubor/SouborLetu.h"

#ifdef OBLAKAR_BENCH_UI
#include <QApplication>
#include <QFile>
#include <QProcess>

#include "bench/Okno.h"
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "scenarios/Falesne.h"
#include "ui/Unit1.h"
#endif

namespace {

using namespace oblakar;

// The default flight, model only: 53 000 steps, nothing drawn.
void BM_LetBezKresleni(benchmark::State& state) {
  for (auto _ : state) {
    TLet let;
    ProletetPlan(let, scenare::VychoziLet());
    benchmark::DoNotOptimize(let.Vyska);
    if (let.PocetKroku != 53000) state.SkipWithError("the default flight is not 53 000 steps");
  }
}
BENCHMARK(BM_LetBezKresleni)->Unit(benchmark::kMillisecond);

// What the extended-precision library calls alone cost for one flight: the
// three expl and one logl of a step that computes its pressures and its
// cross-section, over 53 000 steps, each step's arguments depending on the
// previous step as in a flight.
void BM_PodlahaKnihovny(benchmark::State& state) {
  for (auto _ : state) {
    long double h = 0.1L;
    for (int i = 0; i < 53000; ++i) {
      const long double a = expl(-h / VyskaSkaly);
      const long double b = expl(-(h + 1.0L) / VyskaSkaly);
      const long double c = expl(logl(SoucinitelPrurezu * h * h + 1.0L) / 3.0L);
      h += 1e-3L + (a + b + c) * 1e-20L;
    }
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_PodlahaKnihovny)->Unit(benchmark::kMillisecond);

// The same for the calls the default flight makes now: the two pressures'
// expl in every step, the cross-section's expl and logl only in the 3 799
// steps whose volume is not the last step's.
void BM_PodlahaKnihovnyKrokuSPameti(benchmark::State& state) {
  for (auto _ : state) {
    long double h = 0.1L;
    for (int i = 0; i < 53000; ++i) {
      const long double a = expl(-h / VyskaSkaly);
      const long double b = expl(-(h + 1.0L) / VyskaSkaly);
      const long double c =
          i % 14 == 0 ? expl(logl(SoucinitelPrurezu * h * h + 1.0L) / 3.0L) : 0.0L;
      h += 1e-3L + (a + b + c) * 1e-20L;
    }
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_PodlahaKnihovnyKrokuSPameti)->Unit(benchmark::kMillisecond);

// A redraw of a finished flight of Kroku steps on a client area of Sirka x
// Vyska: fill, axes, four segments a step, labels.
void Prekresli(benchmark::State& state, int Sirka, int Vyska, const TPlanLetu& Plan,
               std::int32_t Kroku) {
  TLet let;
  TObrazovePlatno platno(PasKlienta(Sirka, Vyska), BarvaOkna);
  TGraf graf(let, platno);
  scenare::PripravGraf(graf, Sirka, Vyska);
  ProletetPlan(let, Plan);
  for (auto _ : state) {
    graf.Prekresli();
    benchmark::DoNotOptimize(platno.Obraz().constBits());
  }
  if (let.PocetKroku != Kroku) state.SkipWithError("not the flight asked for");
  if (graf.Popisky.size() != 3) state.SkipWithError("the flight does not draw its three labels");
  state.counters["zaznam_MB"] = static_cast<double>(graf.Zaznam().Bajtu()) / 1e6;
}

// The release-and-drop flight at 1920 x 1080.
void BM_Prekresli(benchmark::State& state) {
  Prekresli(state, 1920, 1080, scenare::VypusteniAOdhod(), 53000);
}
BENCHMARK(BM_Prekresli)->Unit(benchmark::kMillisecond);

// The same flight at an interval of 10 ms, 530 000 steps, at 3840 x 2160.
void BM_PrekresliDlouhy(benchmark::State& state) {
  Prekresli(state, 3840, 2160, scenare::DlouhyLet(), 530000);
}
BENCHMARK(BM_PrekresliDlouhy)->Unit(benchmark::kMillisecond);

#ifdef OBLAKAR_BENCH_UI
// A typical plot segment on the image canvas: 4096 short random-walk
// segments of a trace, per LineTo.
void BM_KratkeUseky(benchmark::State& state) {
  TObrazovePlatno velke(1000, 560, 104, TBarva{0, 0, 0});
  velke.NastavPero(TBarva{255, 255, 255});
  TPlatno& p = velke;
  std::mt19937 gen(7);
  std::vector<std::pair<int, int>> body(4096);
  int x = 60, y = 400;
  for (auto& b : body) {
    x = 60 + (x - 60 + std::uniform_int_distribution<int>(0, 1)(gen)) % 800;
    y = std::clamp(y + std::uniform_int_distribution<int>(-5, 5)(gen), 110, 650);
    b = {x, y};
  }
  for (auto _ : state) {
    p.MoveTo(body[0].first, body[0].second);
    for (const auto& [bx, by] : body) p.LineTo(bx, by);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_KratkeUseky);

// The main window flying the default flight from START to its end: 1060 ticks
// of 50 steps on the 1 ms timer, each with its read-outs and repaint. The
// ticks alone set a floor of 1.06 s of wall time; the CPU time is the
// process's, every thread's.
void BM_ZivyLet(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto okno = mereni::UkazOkno(1000, 700);
    if (!okno) {
      state.SkipWithError("the window is not shown");
      break;
    }
    state.ResumeTiming();
    const bool ukoncen = mereni::ProletetZive(*okno, 30000);
    state.PauseTiming();
    if (!ukoncen || okno->Let.PocetKroku != 53000)
      state.SkipWithError("the live flight is not 53 000 steps");
    okno.reset();
    mereni::Zpracuj();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZivyLet)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// A resize of the main window on the platform, with a flight of 53 000 or
// 530 000 steps drawn (the release-and-drop flight at 100 ms or 10 ms): the
// client area goes between 1920 x 1080 and 1900 x 1080, each time laid out,
// redrawn and repainted.
void BM_ZmenaVelikosti(benchmark::State& state) {
  auto okno = mereni::UkazOkno(1920, 1080);
  if (!okno) {
    state.SkipWithError("the window is not shown");
    return;
  }
  const bool dlouhy = state.range(0) == 530000;
  mereni::ProletetVOkne(*okno, dlouhy ? scenare::DlouhyLet() : scenare::VypusteniAOdhod());
  if (okno->Let.PocetKroku != state.range(0)) state.SkipWithError("not the flight asked for");
  bool uzsi = false;
  for (auto _ : state) {
    uzsi = !uzsi;
    if (!mereni::ZmenKlienta(*okno, uzsi ? 1900 : 1920, 1080)) {
      state.SkipWithError("the window keeps its size");
      break;
    }
  }
  if (okno->Graf.Popisky.size() != 3) state.SkipWithError("the flight does not draw its labels");
}
BENCHMARK(BM_ZmenaVelikosti)->Arg(53000)->Arg(530000)->Unit(benchmark::kMillisecond);

/// The long flight with 10 000 records as a file, written once.
const QString& SouborDlouhehoLetu() {
  static QTemporaryDir adresar;
  static const QString cesta = [] {
    TLet let;
    ProletetPlan(let, scenare::DlouhyLetSeZaznamy());
    const QString c = adresar.filePath(QStringLiteral("dlouhy.oblakar"));
    return UlozLet(c, ZLetu(let)).isEmpty() ? c : QString();
  }();
  return cesta;
}

// Opening that file in a 1920 x 1080 window: reading, the check, the flight
// redrawn to its end, the read-outs and the repaint.
void BM_OtevreniVOkne(benchmark::State& state) {
  auto okno = mereni::UkazOkno(1920, 1080);
  if (!okno || SouborDlouhehoLetu().isEmpty()) {
    state.SkipWithError("no window or no file");
    return;
  }
  for (auto _ : state) {
    if (!mereni::OtevriVOkne(*okno, SouborDlouhehoLetu())) {
      state.SkipWithError("the file is refused");
      break;
    }
  }
  if (okno->Let.PocetKroku != 530000 || okno->Let.Zasahy.size() != 10000)
    state.SkipWithError("the file's flight is not 530 000 steps with 10 000 records");
}
BENCHMARK(BM_OtevreniVOkne)->Unit(benchmark::kMillisecond);

// One frame of a paced flight in the window at 1920 x 1080, 10 ms steps and
// 500x, the fastest tempo at the smallest interval: the tick's 833 steps, its
// read-outs and the repaint of what it drew. The frames of whole flights, the
// clock moved by hand by 1/60 s a frame; "nejdelsi_ms" is the longest frame.
void BM_SnimekTempa(benchmark::State& state) {
  constexpr int Sirka = 1920, Vyska = 1080;
  scenare::TRucniHodiny hodiny;
  std::unique_ptr<TForm1> okno;
  const auto start = [&] {
    okno = std::make_unique<TForm1>();
    okno->ZeptejSe = [] { return TForm1::TOdpoved::Zahodit; };
    okno->NastavHodiny(hodiny);
    okno->resize(Sirka, Vyska + okno->Nabidka()->sizeHint().height());
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get())) state.SkipWithError("the window is not shown");
    QCoreApplication::processEvents();
    if (okno->Klient()->size() != QSize(Sirka, Vyska)) state.SkipWithError("not 1920 x 1080");
    // A new flight at 10 ms, as the dialog's OK starts it.
    okno->Let.NastavInterval(10);
    okno->Let.NovyLet(okno->Let.Parametry);
    okno->Graf.Osy();
    okno->NastavTempo(500);
    okno->StartClick();
    // Its own ticks would take frames of the real clock's in between.
    okno->findChild<QTimer*>(QStringLiteral("Timer"))->setInterval(1'000'000);
  };
  start();
  double nejdelsi = 0;
  std::int64_t kroku = 0, snimku = 0;
  for (auto _ : state) {
    if (okno->Let.LetSkoncil()) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    QElapsedTimer t;
    t.start();
    hodiny.Posun(16'666'667);
    const std::int32_t pred = okno->Let.PocetKroku;
    okno->Simulace_letu();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    nejdelsi = std::max(nejdelsi, static_cast<double>(t.nsecsElapsed()) / 1e6);
    kroku += okno->Let.PocetKroku - pred;
    ++snimku;
  }
  state.counters["nejdelsi_ms"] = nejdelsi;
  state.counters["kroku_na_snimek"] = static_cast<double>(kroku) / static_cast<double>(snimku);
  okno.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_SnimekTempa)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2000);

// That file's flight flown once in the same window as the window flies a
// flight: through its plot, every step drawn, then shown. What opening the
// file is held against: it ends with the same flight drawn in the same plot.
void BM_LetSouboruVOkne(benchmark::State& state) {
  auto okno = mereni::UkazOkno(1920, 1080);
  if (!okno) {
    state.SkipWithError("the window is not shown");
    return;
  }
  for (auto _ : state) mereni::ProletetVOkne(*okno, scenare::DlouhyLetSeZaznamy());
  if (okno->Let.PocetKroku != 530000 || okno->Let.Zasahy.size() != 10000)
    state.SkipWithError("the file's flight is not 530 000 steps with 10 000 records");
}
BENCHMARK(BM_LetSouboruVOkne)->Unit(benchmark::kMillisecond);
#endif

// The file's flight flown once, model only: what opening it cannot do without.
void BM_LetSouboru(benchmark::State& state) {
  TLet vzor;
  ProletetPlan(vzor, scenare::DlouhyLetSeZaznamy());
  const TSouborLetu s = ZLetu(vzor);
  for (auto _ : state) {
    TLet let;
    ProletetLet(let, s);
    benchmark::DoNotOptimize(let.Vyska);
    if (let.PocetKroku != 530000) state.SkipWithError("the file's flight is not 530 000 steps");
  }
}
BENCHMARK(BM_LetSouboru)->Unit(benchmark::kMillisecond);

/// The default flight drawn on a 3840 x 2160 client area's image, as the
/// runner draws its picture.
QImage LetNa4K() {
  TLet let;
  TObrazovePlatno platno(PasKlienta(3840, 2160), BarvaOkna);
  TGraf graf(let, platno);
  scenare::PripravGraf(graf, 3840, 2160);
  ProletetPlan(let, scenare::VychoziLet());
  return platno.Obraz();
}

const QImage& Obraz4K() {
  static const QImage obraz = LetNa4K();
  return obraz;
}

// The flight of that picture: the image, the axes and the default flight
// drawn into it.
void BM_LetObrazu4K(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LetNa4K().constBits());
}
BENCHMARK(BM_LetObrazu4K)->Unit(benchmark::kMillisecond);

// The 4K picture encoded by Zapis, its size as a counter.
template <typename F>
void ZakodujObraz4K(benchmark::State& state, F Zapis) {
  const QImage& obraz = Obraz4K();
  std::int64_t bajtu = 0;
  for (auto _ : state) {
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    if (!Zapis(obraz, b)) state.SkipWithError("the PNG is not written");
    bajtu = png.size();
  }
  state.counters["bajtu"] = static_cast<double>(bajtu);
}

// That image as PNG, as the runner and the window's export write it.
void BM_Png4K(benchmark::State& state) {
  ZakodujObraz4K(state, [](const QImage& o, QBuffer& b) { return ZapisPng(o, b); });
}
BENCHMARK(BM_Png4K)->Unit(benchmark::kMillisecond);

// The same pixels through Qt's PNG writer, as they were written before.
void BM_Png4KQt(benchmark::State& state) {
  ZakodujObraz4K(state, [](const QImage& o, QBuffer& b) { return o.save(&b, "PNG"); });
}
BENCHMARK(BM_Png4KQt)->Unit(benchmark::kMillisecond);

// Opening a flight file of 10 000 records over the default flight's 53 000
// steps: reading, the check that flies it, and the replay into a flight.
void BM_OtevreniLetu(benchmark::State& state) {
  TSouborLetu s;
  s.PocetKroku = 53000;
  for (int i = 0; i < 10000; ++i)
    s.Zasahy.push_back({i % 2 ? TDruhZasahu::Odhod : TDruhZasahu::Vypusteni, 0, i * 5});
  const QByteArray bajty = ZapisLet(s);
  state.counters["bajtu"] = static_cast<double>(bajty.size());
  for (auto _ : state) {
    const TCteniLetu r = CtiLet(bajty);
    if (!r.Let) {
      state.SkipWithError("the file is refused");
      break;
    }
    TLet let;
    PrehrajLet(let, *r.Let);
    benchmark::DoNotOptimize(let.Vyska);
  }
}
BENCHMARK(BM_OtevreniLetu)->Unit(benchmark::kMillisecond);

#ifdef OBLAKAR_BENCH_UI
/// The peak memory of a process that shows a 3840 x 2160 window, flies the
/// 530 000-step flight in it and resizes it once; run as a process of its
/// own, so that no other benchmark's memory counts.
int SpickaPameti() {
  auto okno = mereni::UkazOkno(3840, 2160);
  if (!okno) return 1;
  mereni::ProletetVOkne(*okno, scenare::DlouhyLet());
  if (!mereni::ZmenKlienta(*okno, 3800, 2100)) return 1;
  QFile stav(QStringLiteral("/proc/self/status"));
  if (!stav.open(QIODevice::ReadOnly)) return 1;
  for (const QByteArray& radek : stav.readAll().split('\n'))
    if (radek.startsWith("VmHWM:")) {
      std::printf("%s\n", radek.mid(6).trimmed().constData());
      return okno->Let.PocetKroku == 530000 ? 0 : 1;
    }
  return 1;
}

/// SpickaPameti in a child process, MB (10^6 bytes).
std::optional<double> ZmerSpickuPameti() {
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spicka-pameti")});
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return std::nullopt;
  const QByteArray vystup = p.readAllStandardOutput().trimmed();  // "123456 kB"
  bool ok = false;
  const double kB = vystup.split(' ').value(0).toDouble(&ok);
  if (!ok) return std::nullopt;
  return kB * 1024 / 1e6;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef OBLAKAR_BENCH_UI
  QApplication app(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "--spicka-pameti") == 0) return SpickaPameti();
#else
  QGuiApplication app(argc, argv);
#endif
  // The repetitions of every benchmark interleaved at random, so that the
  // ratios of one run share the machine's state; flags given later win.
  std::vector<char*> argumenty(argv, argv + argc);
  char prokladane[] = "--benchmark_enable_random_interleaving=true";
  char opakovani[] = "--benchmark_repetitions=5";
  argumenty.insert(argumenty.begin() + 1, {prokladane, opakovani});
  int n = static_cast<int>(argumenty.size());
  benchmark::Initialize(&n, argumenty.data());
  if (benchmark::ReportUnrecognizedArguments(n, argumenty.data())) return 1;

  std::optional<double> spicka;
#ifdef OBLAKAR_BENCH_UI
  if (qEnvironmentVariableIsEmpty("OBLAKAR_BEZ_PAMETI")) spicka = ZmerSpickuPameti();
#endif
  mereni::TSouhrn souhrn(
      {
          {"model step / library floor", "BM_LetBezKresleni", "BM_PodlahaKnihovny", 1.15},
          {"model step / floor of the calls it makes", "BM_LetBezKresleni",
           "BM_PodlahaKnihovnyKrokuSPameti", std::nullopt},
          {"resize, 530 000 steps, 1920 x 1080 / model step", "BM_ZmenaVelikosti/530000",
           "BM_LetBezKresleni", 1.5},
          {"resize, 53 000 steps, 1920 x 1080 / model step", "BM_ZmenaVelikosti/53000",
           "BM_LetBezKresleni", std::nullopt},
          {"opening the 530 000-step file / flying it once in the window", "BM_OtevreniVOkne",
           "BM_LetSouboruVOkne", 1.2},
          {"opening the 530 000-step file / its flight, model only", "BM_OtevreniVOkne",
           "BM_LetSouboru", std::nullopt},
          {"4K PNG / its flight drawn at 4K", "BM_Png4K", "BM_LetObrazu4K", 3.0},
          {"4K PNG / the model step", "BM_Png4K", "BM_LetBezKresleni", std::nullopt},
          {"4K PNG through Qt / its flight drawn at 4K", "BM_Png4KQt", "BM_LetObrazu4K",
           std::nullopt},
          {"live flight, CPU / wall", "BM_ZivyLet", "BM_ZivyLet", 0.25, true},
      },
      spicka, 150);
  benchmark::RunSpecifiedBenchmarks(&souhrn);
  benchmark::Shutdown();
  return 0;
}
