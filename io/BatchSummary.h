// The summary of a batch: one CSV row per scenario with its factor values and, over the complete
// years of its run, the mean and the chosen percentiles of the main annual outputs of the farm.
#pragma once

#include <filesystem>
#include <string>

#include "io/BatchPlan.h"

namespace verda {

// Files of a scenario's folder.
inline constexpr const char* ScenarioSimulationFile = "simulation.rvsx";
inline constexpr const char* ScenarioAnnualFile = "annual.json";
inline constexpr const char* ScenarioLogFile = "run.log";

// The folder of a scenario that failed (kept for its log) beside the folders of finished ones.
std::filesystem::path FailedScenarioFolder(const std::filesystem::path& finished);

// The last message line of a scenario's log ("" when there is none).
std::string LastLogLine(const std::filesystem::path& log);

// summary.csv of the plan's scenarios in out: status "done", "failed" (with the message) or "not run".
std::string BatchSummaryCsv(const TBatchPlan& plan, const std::filesystem::path& out);

}  // namespace verda
