/*
 * Sets a simulation up as the dairy rotation. It selects multi-paddock grazing on every paddock
 * and assigns each animal system from a type-3 animal. Only system 1 of the current category is
 * implemented, starting with DairyRotationHerd animals. The four grazing phases get option 3 and
 * weight thresholds converted from t DM/ha.
 */
#include "farm/DairyRotation.h"

#include "model/KWanimal.h"

namespace verda {

namespace {

// For example, 2 t DM/ha becomes 2/22.22, about 0.09 kg C m-2.
constexpr double CperDM_tha = 1.0 / 22.222221;  // t DM/ha to kg C m-2

}  // namespace

void SetUpDairyRotation(TKWsim& sim) {
  sim.SetManOption(moMP_Graze);
  for (Integer p = 1; p <= MaxPaddocks; ++p) sim.SetImplementPaddock(p, true);
  const TKWanimal dairy(3);
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) sim.Animal(n).Assign(&dairy);
  const Integer cat = sim.AnimalCat();
  sim.SetManOption_stock(cat, 3);
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) sim.SetImplementAnimalSysNo(cat, n, n == 1);
  sim.SetNoAnimals_init(cat, 1, DairyRotationHerd);
  const TDairyRotationThresholds t;
  for (Integer i = 1; i <= 4; ++i) {
    // Each phase is read back and only its option and thresholds are replaced, so its other
    // settings are kept.
    TMP_GrazeParams phase = sim.MP_GrazeParams_array(i);
    phase.MP_GrazeOption = 3;
    phase.MP_GrazeParams_Wt = {Single(t.Graze * CperDM_tha), Single(t.Residual * CperDM_tha),
                               Single(t.MoveOn * CperDM_tha), Single(t.Critical * CperDM_tha), true};
    sim.SetMP_GrazeParams_array(i, phase);
  }
}

}  // namespace verda
