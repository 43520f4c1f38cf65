// Paddock-days per second of the default paddock (perennial ryegrass) and of ryegrass with white
// clover, with soil water and nutrients, day after day through ten years of the Dalby record.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "farm/PaddockAlone.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace {

using namespace verda;

const std::filesystem::path ClimateFile =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "AU_Dalby_fao56.txt";

void RunPaddockDays(benchmark::State& state, bool clover) {
  TClimate climate;
  if (!LoadSILOClimate(climate, ClimateFile).Loaded) {
    state.SkipWithError("climate file not found");
    return;
  }
  TKWPaddock pdk;
  if (clover) pdk.SetImplement_ps(true, 2);
  const TDateTime first = EncodeDate(1920, 1, 1), last = EncodeDate(1929, 12, 31);
  InitPaddockAlone(pdk, climate, PaddockAloneOptions(), first);
  TDateTime d = first;
  for (auto _ : state) {
    RunPaddockAloneDay(pdk, climate, d);
    benchmark::DoNotOptimize(pdk.Vars().Wtot[elC][0]);
    d += 1;
    if (d > last) {
      state.PauseTiming();
      d = first;
      pdk.Init();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PaddockDayRyegrass(benchmark::State& state) { RunPaddockDays(state, false); }
BENCHMARK(BM_PaddockDayRyegrass);

void BM_PaddockDayRyegrassClover(benchmark::State& state) { RunPaddockDays(state, true); }
BENCHMARK(BM_PaddockDayRyegrassClover);

}  // namespace
