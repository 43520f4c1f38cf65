// Speed of the spreadsheet export of a thirty-year run ("All variables"): the default grazing farm,
// and a four-paddock rotation with every paddock marked. Reports the workbook's size in MB.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "io/SILOReader.h"
#include "io/xlExport.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace {

using namespace verda;

// The built-in climate beside the sources. A compiler cache may give this file's name relative to
// the build folder; the folder above the program's own then holds the sources.
std::filesystem::path ClimateFile() {
  const std::filesystem::path name = std::filesystem::path("examples") / "AU_Dalby_fao56.txt";
  const std::filesystem::path beside = std::filesystem::path(__FILE__).parent_path().parent_path() / name;
  std::error_code ec;
  if (std::filesystem::exists(beside, ec)) return beside;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? beside : program.parent_path().parent_path().parent_path() / name;
}

void Export(benchmark::State& state, Integer option, Integer paddocks) {
  auto sim = std::make_unique<TKWsim>(1);
  TStorage storage;
  sim->SetManOption(option);
  for (Integer p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= paddocks);
  TRunController run(*sim, storage);
  run.SetSILOClimate([](TClimate& c) { return ReadSILOFile(c, ClimateFile()); });
  run.SetRunDates({EncodeDate(1911, 1, 1), EncodeDate(1940, 12, 31)});
  const TRunResult r = run.RunSimulation();
  if (!r.Completed) {
    state.SkipWithError(r.Message.c_str());
    return;
  }
  const auto dir = std::filesystem::temp_directory_path() / ("verda_bench_export_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  TVDFrmOptions options(1);
  options.SetRegistryFile(dir / "registry.json");
  TVerdaExcelExport engine;
  engine.SetFrmOptions(&options);
  engine.SetKWsim(sim.get());
  engine.SetStorage(&storage);
  engine.SetOutputFile(dir / "export.xlsx");
  TxlExport dialog(engine, options);
  dialog.Prepare();
  for (Integer p = 1; p <= paddocks; ++p) engine.exPdk[p] = true;
  for (auto _ : state) {
    if (dialog.RunExport() != 0) {
      state.SkipWithError("the export failed");
      break;
    }
  }
  std::error_code ec;
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(dir / "export.xlsx", ec)) / 1e6;
  std::filesystem::remove_all(dir, ec);
}

void BM_ExportThirtyYears(benchmark::State& state) { Export(state, moSP_Graze, 1); }
void BM_ExportThirtyYearsRotation(benchmark::State& state) { Export(state, moMP_Graze, 4); }

}  // namespace

BENCHMARK(BM_ExportThirtyYears)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_ExportThirtyYearsRotation)->Unit(benchmark::kSecond)->Iterations(1);
