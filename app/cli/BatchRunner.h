// Runs the scenarios of a plan on worker processes, each scenario a `verda-cli run` of its own
// simulation file in a temporary folder that is renamed to the scenario's folder once it finished.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "io/BatchPlan.h"

namespace verda::cli {

struct TBatchRunOptions {
  std::filesystem::path Out;
  int Jobs = 1;
  bool Force = false;  // rerun scenarios that finished before
  bool Quiet = false;  // no progress
};

struct TBatchRunCount {
  int Finished = 0;  // run now or kept from before
  int Failed = 0;
  bool Stopped = false;
};

// Checks a scenario as a run would see it: its simulation file written, read back and prepared
// with its climate; the message naming the scenario and the setting, or empty.
std::string CheckScenario(const TBatchScenario& s);

TBatchRunCount RunScenarios(const TBatchPlan& plan, const std::vector<const TBatchScenario*>& scenarios,
                            const TBatchRunOptions& o);

// Processors this process may run on.
int AvailableCores();

}  // namespace verda::cli
