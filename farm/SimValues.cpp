/*
 * Checks a simulation's values in a fixed order and returns the first message: each paddock taking
 * part, whether any takes part, the holding paddock and the pass count. When all of these pass,
 * the climate parameters' own check decides the result.
 */
#include "farm/SimValues.h"

#include <cmath>

#include "model/ClimateChecks.h"
#include "model/KWUtils.h"

namespace verda {

std::string ImpossibleSimValue(const TKWsim& sim) {
  bool any = false;
  for (Integer p = 1; p <= MaxPaddocks; ++p) {
    // In a single-paddock run only the chosen paddock counts, whatever the other paddocks'
    // implement flags say.
    const bool used = sim.Single_pdk_sim() ? p == sim.Single_pdk() : sim.ImplementPaddock(p);
    if (!used) continue;
    any = true;
    const Single area = sim.Paddock(p).Params().area;
    // Written as a negated test so that a NaN area fails as well.
    if (!(area > 0 && area <= MaxPaddockArea))
      return "The area of paddock " + std::to_string(p) + ", " + FormatShortest(area) + " ha, is not above 0 and at most " +
             FormatShortest(MaxPaddockArea) + " ha";
  }
  if (!any) return "The farm has no paddock taking part: implement at least one";
  if (sim.MP_HoldingPdk() < 1 || sim.MP_HoldingPdk() > MaxPaddocks)
    return "The holding paddock " + std::to_string(sim.MP_HoldingPdk()) + " is not a paddock from 1 to " +
           std::to_string(MaxPaddocks);
  if (sim.VDOptions().SimLoops > MaxSimLoops)
    return "The passes over the period, " + std::to_string(sim.VDOptions().SimLoops) + ", are more than " +
           std::to_string(MaxSimLoops);
  return ImpossibleClimateParam(sim.Climate().Params());
}

}  // namespace verda
