// Benchmarks of the flight: the physics alone, a full redraw, and a live flight
// in the window. The targets are ratios between them, measured in one run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "scenarios/Scenare.h"
#include "soubor/SouborLetu.h"

#ifdef OBLAKAR_BENCH_UI
#include <QApplication>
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
// three expl and one logl of each step, over 53 000 steps, each step's
// arguments depending on the previous step as in a flight.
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

// A redraw of the finished release-and-drop flight on a 1920 x 1080 client
// area: fill, axes, 53 000 steps of four segments, labels.
void BM_Prekresli(benchmark::State& state) {
  constexpr int Sirka = 1920, Vyska = 1080;
  TLet let;
  TObrazovePlatno platno(PasKlienta(Sirka, Vyska), BarvaOkna);
  TGraf graf(let, platno);
  scenare::PripravGraf(graf, Sirka, Vyska);
  ProletetPlan(let, scenare::VypusteniAOdhod());
  for (auto _ : state) {
    graf.Prekresli();
    benchmark::DoNotOptimize(platno.Obraz().constBits());
  }
  if (graf.Popisky.size() != 3) state.SkipWithError("the flight does not draw its three labels");
}
BENCHMARK(BM_Prekresli)->Unit(benchmark::kMillisecond);

// A redraw of a long flight on a 3840 x 2160 client area: the release-and-drop
// flight at an interval of 10 ms, 530 000 steps.
void BM_PrekresliDlouhy(benchmark::State& state) {
  constexpr int Sirka = 3840, Vyska = 2160;
  TLet let;
  TObrazovePlatno platno(PasKlienta(Sirka, Vyska), BarvaOkna);
  TGraf graf(let, platno);
  scenare::PripravGraf(graf, Sirka, Vyska);
  TPlanLetu plan = scenare::VypusteniAOdhod();
  plan.Interval = 10;
  for (TPlanovanyZasah& z : plan.Zasahy) z.Krok *= 10;
  ProletetPlan(let, plan);
  for (auto _ : state) {
    graf.Prekresli();
    benchmark::DoNotOptimize(platno.Obraz().constBits());
  }
  if (let.PocetKroku != 530000) state.SkipWithError("the long flight is not 530 000 steps");
  if (graf.Popisky.size() != 3) state.SkipWithError("the flight does not draw its three labels");
  state.counters["zaznam_MB"] = static_cast<double>(graf.Zaznam().Bajtu()) / 1e6;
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
// ticks alone set a floor of 1.06 s.
void BM_ZivyLet(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto okno = std::make_unique<TForm1>();
    okno->resize(1000, 700);
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get())) state.SkipWithError("the window is not shown");
    QCoreApplication::processEvents();
    state.ResumeTiming();
    okno->StartClick();
    QElapsedTimer hodiny;
    hodiny.start();
    while (!okno->Let.LetSkoncil() && hodiny.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (okno->Let.PocetKroku != 53000) state.SkipWithError("the live flight is not 53 000 steps");
    okno.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZivyLet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
#endif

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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef OBLAKAR_BENCH_UI
  QApplication app(argc, argv);
#else
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
