// Speed of leaf photosynthesis: the light-only step the canopy integration repeats, a change of
// temperature that recomputes the cached factors, and one day of a plant (a new temperature, then
// 200 light levels).
#include <benchmark/benchmark.h>

#include "model/Pleaf.h"

namespace {

using verda::Single;
using verda::TPleaf;

void BM_PleafLightChange(benchmark::State& state) {
  TPleaf leaf(state.range(0) != 0);
  Single ppf = 0;
  for (auto _ : state) {
    leaf.SetPPF(ppf);
    benchmark::DoNotOptimize(leaf.Get_Pg_leaf());
    ppf = ppf < 2000 ? ppf + 7.5f : 0;
  }
}
BENCHMARK(BM_PleafLightChange)->Arg(1)->Arg(0)->ArgName("C3");

void BM_PleafTemperatureChange(benchmark::State& state) {
  TPleaf leaf(true);
  verda::TPleaf_env env = leaf.Env();
  for (auto _ : state) {
    env.T = env.T < 30 ? env.T + 0.5f : 5;
    leaf.SetEnv(env);
    benchmark::DoNotOptimize(leaf.Get_Pg_leaf());
  }
}
BENCHMARK(BM_PleafTemperatureChange);

void BM_PleafDay(benchmark::State& state) {
  TPleaf leaf(true);
  verda::TPleaf_env env = leaf.Env();
  for (auto _ : state) {
    env.T = env.T < 30 ? env.T + 0.5f : 5;
    leaf.SetEnv(env);
    double sum = 0;
    for (int i = 0; i < 200; ++i) {
      leaf.SetPPF(static_cast<Single>(10 * i));
      sum += leaf.Get_Pg_leaf();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PleafDay);

}  // namespace
