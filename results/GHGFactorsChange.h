// Changing the greenhouse-gas factors of a simulation after a run, as the GHG coefficients
// dialog's OK does: the stored CO2e results follow without running again.
#pragma once

#include "farm/KWSim.h"
#include "results/KWSimStorage.h"

namespace verda {

// Gives the simulation the factors and recomputes the CO2e results the storage holds for it (the
// daily net emission and every total and statistic built from it).
void ChangeGHGfactors(TKWsim& sim, TStorage& storage, const TGHGfactors& factors);

}  // namespace verda
