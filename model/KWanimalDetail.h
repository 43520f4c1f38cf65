// Helpers shared by the animal's source files: the fixed constants and the preference weights
// of the four pasture pools of one offered species.
#pragma once

#include <algorithm>

#include "model/KWanimalConst.h"
#include "model/KWanimalTypes.h"
#include "model/KWPlantResponses.h"

namespace verda::animal {

using TPoolWeights = TGrazeWeights;

inline int OfferedSpecies(const TAnimalPastureInputs& pi) { return std::clamp<int>(pi.NoSp, 0, 5); }

inline TPoolWeights PoolWeights(const TAnimalPastureInputs& pi, int i) {
  return GrazeWeights(pi.pref_sp[i], pi.pref_sp_live[i], pi.pref_sp_leaf[i], pi.Wpasture_live_leaf[elC][i],
                      pi.Wpasture_live_sheath[elC][i], pi.Wpasture_dead_leaf[elC][i], pi.Wpasture_dead_sheath[elC][i]);
}

}  // namespace verda::animal
