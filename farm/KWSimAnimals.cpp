#include "farm/KWSim.h"
#include "model/KWUtils.h"

namespace verda {

// The day of the animal systems before the management of the day: head counts, the mobs' day and
// the month's feeding rules. The calendars of weaners, dams with young, dairy herds and the
// replacement herd (stock options 1 to 4) have no events here: their mobs keep their head counts.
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
  const TAnimalSystemRecords& r = FAnimalSystems;
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    if (!FImplementAnimalSysNo[cat][n]) continue;
    TKWanimal& mob = *FAnimals[n];
    Fan_no_tot += FNoAnimals[cat][n];
    mob.SetToday(FToday);
    mob.SetFeedMan_Lact(r.FeedMan_Lact[cat][month]);
    mob.SetFeedMan_Preg(r.FeedMan_Preg[cat][month]);
    mob.SetFeedMan_Growing(r.FeedMan_Growing[cat][month]);
    mob.SetFeedMan_Mature(r.FeedMan_Mature[cat][month]);
    mob.SetFeedMan_wt(r.FeedMan_Wt[cat][month]);
  }
  reset_MPgraze = Fan_no_tot == 0;
}

// The multi-paddock rotation's day. The rotation rules, crop grazing and cutting are not part of
// this step yet: the implemented paddocks run their day ungrazed.
void TKWsim::RunMP_Graze() {
  change_MP_phase = false;
  for (int p = 1; p <= MaxPaddocks; ++p)
    if (FImplementPaddock[p]) FPaddocks[p]->RunOneDay();
}

}  // namespace verda
