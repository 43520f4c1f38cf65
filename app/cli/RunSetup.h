// Prepares a command-line run as the window's Run button does: the simulation (a file's settings,
// dates and climate source, or the default simulation), the climate opened, the dates and passes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "farm/KWSim.h"

namespace verda::cli {

struct TRunSetupOptions {
  std::string Sim;      // simulation file; empty: the default simulation of variant 1
  std::string Climate;  // SILO file overriding the simulation's; empty: its own or the built-in one
  std::string Start, End;  // yyyy-mm-dd overriding the dates
  int Loops = 0;           // passes over the period; 0 keeps the simulation's
  int Variant = -1;        // model variant; -1: the one that wrote the file, else 1
};

struct TRunSetup {
  std::unique_ptr<TKWsim> Sim;
  TSimDates Dates{};
  std::filesystem::path ClimateFile;  // the file the run controller reads again
};

// Returns the message of the first failure, or an empty text with setup filled in. Messages of
// the simulation file that are not failures go to standard error.
std::string PrepareRun(const TRunSetupOptions& o, TRunSetup& setup);

}  // namespace verda::cli
