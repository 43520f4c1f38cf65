/*
 * Moves feed between paddocks and mobs: OfferPasture packs a paddock's grazeable species into the
 * mob's pasture inputs, GrazePaddock removes the intake the mob reports from the paddock and adds
 * it to the paddock's daily totals, and ReturnExcreta hands the mob's dung, urine and respiration
 * to the paddock's nutrient model. The first two walk the same slot range and count only
 * implemented slots, so offered species k and intake k refer to one slot; the implemented slots
 * must not change between the two calls.
 */
#include "farm/KWSim.h"

namespace verda {

namespace {

// Species slots a mob grazes on the paddock: the crop slots of a crop paddock, else the pasture
// slots. Offered species are numbered compactly over the implemented slots of that range.
struct TSlotRange {
  // Inclusive bounds.
  Integer first, last;
};

TSlotRange GrazedSlots(const TKWPaddock& paddock) {
  return paddock.CropPdk() ? TSlotRange{6, 8} : TSlotRange{1, 5};
}

constexpr Single PerHa = 10000;  // kg m-2 to kg/ha

}  // namespace

void TKWsim::OfferPasture(TKWanimal& mob, const TKWPaddock& paddock) {
  TAnimalPastureInputs in{};
  const TPaddockVars& v = paddock.Vars();
  const bool withN = FVDOptions.IncludeNutrient;
  const TSlotRange r = GrazedSlots(paddock);
  // k numbers implemented slots compactly: with slots 1, 3 and 4 implemented, slot 4 is offered as
  // species 3.
  Integer k = 0;
  for (Integer s = r.first; s <= r.last; ++s) {
    if (!paddock.Implement_ps(s)) continue;
    ++k;
    const TKWPlant& plant = paddock.Plant(s);
    const TPlantParams& pp = plant.Params();
    const TPlantVars& pv = plant.Vars();
    in.pref_sp[k] = pp.GrazePref;
    in.pref_sp_leaf[k] = pp.GrazePref_leaf;
    in.pref_sp_live[k] = pp.GrazePref_live;
    in.fF_leaf_live[k] = v.fF_leaf_live[s];
    in.fF_leaf_dead[k] = v.fF_leaf_dead[s];
    in.fF_sheath_live[k] = v.fF_sheath_live[s];
    in.fF_sheath_dead[k] = v.fF_sheath_dead[s];
    in.fP_leaf_live[k] = v.fP_leaf_live[s];
    in.fP_leaf_dead[k] = v.fP_leaf_dead[s];
    in.fP_sheath_live[k] = v.fP_sheath_live[s];
    in.fP_sheath_dead[k] = v.fP_sheath_dead[s];
    in.fS_leaf_live[k] = v.fS_leaf_live[s];
    in.fS_leaf_dead[k] = v.fS_leaf_dead[s];
    in.fS_sheath_live[k] = v.fS_sheath_live[s];
    in.fS_sheath_dead[k] = v.fS_sheath_dead[s];
    in.digF_pas_live[k] = pv.digF_live;
    in.digF_pas_dead[k] = pp.digF_dead;
    for (const TElement el : {elC, elN}) {
      // elN follows elC in the list, so break leaves every N mass at zero when nutrients are off.
      if (el == elN && !withN) break;
      // kg m-2 to kg/ha: 0.015 becomes 150.
      in.Wpasture_live_leaf[el][k] = PerHa * pv.Wleaf_live[el];
      in.Wpasture_live_sheath[el][k] = PerHa * pv.Wsheath_live[el];
      in.Wpasture_dead_leaf[el][k] = PerHa * pv.Wleaf_dead[el];
      in.Wpasture_dead_sheath[el][k] = PerHa * pv.Wsheath_dead[el];
    }
  }
  in.Wpasture_tot = PerHa * v.Wtot[elC][0];
  in.NoSp = k;
  mob.SetPastureInputs(in);
}

void TKWsim::GrazePaddock(TKWPaddock& paddock, const TKWanimal& mob, Single share) {
  TPaddockGraze graze{};
  const TAnimalIntake& in = mob.Intake();
  const bool withN = FVDOptions.IncludeNutrient;
  const TSlotRange r = GrazedSlots(paddock);
  Integer k = 0;
  for (Integer s = r.first; s <= r.last; ++s) {
    if (!paddock.Implement_ps(s)) continue;
    ++k;
    TPlantGraze& g = graze[s];
    for (const TElement el : {elC, elN}) {
      if (el == elN && !withN) break;
      // 0.0001 undoes PerHa, giving kg m-2 per slot s from the intake the mob reported for species
      // k.
      g.Intake_live_leaf[el] = static_cast<Single>(0.0001 * in.Intake_live_leaf_ha[el][k]);
      g.Intake_live_sheath[el] = static_cast<Single>(0.0001 * in.Intake_live_sheath_ha[el][k]);
      g.Intake_dead_leaf[el] = static_cast<Single>(0.0001 * in.Intake_dead_leaf_ha[el][k]);
      g.Intake_dead_sheath[el] = static_cast<Single>(0.0001 * in.Intake_dead_sheath_ha[el][k]);
    }
  }
  paddock.Graze(graze);
  // Totals grow by share of the mob's per-ha intake, so several mobs can add to one paddock on a
  // day; StartPaddockDays clears them.
  paddock.SetAnIntake_pas(static_cast<Single>(paddock.AnIntake_pas() + double(share) * in.Intake_pas_ha[elC]));
  paddock.SetAnIntake_frg(static_cast<Single>(paddock.AnIntake_frg() + double(share) * in.Intake_frg_ha[elC]));
  paddock.SetAnIntake_conc(static_cast<Single>(paddock.AnIntake_conc() + double(share) * in.Intake_conc_ha[elC]));
  paddock.SetAnIntake_MR(static_cast<Single>(paddock.AnIntake_MR() + double(share) * in.Intake_MR_ha[elC]));
}

void TKWsim::ReturnExcreta(TKWPaddock& paddock, const TKWanimal& mob, Single share) {
  TNuAnimalInputs a{};
  // A mob with no density sends an all-zero record.
  if (mob.SD() > 0) {
    const TAnimalOutputs& o = mob.Outputs();
    // FNuRemoved of the excreta leaves the paddock: 0.25 keeps 0.75 of each element.
    const double kept = 1.0 - FNuRemoved;
    a.an_ha = static_cast<Single>(double(share) * mob.SD());
    for (int el = elC; el <= elK; ++el) {
      a.anDung_in[el] = static_cast<Single>(kept * o.Nu_dung[el]);
      a.anUrine_in[el] = static_cast<Single>(kept * o.Nu_urine[el]);
    }
    a.anUrine_area = mob.Params().Urine_area;
    a.anUrine_events = static_cast<Single>(mob.Params().Urine_events);
    a.anResp_C = o.Resp_C;
    a.anResp_CO2 = o.Resp_CO2;
    a.anResp_CH4 = o.Resp_CH4;
  }
  // Without nutrients nothing is sent.
  if (FVDOptions.IncludeNutrient) paddock.SetAnimalInputs(a);
}

}  // namespace verda
