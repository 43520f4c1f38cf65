// Values of a simulation that no farm can have, refused before a run with a message naming the
// value: the file readers, the command line and the window share these checks.
#pragma once

#include <string>

#include "farm/KWSim.h"

namespace verda {

// The most passes over the simulated period.
constexpr Integer MaxSimLoops = 1000;
// The largest paddock area, ha: ten times the largest holdings there are.
constexpr Single MaxPaddockArea = 1.0e7f;

// Empty when the simulation can be run; otherwise the message naming the first impossible value
// (paddock areas, the paddocks taking part, the holding paddock, the passes, the climate parameters).
std::string ImpossibleSimValue(const TKWsim& sim);

}  // namespace verda
