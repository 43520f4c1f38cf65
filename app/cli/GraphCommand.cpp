// verda-cli graph: runs a simulation as "run" does and draws the chosen graphs of the catalogue
// into picture files, with the user's graph settings and no display needed.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "app/cli/GwpOptions.h"
#include "app/cli/RunGraphs.h"
#include "app/cli/RunSetup.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"
#include "results/VDGrStuff.h"

namespace verda::cli {

namespace {

// Args holds the optional simulation file followed by the graph numbers. They share one positional
// option, and RunGraph separates them.
struct GraphOptions {
  std::vector<std::string> Args;  // [SIM] ID...
  std::string Climate, Start, End;
  int Loops = 0;
  int Variant = -1;
  bool Quiet = false;
  TGraphFilesOptions Files;
  TGwpOptions Gwp;
};

// A file-scope pointer because a signal handler takes no context. It is set only while
// RunSimulation is running.
TRunController* RunningController = nullptr;

// Asks the running simulation to stop on Ctrl-C; once the run is over the pointer is null and the
// handler does nothing.
extern "C" void StopGraphRun(int) {
  if (RunningController != nullptr) RunningController->Stop();
}

// Digits only and fewer than nine of them, so std::stoi cannot overflow. "-3" and "1e2" are not
// numbers here.
bool IsNumber(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() < 9;
}

int RunGraph(const GraphOptions& o) {
  std::vector<std::string> args = o.Args;
  std::string simFile;
  // "farm.vd 3 7" reads farm.vd and draws graphs 3 and 7, while "3 7" draws them from the default
  // simulation. A first argument made only of digits is always taken as a graph number.
  if (!args.empty() && !IsNumber(args.front())) {
    simFile = args.front();
    args.erase(args.begin());
  }
  if (args.empty()) return Fail("Name at least one graph by its number.");
  TGrStuff catalogue;
  catalogue.Init();
  std::vector<int> ids;
  for (const auto& a : args) {
    // Every number is checked against the catalogue before the run, so a wrong one fails without
    // simulating.
    const int id = IsNumber(a) ? std::stoi(a) : -1;
    if (id < 0 || id >= catalogue.GrStuffNo() || !catalogue.GrData[static_cast<std::size_t>(id)].Defined())
      return Fail("There is no graph " + a + " in the catalogue.");
    ids.push_back(id);
  }
  TRunSetup setup;
  const std::string failure = PrepareRun({simFile, o.Climate, o.Start, o.End, o.Loops, o.Variant}, setup);
  if (!failure.empty()) return Fail(failure);
  TKWsim* sim = setup.Sim.get();
  auto storage = std::make_unique<TStorage>();

  TRunController run(*sim, *storage);
  const std::filesystem::path climateFile = setup.ClimateFile;
  // The lambda keeps its own copy of the climate path, so it does not depend on setup when the
  // controller calls it.
  run.SetSILOClimate([climateFile](TClimate& climate, std::string& problem) {
    return ReadSILOFile(climate, climateFile, &problem);
  });
  run.SetRunDates(setup.Dates);
  if (!o.Quiet) run.Hooks.Year = [](Integer year) { std::cerr << "\r" << year << std::flush; };
  RunningController = &run;
  // The handler is installed only around the run, and the previous one is put back afterwards.
  const auto previous = std::signal(SIGINT, StopGraphRun);
  const TRunResult result = run.RunSimulation();
  std::signal(SIGINT, previous);
  RunningController = nullptr;
  // The carriage return moves the cursor back over the year counter, so the next message starts at
  // the beginning of the line.
  if (!o.Quiet) std::cerr << "\r";
  if (!result.Completed) return Fail(PlainLines(result.Message));
  // The factors are applied after the run and before drawing, so the CO2e graphs use the chosen
  // factors.
  ApplyGwpOptions(o.Gwp, *sim, *storage);
  return WriteCatalogueGraphs(o.Files, ids, *sim, *storage, run);
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto o = std::make_shared<GraphOptions>();
  CLI::App* sub = app.add_subcommand("graph", "Run a simulation and draw graphs of the catalogue into picture files");
  sub->add_option("SIM_AND_IDS", o->Args,
                  "Simulation file (optional; default: the default simulation over the built-in climate), then the "
                  "numbers of the graphs")
      ->required();
  sub->add_option("--out", o->Files.Dir, "Folder of the pictures (graph_<number>.<format>)")->required();
  sub->add_option("--climate", o->Climate, "SILO climate file (default: the built-in Dalby record)");
  AddDateOptions(sub, o->Start, o->End, "the simulation's dates, else the climate's complete years");
  sub->add_option("--loops", o->Loops, "Passes over the period; results are stored in the last")
      ->check(CLI::PositiveNumber);
  sub->add_option("--variant", o->Variant, VariantHelp("the variant that wrote SIM, else 1"))->check(CLI::Range(0, 2));
  sub->add_flag("--quiet", o->Quiet, "No progress");
  AddGraphDisplayOptions(sub, o->Files);
  AddGwpOptions(sub, o->Gwp);
  return [o] { return RunGraph(*o); };
});

}  // namespace

}  // namespace verda::cli
