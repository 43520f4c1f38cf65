// Speed of the shared helpers that run inside every simulated day.
#include <benchmark/benchmark.h>

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace {

void BM_DayOfYear(benchmark::State& state) {
  double d = verda::EncodeDate(1901, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(verda::DayOfYear(d));
    d += 1;
  }
}
BENCHMARK(BM_DayOfYear);

void BM_NRH(benchmark::State& state) {
  double i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(verda::NRH(0.8, 20, 0.05, i));
    i += 0.5;
  }
}
BENCHMARK(BM_NRH);

}  // namespace
