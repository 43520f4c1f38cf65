#include "farm/KWSim.h"
#include "model/KWUtils.h"

namespace verda {

// The day of the animal systems before the management of the day: the calendar of each
// implemented system by the category's stock option, the head of the farm, the mobs' day and the
// month's feeding rules.
void TKWsim::UpdateAnimalSystems() {
  const Integer cat = AnimalCat();
  Fan_no_tot = 0;
  const TSP_GrazeParams& g = FSP_GrazeParams;
  const bool setStocked = g.SP_GrazeOption == 0 && !g.SP_GrazeParams_SS.IncludeDeStock;
  if (FManOption == moSP_Graze && !setStocked) {
    TKWanimal& mob = *FAnimals[1];
    mob.SetToday(FToday);
    mob.SetPreg(false);
    mob.SetLact(false);
    TFeedMan_an pastureOnly{};
    pastureOnly.FeedOrder[1] = 1;
    mob.SetFeedMan_Mature(pastureOnly);
    Fan_no_tot = FNoAnimals[cat][1];
    return;
  }
  const Integer month = DecodeDate(FToday).Month;
  const Integer stock = FManOption_stock[cat];
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    if (!FImplementAnimalSysNo[cat][n]) continue;
    switch (stock) {
      case 1:
        UpdateWeaners(cat, n);
        break;
      case 2:
        if (n % 2 == 1 && n < MaxAnimalSystems) UpdateDamsWithYoung(cat, n);
        break;
      case 3:
        UpdateDairyHerd(cat, n);
        break;
      case 4:
        if (n == ReplacementDams) UpdateReplacementHerd(cat);
        break;
      default:
        break;
    }
    Fan_no_tot += FNoAnimals[cat][n];
    FAnimals[n]->SetToday(FToday);
    HandFeedingRules(cat, n, month);
  }
  reset_MPgraze = Fan_no_tot == 0;
}

}  // namespace verda
