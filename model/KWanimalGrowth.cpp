// Energy requirements and the partition of the day's energy into maintenance, activity,
// pregnancy, protein and fat growth and milk; simple growth without a paddock; the daily step.
#include <algorithm>
#include <cmath>

#include "model/KWanimal.h"
#include "model/KWanimalConst.h"

namespace verda {

// Activity energy grows linearly with the weight passed in; CalcMErequirements passes live weight
// plus the foetus while pregnant.
Single TKWanimal::CalcMEtravel(Single W) const { return static_cast<Single>(double(FParams.al_travel) * W); }

// Potential protein gain falls as protein nears W_Pmx, is zero at W_Pmx and negative above it, and
// needs W_P above zero; at birth the log equals the one in D_Pg from SetParams, so the gain is
// mu_Pg * W_Pb.
Single TKWanimal::Calc_dW_P_pot(Single W_P) const {
  return static_cast<Single>(double(FParams.D_Pg) * W_P * std::log(double(FParams.W_Pmx) / W_P));
}

// Rises from -1 on day 0 through 0 on day Flact_dy0 towards 1; with the sheep value of 50, day 25
// gives -25/75 = -1/3 and day 150 gives 100/200 = 0.5. A negative value makes GrowLact draw on
// fat.
Single TKWanimal::fn_FLact(Integer dy) const {
  const double d0 = FParams.Flact_dy0;
  const double den = dy + d0;
  return den != 0 ? static_cast<Single>((dy - d0) / den) : 0.0f;
}

// Fat weight at which the fat fraction lies on the straight line from fFmn at birth weight to
// fFmx_opt at normal mature weight; the smaller root of the quadratic in the fat weight.
Single TKWanimal::CalcOptimalFat() const {
  const TAnimalParams& p = FParams;
  // A mature animal's optimum is tied to its mature protein; a growing one's follows its current
  // protein.
  const double P = FMature ? p.W_Pmx : FVars.W_P;
  // Protein plus its water weighs P * h, so P * h is the fat-free weight the quadratic is built
  // on.
  const double h = 1.0 + p.W_H2P;
  const double a = (double(p.fFmx_opt) - p.fFmn) / (double(p.Wmx_opt) - p.Wb);
  const double b = (2 * P * h - p.Wb) * a + p.fFmn - 1;
  const double c = p.fFmn * P * h + a * P * h * (h * P - p.Wb);
  // Equal fFmn and fFmx_opt make the slope zero and the quadratic linear, so the root formula
  // would divide by zero.
  if (a == 0) return static_cast<Single>(-c / b);
  return static_cast<Single>((-b - std::sqrt(b * b - 4 * a * c)) / (2 * a));
}

// With growth off, only the three intake requirements are set, to the mature requirement.
// Otherwise fat bounds, mobilisable fat energy, travel, protein and fat needs, pregnancy and their
// totals are refreshed here; Grow and GrowLact read these fields, ME_fat_avail_ and WF_mn_, so
// this must run first on each day.
void TKWanimal::CalcMErequirements() {
  TAnimalVars& v = FVars;
  const TAnimalParams& p = FParams;
  if (!FIncludeGrowth) {
    v.ME_intake_opt_req = FMEintakeMature_req;
    v.ME_intake_mx_req = FMEintakeMature_req;
    v.ME_intake_maint_net_req = FMEintakeMature_req;
    return;
  }
  // The fat minimum is a fraction of live weight, which includes the foetus while pregnant.
  WF_mn_ = static_cast<Single>(double(p.fFmn) * v.W);
  WF_opt_ = CalcOptimalFat();
  // The maximum scales the optimum by the ratio of the mature maximum fat to the mature optimum
  // fat.
  WF_mx_ = static_cast<Single>(double(WF_opt_) * p.W_Fmx_mx / p.W_Fmx_opt);
  double f = 0;
  // Fat that may be drawn per day rises linearly from zero at the minimum to k_Fd * W_P at the
  // maximum; halfway between gives 0.5 * k_Fd * W_P. It is zero at or below the minimum or when
  // the range is empty.
  if (v.W_F > WF_mn_ && WF_mx_ > WF_mn_) f = (double(v.W_F) - WF_mn_) / (double(WF_mx_) - WF_mn_) * p.k_Fd * v.W_P;
  ME_fat_avail_ = static_cast<Single>(double(p.Y_Fd) * p.E_F * f);
  v.ME_travel_req = FPreg ? CalcMEtravel(static_cast<Single>(double(v.W) + v.W_foetus)) : CalcMEtravel(v.W);

  // Decayed protein yields Y_Pd of its energy, and replacing it costs E_P / Y_Pg per kg. With the
  // defaults that is 23.6 * 0.9 = 21.24 back and 23.6 / 0.48 = 49.17 spent, a net 27.93 per kg
  // decayed.
  v.dW_P_decay = static_cast<Single>(double(p.k_P) * v.W_P);
  v.ME_P_decay = static_cast<Single>(double(p.Y_Pd) * p.E_P * v.dW_P_decay);
  v.ME_P_maint_req = static_cast<Single>(double(p.E_P) / p.Y_Pg * v.dW_P_decay);
  v.ME_P_maint_net_req = static_cast<Single>(double(v.ME_P_maint_req) - v.ME_P_decay);
  v.dW_P_pot = Calc_dW_P_pot(v.W_P);
  v.ME_P_growth_req = static_cast<Single>(double(p.E_P) / p.Y_Pg * v.dW_P_pot);

  v.dW_F_mx = 0;
  v.dW_F_opt = 0;
  // While pregnant or lactating, fat grows only towards the optimum, otherwise towards the
  // maximum. The rate k_Fg * W_P * (1 - W_F / target) falls to zero at the target.
  if (FPreg || FLact) {
    if (v.W_F < WF_opt_) {
      v.dW_F_mx = static_cast<Single>(double(p.k_Fg) * v.W_P * (1.0 - double(v.W_F) / WF_opt_));
      v.dW_F_opt = v.dW_F_mx;
    }
  } else if (v.W_F < WF_mx_) {
    v.dW_F_mx = static_cast<Single>(double(p.k_Fg) * v.W_P * (1.0 - double(v.W_F) / WF_mx_));
  }
  // Optimal fat gain is held to what remains below the optimum, so one day cannot overshoot it.
  if (v.W_F < WF_opt_) v.dW_F_opt = std::min(static_cast<Single>(double(WF_opt_) - v.W_F), v.dW_F_mx);
  v.ME_F_growth_opt_req = static_cast<Single>(double(p.E_F) / p.Y_Fg * v.dW_F_opt);
  v.ME_F_growth_mx_req = static_cast<Single>(double(p.E_F) / p.Y_Fg * v.dW_F_mx);
  // At full requirement this lets the foetus grow by k_foetus * W_foetus a day, since
  // UpdateWaterAndFoetus divides the pregnancy ME by preg_E_fac again.
  v.ME_preg_req = FPreg ? static_cast<Single>(double(p.preg_E_fac) * p.k_foetus * v.W_foetus) : 0.0f;

  // Net maintenance is travel plus protein replacement less the energy recovered from decay. The
  // optimal total adds fat growth to the optimum and the maximal total fat growth to the maximum,
  // both with potential protein growth and pregnancy.
  v.ME_intake_maint_net_req = static_cast<Single>(double(v.ME_travel_req) + v.ME_P_maint_req - v.ME_P_decay);
  v.ME_intake_opt_req = static_cast<Single>(double(v.ME_intake_maint_net_req) + v.ME_P_growth_req +
                                            v.ME_F_growth_opt_req + v.ME_preg_req);
  v.ME_intake_mx_req = static_cast<Single>(double(v.ME_intake_maint_net_req) + v.ME_P_growth_req +
                                           v.ME_F_growth_mx_req + v.ME_preg_req);
  // With a milk cap, the energy of the capped yield is added to both totals at the same per-litre
  // cost GrowLact uses.
  if (p.Implement_milk_mx) {
    v.ME_lact_mx_req =
        static_cast<Single>((double(p.E_milk_L) / p.Y_L - double(p.E_UN) * p.fNu_milk[elN]) * v.Milk_mx);
    v.ME_intake_opt_req = static_cast<Single>(double(v.ME_intake_opt_req) + v.ME_lact_mx_req);
    v.ME_intake_mx_req = static_cast<Single>(double(v.ME_intake_mx_req) + v.ME_lact_mx_req);
  }
}

namespace {

// Net protein change from the ME put into protein; a mature animal keeps half its mature protein.
// Protein held at that floor does not decay, so the net change is what the body actually lost and
// the excreta and respiration carry no protein that is still in the body.
void UpdateBody(TAnimalVars& v, const TAnimalParams& p, bool mature) {
  // Energy into protein is turned into kg at Y_Pg / E_P, less decay. With maintenance at its
  // requirement and no growth, the net change is exactly zero, since ME_P_maint_req * Y_Pg / E_P
  // equals dW_P_decay.
  v.dW_P_net = static_cast<Single>(double(p.Y_Pg) / p.E_P * (double(v.ME_P_maint) + v.ME_P_growth) - v.dW_P_decay);
  const Single before = v.W_P;
  v.W_P = static_cast<Single>(double(v.W_P) + v.dW_P_net);
  // A mature animal falling below half its mature protein is held at the smaller of that floor and
  // its previous protein, so an animal already under the floor is not raised to it.
  const Single floor = static_cast<Single>(0.5 * p.W_Pmx);
  if (mature && v.W_P < floor) {
    v.W_P = std::min(floor, before);
    v.dW_P_net = static_cast<Single>(double(v.W_P) - before);
  }
}

// Water, live weight and foetus after protein and fat have changed.
void UpdateWaterAndFoetus(TAnimalVars& v, const TAnimalParams& p, bool preg) {
  // Net protein maintenance is recomputed from the ME actually given, which may be scaled down in
  // Grow.
  v.W_H = static_cast<Single>(double(p.W_H2P) * v.W_P);
  v.W = static_cast<Single>(double(v.W_P) + v.W_F + v.W_H);
  v.ME_P_maint_net = static_cast<Single>(double(v.ME_P_maint) - v.ME_P_decay);
  if (preg) {
    // Foetal gain is the pregnancy ME divided by the energy per kg of foetus, the inverse of the
    // requirement in CalcMErequirements.
    v.dW_foetus_net = static_cast<Single>(double(v.ME_preg) / p.preg_E_fac);
    v.W_foetus = static_cast<Single>(double(v.W_foetus) + v.dW_foetus_net);
    v.W = static_cast<Single>(double(v.W) + v.W_foetus);
  } else {
    v.dW_foetus_net = 0;
  }
}

}  // namespace

void TKWanimal::Grow() {
  if (!FIncludeGrowth) return;
  TAnimalVars& v = FVars;
  const TAnimalParams& p = FParams;
  // Available energy adds the energy recovered from protein decay to intake, and the obligatory
  // uses are protein maintenance, travel and pregnancy.
  double a = double(FIntake.ME_intake_an) + v.ME_P_decay;
  const double b = double(v.ME_P_maint_req) + v.ME_travel_req + v.ME_preg_req;
  // With a surplus, the obligatory uses are met in full. Protein grows at its potential and all
  // the rest goes to fat when both fit; otherwise the surplus is shared in proportion. A surplus
  // of 10 against needs of 6 and 6 gives 5 and 5.
  if (a >= b) {
    v.ME_travel = v.ME_travel_req;
    v.ME_preg = v.ME_preg_req;
    v.ME_P_maint = v.ME_P_maint_req;
    const double s = a - b;
    const double sum = double(v.ME_P_growth_req) + v.ME_F_growth_opt_req;
    if (sum < s) {
      v.ME_P_growth = v.ME_P_growth_req;
      v.ME_F = static_cast<Single>(s - v.ME_P_growth);
    } else if (sum > 0) {
      v.ME_P_growth = static_cast<Single>(s * v.ME_P_growth_req / sum);
      v.ME_F = static_cast<Single>(s * v.ME_F_growth_opt_req / sum);
    }
  } else if (b <= a + ME_fat_avail_) {
    v.ME_F = static_cast<Single>(a - b);
    v.ME_P_growth = 0;
    v.ME_travel = v.ME_travel_req;
    v.ME_preg = v.ME_preg_req;
    v.ME_P_maint = v.ME_P_maint_req;
  } else {
    v.ME_F = -ME_fat_avail_;
    v.ME_P_growth = 0;
    a += ME_fat_avail_;
    const double k = b <= a ? 1.0 : a / b;
    v.ME_P_maint = static_cast<Single>(v.ME_P_maint_req * k);
    v.ME_preg = static_cast<Single>(v.ME_preg_req * k);
    v.ME_travel = static_cast<Single>(v.ME_travel_req * k);
  }
  UpdateBody(v, p, FMature);
  // ME_F is negative only when ME_fat_avail_ is positive, so the division below is defined. The
  // loss is the share of mobilisable energy used times k_Fd times the fat above the minimum.
  if (v.ME_F >= 0) {
    v.dW_F_net = static_cast<Single>(double(v.ME_F) * p.Y_Fg / p.E_F);
  } else {
    v.dW_F_net = static_cast<Single>(std::max(double(v.W_F) - WF_mn_, 0.0) * (double(v.ME_F) / ME_fat_avail_) * p.k_Fd);
  }
  v.W_F = static_cast<Single>(double(v.W_F) + v.dW_F_net);
  UpdateWaterAndFoetus(v, p, FPreg);
  // Pregnancy ends once the pregnancy day passes tau_Preg + 1.
  if (FPreg && FPregDay > p.tau_Preg + 1) FPreg = false;
}

bool TKWanimal::GrowLact() {
  // Returning false when the obligatory uses cannot be met makes RunOneDay use Grow instead, with
  // no milk energy. Protein never grows during lactation.
  if (!FIncludeGrowth || !FLact) return false;
  TAnimalVars& v = FVars;
  const TAnimalParams& p = FParams;
  const double a = double(FIntake.ME_intake_an) + v.ME_P_decay;
  const double b = double(v.ME_P_maint_req) + v.ME_travel_req + v.ME_preg_req;
  if (a < b) {
    v.ME_lact = 0;
    return false;
  }
  v.ME_P_maint = v.ME_P_maint_req;
  v.ME_travel = v.ME_travel_req;
  v.ME_preg = v.ME_preg_req;
  const double s = a - b;
  const double FL = fn_FLact(FLactDay);
  double d;
  // Early in lactation FL is negative and fat is drawn at FL * dWfd_lact_mx kg a day, its energy
  // going to milk. On sheep day 25, d = -0.033 kg and ME_F = 0.95 * 39.3 * 0.1 * (-1/3) = -1.24,
  // which adds to ME_lact.
  if (FL < 0) {
    d = FL * p.dWfd_lact_mx;
    v.ME_F = static_cast<Single>(double(p.Y_Fd) * p.E_F * p.dWfd_lact_mx * FL);
  } else {
    d = FL * v.dW_F_opt;
    // Later, fat gains FL of its optimal growth, with the ME for it held to the surplus.
    v.ME_F = static_cast<Single>(std::min(d * p.E_F / p.Y_Fg, s));
  }
  const double E_milk = double(p.E_milk_L) / p.Y_L - double(p.E_UN) * p.fNu_milk[elN];
  v.ME_lact = static_cast<Single>(s - v.ME_F);
  v.Milk = static_cast<Single>(v.ME_lact / E_milk);
  // Under the cap, milk energy is recomputed from the capped yield.
  if (p.Implement_milk_mx) {
    v.Milk = std::min(v.Milk, v.Milk_mx);
    v.ME_lact = static_cast<Single>(v.Milk * E_milk);
  }
  v.Milk_solids = static_cast<Single>(double(v.Milk) * p.fMilkSolids);
  v.ME_P_growth = 0;
  UpdateBody(v, p, FMature);
  // Fat being drawn uses the kg set from FL directly rather than converting energy back.
  v.dW_F_net = v.ME_F >= 0 ? static_cast<Single>(double(v.ME_F) * p.Y_Fg / p.E_F) : static_cast<Single>(d);
  v.W_F = static_cast<Single>(double(v.W_F) + v.dW_F_net);
  UpdateWaterAndFoetus(v, p, FPreg);
  if (FPreg && FPregDay > p.tau_Preg + 1) FPreg = false;
  return true;
}

void TKWanimal::GrowSimple() {
  // InitDay runs with RunningGrowSimple set, and the flag is cleared before growth.
  RunningGrowSimple = true;
  InitDay();
  RunningGrowSimple = false;
  const TAnimalVars& v = FVars;
  double ME = 0;
  // Strategy 1 with a factor of 1 gives, once Grow adds the decay energy back, a surplus equal to
  // the protein and optimal fat requirements when not pregnant, so both are met exactly. Strategy
  // 1 leaves out pregnancy. Any strategy other than 1 to 3 gives zero intake energy.
  switch (FMEintakeStrategy) {
    case 1:
      ME = double(v.ME_P_maint_net_req) + v.ME_travel_req +
           (double(v.ME_P_growth_req) + v.ME_F_growth_opt_req) * FMEintake_sf;
      break;
    case 2: ME = v.ME_intake_mx_req; break;
    case 3: ME = std::min(double(FMEintake_sf) * FMEintakeMature_req, double(v.ME_intake_mx_req)); break;
    default: break;
  }
  FIntake.ME_intake_an = static_cast<Single>(ME);
  Grow();
}

void TKWanimal::RunOneDay() {
  // Order matters: feeding, the split of pasture into pools and of supplements into elements, then
  // totals, energy and digestibility, growth, and finally excreta, which read dig_tot, the totals
  // and the new body.
  CalcIntake();
  CalcIntakePastureComponents();
  CalcSuppComponents();
  TAnimalIntake& in = FIntake;
  for (const TElement el : {elC, elN}) {
    in.Intake_tot_ha[el] = static_cast<Single>(double(in.Intake_pas_ha[el]) + in.Intake_conc_ha[el] + in.Intake_MR_ha[el] +
                                               in.Intake_frg_ha[el] + in.Intake_milk_ha[el]);
    in.Intake_tot_an[el] = static_cast<Single>(double(in.Intake_pas_an[el]) + in.Intake_conc_an[el] + in.Intake_MR_an[el] +
                                               in.Intake_frg_an[el] + in.Intake_milk_an[el]);
  }
  in.ME_intake_an = SumMEintake();
  const double tot = in.Intake_tot_an[elC];
  // The digestibility is a mean weighted by carbon eaten; 3 units of pasture at 0.7 and 1 of
  // concentrate at 0.8 give 0.725. Nothing eaten gives 0.
  FVars.dig_tot = tot > 0 ? static_cast<Single>((double(in.Intake_pas_an[elC]) * FPasInputs.dig_pas_tot +
                                                 double(in.Intake_conc_an[elC]) * FConc.digTot +
                                                 double(in.Intake_MR_an[elC]) * FMR.digTot +
                                                 double(in.Intake_frg_an[elC]) * FForage.digTot +
                                                 double(in.Intake_milk_an[elC]) * FParams.dig_milk) /
                                                tot)
                          : 0.0f;
  if (!GrowLact()) Grow();
  CalcDynamics();
  const Single Wtot = FPasInputs.Wpasture_tot;
  // The share of the pasture above the residual that the herd eats per ha is reported as 1 when
  // none lies above it.
  in.Intake_pas_frac = Wtot > FWPasResidual
                           ? static_cast<Single>(double(in.Intake_tot_ha[elC]) / (double(Wtot) - FWPasResidual))
                           : 1.0f;
}

}  // namespace verda
