// Starting pools of perennials and annuals, and the phases of annual pastures (calendar dates)
// and crops (germination, vernalisation and thermal time).
#include <algorithm>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWPlant.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// A non-positive target gives 0 progress.
double Progress(double count, double target) { return target > 0 ? count / target : 0; }

}  // namespace

void TKWPlant::Init(Integer NoSp) {
  TKWclass::Init();
  FVars = TPlantVars{};
  FPheno = TPlantPhenology{};
  ReSetCropTsumCountParams();
  gam_leaf = gam_sheath = gam_root = 0;
  rho_grain = 0;
  fNu_grain_sf = 1;
  for (TElAgeClassArrayS* a : {&flux_leaf, &flux_sheath}) a->Fill(0.0f);
  for (TElArrayS* a : {&flux_root, &Nu_avail, &nu_remob_leaf, &nu_remob_sheath, &nu_remob_root}) a->Fill(0.0f);
  FLmx_Wr = LayerB(FParams.Wr_depth_mx);
  if (FAnnual) {
    InitAnnual();
    // An annual waits in phase 0 until DoSowing sets phase 1. Perennials start in phase 2.
    FPhase = 0;
  } else {
    InitPerennial(NoSp);
  }
  FFirstDay = true;
}

void TKWPlant::InitPerennial(Integer NoSp) {
  const TPlantParams& p = FParams;
  TPlantVars& v = FVars;
  FPhase = 2;
  FPheno.fVeg = 1;
  // Starting masses are shared equally among NoSp species, at least one. With defaults and one
  // species: live 0.0405 and dead 0.0045. Each live class then holds 0.00945 leaf and 0.00405
  // sheath, with dead leaf 0.00315 and dead sheath 0.00135.
  const double n = std::max<Integer>(1, NoSp);
  const double shoot = p.Wsh_0 / n;
  const double live = p.fLive_0 * shoot;
  const double dead = shoot - live;
  for (int j = 1; j <= 3; ++j) {
    v.Wleaf_ar[elC][j] = static_cast<Single>(p.rho_leaf_0 * live / 3);
    v.Wsheath_ar[elC][j] = static_cast<Single>((1 - p.rho_leaf_0) * live / 3);
  }
  v.Wleaf_ar[elC][4] = static_cast<Single>(p.rho_leaf_0 * dead);
  v.Wsheath_ar[elC][4] = static_cast<Single>((1 - p.rho_leaf_0) * dead);
  v.Wroot[elC] = static_cast<Single>(p.Wr_0 / n);
  v.Wr_depth = p.Wr_depth_mx;
  rho_leaf = p.rho_leaf_0;
  rho_sheath = 1 - rho_leaf;
  rho_shoot = p.rho_shoot_ref;
  // Limitation factors start at 1.
  v.GLF = v.GLF_water = v.GLF_Nu[elN] = 1;
  SetStartingN();
  SumPools();
  SetRootDistnArray();
}

void TKWPlant::InitAnnual() {
  const TPlantParams& p = FParams;
  TPlantVars& v = FVars;
  FPhase = 2;
  FPheno.veg_day_count = FPheno.rep_day_count = 0;
  FPheno.fVeg = 1;
  FPheno.fRep = 0;
  rho_leaf = p.rho_leaf_0;
  FLeafStage = 3;
  // Root carbon and N start at zero, while the root distribution is still built from Wr_0_annual.
  v.Wroot[elC] = v.Wroot[elN] = 0;
  v.Wr_depth = p.Wr_depth_0_annual;
  SetStartingN();
  v.GLF = v.GLF_water = v.GLF_Nu[elN] = 1;
  rho_shoot = p.rho_shoot_ref;
  // Totals and balance are cleared, since emergence also calls this.
  v.TotInputs.Fill(0.0f);
  v.TotOutputs.Fill(0.0f);
  v.Balance.Fill(0.0f);
  SumPools();
  SetRootDistnArray();
}

// Live leaf, live sheath and root nitrogen at their optimum concentrations, dead at half of them;
// the pools follow from the carbon. These stand for the whole run when nutrients are off.
void TKWPlant::SetStartingN() {
  const TPlantParams& p = FParams;
  TPlantVars& v = FVars;
  const Single leaf = p.fNu_leaf_opt[elN];
  const Single sheath = p.fNu_sheath_opt[elN];
  for (int j = 1; j <= 4; ++j) {
    const Single f = j == 4 ? 0.5f : 1.0f;
    v.Wleaf_ar[elN][j] = v.Wleaf_ar[elC][j] * leaf * f;
    v.Wsheath_ar[elN][j] = v.Wsheath_ar[elC][j] * sheath * f;
  }
  v.Wroot[elN] = v.Wroot[elC] * p.fNu_root_opt[elN];
  SumElement(elC);
  SumElement(elN);
  SetConcentrations(elN);
  // These override SetConcentrations because empty pools would otherwise report 0.
  v.fNu_leaf_live[elN] = leaf;
  v.fNu_sheath_live[elN] = sheath;
  v.fNu_root[elN] = p.fNu_root_opt[elN];
  v.fNu_leaf_dead[elN] = 0.5f * leaf;
  v.fNu_sheath_dead[elN] = 0.5f * sheath;
}

void TKWPlant::ReSetCropTsumCountParams() {
  TPlantPhenology& ph = FPheno;
  // The vegetative and reproductive day counts are left alone.
  ph.vern_day_count = ph.germ_day_count = 0;
  ph.vern_Tsum_count = ph.veg2se_Tsum_count = ph.se2b_Tsum_count = ph.b2a_Tsum_count = 0;
  ph.a2sd_Tsum_count = ph.sd2m_Tsum_count = ph.veg2a_Tsum_count = ph.a2m_Tsum_count = 0;
}

void TKWPlant::EnterEmergence() {
  FPhase = 2;
  TPlantPhenology& ph = FPheno;
  ph.veg_day_count = ph.rep_day_count = ph.germ_day_count = ph.vern_day_count = 0;
  ph.fVeg = ph.fRep = 0;
  InitAnnual();
}

void TKWPlant::EnterAnthesis() {
  // Cereal crops go to phase 5, all others to 3.
  FPhase = FPlantKind == pkCrop && FCropKind == ckCereal ? 5 : 3;
  FPheno.veg_day_count = FPheno.rep_day_count = 0;
  FPheno.fVeg = FPheno.fRep = 0;
  // Roots reach full depth at anthesis.
  FVars.Wr_depth = FParams.Wr_depth_mx;
  FLmx_Wr = LayerB(FParams.Wr_depth_mx);
  SetRootDistnArray();
}

void TKWPlant::EnterMaturity() {
  // Phases 7 and 4 fall outside GrowthActive's ranges, so photosynthesis stops at maturity.
  FPhase = FPlantKind == pkCrop && FCropKind == ckCereal ? 7 : 4;
  FPheno.veg_day_count = FPheno.rep_day_count = 0;
  FPheno.fVeg = FPheno.fRep = 0;
}

// Moves the root front down over the first 30 vegetative days; returns the turnover multiplier.
Single TKWPlant::RootFront() {
  const Integer n = FPheno.veg_day_count;
  Single f = 1;
  if (n <= 30) {
    f = static_cast<Single>(TR(n, 0, 30, 30, 2));
    // Depth moves from 0.1 m toward the maximum.
    FVars.Wr_depth = static_cast<Single>(0.1 + (FParams.Wr_depth_mx - 0.1) * f);
  }
  // The deepest root layer is recomputed every day, including after day 30.
  FLmx_Wr = LayerB(FVars.Wr_depth);
  return f;
}

Single TKWPlant::ThermalTime() const {
  // Example: Tmean 12 with base 4 gives 8. Anything below the base gives 0.
  return static_cast<Single>(std::max(0.0, static_cast<double>(FEnv.Tmean) - FParams.Tsum_base));
}

void TKWPlant::PasturePhenology() {
  if (!FAnnual) return;
  const TPlantParams& p = FParams;
  TPlantPhenology& ph = FPheno;
  const TDateParts d = DecodeDate(FToday);
  // Phase changes go by calendar date. Unlike crops, the phase entered today runs its step below
  // on the same day.
  if (d.Month == p.mn_emergence && d.Day == p.dy_emergence) EnterEmergence();
  if (d.Month == p.mn_anthesis && d.Day == p.dy_anthesis) EnterAnthesis();
  if (d.Month == p.mn_maturity && d.Day == p.dy_maturity) EnterMaturity();
  if (FPhase == 2) {
    ++ph.veg_day_count;
    // Example: day 61 of 244 gives fVeg 0.25, and turnover is scaled by 0.5.
    ph.fVeg = static_cast<Single>(Progress(ph.veg_day_count, p.days2anthesis));
    RootFront();
    SetRootDistnArray();
    const Single s = std::sqrt(std::max(0.0f, ph.fVeg));
    gam_leaf *= s;
    gam_sheath *= s;
    gam_root *= s;
  } else if (FPhase == 3) {
    ++ph.rep_day_count;
    ph.fRep = static_cast<Single>(Progress(ph.rep_day_count, p.days2maturity));
    // As b grows, allocation shifts from root to shoot and from leaf to sheath; pastures make no
    // grain.
    const double b = TR(ph.fRep, 0, 0.2, 0.2, 2);
    rho_shoot = static_cast<Single>(rho_shoot + (1 - rho_shoot) * b);
    rho_leaf = static_cast<Single>((1 - b) * p.rho_leaf_ref);
    rho_sheath = 1 - rho_leaf;
    rho_grain = 0;
  }
}

void TKWPlant::Germination() {
  const TPlantParams& p = FParams;
  // Without a vernalisation requirement, thermal time counts from germination onward.
  FVars.vswitch = !p.vernalize;
  ++FPheno.germ_day_count;
  // Emergence needs days2emergence and topsoil water at or above a fraction of field capacity. A
  // fraction of 0.5 with thFC 0.3 needs th ≥ 0.15.
  if (FPheno.germ_day_count >= p.days2emergence && FEnv.th[1] >= p.th_fc_frac_germ * FWaterParams.thFC[1])
    EnterEmergence();
}

void TKWPlant::Vernalisation() {
  const TPlantParams& p = FParams;
  if (!p.vernalize) return;
  // This accumulates degrees below vernTcrit: 10 and a Tmn of 4 add 6. The switch opens once the
  // sum exceeds vern_Tsum.
  if (p.vernTcrit > FEnv.Tmn) FPheno.vern_Tsum_count += p.vernTcrit - FEnv.Tmn;
  if (FPheno.vern_Tsum_count > p.vern_Tsum) FVars.vswitch = true;
}

// A crop takes one phase step a day: on the day it enters a phase (emergence, stem elongation,
// booting, anthesis, soft dough) that phase's counters stay untouched, and they start the next day.
// The day's thermal time and day count belong to one phase only.
void TKWPlant::CerealPhenology() {
  const TPlantParams& p = FParams;
  TPlantPhenology& ph = FPheno;
  if (FPhase == 1) {
    Germination();
  } else if (FPhase >= 2 && FPhase <= 4) {
    ++ph.veg_day_count;
    const Single c = RootFront();
    // The root-front multiplier slows turnover while roots are still extending.
    gam_leaf *= c;
    gam_sheath *= c;
    gam_root *= c;
    Vernalisation();
    // Thermal time counts only once vernalisation is satisfied.
    if (FVars.vswitch) {
      const Single dT = ThermalTime();
      if (FPhase == 2) {
        ph.veg2se_Tsum_count += dT;
        if (ph.veg2se_Tsum_count > p.veg2se_Tsum) FPhase = 3;
        // veg2a_Tsum_count holds cumulative thermal time across phases 2 to 4, so fVeg rises
        // without a jump between them.
        ph.veg2a_Tsum_count = ph.veg2se_Tsum_count;
      } else if (FPhase == 3) {
        ph.se2b_Tsum_count += dT;
        if (ph.se2b_Tsum_count > p.se2b_Tsum) FPhase = 4;
        ph.veg2a_Tsum_count = static_cast<Single>(p.veg2se_Tsum + ph.se2b_Tsum_count);
      } else {
        ph.b2a_Tsum_count += dT;
        if (ph.b2a_Tsum_count > p.b2a_Tsum) FPhase = 5;
        ph.veg2a_Tsum_count = static_cast<Single>(p.veg2se_Tsum + p.se2b_Tsum + ph.b2a_Tsum_count);
      }
    }
    ph.fVeg = static_cast<Single>(std::min(1.0, Progress(ph.veg2a_Tsum_count, p.veg_Tsum)));
    // Entering anthesis resets counts and deepens roots. The phase 5 step starts the next day.
    if (FPhase == 5) EnterAnthesis();
  } else if (FPhase == 5 || FPhase == 6) {
    const Single dT = ThermalTime();
    if (FPhase == 5) {
      ph.a2sd_Tsum_count += dT;
      if (ph.a2sd_Tsum_count > p.a2sd_Tsum) FPhase = 6;
      ph.fRep = static_cast<Single>(Progress(ph.a2sd_Tsum_count, p.rep_Tsum));
    } else {
      ph.sd2m_Tsum_count += dT;
      if (ph.sd2m_Tsum_count > p.sd2m_Tsum) FPhase = 7;
      // fRep counts thermal time across both reproductive stages.
      ph.fRep = static_cast<Single>(Progress(p.a2sd_Tsum + ph.sd2m_Tsum_count, p.rep_Tsum));
    }
    const double c = TR(ph.fRep, 0, 0.5, 0.5, 2);
    rho_shoot = static_cast<Single>(rho_shoot + (1 - rho_shoot) * c);
    rho_grain = static_cast<Single>(c);
    // Example with c 0.5 and reference 0.7: grain 0.5, leaf 0.175, sheath 0.325.
    rho_leaf = static_cast<Single>(p.rho_leaf_ref * (1 - c) * (1 - c));
    rho_sheath = 1 - rho_grain - rho_leaf;
    // Turnover rises to four times its rate at fRep 1, and to 1.375 times at fRep 0.5.
    const Single m = static_cast<Single>(1 + 3 * std::pow(static_cast<double>(ph.fRep), 3));
    gam_leaf *= m;
    gam_sheath *= m;
    gam_root *= m;
    if (FPhase == 7) EnterMaturity();
  }
}

void TKWPlant::BulbLeafyPhenology() {
  const TPlantParams& p = FParams;
  TPlantPhenology& ph = FPheno;
  if (FPhase == 1) {
    Germination();
  } else if (FPhase == 2) {
    ++ph.veg_day_count;
    const Single c = RootFront();
    gam_leaf *= c;
    gam_sheath *= c;
    gam_root *= c;
    Vernalisation();
    if (FVars.vswitch) {
      ph.veg2a_Tsum_count += ThermalTime();
      if (ph.veg2a_Tsum_count > p.veg2a_Tsum) FPhase = 3;
      // fVeg only advances once thermal time counts.
      ph.fVeg = static_cast<Single>(Progress(ph.veg2a_Tsum_count, p.veg2a_Tsum));
    }
    if (FCropKind == ckBulb) {
      // Bulb crops divert part of shoot growth to the grain pool as the bulb.
      rho_grain = static_cast<Single>(0.5 * Beta(ph.fVeg, 0, 1, 0.5, 2));
      rho_leaf = (1 - rho_grain) * p.rho_leaf_ref;
      rho_sheath = 1 - rho_grain - rho_leaf;
    }
    if (FPhase == 3) EnterAnthesis();
  } else if (FPhase == 3) {
    ph.a2m_Tsum_count += ThermalTime();
    if (ph.a2m_Tsum_count > p.a2m_Tsum) FPhase = 4;
    ph.fRep = static_cast<Single>(Progress(ph.a2m_Tsum_count, p.a2m_Tsum));
    const double c = TR(ph.fRep, 0, 0.5, 0.5, 3);
    rho_grain = 0;
    rho_shoot = static_cast<Single>(rho_shoot + (1 - rho_shoot) * c);
    rho_leaf = static_cast<Single>(p.rho_leaf_ref * (1 - c));
    rho_sheath = 1 - rho_leaf;
    // Turnover rates move toward 1 by fRep³: fRep 0.5 and rate 0.1 give 0.2125.
    const double e = std::pow(static_cast<double>(ph.fRep), 3);
    for (Single* g : {&gam_leaf, &gam_sheath, &gam_root}) *g = static_cast<Single>(*g + (1 - *g) * e);
    if (FPhase == 4) EnterMaturity();
  }
}

}  // namespace verda
