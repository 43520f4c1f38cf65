// Soil-days per second of the soil water component on the default (medium) profile, for a day of
// rain and for a dry day with evaporation and transpiration.
#include <benchmark/benchmark.h>

#include "model/KWwater.h"

namespace {

using namespace verda;

// Spreads 0.003 of transpiration evenly over the layers down to LayerB of the 0.8 root depth. For
// example, 6 layers would get 0.0005 each.
TWaterPlantInfo Sward(const TKWwater& w) {
  TWaterPlantInfo pi;
  pi.LI_tot_frac = 0.7f;
  pi.LAI_tot = 3;
  pi.W_litter = 0.08f;
  pi.RootDepth = 0.8f;
  const int roots = w.LayerB(pi.RootDepth);
  for (int L = 1; L <= roots; ++L) pi.TranspL[L] = 0.003f / static_cast<Single>(roots);
  return pi;
}

void RunDays(benchmark::State& state, Single rainMm) {
  TKWwater w(2);
  w.SetDefs();
  w.Init();
  // Each iteration restores this state and only moves the date on, so every timed day starts from
  // the same soil water.
  const TWaterVars start = w.Vars();
  const TWaterPlantInfo pi = Sward(w);
  TWater_Env env;
  env.fday = 0.55f;
  env.PotEvap = 4;
  env.Rain = rainMm;
  // The rain falls in equal parts over hours 7 to 12, so 12 mm becomes 2 mm an hour.
  for (int h = 7; h <= 12; ++h) env.RainSubDay[h] = rainMm / 6;
  TWaterNuVars nu;
  for (int z = 1; z <= 2; ++z)
    for (int L = 1; L <= 32; ++L) {
      nu.Nu_W[z][csNO3][L] = nu.Nu_W_soln[z][csNO3][L] = 0.001f;
      nu.Nu_W[z][csNH4][L] = 0.002f;
      nu.Nu_W_soln[z][csNH4][L] = 0.0005f;
    }
  for (auto _ : state) {
    w.SetVars(start);
    w.SetToday(w.Today() + 1);
    w.SetPlantInfo(pi);
    w.SetEnv(env);
    w.SetNuVars(nu);
    w.RunOneDay();
    benchmark::DoNotOptimize(w.Vars().Balance);
  }
  state.SetItemsProcessed(state.iterations());
  // Reports dt_steps as it stands after the last day run, which can differ between the wet and the
  // dry case.
  state.counters["steps"] = w.dt_steps();
}

void BM_WaterWetDay(benchmark::State& state) { RunDays(state, 12); }
BENCHMARK(BM_WaterWetDay);

void BM_WaterDryDay(benchmark::State& state) { RunDays(state, 0); }
BENCHMARK(BM_WaterDryDay);

}  // namespace
