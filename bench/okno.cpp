// Benchmarks of the main window's own work: a resize of a long flight, a
// flight file opened, and the live flight's processor time against its wall
// time. Each target is a ratio measured in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <memory>

#include "plot/ObrazovePlatno.h"
#include "plot/Pas.h"
#include "scenarios/Scenare.h"
#include "soubor/SouborLetu.h"
#include "ui/Unit1.h"

namespace {

using namespace oblakar;

/// The default flight at 10 ms, 530 000 steps, with 10 000 records that
/// change nothing (drops and releases of nothing), as a file holds it.
TSouborLetu DlouhyLet() {
  TSouborLetu s;
  s.IntervalStartu = 10;
  s.PocetKroku = 530000;
  for (int i = 0; i < 10000; ++i)
    s.Zasahy.push_back({i % 2 ? TDruhZasahu::Odhod : TDruhZasahu::Vypusteni, 0, i * 53, 0});
  return s;
}

std::unique_ptr<TForm1> Okno(QSize Klient) {
  auto o = std::make_unique<TForm1>();
  o->resize(Klient + QSize(0, o->Nabidka()->sizeHint().height()));
  o->show();
  if (!QTest::qWaitForWindowExposed(o.get())) return nullptr;
  QCoreApplication::processEvents();
  return o;
}

QString Soubor(QTemporaryDir& d) {
  const QString c = d.filePath(QStringLiteral("dlouhy.oblakar"));
  UlozLet(c, DlouhyLet());
  return c;
}

// The window at 1920 x 1080 with the long flight opened, resized by one
// pixel and back: the panels laid out, the plot redrawn from its record.
void BM_ZmenaVelikostiDlouhy(benchmark::State& state) {
  QTemporaryDir d;
  auto o = Okno(QSize(1920, 1080));
  if (!o || !o->OtevriSoubor(Soubor(d))) {
    state.SkipWithError("the window or the file");
    return;
  }
  const QSize a = o->size(), b = a - QSize(1, 1);
  bool jina = false;
  for (auto _ : state) {
    jina = !jina;
    o->resize(jina ? b : a);
    QCoreApplication::processEvents();
  }
  if (o->Let.PocetKroku != 530000) state.SkipWithError("the flight is not 530 000 steps");
}
BENCHMARK(BM_ZmenaVelikostiDlouhy)->Unit(benchmark::kMillisecond)->UseRealTime();

// The long flight flown once, with nothing drawn: what opening it costs at least.
void BM_LetDlouhyJednou(benchmark::State& state) {
  const TSouborLetu s = DlouhyLet();
  for (auto _ : state) {
    TLet let;
    ProletetLet(let, s, s.PocetKroku);
    benchmark::DoNotOptimize(let.Vyska);
  }
}
BENCHMARK(BM_LetDlouhyJednou)->Unit(benchmark::kMillisecond)->UseRealTime();

// The long flight flown once as the window flies it: through a plot of a
// 1000 x 700 client area drawing into its image.
void BM_LetDlouhyJednouSGrafem(benchmark::State& state) {
  const TSouborLetu s = DlouhyLet();
  for (auto _ : state) {
    TLet let;
    TObrazovePlatno platno(PasKlienta(1000, 700), BarvaOkna);
    TGraf graf(let, platno);
    scenare::PripravGraf(graf);
    ProletetLet(let, s, s.PocetKroku);
    benchmark::DoNotOptimize(platno.Obraz().constBits());
  }
}
BENCHMARK(BM_LetDlouhyJednouSGrafem)->Unit(benchmark::kMillisecond)->UseRealTime();

// The long flight opened in the window at 1000 x 700: read, checked, drawn,
// its read-outs shown.
void BM_OtevreniDlouhehoVOkne(benchmark::State& state) {
  QTemporaryDir d;
  const QString c = Soubor(d);
  auto o = Okno(QSize(1000, 700));
  if (!o) {
    state.SkipWithError("the window");
    return;
  }
  for (auto _ : state) {
    if (!o->OtevriSoubor(c)) state.SkipWithError("the file is refused");
  }
}
BENCHMARK(BM_OtevreniDlouhehoVOkne)->Unit(benchmark::kMillisecond)->UseRealTime();

double Procesor() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The default flight from START to its end at 1000 x 700; the counter
// "procesor_ku_case" is the process's processor time over the wall time.
void BM_ZivyLetProcesor(benchmark::State& state) {
  double procesor = 0, cas = 0;
  for (auto _ : state) {
    auto o = Okno(QSize(1000, 700));
    if (!o) {
      state.SkipWithError("the window");
      break;
    }
    const double p0 = Procesor();
    QElapsedTimer hodiny;
    hodiny.start();
    o->StartClick();
    while (!o->Let.LetSkoncil() && hodiny.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    cas += static_cast<double>(hodiny.nsecsElapsed()) * 1e-9;
    procesor += Procesor() - p0;
    if (o->Let.PocetKroku != 53000) state.SkipWithError("the live flight is not 53 000 steps");
  }
  state.counters["procesor_ku_case"] = cas > 0 ? procesor / cas : 0;
}
BENCHMARK(BM_ZivyLetProcesor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
