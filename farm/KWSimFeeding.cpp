// Feeding of the mobs: the month's feeding rules handed to each mob (the mob follows the rule of
// its physiological state), and the milk the young of a dam system drink from their dams.
#include "farm/KWSim.h"

namespace verda {

void TKWsim::HandFeedingRules(Integer cat, Integer n, Integer month) {
  const TAnimalSystemRecords& r = FAnimalSystems;
  TKWanimal& mob = *FAnimals[n];
  mob.SetFeedMan_Lact(r.FeedMan_Lact[cat][month]);
  mob.SetFeedMan_Preg(r.FeedMan_Preg[cat][month]);
  mob.SetFeedMan_Growing(r.FeedMan_Growing[cat][month]);
  mob.SetFeedMan_Mature(r.FeedMan_Mature[cat][month]);
  mob.SetFeedMan_wt(r.FeedMan_Wt[cat][month]);
}

// Before the young mob n runs its day: each head is offered its share of a dam's milk of today.
void TKWsim::MilkToYoung(Integer cat, Integer n) {
  if (FManOption_stock[cat] != 2 || n % 2 != 0) return;
  const Integer dam = n - 1;
  if (!FAnimalSystems.KidOn[cat][dam]) return;
  const Integer kids = FAnimalSystems.DamParams[cat][dam].NoKids;
  TAnimalIntake in{};
  in.Intake_milk = kids > 0 ? static_cast<Single>(double(FAnimals[dam]->Vars().Milk) / kids) : 0.0f;
  FAnimals[n]->SetIntake(in);
}

// After the young mob n ran its day: the dam's milk ceiling becomes what all her young could use.
void TKWsim::MilkFromYoung(Integer cat, Integer n) {
  if (FManOption_stock[cat] != 2 || n % 2 != 0) return;
  const Integer dam = n - 1;
  TAnimalVars v = FAnimals[dam]->Vars();
  v.Milk_mx = 0;
  if (FAnimalSystems.KidOn[cat][dam])
    v.Milk_mx = static_cast<Single>(double(FAnimalSystems.DamParams[cat][dam].NoKids) *
                                    FAnimals[n]->Intake().Intake_milk_req);
  FAnimals[dam]->SetVars(v);
}

}  // namespace verda
