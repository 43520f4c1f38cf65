// The feed steps in the feed order, limited by intake capacity, the energy ceiling and the cap on
// total intake; milk for young animals; the split of the day's intake per ha and per element.
#include <algorithm>

#include "model/KWanimal.h"
#include "model/KWanimalDetail.h"

namespace verda {

Single TKWanimal::SumMEintake() const {
  const TAnimalIntake& in = FIntake;
  // The min and max steps of concentrate and milk replacer fill slots 1 and 2, so both are summed.
  return static_cast<Single>(double(in.ME_intake_pas_an) + in.ME_intake_frg_an + in.ME_intake_conc_an[1] +
                             in.ME_intake_conc_an[2] + in.ME_intake_MR_an[1] + in.ME_intake_MR_an[2] +
                             in.ME_intake_milk_an);
}

// Each capacity keeps the share left after a step used fraction f of its own; a step using 40%
// leaves every capacity at 0.6 of its value.
void TKWanimal::ScaleCapacity(Single f) {
  const double k = 1.0 - f;
  FI_an_WPref_ = static_cast<Single>(FI_an_WPref_ * k);
  I_an_conc_mx_ = static_cast<Single>(I_an_conc_mx_ * k);
  I_an_MR_mx_ = static_cast<Single>(I_an_MR_mx_ * k);
  I_an_frg_mx_ = static_cast<Single>(I_an_frg_mx_ * k);
}

Single TKWanimal::TotalIntakeExcess() {
  // Also refreshes the stored total, so later steps see this step's pasture and supplement.
  I_an_tot_ = static_cast<Single>(double(I_an_pas_) + I_supp_tot_);
  return static_cast<Single>(double(I_an_tot_) - FFeedMan_an.Itot_mx);
}

// Energy ceiling: the step gives up the ME above the day's ceiling and feeding stops. A lactating
// animal whose milk is not capped has no ceiling. A feed without energy value is not eaten then.
void TKWanimal::ApplyCeiling(Single& intake, Single& ME, Single phi) {
  // The step has already stored its ME in FIntake, so the sum includes it. With a ceiling of 20, a
  // total of 23 and a step ME of 5, the step keeps 2 and its intake becomes 2 / phi.
  FIntake.ME_intake_an = SumMEintake();
  const Single excess = static_cast<Single>(double(FIntake.ME_intake_an) - FVars.ME_intake_mx_req);
  if (excess <= 0 || (FLact && !FParams.Implement_milk_mx)) return;
  if (phi > 0) {
    ME = std::max(0.0f, static_cast<Single>(double(ME) - excess));
    intake = static_cast<Single>(double(ME) / phi);
  } else {
    ME = 0;
    intake = 0;
  }
  StopFeeding = true;
}

// Cap on total dry intake: the excess comes off this step (and off the supplement total when the
// step is a supplement) and feeding stops.
void TKWanimal::ApplyTotalCap(Single& intake, Single& ME, Single phi, bool supplement) {
  if (!FFeedMan_an.Implement_Itot_mx) return;
  const Single excess = TotalIntakeExcess();
  if (excess <= 0) return;
  // Only what this step contributed comes off the supplement total; EatSupplement added the intake
  // before this call so the excess counts it.
  const Single taken = std::min(excess, intake);
  intake = std::max(0.0f, static_cast<Single>(double(intake) - excess));
  ME = static_cast<Single>(double(intake) * phi);
  if (supplement) I_supp_tot_ = std::max(0.0f, static_cast<Single>(double(I_supp_tot_) - taken));
  StopFeeding = true;
}

void TKWanimal::EatPasture() {
  if (StopFeeding) return;
  I_an_pas_ = 0;
  const Single Wtot = FPasInputs.Wpasture_tot;
  // No pasture is eaten without animals, without pasture above the residual, without preference
  // weight or without energy value.
  if (FSD <= 0 || Wtot <= FWPasResidual || pref_sum_ <= 0.0001f || phi_pas_ME_ <= 0) return;
  const double sd = fn_I_dig_sf(FPasInputs.dig_pas_tot);
  const double sw = fn_I_Wpas_sf(Wtot);
  const Single mx = static_cast<Single>(FI_an_WPref_ * sd * FParams.fn_Ipas_mx);
  FIntake.Intake_pas_an_mx = mx;
  double I = FI_an_WPref_ * sd * sw;
  // Supplement eaten earlier substitutes for pasture; gam_sub 0.8, supplement 0.5, I 1.5 and mx 2
  // give 1.5 - 0.8 * 0.5 * 0.75 = 1.2.
  if (mx > 0) I = std::max(0.0, I - double(FParams.gam_sub) * I_supp_tot_ * I / mx);
  // The available pasture is shared over the total stocking density when one is set, otherwise
  // over this animal's own.
  const Single share = FSD_tot > 0 ? FSD_tot : FSD;
  I_an_pas_ = static_cast<Single>(std::min(I, (double(Wtot) - FWPasResidual) / share));
  FIntake.ME_intake_pas_an = static_cast<Single>(double(I_an_pas_) * phi_pas_ME_);
  ApplyCeiling(I_an_pas_, FIntake.ME_intake_pas_an, phi_pas_ME_);
  ApplyTotalCap(I_an_pas_, FIntake.ME_intake_pas_an, phi_pas_ME_, false);
  // Capacities shrink by the share of maximum pasture eaten, but not once feeding has stopped.
  if (!StopFeeding && mx > 0) ScaleCapacity(static_cast<Single>(double(I_an_pas_) / mx));
}

// One supplement step: up to the wanted amount within the supplement's remaining capacity.
void TKWanimal::EatSupplement(Single wanted, Single& intake, Single& ME, Single& capacity, Single phi) {
  if (StopFeeding) return;
  intake = std::max(0.0f, std::min(capacity, wanted));
  ME = static_cast<Single>(double(intake) * phi);
  ApplyCeiling(intake, ME, phi);
  // The intake joins the supplement total before the cap, so the cap sees it.
  I_supp_tot_ = static_cast<Single>(double(I_supp_tot_) + intake);
  ApplyTotalCap(intake, ME, phi, true);
  if (!StopFeeding && capacity > 0) ScaleCapacity(static_cast<Single>(double(intake) / capacity));
}

void TKWanimal::EatConcToMin() {
  EatSupplement(FFeedMan_an.Conc_an_mn, I_an_conc_[1], FIntake.ME_intake_conc_an[1], I_an_conc_mx_, phi_conc_ME_);
}

void TKWanimal::EatConcToMax() {
  // Only the amount above what the minimum step already gave is sought, and it goes to slot 2.
  const Single wanted = static_cast<Single>(double(FFeedMan_an.Conc_an_mx) - I_an_conc_[1]);
  EatSupplement(wanted, I_an_conc_[2], FIntake.ME_intake_conc_an[2], I_an_conc_mx_, phi_conc_ME_);
}

void TKWanimal::EatMRToMin() {
  EatSupplement(FFeedMan_an.MR_an_mn, I_an_MR_[1], FIntake.ME_intake_MR_an[1], I_an_MR_mx_, phi_MR_ME_);
}

void TKWanimal::EatMRToMax() {
  const Single wanted = static_cast<Single>(double(FFeedMan_an.MR_an_mx) - I_an_MR_[1]);
  EatSupplement(wanted, I_an_MR_[2], FIntake.ME_intake_MR_an[2], I_an_MR_mx_, phi_MR_ME_);
}

void TKWanimal::EatForage() {
  EatSupplement(FFeedMan_an.Frg_an_mx, I_an_frg_, FIntake.ME_intake_frg_an, I_an_frg_mx_, phi_frg_ME_);
}

// Milk fills the energy gap left by the other feeds up to the ceiling; what the young animal can
// use is reported even when no milk is offered, and is never negative.
void TKWanimal::DrinkMilk() {
  TAnimalIntake& in = FIntake;
  in.ME_intake_an = SumMEintake();
  // Energy per litre of milk drunk is its digestible part of the milk energy per litre.
  const double E_milk = double(FParams.dig_milk) * FParams.E_milk_L;
  in.Intake_milk_req =
      E_milk > 0 ? static_cast<Single>(std::max(0.0, (double(FVars.ME_intake_mx_req) - in.ME_intake_an) / E_milk)) : 0.0f;
  if (in.Intake_milk <= 0) return;
  // Offered milk is cut to the energy gap, and per-ha values scale by stocking density.
  in.Intake_milk = std::max(0.0f, std::min(in.Intake_milk, in.Intake_milk_req));
  for (const TElement el : {elC, elN}) {
    in.Intake_milk_an[el] = static_cast<Single>(double(in.Intake_milk) * FParams.fNu_milk[el]);
    in.Intake_milk_ha[el] = static_cast<Single>(double(FSD) * in.Intake_milk_an[el]);
  }
  in.ME_intake_milk_an = static_cast<Single>(in.Intake_milk * E_milk);
  in.ME_intake_an = SumMEintake();
}

Single TKWanimal::CalcIntake() {
  // Pasture runs whenever it appears in FeedOrder, supplements only with FeedSupp_. Once a step
  // sets StopFeeding, the later steps do nothing. Only immature animals drink milk.
  for (int i = 1; i <= 6; ++i) {
    const Integer code = FFeedMan_an.FeedOrder[i];
    if (code == 1) {
      EatPasture();
    } else if (FeedSupp_) {
      switch (code) {
        case 2: EatConcToMin(); break;
        case 3: EatConcToMax(); break;
        case 4: EatMRToMin(); break;
        case 5: EatMRToMax(); break;
        case 6: EatForage(); break;
        default: break;
      }
    }
  }
  if (!FMature) DrinkMilk();
  return I_an_pas_;
}

void TKWanimal::CalcIntakePastureComponents() {
  if (I_an_pas_ <= 0 || pref_sum_ <= 0.0001f || FSD <= 0) return;
  const TAnimalPastureInputs& pi = FPasInputs;
  TAnimalIntake& in = FIntake;
  const bool withN = FVDOptions.IncludeNutrient;
  // The herd's pasture intake per ha, held to the standing pasture, is spread per unit of
  // preference weight; each species' pool then gets its weight's share, held to the pool's carbon.
  const double T = std::min(double(FSD) * I_an_pas_, double(pi.Wpasture_tot));
  const double R = T / pref_sum_;
  const int noSp = animal::OfferedSpecies(pi);
  for (int i = 1; i <= noSp; ++i) {
    const animal::TPoolWeights w = animal::PoolWeights(pi, i);
    const double weights[4] = {w.live_leaf, w.live_sheath, w.dead_leaf, w.dead_sheath};
    const TElArraySps* pools[4] = {&pi.Wpasture_live_leaf, &pi.Wpasture_live_sheath, &pi.Wpasture_dead_leaf,
                                   &pi.Wpasture_dead_sheath};
    TElArraySps* eaten[4] = {&in.Intake_live_leaf_ha, &in.Intake_live_sheath_ha, &in.Intake_dead_leaf_ha,
                             &in.Intake_dead_sheath_ha};
    for (int k = 0; k < 4; ++k) {
      const Single poolC = (*pools[k])[elC][i];
      const Single C = static_cast<Single>(std::min(R * weights[k], double(poolC)));
      (*eaten[k])[elC][i] = C;
      in.Intake_pas_ha[elC] = static_cast<Single>(double(in.Intake_pas_ha[elC]) + C);
      if (withN && poolC > 0) {
        const Single poolN = (*pools[k])[elN][i];
        // N follows the pool's N:C ratio; 10 of C from a pool with 100 C and 3 N brings 0.3 N.
        const Single N = static_cast<Single>(std::min(double(C) * poolN / poolC, double(poolN)));
        (*eaten[k])[elN][i] = N;
        in.Intake_pas_ha[elN] = static_cast<Single>(double(in.Intake_pas_ha[elN]) + N);
      }
    }
  }
  in.Intake_pas_an[elC] = static_cast<Single>(double(in.Intake_pas_ha[elC]) / FSD);
  if (withN) in.Intake_pas_an[elN] = static_cast<Single>(double(in.Intake_pas_ha[elN]) / FSD);
  in.ME_intake_pas_an = static_cast<Single>(double(I_an_pas_) * phi_pas_ME_);
}

void TKWanimal::CalcSuppComponents() {
  if (FSD <= 0) return;
  TAnimalIntake& in = FIntake;
  // Per-ha intake is stocking density times per-animal intake, both concentrate and milk replacer
  // slots included; N comes from the protein fraction.
  in.Intake_conc_ha[elC] = static_cast<Single>(double(FSD) * (double(I_an_conc_[1]) + I_an_conc_[2]));
  in.Intake_MR_ha[elC] = static_cast<Single>(double(FSD) * (double(I_an_MR_[1]) + I_an_MR_[2]));
  in.Intake_frg_ha[elC] = static_cast<Single>(double(FSD) * I_an_frg_);
  const bool withN = FVDOptions.IncludeNutrient;
  if (withN) {
    in.Intake_conc_ha[elN] = static_cast<Single>(double(in.Intake_conc_ha[elC]) * FConc.fP * animal::fN_protein);
    in.Intake_MR_ha[elN] = static_cast<Single>(double(in.Intake_MR_ha[elC]) * FMR.fP * animal::fN_protein);
    in.Intake_frg_ha[elN] = static_cast<Single>(double(in.Intake_frg_ha[elC]) * FForage.fP * animal::fN_protein);
  }
  for (const TElement el : {elC, elN}) {
    // Per-animal values are the per-ha values divided back, for N only when nutrients are on.
    if (el == elN && !withN) break;
    in.Intake_conc_an[el] = static_cast<Single>(double(in.Intake_conc_ha[el]) / FSD);
    in.Intake_MR_an[el] = static_cast<Single>(double(in.Intake_MR_ha[el]) / FSD);
    in.Intake_frg_an[el] = static_cast<Single>(double(in.Intake_frg_ha[el]) / FSD);
  }
}

}  // namespace verda
