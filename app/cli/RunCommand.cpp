// verda-cli run: runs a simulation exactly as the window's Run button does, with a progress bar
// on standard error; Ctrl-C stops it the way Stop does. Prints an annual summary, or JSON, and can
// write every stored day as CSV.
#include <csignal>
#include <iostream>
#include <memory>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "app/cli/RunExport.h"
#include "app/cli/RunGraphs.h"
#include "io/KWSimFileHandling.h"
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
};

TRunController* RunningController = nullptr;

extern "C" void StopOnInterrupt(int) {
  if (RunningController != nullptr) RunningController->Stop();
}

void DrawProgress(Integer percent) {
  const int width = 40;
  const int filled = static_cast<int>(percent) * width / 100;
  std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
            << std::string(static_cast<std::size_t>(width - filled), ' ') << "] " << percent << "%" << std::flush;
}

int RunRun(const RunOptions& o) {
  auto sim = std::make_unique<TKWsim>(1);
  auto storage = std::make_unique<TStorage>();

  // A simulation file brings its own settings, dates and climate source.
  TClimateSource source;
  if (!o.sim.empty()) {
    TVDFrmOptions options(1);
    const TSimFileResult opened = OpenSimulation(o.sim, *sim, options, source, o.climate.empty());
    for (const std::string& m : opened.Messages) std::cerr << PlainLines(m) << "\n";
    if (!opened.Ok) return 1;
    if (o.climate.empty() && !(source.UseSILO && source.FileLoaded))
      return Fail("The simulation file names no SILO climate file that could be read: use --climate");
  }

  // Opening the climate, as the window does before a run; the run reads it again.
  const std::filesystem::path file = !o.climate.empty() ? std::filesystem::path(o.climate)
                                     : !o.sim.empty()   ? std::filesystem::path(source.FileName)
                                                        : DefaultClimatePath();
  const TSILOLoadResult loaded = LoadSILOClimate(sim->Climate(), file);
  if (!loaded.Loaded) return Fail(PlainLines(loaded.Message));
  const TClimateDates& c = sim->Climate().Dates();
  TSimDates dates{EncodeDate(c.yr_start, 1, 1), EncodeDate(c.yr_end, 12, 31)};
  if (!o.sim.empty()) dates = sim->Dates();
  if (!o.start.empty() && !ParseIsoDate(o.start, dates.dt_start)) return Fail("Invalid start date: " + o.start);
  if (!o.end.empty() && !ParseIsoDate(o.end, dates.dt_end)) return Fail("Invalid end date: " + o.end);
  if (o.loops > 0) {
    TVDOptions v = sim->VDOptions();
    v.SimLoops = o.loops;
    sim->SetVDOptions(v);
  }

  TRunController run(*sim, *storage);
  const std::filesystem::path climateFile = loaded.FileName;
  run.SetSILOClimate([climateFile](TClimate& climate) { return ReadSILOFile(climate, climateFile); });
  run.SetRunDates(dates);
  bool drawn = false;
  if (!o.quiet)
    run.Hooks.Progress = [&drawn](Integer percent) {
      DrawProgress(percent);
      drawn = true;
    };

  RunningController = &run;
  const auto previous = std::signal(SIGINT, StopOnInterrupt);
  const TRunResult result = run.RunSimulation();
  std::signal(SIGINT, previous);
  RunningController = nullptr;
  if (drawn) std::cerr << "\n";
  if (!result.Completed) return Fail(result.Message);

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
  sub->add_flag("--json", o->json, "Print the annual totals of every paddock and animal item as JSON");
  AddRunGraphsOptions(sub, o->graphs);
  AddRunExportOptions(*sub);
  return [o] { return RunRun(*o); };
});

}  // namespace

}  // namespace verda::cli
