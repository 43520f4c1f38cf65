// Simulated paddock-days per second of the default farm of the RVS variant run as a single-paddock
// farm (set-stocked sheep, monthly cutting, wheat crop) through ten years of the Dalby record:
// the driver's whole day with its schedules, animals and balances.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "farm/KWSim.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace {

using namespace verda;

const std::filesystem::path ClimateFile =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "AU_Dalby_fao56.txt";

void RunFarmDays(benchmark::State& state, Integer option) {
  auto sim = std::make_unique<TKWsim>(1);
  if (!LoadSILOClimate(sim->Climate(), ClimateFile).Loaded) {
    state.SkipWithError("climate file not found");
    return;
  }
  const TDateTime first = EncodeDate(1920, 1, 1), last = EncodeDate(1929, 12, 31);
  sim->SetManOption(option);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p == sim->Single_pdk());
  sim->SetDates({first, last});
  sim->Init();
  TDateTime d = first;
  for (auto _ : state) {
    sim->SetToday(d);
    sim->RunOneDay();
    benchmark::DoNotOptimize(sim->Paddock(1).Vars().Wtot[elC][0]);
    d += 1;
    if (d > last) {
      state.PauseTiming();
      d = first;
      sim->Init();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * sim->GetNoPaddocks());
}

void BM_FarmDayGrazed(benchmark::State& state) { RunFarmDays(state, moSP_Graze); }
BENCHMARK(BM_FarmDayGrazed);

void BM_FarmDayCut(benchmark::State& state) { RunFarmDays(state, moSP_Cut); }
BENCHMARK(BM_FarmDayCut);

void BM_FarmDayCrop(benchmark::State& state) { RunFarmDays(state, moSP_Crop); }
BENCHMARK(BM_FarmDayCrop);

}  // namespace
