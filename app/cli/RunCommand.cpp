// verda-cli run: runs a simulation exactly as the window's Run button does, with its progress on
// standard error (a bar on a terminal, a line at each tenth otherwise); Ctrl-C stops it the way Stop does. Prints an annual summary, or JSON, and can
// write every stored day as CSV.
#include <csignal>
#include <iostream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "app/cli/GwpOptions.h"
#include "app/cli/RunCsv.h"
#include "app/cli/RunExport.h"
#include "app/cli/RunGraphs.h"
#include "app/cli/RunSetup.h"
#include "io/ProgressText.h"
#include "io/SILOReader.h"
#include "io/StorageExport.h"
#include "io/VDFrmOptions.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda::cli {

namespace {

struct RunOptions {
  std::string sim;
  std::string climate;
  std::string start, end;
  int loops = 0;
  int variant = -1;
  std::string csv;
  bool force = false;
  bool quiet = false;
  bool json = false;
  TGraphFilesOptions graphs;
  TGwpOptions gwp;
};

TRunController* RunningController = nullptr;
volatile bool OutputsStopped = false;

extern "C" void StopOnInterrupt(int) {
  if (RunningController != nullptr) RunningController->Stop();
}

// Ctrl-C while the outputs are written: what is being written is finished or removed, never left half.
extern "C" void StopOutputs(int) { OutputsStopped = true; }

// The outputs may not name an input, the CSV folder may not hold an earlier run's set unless
// --force, and the display and export choices must fit the farm; all checked before the run.
std::string CheckOutputs(const RunOptions& o, const TRunSetup& setup) {
  const std::vector<std::string> inputs{o.sim, setup.ClimateFile.string()};
  for (const std::string& output : {o.csv, ExportFile(), o.graphs.Dir})
    if (std::string refused = OutputOverInput(output, inputs); !refused.empty()) return refused;
  if (std::string refused = CheckRunGraphs(o.graphs, *setup.Sim, setup.Dates); !refused.empty()) return refused;
  if (std::string refused = CheckExportChoices(*setup.Sim); !refused.empty()) return refused;
  if (!o.csv.empty()) return CheckCsvFolder(o.csv, o.force);
  return {};
}

int WriteOutputs(const RunOptions& o, TKWsim& sim, const TStorage& storage, const TRunController& run) {
  if (!o.csv.empty())
    if (const std::string failed = WriteCsvSet(storage, sim, o.csv, OutputsStopped); !failed.empty()) return Fail(failed);
  if (OutputsStopped) return Fail("Interrupted: no further outputs were written");
  if (const int rc = ExportAfterRun(sim, storage, o.sim); rc != 0) return rc;
  if (OutputsStopped) return Fail("Interrupted: no further outputs were written");
  return WriteRunGraphs(o.graphs, sim, storage, run);
}

int RunRun(const RunOptions& o) {
  TRunSetup setup;
  const std::string failure = PrepareRun({o.sim, o.climate, o.start, o.end, o.loops, o.variant}, setup);
  if (!failure.empty()) return Fail(failure);
  if (const std::string refused = CheckOutputs(o, setup); !refused.empty()) return Fail(refused);
  TKWsim* sim = setup.Sim.get();
  auto storage = std::make_unique<TStorage>();

  TRunController run(*sim, *storage);
  const std::filesystem::path climateFile = setup.ClimateFile;
  run.SetSILOClimate([climateFile](TClimate& climate, std::string& problem) {
    return ReadSILOFile(climate, climateFile, &problem);
  });
  run.SetRunDates(setup.Dates);
  TProgressText progress(std::cerr, ::isatty(STDERR_FILENO) == 1);
  if (!o.quiet) run.Hooks.Progress = [&progress](Integer percent) { progress.Show(percent); };

  RunningController = &run;
  const auto previous = std::signal(SIGINT, StopOnInterrupt);
  const TRunResult result = run.RunSimulation();
  std::signal(SIGINT, previous);
  RunningController = nullptr;
  progress.Finish();
  if (!result.Completed) return Fail(PlainLines(result.Message));
  ApplyGwpOptions(o.gwp, *sim, *storage);

  if (o.json) {
    std::cout << StorageAnnualJson(*storage);
  } else {
    std::cout << RunSummaryText(*storage, *sim, ReadUserOptions(sim->Model())->MilkUnits_L());
  }
  OutputsStopped = false;
  const auto beforeOutputs = std::signal(SIGINT, StopOutputs);
  const int rc = WriteOutputs(o, *sim, *storage, run);
  std::signal(SIGINT, beforeOutputs);
  return rc;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto o = std::make_shared<RunOptions>();
  CLI::App* sub = app.add_subcommand("run", "Run a simulation and summarise its results by year");
  sub->add_option("SIM", o->sim, "Simulation file (default: the default simulation over the built-in climate)");
  sub->add_option("--climate", o->climate, "SILO climate file (default: the built-in Dalby record)");
  AddDateOptions(sub, o->start, o->end, "the simulation's dates, else the climate's complete years");
  sub->add_option("--loops", o->loops, "Passes over the period; results are stored in the last")->check(CLI::PositiveNumber);
  sub->add_option("--csv", o->csv, "Write every stored day as CSV files into this folder");
  sub->add_flag("--force", o->force, "Replace the CSV files of an earlier run in the --csv folder");
  sub->add_option("--variant", o->variant, VariantHelp("the variant that wrote SIM, else 1"))->check(CLI::Range(0, 2));
  sub->add_flag("--quiet", o->quiet, "No progress bar");
  sub->add_flag("--json", o->json, "Print the annual values of every paddock and animal item as JSON (sums of fluxes, means of levels)");
  AddRunGraphsOptions(sub, o->graphs);
  AddRunExportOptions(*sub);
  AddGwpOptions(sub, o->gwp);
  return [o] { return RunRun(*o); };
});

}  // namespace

}  // namespace verda::cli
