// Speed and memory of whole runs as the Run button makes them: the default simulation over the
// built-in climate's whole period, and a thirty-paddock rotation over twenty years. Reports
// simulated paddock-days per second and the process's peak resident memory (VmHWM) so far.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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

// One whole run; false (with the message as the error) when the controller refuses it.
void Run(benchmark::State& state, Integer option, Integer paddocks, TDateTime d0, TDateTime d1) {
  double paddockDays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto sim = std::make_unique<TKWsim>(1);
    auto storage = std::make_unique<TStorage>();
    sim->SetManOption(option);
    for (Integer p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= paddocks);
    TRunController run(*sim, *storage);
    const std::filesystem::path file = ClimateFile();
    run.SetSILOClimate([file](TClimate& c) { return ReadSILOFile(c, file); });
    if (d0 == 0) {
      if (!LoadSILOClimate(sim->Climate(), file).Loaded) {
        state.SkipWithError("the built-in climate cannot be read");
        return;
      }
      d0 = EncodeDate(sim->Climate().Dates().yr_start, 1, 1);
      d1 = EncodeDate(sim->Climate().Dates().yr_end, 12, 31);
    }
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

void BM_DefaultSimulationWholeClimate(benchmark::State& state) { Run(state, moSP_Graze, 1, 0, 0); }
BENCHMARK(BM_DefaultSimulationWholeClimate)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThirtyPaddockRotation20Years(benchmark::State& state) {
  Run(state, moMP_Graze, MaxPaddocks, EncodeDate(1911, 1, 1), EncodeDate(1930, 12, 31));
}
BENCHMARK(BM_ThirtyPaddockRotation20Years)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
