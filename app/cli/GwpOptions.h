// --gwp PRESET, or --ch4-gwp X and --n2o-gwp Y, for the commands that run a simulation: the CO2e
// results are recomputed after the run with the chosen greenhouse-gas factors.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "farm/KWSim.h"
#include "results/KWSimStorage.h"

namespace verda::cli {

struct TGwpOptions {
  std::string Preset;
  float CH4 = 0, N2O = 0;
  CLI::Option *CH4Opt = nullptr, *N2OOpt = nullptr;
};

void AddGwpOptions(CLI::App* sub, TGwpOptions& o);

// After a completed run: the chosen factors (a preset, or custom values beside the simulation's
// own for a gas not given) go into the simulation and its stored CO2e results; nothing without
// an option.
void ApplyGwpOptions(const TGwpOptions& o, TKWsim& sim, TStorage& storage);

}  // namespace verda::cli
