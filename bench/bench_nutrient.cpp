// Speed of the soil nutrient component: simulated soil-days per second on the default profile,
// each day as the paddock drives it (start of day, environment, grazing, uptake, the write-back
// of the water component, plant inputs, the day's run and the balance), on wet and on dry days.
#include <benchmark/benchmark.h>

#include "model/KWNutrient.h"
#include "model/KWUtils.h"

namespace {

using namespace verda;

TNuEnv Env(const TKWnutrient& nu, bool wet) {
  TNuEnv env{};
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) {
    env.thAD[L] = 0.1f;
    env.thW[L] = 0.15f;
    env.thFC[L] = 0.3f;
    env.thSat[L] = 0.55f;
    env.th[L] = wet ? 0.52f : 0.18f;
  }
  env.AirTemp = wet ? 14.0f : 24.0f;
  env.Rain = wet ? 20.0f : 0.0f;
  env.ET = wet ? 2.0f : 7.0f;
  env.EvapSoil = wet ? 1.0f : 3.0f;
  env.NI_inhib = 1;
  return env;
}

void SoilDays(benchmark::State& state, bool wet) {
  TKWnutrient nu;
  nu.Init();
  const TNuEnv env = Env(nu, wet);
  TNuAnimalInputs animals{};
  animals.an_ha = 20;
  animals.anDung_in[elC] = 1.2f;
  animals.anDung_in[elN] = 0.05f;
  animals.anUrine_in[elN] = 0.15f;
  animals.anUrine_events = 10;
  animals.anUrine_area = 0.5f;
  TNuPlantInputs plants{};
  plants.plWsh_in[elC] = 0.0008f;
  plants.plWsh_in[elN] = 0.00003f;
  plants.dig_Wsh_in = 0.5f;
  for (int L = 1; L <= 8; ++L) plants.plWr_in[elC][L] = 0.00005f;
  plants.dig_Wr_in = 0.55f;
  TCSPatchLayerArrayS uptake{};
  TNuVars moved{};
  TDateTime day = EncodeDate(2001, 1, 1);
  for (auto _ : state) {
    nu.SetToday(day);
    nu.SetEnv(env);
    nu.SetAnimalInputs(animals);
    nu.RemovePlantUptake(uptake);
    moved = nu.Vars();
    nu.SetVars(moved);
    nu.SetPlantInputs(plants);
    nu.RunOneDay();
    nu.CalcMassBalance();
    benchmark::DoNotOptimize(nu.Vars().Balance[elN]);
    day += 1;
  }
  state.counters["soil_days_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
}

void BM_NutrientWetDay(benchmark::State& state) { SoilDays(state, true); }
void BM_NutrientDryDay(benchmark::State& state) { SoilDays(state, false); }
BENCHMARK(BM_NutrientWetDay);
BENCHMARK(BM_NutrientDryDay);

}  // namespace
