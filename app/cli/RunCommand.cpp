// verda-cli run: runs a simulation exactly as the window's Run button does, with its progress on
// standard error (a bar on a terminal, a line at each tenth otherwise); Ctrl-C stops it the way Stop does. Prints an annual summary, or JSON, and can
// write every stored day as CSV.
#include <csignal>
#include <iostream>
#include <memory>

#include <unistd.h>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "app/cli/GwpOptions.h"
#include "app/cli/RunExport.h"
#include "app/cli/RunGraphs.h"
#include "app/cli/RunSetup.h"
#include "io/ProgressText.h"
#include "io/SILOReader.h"
#include "io/StorageExport.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda::cli {

namespace {

struct RunOptions {
  std::string sim;
  std::string climate;
  std::string start, end;
  int loops = 0;
  std::string csv;
  bool quiet = false;
  bool json = false;
  TGraphFilesOptions graphs;
  TGwpOptions gwp;
};

TRunController* RunningController = nullptr;

extern "C" void StopOnInterrupt(int) {
  if (RunningController != nullptr) RunningController->Stop();
}

int RunRun(const RunOptions& o) {
  TRunSetup setup;
  const std::string failure = PrepareRun({o.sim, o.climate, o.start, o.end, o.loops}, setup);
  if (!failure.empty()) return Fail(failure);
  TKWsim* sim = setup.Sim.get();
  auto storage = std::make_unique<TStorage>();

  TRunController run(*sim, *storage);
  const std::filesystem::path climateFile = setup.ClimateFile;
  run.SetSILOClimate([climateFile](TClimate& climate) { return ReadSILOFile(climate, climateFile); });
  run.SetRunDates(setup.Dates);
  TProgressText progress(std::cerr, ::isatty(STDERR_FILENO) == 1);
  if (!o.quiet) run.Hooks.Progress = [&progress](Integer percent) { progress.Show(percent); };

  RunningController = &run;
  const auto previous = std::signal(SIGINT, StopOnInterrupt);
  const TRunResult result = run.RunSimulation();
  std::signal(SIGINT, previous);
  RunningController = nullptr;
  progress.Finish();
  if (!result.Completed) return Fail(result.Message);
  ApplyGwpOptions(o.gwp, *sim, *storage);

  if (o.json) {
    std::cout << StorageAnnualJson(*storage);
  } else {
    std::cout << RunSummaryText(*storage, *sim);
  }
  std::string failed;
  if (!o.csv.empty() && !WriteStorageCsv(*storage, *sim, o.csv, failed)) return Fail("Unable to write the file: " + failed);
  if (const int rc = ExportAfterRun(*sim, *storage, o.sim); rc != 0) return rc;
  return WriteRunGraphs(o.graphs, *sim, *storage, run);
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto o = std::make_shared<RunOptions>();
  CLI::App* sub = app.add_subcommand("run", "Run a simulation and summarise its results by year");
  sub->add_option("SIM", o->sim, "Simulation file (default: the default simulation over the built-in climate)");
  sub->add_option("--climate", o->climate, "SILO climate file (default: the built-in Dalby record)");
  sub->add_option("--start", o->start, "First simulated day, yyyy-mm-dd (default: the climate's first complete year)");
  sub->add_option("--end", o->end, "Last simulated day, yyyy-mm-dd (default: the climate's last complete year)");
  sub->add_option("--loops", o->loops, "Passes over the period; results are stored in the last")->check(CLI::PositiveNumber);
  sub->add_option("--csv", o->csv, "Write every stored day as CSV files into this folder");
  sub->add_flag("--quiet", o->quiet, "No progress bar");
  sub->add_flag("--json", o->json, "Print the annual values of every paddock and animal item as JSON (sums of fluxes, means of levels)");
  AddRunGraphsOptions(sub, o->graphs);
  AddRunExportOptions(*sub);
  AddGwpOptions(sub, o->gwp);
  return [o] { return RunRun(*o); };
});

}  // namespace

}  // namespace verda::cli
