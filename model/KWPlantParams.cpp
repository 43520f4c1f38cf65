// Construction, identity, base parameter values and the derived values of the parameter record.
#include <algorithm>

#include "model/KWPlant.h"
#include "model/KWPlantResponses.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// These reference leaf N concentrations become fN_ref for C3 and C4 plants.
constexpr Single fN_ref_C3 = 0.0888889f;
constexpr Single fN_ref_C4 = 0.0666667f;

// A month and day of the reference year 1901; 29 February becomes 1 March and a day past the
// month's end is taken as its last day.
TDateTime DateIn1901(Integer month, Integer day) {
  const int m = std::clamp(static_cast<int>(month), 1, 12);
  if (m == 2 && day == 29) return EncodeDate(1901, 3, 1);
  // Example: (4, 31) gives 30 April, and month 13 is read as December.
  const int d = std::clamp(static_cast<int>(day), 1, static_cast<int>(DaysOfMonth(1901, m)));
  return EncodeDate(1901, m, d);
}

}  // namespace

TKWPlant::TKWPlant(Integer index, Integer pk) : FPlantKind(pk), FPlantType(index) {
  FFirstDay = true;
  FNotes = "empty";
  FNames = {"System"};
  FFullNames = {"System"};
  // The names functions set FC3 and FAnnual, which fN_ref, T_ref, Pleaf and Init below depend on,
  // so they must run first.
  if (pk == pkPasture)
    SetPastureNames();
  else
    SetCropNames();
  FParams.fN_ref = FC3 ? fN_ref_C3 : fN_ref_C4;
  FParams.T_ref = FC3 ? 20.0f : 25.0f;
  Pleaf = TPleaf(FC3);
  // SetDefs ends in SetParams, which reapplies the environment, so the default environment is set
  // before it.
  SetDefEnv();
  SetDefs();
  FVDOptions.IncludeSoilWater = false;
  FVDOptions.IncludeNutrient = false;
  FCanopyParams.LI_live_frac = 1;
  FCanopyParams.fWrcL.Fill(1.0f);
  // The plant starts as a single species.
  Init(1);
}

void TKWPlant::Assign(const TKWclass* source) {
  if (source == nullptr) return;
  // A source of the same type copies the whole object, self-assignment aside. Other kinds use the
  // base Assign.
  if (const auto* plant = dynamic_cast<const TKWPlant*>(source)) {
    if (plant != this) *this = *plant;
    return;
  }
  TKWclass::Assign(source);
}

void TKWPlant::SetPastureNames() {
  static const char* const shortNames[] = {
      "*C3",          "*C3 legume",  "*C4",        "*Native C3",    "*Native C4",  "*Native C4 LQ",
      "*P ryegrass",  "*Ann ryegrass", "*Phalaris", "*T fescue",     "*White clover",
      "*Sub clover",  "*Kikuyu",     "*Rhodes",    "*Plantain",     "*Chicory"};
  static const char* const fullNames[] = {
      "Generic C3",         "Generic C3 legume",   "Generic C4",
      "Native C3",          "Native C4",           "Native C4 low quality",
      "Perennial ryegrass", "Annual ryegrass",     "Phalaris",
      "Tall fescue",        "White clover",        "Subterranean clover",
      "Kikuyu",             "Rhodes grass",        "Plantain",
      "Chicory"};
  FNames.assign(1, "System");
  FFullNames.assign(1, "System");
  FNames.insert(FNames.end(), std::begin(shortNames), std::end(shortNames));
  FFullNames.insert(FFullNames.end(), std::begin(fullNames), std::end(fullNames));
  FAnnual = false;
  FLegume = false;
  const Integer t = FPlantType;
  // C4 pasture types are 3 (*C4), 5 and 6 (native C4), 13 (*Kikuyu) and 14 (*Rhodes). The list
  // index equals the plant type, because "System" takes 0.
  FC3 = !(t == 3 || t == 5 || t == 6 || t == 13 || t == 14);
}

void TKWPlant::SetName(Integer index, const std::string& value) {
  // An out-of-range index is ignored, and FFullNames is untouched.
  if (index >= 0 && index < static_cast<Integer>(FNames.size())) FNames[static_cast<std::size_t>(index)] = value;
}

void TKWPlant::SetCropNames() {
  static const char* const names[] = {"*Winter wheat", "*Spring wheat", "*Barley", "*Maize",
                                      "*Turnip",       "*Kale",         "*Rape"};
  FNames.assign(1, "System");
  FFullNames.assign(1, "System");
  FNames.insert(FNames.end(), std::begin(names), std::end(names));
  FFullNames.insert(FFullNames.end(), std::begin(names), std::end(names));
  FAnnual = true;
  FLegume = false;
  // Only type 4 (*Maize) is C4.
  FC3 = FPlantType != 4;
}

void TKWPlant::SetDefs() {
  TKWclass::SetDefs();
  TPlantParams& p = FParams;
  // Parameters are fully reset before the generic values. Species defaults then override them.
  p = TPlantParams{};
  p.Wsh_0 = 0.045f;
  p.Wr_0 = 0.045f;
  p.Wr_0_annual = 0.0045f;
  p.fLive_0 = 0.9f;
  p.Wr_depth_mx = 0.5f;
  p.Wr_depth_zh = 0.15f;
  p.Wr_depth_q = 3;
  p.Wr_depth_0_annual = 0.1f;
  p.gam_sheath_sf = 0.8f;
  p.gam_Dead2litter = 0.1f;
  p.gam_Root_ref = 0.02f;
  p.rho_shoot_ref = 0.75f;
  p.rho_leaf_ref = 0.7f;
  p.rho_leaf_0 = 0.7f;
  p.LAI_mn = 0.5f;
  p.Yw = 0.85f;
  p.Yp = 0.55f;
  p.m_coeff_ref = 0.025f;
  p.Nup_resp_coeff = 0.6f;
  p.Nfix_resp_coeff = 6;
  p.sigma_ref = 44.4444f;
  p.k_light = 0.5f;
  p.mu_ref = 1;
  p.th_r_coeff = 0.8f;
  p.th_sat_coeff = 0.5f;
  p.transp_comp_coeff = 0.8f;
  p.transp_loops = 3;
  p.CutProRata = true;
  p.NoLeaves = 3;
  p.Leaf_interval_ref = 8;
  p.LAR_Tmn = 3;
  p.LAR_Topt = 20;
  p.LAR_q = 2;
  p.gam_leaf_glfw_0 = 1;
  p.gam_leaf_glfw_mn = 0.5f;
  p.gam_leaf_glfw_q = 2;
  p.mn_emergence = 4;
  p.dy_emergence = 1;
  p.mn_anthesis = 12;
  p.dy_anthesis = 1;
  p.days2maturity = 45;
  p.fN_ref = FC3 ? fN_ref_C3 : fN_ref_C4;
  p.T_ref = FC3 ? 20.0f : 25.0f;
  // The elC entry holds 1, the carbon concentration of carbon itself.
  p.fNu_leaf_opt = {{1, p.fN_ref, 0.0088889f, 0.0088889f, 0.0222222f}};
  p.fNu_leaf_mx = {{1, 0.1111111f, 0.0111111f, 0.0111111f, 0.0266667f}};
  p.fNq = 8;
  p.fNu_sheath_sf = 0.5f;
  p.fNu_root_sf = 0.5f;
  for (TElArrayS* a : {&p.fNu_sheath_opt, &p.fNu_sheath_mx, &p.fNu_root_opt, &p.fNu_root_mx})
    (*a)[elC] = 1;
  p.fNu_remob = {{0, 0.5f, 0.5f, 0.2f, 0.5f}};
  p.gamNu_dead = 0.005f;
  p.ht_mx = 50;
  p.LAI_ht_h = 2;
  p.Temp_mn_low = 0;
  p.Temp_mn_high = 5;
  p.Temp_mx_low = 30;
  p.Temp_mx_high = 35;
  p.Low_temp_crit_Tsum = 100;
  p.High_temp_crit_Tsum = 100;
  p.lam_nu.Fill(0.000444444f);
  p.digF_live_GLFw1 = 0.65f;
  p.digF_dead = 0.4f;
  p.digP = 0.85f;
  p.digS = 0.85f;
  p.fS_live = 0.25f;
  p.fS_dead = 0.15f;
  p.GrazePref = 1;
  p.GrazePref_leaf = 1.2f;
  p.GrazePref_live = 1;
  FdL = 0.1f;
  FImplementMono = false;
  Pleaf.SetDefs();
  if (FPlantKind == pkPasture) {
    SetPastureDefaults(FPlantType);
    // A pasture's starting leaf share equals its growth share from the species defaults.
    p.rho_leaf_0 = p.rho_leaf_ref;
  } else {
    SetCropDefaults(FPlantType);
  }
  // SetParams overwrites FParams from its argument, so it gets a copy. The call derives phase
  // dates, thermal sums and N limits.
  const TPlantParams copy = FParams;
  SetParams(copy);
}

void TKWPlant::SetParams(const TPlantParams& value) {
  FParams = value;
  TPlantParams& p = FParams;

  const TDateTime E = DateIn1901(p.mn_emergence, p.dy_emergence);
  // Default example: emergence 1 April and anthesis 1 December 1901 give days2anthesis 244.
  TDateTime A = DateIn1901(p.mn_anthesis, p.dy_anthesis);
  // Anthesis earlier in the year than emergence moves to 1902. If that date cannot be encoded, 1
  // March 1902 is used.
  if (A < E) {
    const TDateParts a = DecodeDate(A);
    if (!TryEncodeDate(1902, a.Month, a.Day, A)) A = EncodeDate(1902, 3, 1);
  }
  // Anthesis is capped at 360 days after emergence and maturity at 365. With the defaults, 45 days
  // after 1 December gives 15 January 1902, so mn_maturity 1 and dy_maturity 15.
  A = std::min(A, E + 360);
  p.days2anthesis = static_cast<Integer>(A - E);
  const TDateTime M = std::min(A + p.days2maturity, E + 365);
  p.days2maturity = static_cast<Integer>(M - A);
  const TDateParts m = DecodeDate(M);
  p.dy_maturity = static_cast<Word>(m.Day);
  p.mn_maturity = static_cast<Word>(m.Month);

  // Stage sums combine into a thermal total up to anthesis and one from anthesis to maturity.
  p.veg_Tsum = p.veg2se_Tsum + p.se2b_Tsum + p.b2a_Tsum;
  p.rep_Tsum = p.a2sd_Tsum + p.sd2m_Tsum;

  // Sheath and root N limits follow the leaf limits by their scales, half with the defaults.
  p.fNu_sheath_opt[elN] = p.fNu_leaf_opt[elN] * p.fNu_sheath_sf;
  p.fNu_sheath_mx[elN] = p.fNu_leaf_mx[elN] * p.fNu_sheath_sf;
  p.fNu_root_opt[elN] = p.fNu_leaf_opt[elN] * p.fNu_root_sf;
  p.fNu_root_mx[elN] = p.fNu_leaf_mx[elN] * p.fNu_root_sf;

  FVars.Wr_depth = p.Wr_depth_mx;
  FLmx_Wr = LayerB(p.Wr_depth_mx);

  // Water parameters and the environment are reapplied so their derived values follow the new
  // parameters.
  const TPlant_WaterParams water = FWaterParams;
  SetWaterParams(water);
  const TPlant_env env = FEnv;
  SetEnv(env);

  TPleaf_Params leaf = Pleaf.Params();
  // Pleaf's fN_Pm_mx is tied to the optimum leaf N.
  leaf.fN_Pm_mx = p.fNu_leaf_opt[elN];
  Pleaf.SetParams(leaf);
}

void TKWPlant::SetWaterParams(const TPlant_WaterParams& value) {
  FWaterParams = value;
  TPlant_WaterParams& w = FWaterParams;
  const Integer last = LayerB(FParams.Wr_depth_mx);
  // thR is derived only down to the maximum root layer; deeper layers keep their given values.
  for (Integer L = 1; L <= last; ++L)
    w.thR[L] = TranspDeclineStart(w.thW[L], w.thFC[L], FParams.th_r_coeff);
}

void TKWPlant::SetC3(bool value) {
  FC3 = value;
  // The leaf object is replaced, so leaf parameters set earlier are lost.
  Pleaf = TPleaf(value);
}

void TKWPlant::SetDefEnv() {
  TPlant_env env = FEnv;
  // 50400 s is 14 hours of daylight.
  env.DayLength = 50400;
  env.JsPPF = 525;
  env.JdPPF = 225;
  env.Tday = 22;
  env.Tnight = 12;
  env.C = 380;
  SetEnv(env);
}

void TKWPlant::SetDefs_Tree(Single cover) {
  TPlantParams p = FParams;
  p.Wr_depth_mx = 1.0f;
  p.Wr_depth_zh = 0.35f;
  p.Wr_depth_q = 3;
  // A cover of 1 gives Wr_0 = 0.09.
  p.Wr_0 = static_cast<Single>(cover * 2.0 / 22.2222);
  SetParams(p);
  // Root pools are set after SetParams, so root N uses the derived optimum concentration.
  FVars.Wroot[elC] = FParams.Wr_0;
  FVars.Wroot[elN] = FParams.Wr_0 * FParams.fNu_root_opt[elN];
}

void TKWPlant::SetCanopyLayers(Single dL, Integer start, Integer end) {
  // CanopyPg reads these to choose and weight its layers.
  FdL = dL;
  FLCanopyStart = start;
  FLCanopyEnd = end;
}

}  // namespace verda
