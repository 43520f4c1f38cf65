// Small fixtures for the animal tests: a one-species pasture offer and animals in a known state.
#pragma once

#include "model/KWanimal.h"

namespace verda::test {

// One species with the four pools in kg C/ha, N a fixed fraction of C, equal preferences.
inline TAnimalPastureInputs OnePasture(Single liveLeaf, Single liveSheath, Single deadLeaf, Single deadSheath,
                                       Single NperC = 0.05f) {
  TAnimalPastureInputs p{};
  p.NoSp = 1;
  p.Wpasture_live_leaf[elC][1] = liveLeaf;
  p.Wpasture_live_sheath[elC][1] = liveSheath;
  p.Wpasture_dead_leaf[elC][1] = deadLeaf;
  p.Wpasture_dead_sheath[elC][1] = deadSheath;
  p.Wpasture_live_leaf[elN][1] = liveLeaf * NperC;
  p.Wpasture_live_sheath[elN][1] = liveSheath * NperC;
  p.Wpasture_dead_leaf[elN][1] = deadLeaf * NperC;
  p.Wpasture_dead_sheath[elN][1] = deadSheath * NperC;
  p.pref_sp[1] = 1;
  p.pref_sp_live[1] = 1;
  p.pref_sp_leaf[1] = 1;
  p.fF_leaf_live[1] = p.fF_sheath_live[1] = 0.45f;
  p.fF_leaf_dead[1] = p.fF_sheath_dead[1] = 0.6f;
  p.fP_leaf_live[1] = p.fP_sheath_live[1] = 0.2f;
  p.fP_leaf_dead[1] = p.fP_sheath_dead[1] = 0.08f;
  p.fS_leaf_live[1] = p.fS_sheath_live[1] = 0.35f;
  p.fS_leaf_dead[1] = p.fS_sheath_dead[1] = 0.32f;
  p.digF_pas_live[1] = 0.7f;
  p.digF_pas_dead[1] = 0.4f;
  p.Wpasture_tot = liveLeaf + liveSheath + deadLeaf + deadSheath;
  return p;
}

inline TFeedMan_an Rules(std::initializer_list<Integer> order) {
  TFeedMan_an r{};
  int i = 1;
  for (Integer code : order) r.FeedOrder[i++] = code;
  return r;
}

inline void SetAllRules(TKWanimal& a, const TFeedMan_an& r) {
  a.SetFeedMan_Growing(r);
  a.SetFeedMan_Mature(r);
  a.SetFeedMan_Lact(r);
  a.SetFeedMan_Preg(r);
  a.SetFeedMan_wt(TFeedMan_Wt_an{true, 0, 0, 0, 0});
}

// An initialised mature animal of the given kind, dry and not pregnant.
inline TKWanimal MatureAnimal(Integer kind) {
  TKWanimal a(kind);
  a.Init();
  a.DoMaturity();
  return a;
}

// One day of a mob on a paddock: the driver's order of calls.
inline void GrazeDay(TKWanimal& a, TDateTime day, const TAnimalPastureInputs& offer, Single sd) {
  a.SetToday(day);
  a.SetPastureInputs(offer);
  a.SetSD(sd);
  a.SetSD_tot(sd);
  a.SetOnPdk(true);
  a.InitDay();
  a.RunOneDay();
}

}  // namespace verda::test
