// A plan of scenarios: base simulation files, climate files and settings of the simulation file,
// combined as a Cartesian product of factors or listed row by row, read from a JSON plan file.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace verda {

// One setting of a simulation file: an element path below the root ("KWsim/VDOptions/SimLoops"),
// with "[i]" on the last element for entry i (from 0) of a list value, and its new text.
struct TBatchSetting {
  std::string Path;
  std::string Value;
};

struct TBatchScenario {
  int Number = 0;                          // from 1, in plan order
  std::filesystem::path Simulation;        // base simulation file
  std::filesystem::path Climate;           // SILO file; empty: the simulation's own
  std::vector<TBatchSetting> Settings;     // fixed settings, then the scenario's own
  std::vector<std::string> FactorValues;   // in the order of TBatchPlan::FactorNames
};

struct TBatchPlan {
  std::filesystem::path File;
  std::vector<std::string> FactorNames;    // "simulation", "climate" when they vary, then settings
  std::vector<double> Percentiles{10, 50, 90};
  std::vector<TBatchScenario> Scenarios;
};

// Reads the plan (names of files relative to the plan's folder); false with the message in error.
bool LoadBatchPlan(const std::filesystem::path& file, TBatchPlan& plan, std::string& error);

// The scenario's folder name in the output folder: "scenario-0001".
std::string ScenarioFolderName(const TBatchPlan& plan, const TBatchScenario& s);

}  // namespace verda
