/*
 * Sets the factors, and has the storage recompute its CO2e results only when it holds this
 * simulation.
 */
#include "results/GHGFactorsChange.h"

namespace verda {

void ChangeGHGfactors(TKWsim& sim, TStorage& storage, const TGHGfactors& factors) {
  sim.SetGHGfactors(factors);
  if (storage.stKWsim() == &sim) storage.ReSetCO2e();
}

}  // namespace verda
