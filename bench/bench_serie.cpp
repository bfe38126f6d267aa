// A series of 200 flights on every core against one flight alone. The target:
// the series' wall time at most 1.3 x (200 x one flight / the cores used).
#include <benchmark/benchmark.h>

#include <thread>

#include "scenarios/Scenare.h"
#include "serie/Serie.h"

namespace {

using namespace oblakar;

constexpr std::int32_t Letu = 200;

// The hydrogen volume from 15 000 to 25 000 m³: flights of the default's length.
const TSerie Serie{TVelicinaSerie::Objem, 0, 15000, 25000, Letu};

void BM_JedenLetSerie(benchmark::State& state) {
  const TPlanLetu plan = PlanSerie(Serie, scenare::VychoziLet(), Letu / 2);
  for (auto _ : state) benchmark::DoNotOptimize(ProletetASectiSerie(plan).VrcholVysky);
}
BENCHMARK(BM_JedenLetSerie)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Serie200(benchmark::State& state) {
  const unsigned jader = std::max(1u, std::thread::hardware_concurrency());
  for (auto _ : state) benchmark::DoNotOptimize(ProletetSerii(Serie, scenare::VychoziLet()));
  state.counters["jader"] = jader;
  state.counters["letu"] = Letu;
}
BENCHMARK(BM_Serie200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
