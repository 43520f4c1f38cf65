// The simulation file of one scenario: the base file with the scenario's settings applied, each
// checked against the type its element declares, and the climate file named by its full path so
// the file runs alone from any folder.
#pragma once

#include <filesystem>
#include <string>

#include "io/BatchPlan.h"

namespace verda {

// The scenario's simulation file as text; false with a message naming the setting in error.
bool ScenarioSimulationText(const TBatchScenario& s, std::string& text, std::string& error);

}  // namespace verda
