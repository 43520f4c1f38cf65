// The daily step of a plant: preparation of the day's rates, canopy photosynthesis, respiration
// and partitioning, tissue turnover through the age classes, and the pool sums.
#include <algorithm>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWPlant.h"
#include "model/KWPlantResponses.h"

namespace verda {

namespace {

constexpr double MolC = 1.2e-8;  // kg C per umol CO2

// A zero or negative denominator gives 0, so an empty pool reports a concentration of 0.
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

}  // namespace

void TKWPlant::SetEnv(const TPlant_env& value) {
  FEnv = value;
  EnvChanged();
}

void TKWPlant::EnvChanged() {
  // The leaf keeps its current light and takes the new day temperature and CO2. Before the first
  // RunOneDay the pools are re-summed too.
  Pleaf.SetEnv({Pleaf.Env().PPF, FEnv.Tday, FEnv.C});
  if (FFirstDay) SumPools();
}

void TKWPlant::SetCanopyLight(const TCanopyArrayS& phi_s, const TCanopyArrayS& Jd) {
  FEnv.phi_s = phi_s;
  FEnv.Jd = Jd;
  Pleaf.SetEnv({Pleaf.Env().PPF, FEnv.Tday, FEnv.C});
  if (FFirstDay) SumPools();
}

void TKWPlant::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  Fcount = ClimateDayIndex();
  // Daily totals start from zero. Growth, cutting and grazing add to them, and CalcMassBalance
  // reads them.
  FVars.TotInputs.Fill(0.0f);
  FVars.TotOutputs.Fill(0.0f);
  Ffn_trample = 0;
  const TPlantParams& p = FParams;

  // Legumes limit shoot allocation by water alone, other plants by the combined factor. With glf
  // 0.25 and reference 0.75 the shoot share is 0.75·0.5 = 0.375, and it is 0 when the factor is 0.
  const double glf = FLegume ? FVars.GLF_water : FVars.GLF;
  rho_shoot = glf > 0 ? static_cast<Single>(p.rho_shoot_ref * std::sqrt(glf)) : 0.0f;
  const double LAR = static_cast<double>(fn_LAR_T(FEnv.Tmean)) * fn_LAR_GLFwater(FVars.GLF_water);
  // Leaf turnover spreads the leaf appearance rate over the live leaves and is capped at 1. For
  // example, LAR 0.125 with 3 leaves gives 0.125 per day.
  gam_leaf = static_cast<Single>(std::min(1.0, 3 * LAR / p.NoLeaves));
  gam_sheath = p.gam_sheath_sf * gam_leaf;
  gam_root = p.gam_Root_ref;
  FLeafStage = static_cast<Single>(FLeafStage + LAR);
  // Annuals in phases 2 and 3 scale root turnover by the square root of vegetative progress, and
  // stop it when there is none.
  if (FAnnual && (FPhase == 2 || FPhase == 3))
    gam_root = FPheno.fVeg > 0 ? static_cast<Single>(p.gam_Root_ref * std::sqrt(FPheno.fVeg)) : 0.0f;
  // Allocation shares reset to vegetative values each day. The phenology step below may replace
  // them and multiply the turnover rates.
  rho_leaf = p.rho_leaf_ref;
  rho_sheath = 1 - rho_leaf;
  rho_grain = 0;
  fNu_grain_sf = 1;

  if (FPlantKind == pkPasture)
    PasturePhenology();
  else if (FCropKind == ckCereal)
    CerealPhenology();
  else
    BulbLeafyPhenology();

  // Seeds the mass balance with the pools at the start of the day.
  FVars.Balance[elC] = FVars.Wshoot[elC] + FVars.Wroot[elC];
  if (FVDOptions.IncludeNutrient) FVars.Balance[elN] = FVars.Wshoot[elN] + FVars.Wroot[elN];
}

bool TKWPlant::GrowthActive() const {
  // Perennial pastures grow every day. Annual pastures and bulb or leafy crops grow only in phases
  // 2 and 3, and cereals from phase 2 to 6.
  if (FPlantKind == pkPasture) return !FAnnual || FPhase == 2 || FPhase == 3;
  if (FCropKind == ckCereal) return FPhase >= 2 && FPhase <= 6;
  return FPhase == 2 || FPhase == 3;
}

bool TKWPlant::CropAfterAnthesis() const {
  if (FPlantKind != pkCrop) return false;
  return FCropKind == ckCereal ? FPhase >= 5 : FPhase >= 3;
}

void TKWPlant::RunOneDay() {
  TPlantVars& v = FVars;
  // Rates are zeroed because an inactive day skips CalcPhys, and yesterday's growth would
  // otherwise reach UpdatePools again.
  for (TElArrayS* a : {&v.dWsh, &v.dW_leaf, &v.dW_sheath, &v.dW_grain, &v.dWr, &v.dWsh_net,
                       &v.dWr_net, &v.W_shoot2litter})
    a->Fill(0.0f);
  v.W_root2soil.Fill(0.0f);
  v.TranspL.Fill(0.0f);
  v.TotalTransp = v.Pn_day = v.Pg_day = v.Rm = v.Rg = v.RNup = v.RNfix = v.Rd = 0;

  // Without growth, turnover, uptake and the pool update still run, so tissue keeps ageing and
  // dying.
  if (GrowthActive()) {
    if (FVDOptions.IncludeSoilWater) {
      CalcTransp();
      v.GLF = v.GLF_water * v.GLF_Nu[elN];
    } else {
      v.GLF = 1;
    }
    CalcPhys();
  }
  // Turnover fluxes come from the pools as they stand before UpdatePools applies them.
  CalcTurnover();
  CalcNuUptake();
  UpdatePools();
  SumPools();
  FFirstDay = false;
}

double TKWPlant::CanopyPg() {
  const TPlantParams& p = FParams;
  const TPlant_env& e = FEnv;
  // With nutrients off or no live leaf, leaf photosynthesis uses the optimum leaf N concentration.
  double fN = FVDOptions.IncludeNutrient && FVars.Wleaf_live[elC] > 1e-10
                  ? static_cast<double>(FVars.Wleaf_live[elN]) / FVars.Wleaf_live[elC]
                  : p.fNu_leaf_opt[elN];
  if (fN > p.fNu_leaf_mx[elN]) fN = p.fNu_leaf_opt[elN];
  Pleaf.SetfN(static_cast<Single>(fN));
  const double k = p.k_light;
  // These are seconds of daylight without sun, when every leaf works at its shaded rate.
  const double shadeSecs = static_cast<double>(e.DayLength) - e.SunSecs;
  double sum = 0;
  // The layer range set by SetCanopyLayers is clipped to 0..MaxCanopyLayers.
  const Integer first = std::max<Integer>(FLCanopyStart, 0);
  const Integer last = std::min<Integer>(FLCanopyEnd, MaxCanopyLayers);
  for (Integer i = first; i <= last; ++i) {
    // Sunlit leaves get direct plus the layer's diffuse light, and shaded leaves only diffuse.
    // Both are scaled by the extinction coefficient.
    Pleaf.SetPPF(static_cast<Single>(k * (static_cast<double>(e.JsPPF) + e.Jd[i])));
    const double pgSun = Pleaf.Get_Pg_leaf();
    Pleaf.SetPPF(static_cast<Single>(k * e.Jd[i]));
    const double pgShade = Pleaf.Get_Pg_leaf();
    const double phi = e.phi_s[i];
    // phi is the layer's sunlit fraction. Each layer's contribution is weighted by its thickness
    // FdL.
    sum += FdL * (e.SunSecs * (phi * pgSun + (1 - phi) * pgShade) + shadeSecs * pgShade);
  }
  // Water stress scales the canopy total. The result is converted to kg C in CalcPhys.
  return sum * FVars.GLF_water;
}

double TKWPlant::CanopyPgMono() {
  const TPlantParams& p = FParams;
  const TPlant_env& e = FEnv;
  double fN = FVDOptions.IncludeNutrient && FVars.Wleaf_live[elC] > 1e-10
                  ? static_cast<double>(FVars.Wleaf_live[elN]) / FVars.Wleaf_live[elC]
                  : p.fNu_leaf_opt[elN];
  if (fN > p.fNu_leaf_mx[elN]) fN = p.fNu_leaf_opt[elN];
  Pleaf.SetfN(static_cast<Single>(fN));
  // Layers are built from live LAI, never below LAI_mn. n = round(L/0.1) is kept between 1 and
  // MaxCanopyLayers and dl = L/(n-1), so L = 2 gives 20 layers of about 0.105.
  const double L = std::max(p.LAI_mn, FVars.LAI_live);
  const int n = static_cast<int>(std::clamp<std::int64_t>(Round(L / 0.1), 1, MaxCanopyLayers));
  const double dl = n == 1 ? L : L / (n - 1);
  const double k = p.k_light;
  const double shadeSecs = static_cast<double>(e.DayLength) - e.SunSecs;
  double Lc = 0;
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    // Diffuse light at the top of a layer decays as exp(-k·Lc) with the leaf area above it. Direct
    // light on sunlit leaves is not reduced.
    const double above = std::exp(-k * Lc);
    Pleaf.SetPPF(static_cast<Single>(k * (above * e.JdPPF + e.JsPPF)));
    const double pgSun = Pleaf.Get_Pg_leaf();
    Pleaf.SetPPF(static_cast<Single>(above * k * e.JdPPF));
    const double pgShade = Pleaf.Get_Pg_leaf();
    Lc += dl;
    // The sunlit fraction is taken at the layer's bottom, after Lc advances.
    const double phi = std::exp(-k * Lc);
    sum += dl * (e.SunSecs * (phi * pgSun + (1 - phi) * pgShade) + shadeSecs * pgShade);
  }
  return sum * FVars.GLF_water;
}

void TKWPlant::CalcPhys() {
  const TPlantParams& p = FParams;
  TPlantVars& v = FVars;
  // MolC converts the canopy total from umol CO2 to kg C.
  double pg = (FImplementMono ? CanopyPgMono() : CanopyPg()) * MolC;
  if (FTstress) {
    // Temperature stress multipliers are looked up by the climate day index.
    if (p.Implement_low_temps) pg *= FTstress->Low(Fcount);
    if (p.Implement_high_temps) pg *= FTstress->High(Fcount);
  }
  v.Pg_day = static_cast<Single>(pg);
  // The maintenance coefficient rises linearly from 0 at LAR_Tmn to its reference at T_ref. With
  // 3, 20 and Tmean 11.5 it is 0.025·0.5 = 0.0125, and it is 0 below LAR_Tmn.
  v.m_coeff = static_cast<Single>(
      p.m_coeff_ref * std::max(0.0, (static_cast<double>(FEnv.Tmean) - p.LAR_Tmn) / (p.T_ref - p.LAR_Tmn)));
  // Concentrations are capped at their optimum, so N above it adds no maintenance cost.
  const double nL = std::min(v.fNu_leaf_live[elN], p.fNu_leaf_opt[elN]);
  const double nS = std::min(v.fNu_sheath_live[elN], p.fNu_sheath_opt[elN]);
  const double nR = std::min(v.fNu_root[elN], p.fNu_root_opt[elN]);
  // Maintenance cannot exceed gross photosynthesis, so the substrate A left for growth is never
  // negative.
  v.Rm = static_cast<Single>(std::min<double>(
      v.Pg_day, (v.Wleaf_live[elC] * nL + v.Wsheath_live[elC] * nS + v.Wroot[elC] * nR) * v.m_coeff / p.fN_ref));
  const double A = std::max(0.0, static_cast<double>(v.Pg_day) - v.Rm);
  const double B = 2.8125 * ((nL * (rho_leaf + rho_grain) + nS * rho_sheath) * rho_shoot + nR * (1 - rho_shoot));
  // B is proportional to the allocation-weighted N concentration of new tissue, and the growth
  // yield blends Yw and Yp by it.
  v.Y_resp = static_cast<Single>(1 / ((1 - B) * (1 - p.Yw) / p.Yw + 1 + B * (1 - p.Yp) / p.Yp));
  FParams.mu_ref = 1;
  const double G = FParams.mu_ref * v.Y_resp * A;
  // G is new structure and Rg its growth respiration. With mu_ref 1 they add up to A: A 0.01 and Y
  // 0.75 give G 0.0075 and Rg 0.0025.
  v.Rg = static_cast<Single>((1 - v.Y_resp) * G / v.Y_resp);
  v.Rd = v.Rm + v.Rg + v.RNup + v.RNfix;
  v.Pn_day = static_cast<Single>(static_cast<double>(v.Pg_day) - v.Rg - v.Rm - v.RNup - v.RNfix);
  v.TotInputs[elC] += v.Pn_day;
  // Structure splits between shoot and root by rho_shoot, then the shoot splits among leaf, sheath
  // and grain by the day's shares.
  v.dWsh[elC] = static_cast<Single>(rho_shoot * G);
  v.dW_leaf[elC] = rho_leaf * v.dWsh[elC];
  v.dW_sheath[elC] = rho_sheath * v.dWsh[elC];
  v.dW_grain[elC] = rho_grain * v.dWsh[elC];
  v.dWr[elC] = static_cast<Single>((1 - rho_shoot) * G);
}

void TKWPlant::CalcTurnover() {
  const TPlantParams& p = FParams;
  TPlantVars& v = FVars;
  // Dead tissue falls to litter faster when wet and when trampled, but never more than half the
  // dead class a day.
  v.gam_dead = std::min(0.5f, v.GLF_water * p.gam_Dead2litter + Ffn_trample);
  const Single sheathDead =
      CropAfterAnthesis() ? static_cast<Single>((1 - TR(FPheno.fRep, 0, 1, 1, 2)) * v.gam_dead) : v.gam_dead;
  // A class never loses more than it holds, whatever the phenology's multipliers make the rates.
  const Single gl = std::min(1.0f, gam_leaf);
  const Single gs = std::min(1.0f, gam_sheath);
  const Single gr = std::min(1.0f, gam_root);
  for (TElement el : {elC, elN}) {
    if (el == elN && !FVDOptions.IncludeNutrient) break;
    const TAgeClassArrayS& L = v.Wleaf_ar[el];
    const TAgeClassArrayS& S = v.Wsheath_ar[el];
    // The youngest class ages at twice the leaf rate, capped at the whole class.
    flux_leaf[el][1] = std::min(1.0f, 2 * gam_leaf) * L[1];
    flux_sheath[el][1] = std::min(1.0f, 2 * gam_sheath) * S[1];
    for (int j = 2; j <= 3; ++j) {
      flux_leaf[el][j] = gl * L[j];
      flux_sheath[el][j] = gs * S[j];
    }
    // flux[j] leaves class j for class j+1. flux[4] leaves the dead class as litter.
    flux_leaf[el][4] = v.gam_dead * L[4];
    flux_sheath[el][4] = sheathDead * S[4];
    // Nutrient is withdrawn from tissue passing from class 3 to dead, and from root turnover.
    nu_remob_leaf[el] = RemobilisedNu(flux_leaf[el][3], p.fNu_remob[el]);
    nu_remob_sheath[el] = RemobilisedNu(flux_sheath[el][3], p.fNu_remob[el]);
    flux_root[el] = gr * v.Wroot[el];
    nu_remob_root[el] = RemobilisedNu(flux_root[el], p.fNu_remob[el]);
  }
}

void TKWPlant::UpdatePools() {
  TPlantVars& v = FVars;
  const TPlantParams& p = FParams;
  v.dWsh_net = v.dWsh;
  if (FVDOptions.IncludeNutrient) {
    // Growth N shares Nu_avail in proportion to carbon growth, weighted relative to leaf. Example:
    // Nu_avail 0.001 with leaf 0.01, sheath 0.005 and root 0.004 (both scales 0.5) and no grain
    // gives d = 0.0145. That yields leaf N 0.00069, sheath 0.000172 and root 0.000138, together
    // the whole 0.001.
    const double d = static_cast<double>(v.dW_grain[elC]) * fNu_grain_sf + v.dW_leaf[elC] +
                     static_cast<double>(v.dW_sheath[elC]) * p.fNu_sheath_sf +
                     static_cast<double>(v.dWr[elC]) * p.fNu_root_sf;
    // With no carbon growth, the N growth rates stay at the zero RunOneDay set.
    if (d > 1e-10) {
      const double n = Nu_avail[elN] / d;
      v.dW_leaf[elN] = static_cast<Single>(v.dW_leaf[elC] * n);
      v.dW_grain[elN] = static_cast<Single>(fNu_grain_sf * v.dW_grain[elC] * n);
      v.dW_sheath[elN] = static_cast<Single>(p.fNu_sheath_sf * v.dW_sheath[elC] * n);
      v.dWr[elN] = static_cast<Single>(p.fNu_root_sf * v.dWr[elC] * n);
    }
  }
  const Integer layers = FSoilParams.NoSoilLayers;
  for (TElement el : {elC, elN}) {
    if (el == elN && !FVDOptions.IncludeNutrient) break;
    // Class 1 takes new growth. Each later class gains what the previous one lost, and the dead
    // class also loses the remobilised nutrient. No class goes negative.
    const auto age = [](TAgeClassArrayS& W, const TAgeClassArrayS& flux, Single growth, Single remob) {
      W[1] = MaxS(0, W[1] + growth - flux[1]);
      for (int j = 2; j <= 3; ++j) W[j] = MaxS(0, W[j] + flux[j - 1] - flux[j]);
      W[4] = MaxS(0, W[4] + flux[3] - flux[4] - remob);
    };
    age(v.Wleaf_ar[el], flux_leaf[el], v.dW_leaf[el], nu_remob_leaf[el]);
    age(v.Wsheath_ar[el], flux_sheath[el], v.dW_sheath[el], nu_remob_sheath[el]);
    v.W_shoot2litter[el] = flux_leaf[el][4] + flux_sheath[el][4];
    // Net shoot growth is gross growth less shoot litter.
    v.dWsh_net[el] -= v.W_shoot2litter[el];
    // Only crops accumulate grain.
    if (FPlantKind == pkCrop) v.Wgrain[el] += v.dW_grain[el];
    v.Wroot[el] = MaxS(0, v.Wroot[el] + v.dWr[el] - flux_root[el]);
    v.dWr_net[el] = v.dWr[el] - flux_root[el];
    // Root loss less remobilised nutrient goes to the soil layers in proportion to the root
    // distribution.
    const Single dying = flux_root[el] - nu_remob_root[el];
    Single toSoil = 0;
    for (Integer L = 1; L <= layers; ++L) {
      v.W_root2soil[el][L] = dying * v.fWr_L[L];
      toSoil += v.W_root2soil[el][L];
    }
    // Litter and root losses count as outputs for the mass balance.
    v.TotOutputs[el] += v.W_shoot2litter[el] + toSoil;
  }
}

void TKWPlant::SumElement(TElement el) {
  TPlantVars& v = FVars;
  const TAgeClassArrayS& L = v.Wleaf_ar[el];
  const TAgeClassArrayS& S = v.Wsheath_ar[el];
  v.Wleaf_live[el] = L[1] + L[2] + L[3];
  v.Wleaf_dead[el] = L[4];
  v.Wsheath_live[el] = S[1] + S[2] + S[3];
  v.Wsheath_dead[el] = S[4];
  v.Wleaf[el] = v.Wleaf_live[el] + v.Wleaf_dead[el];
  v.Wsheath[el] = v.Wsheath_live[el] + v.Wsheath_dead[el];
  v.Wshoot_live[el] = v.Wleaf_live[el] + v.Wsheath_live[el];
  v.Wshoot_dead[el] = v.Wleaf_dead[el] + v.Wsheath_dead[el];
  // The shoot total includes grain, so the cut threshold and harvest index see it.
  v.Wshoot[el] = v.Wshoot_live[el] + v.Wshoot_dead[el] + v.Wgrain[el];
}

void TKWPlant::SetConcentrations(TElement el) {
  TPlantVars& v = FVars;
  // A concentration is element per unit carbon of the same pool, and 0 for an empty pool.
  const auto conc = [el](const TElArrayS& pool) { return static_cast<Single>(Ratio(pool[el], pool[elC])); };
  v.fNu_leaf_live[el] = conc(v.Wleaf_live);
  v.fNu_leaf_dead[el] = conc(v.Wleaf_dead);
  v.fNu_sheath_live[el] = conc(v.Wsheath_live);
  v.fNu_sheath_dead[el] = conc(v.Wsheath_dead);
  v.fNu_shoot[el] = conc(v.Wshoot);
  v.fNu_shoot_live[el] = conc(v.Wshoot_live);
  v.fNu_shoot_dead[el] = conc(v.Wshoot_dead);
  v.fNu_root[el] = conc(v.Wroot);
}

void TKWPlant::SumPools() {
  SumElement(elC);
  if (FVDOptions.IncludeNutrient) {
    SumElement(elN);
    // Concentrations are refreshed only for active elements, and only when nutrients are modelled.
    for (TElement el : {elN, elP, elS, elK})
      if (FVDOptions.ElActive[el]) SetConcentrations(el);
  }
  // Live digestibility is reset to its parameter on every sum.
  FVars.digF_live = FParams.digF_live_GLFw1;
  CalcLAI();
}

void TKWPlant::CalcLAI() {
  TPlantVars& v = FVars;
  // Specific leaf area falls with the square root of Pleaf's fC. Live LAI uses classes 1 to 3 and
  // dead LAI uses class 4.
  const double sigma = FParams.sigma_ref / std::sqrt(static_cast<double>(Pleaf.fC()));
  const TAgeClassArrayS& L = v.Wleaf_ar[elC];
  v.LAI_live = static_cast<Single>(sigma * (static_cast<double>(L[1]) + L[2] + L[3]));
  v.LAI_dead = static_cast<Single>(sigma * L[4]);
  v.LAI_tot = v.LAI_live + v.LAI_dead;
}

Single TKWPlant::fn_ht(Single L) const {
  const double h = FParams.ht_mx;
  // Height is never below 1.
  return static_cast<Single>(std::max(1.0, NRH(0.9, h, 1.1 * h / (2.0 * FParams.LAI_ht_h), L)));
}

// This is the fraction of light passing leaf area L; k 0.5 and L 2 give exp(-1) ≈ 0.37.
Single TKWPlant::CalcLIkL(Single k, Single L) { return static_cast<Single>(std::exp(-static_cast<double>(k) * L)); }

Single TKWPlant::fn_LAR_T(Single T) const {
  const TPlantParams& p = FParams;
  // Dividing the temperature response by the reference leaf interval gives leaves per day.
  return static_cast<Single>(TR(T, p.LAR_Tmn, p.LAR_Topt, p.LAR_Topt, p.LAR_q) / p.Leaf_interval_ref);
}

Single TKWPlant::fn_LAR_GLFwater(Single GLFwater) const {
  const TPlantParams& p = FParams;
  const double g0 = p.gam_leaf_glfw_0;
  // With the default g0 of 1 the multiplier is 1 whatever the water factor.
  return static_cast<Single>(g0 - (g0 - 1) * TR(GLFwater, 0, p.gam_leaf_glfw_mn, p.gam_leaf_glfw_mn, p.gam_leaf_glfw_q));
}

Single TKWPlant::fn_RootDistn(Single z) const {
  return static_cast<Single>(RootDistn(FParams, FVars.Wr_depth, z));
}

void TKWPlant::SetRootDistnArray() {
  TPlantVars& v = FVars;
  v.fWr_L.Fill(0.0f);
  v.Wr_L.Fill(0.0f);
  double sum = 0;
  // Weights are taken at layer depths zm down to layer FLmx_Wr, then normalised to sum 1. Deeper
  // layers stay 0, and all layers are 0 if the weights sum to 0.
  for (Integer L = 1; L <= FLmx_Wr; ++L) {
    v.fWr_L[L] = fn_RootDistn(FSoilParams.zm[L]);
    sum += v.fWr_L[L];
  }
  // Root mass is never taken below Wr_0_annual, so a rootless seedling still gets per-layer
  // masses.
  const Single root = std::max(v.Wroot[elC], FParams.Wr_0_annual);
  for (Integer L = 1; L <= FLmx_Wr; ++L) {
    v.fWr_L[L] = sum > 0 ? static_cast<Single>(v.fWr_L[L] / sum) : 0.0f;
    v.Wr_L[L] = root * v.fWr_L[L];
  }
}

}  // namespace verda
