// Plant-days per second: a perennial ryegrass sward of LAI about 3 with soil water and nitrogen,
// run as a paddock runs it (environment, daily preparation, growth, mass balance).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "model/KWMath.h"
#include "model/KWPlant.h"
#include "model/KWUtils.h"

namespace {

using namespace verda;

// Builds one fixed mid-season day: mild temperatures, 380 for C, moist soil, and nitrate and
// ammonium equal in every soil layer and in all three zones 0..2. The canopy is split into layers
// of about 0.1 LAI, clamped to 1..100. For LAI_live 3 that gives 30 layers with dL 0.1. Each layer
// multiplies the sunlit and diffuse light by 1 − k·dL, for example 0.95 when k is 0.5. phi_s[t] is
// the layer's light relative to the top, so phi_s[1] is 1.
TPlant_env SwardDay(const TKWPlant& plant) {
  TPlant_env e{};
  e.DayLength = 43200;
  e.SunSecs = 30000;
  e.JsPPF = 700;
  e.JdPPF = 250;
  e.Tmn = 8;
  e.Tmx = 20;
  e.Tmean = 14;
  e.Tday = 17;
  e.Tnight = 11;
  e.C = 380;
  e.PotTransp = 0.004f;
  e.fa_patch = 0.1f;
  for (int L = 1; L <= MaxSoilLayers; ++L) {
    e.th[L] = 0.3f;
    for (int z = 0; z <= 2; ++z) {
      e.WInorg[z][csNO3][L] = 0.0004f;
      e.Inorg_ppm[z][csNO3][L] = 6;
      e.WInorg[z][csNH4][L] = 0.0001f;
      e.Inorg_ppm[z][csNH4][L] = 2;
    }
  }
  const double k = plant.Params().k_light;
  const int nL = static_cast<int>(std::clamp<std::int64_t>(Round(plant.Vars().LAI_live / 0.1), 1, 100));
  const double dL = static_cast<double>(plant.Vars().LAI_live) / nL;
  double S = e.JsPPF, D = e.JdPPF;
  for (int t = 1; t <= nL; ++t) {
    e.phi_s[t] = static_cast<Single>(S / e.JsPPF);
    S *= 1 - k * dL;
    D *= 1 - k * dL;
    e.Jd[t] = static_cast<Single>(D);
  }
  return e;
}

// Carbon and nitrogen are enabled with soil water, nutrients and patches, and the water limits are
// set before Init(1). Wsh_0 is also set before Init so that the starting shoot mass comes from it.
// The environment is derived once, after Init, because its layers depend on the initial LAI.
void BM_PlantDay(benchmark::State& state) {
  TKWPlant plant(7, pkPasture);
  TVDOptions o = plant.VDOptions();
  o.ElActive[elC] = o.ElActive[elN] = true;
  o.IncludeSoilWater = o.IncludeNutrient = o.IncludePatches = true;
  plant.SetVDOptions(o);
  TPlant_WaterParams w{};
  for (int L = 1; L <= MaxSoilLayers; ++L) {
    w.thW[L] = 0.12f;
    w.thFC[L] = 0.32f;
    w.thSat[L] = 0.45f;
  }
  plant.SetWaterParams(w);
  TPlantParams p = plant.Params();
  p.Wsh_0 = 0.11f;
  plant.SetParams(p);
  plant.Init(1);
  // The starting shoot carbon is the cut residual. Cutting to it every 20th day keeps the sward
  // near its starting size however many days the benchmark runs.
  const Single residual = plant.Vars().Wshoot[elC];
  const TPlant_env env = SwardDay(plant);
  plant.SetCanopyLayers(static_cast<Single>(plant.Vars().LAI_live / 30), 1, 30);
  TDateTime d = EncodeDate(2001, 10, 1);
  int day = 0;
  for (auto _ : state) {
    plant.SetEnv(env);
    plant.SetToday(d);
    if (++day % 20 == 0) plant.Cut(residual);
    plant.RunOneDay();
    plant.CalcMassBalance();
    benchmark::DoNotOptimize(plant.Vars().Balance[elC]);
    d += 1;
  }
  // Reports the LAI reached after the last simulated day.
  state.counters["LAI"] = plant.Vars().LAI_live;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlantDay);

}  // namespace
