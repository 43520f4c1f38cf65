// Diet selected from the pasture on offer, intake response functions and the daily preparation.
#include <algorithm>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWanimal.h"
#include "model/KWanimalDetail.h"

namespace verda {

// Each offered species contributes the preference weights of its live and dead leaf and sheath.
// The diet's fibre, protein, soluble fraction and fibre digestibility are the weighted sums over
// all pools divided by the total weight.
void TKWanimal::SetPastureInputs(const TAnimalPastureInputs& value) {
  FPasInputs = value;
  const TAnimalPastureInputs& pi = FPasInputs;
  double prefSum = 0, fF = 0, fP = 0, fS = 0, digF = 0;
  // At most 5 species are read, from index 1; a negative NoSp reads none.
  const int noSp = animal::OfferedSpecies(pi);
  for (int i = 1; i <= noSp; ++i) {
    const animal::TPoolWeights w = animal::PoolWeights(pi, i);
    prefSum += w.live_leaf + w.live_sheath + w.dead_leaf + w.dead_sheath;
    fF += w.live_leaf * pi.fF_leaf_live[i] + w.live_sheath * pi.fF_sheath_live[i] + w.dead_leaf * pi.fF_leaf_dead[i] +
          w.dead_sheath * pi.fF_sheath_dead[i];
    fP += w.live_leaf * pi.fP_leaf_live[i] + w.live_sheath * pi.fP_sheath_live[i] + w.dead_leaf * pi.fP_leaf_dead[i] +
          w.dead_sheath * pi.fP_sheath_dead[i];
    fS += w.live_leaf * pi.fS_leaf_live[i] + w.live_sheath * pi.fS_sheath_live[i] + w.dead_leaf * pi.fS_leaf_dead[i] +
          w.dead_sheath * pi.fS_sheath_dead[i];
    digF += (w.live_leaf + w.live_sheath) * pi.digF_pas_live[i] + (w.dead_leaf + w.dead_sheath) * pi.digF_pas_dead[i];
  }
  pref_sum_ = static_cast<Single>(prefSum);
  // With a total weight of 0.0001 or less the sums are left undivided rather than dividing by
  // almost zero.
  if (pref_sum_ > 0.0001f) {
    fF /= pref_sum_;
    fP /= pref_sum_;
    fS /= pref_sum_;
    digF /= pref_sum_;
  }
  fF_pas_net_ = static_cast<Single>(fF);
  fP_pas_net_ = static_cast<Single>(fP);
  fS_pas_net_ = static_cast<Single>(fS);
  // pref_sum_ and the net fractions must be set before this call, which reads them.
  phi_pas_ME_ = fn_Iphi(FPasInputs.dig_pas_tot, ECH4_coeff_pas_, fF_pas_net_, static_cast<Single>(digF), fP_pas_net_,
                        fS_pas_net_);
}

Single TKWanimal::fn_I_dig_sf(Single dig) const {
  // A Hill curve rising from 0 towards fn_Idig_mx that gives half of it at dig = dig_h; q_dig_I
  // sets the steepness.
  const double y = std::pow(double(dig) / FParams.dig_h, double(FParams.q_dig_I));
  return static_cast<Single>(FParams.fn_Idig_mx * y / (1 + y));
}

Single TKWanimal::fn_I_Wpas_sf(Single Wpasture) const {
  // The same curve over pasture mass, with its half point at Wpas_h_I.
  const double y = std::pow(double(Wpasture) / FParams.Wpas_h_I, double(FParams.q_pas_I));
  return static_cast<Single>(FParams.fn_Ipas_mx * y / (1 + y));
}

Single TKWanimal::fn_Iage(Integer days) const {
  if (FMature) return 1;
  return static_cast<Single>(fn_RampScale(FParams.intake_days_sf, FParams.intake_days_mx, 0, days));
}

Single TKWanimal::fn_ILact(Integer dy) const {
  if (dy < 1) return 0;
  const double a = dy <= FParams.Ilact_dymx ? FParams.Ilact_al_1 : FParams.Ilact_al_2;
  return static_cast<Single>(1 + (FParams.Ilact_mx_sf - 1.0) * fn_PeakScale(a, FParams.Ilact_dymx, dy));
}

// Between two table points of equal protein weight the nearer point's intake is returned, and
// outside the table the end point's.
Single TKWanimal::fn_IWref(Single WP) const {
  const TAnimalI_Wref& t = FI_Wref;
  // A mature animal takes the table's maximum intake when growth is modelled, otherwise the last
  // table entry.
  if (FMature) return FIncludeGrowth ? t.Imx_pas_ref : t.arr_I_pas_ref[100];
  int i = 100;
  Single dist = 1000;
  // The first of the 101 points nearest WP wins ties; if none is within 1000, point 100 is used.
  for (int k = 0; k <= 100; ++k) {
    const Single dk = std::fabs(WP - t.arrWP[k]);
    if (dk < dist) {
      dist = dk;
      i = k;
    }
  }
  const double d = double(WP) - t.arrWP[i];
  // The neighbour is taken on WP's side of the nearest point. For example, with points (10, 1.0)
  // and (12, 1.2) and WP 11: 1.0 + 1 * (1.0 - 1.2) / (10 - 12) = 1.1.
  const int j = std::clamp(d < 0 ? i - 1 : i + 1, 0, 100);
  if (j == i || t.arrWP[i] == t.arrWP[j]) return t.arr_I_pas_ref[i];
  return static_cast<Single>(t.arr_I_pas_ref[i] +
                             d * (double(t.arr_I_pas_ref[i]) - t.arr_I_pas_ref[j]) / (double(t.arrWP[i]) - t.arrWP[j]));
}

void TKWanimal::CalcIntakeCapacity() {
  // Capacity is the age scale times the reference intake at today's protein weight, times the
  // lactation scale while lactating.
  double cap = double(fn_Iage(FAge)) * fn_IWref(FVars.W_P);
  if (FLact) cap *= fn_ILact_sf_;
  FI_an_WPref_ = static_cast<Single>(cap);
  // Each supplement's ceiling scales this capacity by the intake response to that supplement's
  // digestibility and by fn_Ipas_mx.
  I_an_conc_mx_ = static_cast<Single>(double(fn_I_dig_sf(FConc.digTot)) * FI_an_WPref_ * FParams.fn_Ipas_mx);
  I_an_MR_mx_ = static_cast<Single>(double(fn_I_dig_sf(FMR.digTot)) * FI_an_WPref_ * FParams.fn_Ipas_mx);
  I_an_frg_mx_ = static_cast<Single>(double(fn_I_dig_sf(FForage.digTot)) * FI_an_WPref_ * FParams.fn_Ipas_mx);
}

void TKWanimal::InitDay() {
  const TAnimalVars kept = FVars;
  FVars = TAnimalVars{};
  FVars.W_P = kept.W_P;
  FVars.W_F = kept.W_F;
  FVars.W_H = kept.W_H;
  FVars.W = kept.W;
  FVars.W_foetus = kept.W_foetus;
  FVars.Milk_mx = kept.Milk_mx;

  W_start.Fill(0.0f);
  W_start[elC] = static_cast<Single>(animal::fC_protein * FVars.W_P + animal::fC_fat * FVars.W_F);
  W_start[elN] = static_cast<Single>(animal::fN_protein * FVars.W_P);

  FIntake = TAnimalIntake{};
  I_an_pas_ = 0;
  I_an_conc_.Fill(0.0f);
  I_an_conc_mx_ = 0;
  I_an_MR_.Fill(0.0f);
  I_an_MR_mx_ = 0;
  I_an_frg_ = 0;
  I_an_frg_mx_ = 0;
  I_supp_tot_ = 0;
  StopFeeding = false;

  // The growing plan takes priority over lactation, which takes priority over pregnancy.
  if (!FMature) {
    FFeedMan_an = FFeedMan_Growing;
  } else if (FLact) {
    FFeedMan_an = FFeedMan_Lact;
  } else if (FPreg) {
    FFeedMan_an = FFeedMan_Preg;
  } else {
    FFeedMan_an = FFeedMan_Mature;
  }

  if (FMature && !FPreg && !FLact && !FFeedMan_wt.AlwaysAvailable) {
    const Single Wpas = FPasInputs.Wpasture_tot;
    const bool start = FVars.W < FFeedMan_wt.W_an_start && Wpas < FFeedMan_wt.W_pas_start;
    const bool stop = FVars.W >= FFeedMan_wt.W_an_stop && Wpas >= FFeedMan_wt.W_pas_stop;
    // Hysteresis: once feeding is on, it stays on until both the animal weight and the pasture
    // reach their stop levels; once off, it restarts only when both are below their start levels.
    FeedSupp_ = FeedSupp_ ? !stop : start;
  } else {
    FeedSupp_ = true;
  }

  // Age is advanced before the capacity, so fn_Iage sees today's age.
  ++FAge;
  if (!RunningGrowSimple) CalcIntakeCapacity();
  // Requirements come after capacity and the stage flags are set, so they use today's state.
  CalcMErequirements();
  FVars.Balance.Fill(0.0f);
}

}  // namespace verda
