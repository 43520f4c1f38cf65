// Speed and memory of whole runs as the Run button makes them, over the built-in climate's whole
// period: the default simulation (one paddock set-stocked with sheep), and a thirty-paddock rotation
// grazed by a herd of 300 dairy cows under thresholds that move the herd through the paddocks (the
// example dairy farm). Reports simulated paddock-days per second and the process's
// peak resident memory (VmHWM) so far.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "farm/DairyRotation.h"
#include "farm/KWSim.h"
#include "io/SILOReader.h"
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

// One whole run over the climate's complete years; the controller's message is the error when it
// refuses the run.
void Run(benchmark::State& state, bool dairy) {
  double paddockDays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto sim = std::make_unique<TKWsim>(1);
    auto storage = std::make_unique<TStorage>();
    if (dairy) {
      SetUpDairyRotation(*sim);
    } else {
      for (Integer p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p == 1);
    }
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

void BM_DefaultSimulationWholeClimate(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_DefaultSimulationWholeClimate)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThirtyPaddockDairyRotationWholeClimate(benchmark::State& state) {
  Run(state, true);
}
BENCHMARK(BM_ThirtyPaddockDairyRotationWholeClimate)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
