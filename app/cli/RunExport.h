// The spreadsheet export of verda-cli run: its options, and the export after a completed run.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "farm/KWSim.h"
#include "results/KWSimStorage.h"

namespace verda::cli {

// Adds --xlsx, --selection, --paddocks and --animals to the run command.
void AddRunExportOptions(CLI::App& run);
// The workbook named by --xlsx; empty when none.
const std::string& ExportFile();
// Before the run: the saved selection of --selection found, and the paddock and animal group lists
// of --paddocks and --animals read and fitting the farm; empty when they do, else the message.
std::string CheckExportChoices(const TKWsim& sim);
// Writes the workbook when --xlsx was given; 0, or the exit code of a failure already reported.
int ExportAfterRun(TKWsim& sim, const TStorage& storage, const std::string& simFile);

}  // namespace verda::cli
