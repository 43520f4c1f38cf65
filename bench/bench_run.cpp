// Speed and memory of whole runs as the Run button makes them, over the built-in climate's whole
// period: the default simulation (one paddock set-stocked with sheep), and a thirty-paddock rotation
// grazed by a herd of 300 dairy cows. Reports simulated paddock-days per second and the process's
// peak resident memory (VmHWM) so far.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "farm/KWSim.h"
#include "io/SILOReader.h"
#include "model/KWanimal.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace {

using namespace verda;

std::filesystem::path ClimateFile() {
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
  return root / "examples" / "AU_Dalby_fao56.txt";
}

// Peak resident set of the process in MB, from /proc/self/status.
double PeakMemoryMB() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Replaces every mob with dairy cows and grazes one herd of 300 cows.
void DairyHerd(TKWsim& sim) {
  const TKWanimal dairy(3);
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) sim.Animal(n).Assign(&dairy);
  const Integer cat = sim.AnimalCat();
  sim.SetManOption_stock(cat, 3);
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) sim.SetImplementAnimalSysNo(cat, n, n == 1);
  sim.SetNoAnimals_init(cat, 1, 300);
}

// One whole run over the climate's complete years; the controller's message is the error when it
// refuses the run.
void Run(benchmark::State& state, Integer option, Integer paddocks, bool dairy) {
  double paddockDays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto sim = std::make_unique<TKWsim>(1);
    auto storage = std::make_unique<TStorage>();
    sim->SetManOption(option);
    for (Integer p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= paddocks);
    if (dairy) DairyHerd(*sim);
    TRunController run(*sim, *storage);
    const std::filesystem::path file = ClimateFile();
    run.SetSILOClimate([file](TClimate& c) { return ReadSILOFile(c, file); });
    if (!LoadSILOClimate(sim->Climate(), file).Loaded) {
      state.SkipWithError("the built-in climate cannot be read");
      return;
    }
    const TDateTime d0 = EncodeDate(sim->Climate().Dates().yr_start, 1, 1);
    const TDateTime d1 = EncodeDate(sim->Climate().Dates().yr_end, 12, 31);
    run.SetRunDates({d0, d1});
    state.ResumeTiming();
    const TRunResult r = run.RunSimulation();
    if (!r.Completed) {
      state.SkipWithError(r.Message.c_str());
      return;
    }
    paddockDays += (d1 - d0 + 1) * sim->GetNoPaddocks();
  }
  state.counters["paddock_days"] = benchmark::Counter(paddockDays, benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMemoryMB();
}

void BM_DefaultSimulationWholeClimate(benchmark::State& state) { Run(state, moSP_Graze, 1, false); }
BENCHMARK(BM_DefaultSimulationWholeClimate)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThirtyPaddockDairyRotationWholeClimate(benchmark::State& state) {
  Run(state, moMP_Graze, MaxPaddocks, true);
}
BENCHMARK(BM_ThirtyPaddockDairyRotationWholeClimate)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
