/*
 * Keeps one nutrient component's state through its life: type defaults, setters, initialisation,
 * the daily step and the carbon and nitrogen mass balance. Nearly every change first drops
 * FSoilTotalValid. Changes of parameters, soil or options also complete any pending mineral
 * summaries, and they mark the solution inputs and the temperature, water and denitrification
 * factors stale, so the next use rebuilds them. A day runs as SetToday, which resets the daily
 * sums and fixes the balance's starting totals, then the day's inputs and SetEnv, then RunOneDay
 * and CalcMassBalance, whose totals seed the next day's start. Zone 0 holds the mean of zones 1
 * and 2 weighted by fa_patch.
 */
#include "model/KWNutrient.h"

#include <bit>
#include <cstdint>

#include "model/KWUtils.h"

namespace verda {

namespace {

// True only for identical bit patterns: unlike ==, a NaN that keeps its bits counts as unchanged,
// and +0 against -0 counts as a change, which only costs a recomputation.
bool SameBits(Single a, Single b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

const char* const TKWnutrient::Names[4] = {"System", "*Low OM", "*Medium OM", "*High OM"};

// SetDefs runs after the type is stored, so SetTypeDefaults picks that type's parameters.
TKWnutrient::TKWnutrient(Integer Index) : FNutrientType(Index) { SetDefs(); }

// Summaries this object still owes are completed before anything is overwritten.
void TKWnutrient::Assign(const TKWclass* source) {
  FSoilTotalValid = false;
  UpdateMineralSummaries();
  TKWclass::Assign(source);
  // A source that is not a nutrient component gives only the base part, and assigning to itself
  // also stops here.
  const auto* src = dynamic_cast<const TKWnutrient*>(source);
  if (src == nullptr || src == this) return;
  // A source with summaries still due hands over its request: this copy completes it itself.
  FNutrientType = src->FNutrientType;
  FUserSetName = src->FUserSetName;
  FParams = src->FParams;
  FEnv = src->FEnv;
  FVars = src->FVars;
  FMineralRequest = src->FMineralRequest;
  FOrganicChanged = src->FOrganicChanged;
  // Cached derived values are not taken over but marked stale, so they are rebuilt for the copied
  // state; the copied Ff_Temp and Ff_WaterL stand until the next SetEnv, which then recomputes
  // every layer.
  FSolutionInputs.valid = false;
  FEnvFactorsValid = false;
  FDenitrFactorsValid = false;
  FIncludeInorg = src->FIncludeInorg;
  FBulkNuApp = src->FBulkNuApp;
  FSoil_sf = src->FSoil_sf;
  Ff_Temp = src->Ff_Temp;
  Ff_WaterL = src->Ff_WaterL;
  FHL_F = src->FHL_F;
  FHL_S = src->FHL_S;
  Fd2L_urine = src->Fd2L_urine;
  Fp_mx = src->Fp_mx;
}

void TKWnutrient::SetDefs() {
  FSoilTotalValid = false;
  UpdateMineralSummaries();
  TKWclass::SetDefs();
  // Reapplying the present options resets Fp_mx from IncludePatches.
  SetVDOptions(FVDOptions);
  FIncludeInorg = true;
  FBulkNuApp = false;
  FSoil_sf = 1;
  // Ends in SetParams, which also recomputes the urine distribution.
  SetTypeDefaults();
}

// The medium organic-matter type, then the differences of the low and high types.
void TKWnutrient::SetTypeDefaults() {
  // Value-initialised, so any field not set below is zero.
  TNuParams p{};
  p.WLitter_0 = 0.045f;
  p.fNuLitter_0 = {{1, 0.05f, 0.005f, 0.005f, 0}};
  p.WDung_0 = 0.045f;
  p.fNuDung_0 = {{1, 0.0666667f, 0.0066667f, 0.0066667f, 0}};
  p.Cppm0_0 = {{7000, 21000, 3000}};
  p.Cppm0_b = {{0, 0, 1500}};
  p.Cppm0_zh = {{0.2f, 0.2f, 0.4f}};
  p.Cppm0_q = {{3, 3, 3}};
  p.fNuOrg_0[Fast] = {{1, 0.0833333f, 0.0083333f, 0.0083333f, 0}};
  p.fNuOrg_0[Slow] = p.fNuOrg_0[Fast];
  p.fNuOrg_0[Inert] = {{1, 0.0333333f, 0.0033333f, 0.0033333f, 0}};
  p.fNuBM = {{1, 0.125f, 0.0125f, 0.0125f, 0}};
  p.Nu_top = {{0, 10, 100, 5, 100}};
  p.Nu_zh = {{0.2f, 0.2f, 0.05f, 0.2f, 0.2f}};
  p.Nu_q = {{5, 5, 5, 5, 5}};
  p.Nu_b = {{3, 0, 0, 2, 0}};
  p.Nu_d = {{0.5f, 0.5f, 0.5f, 1, 0.5f}};
  p.Nu_sig = {{0.3f, 0.3f, 0.3f, 0.3f, 0.3f}};
  p.kLitter_ref = 0.01f;
  p.kDung = 0.005f;
  p.kFS = 0.0001f;
  p.kF_ref = 0.001f;
  p.kS_ref = 0.00004f;
  p.digLitter_ref = 0.4f;
  p.kLitter2soil = 0.005f;
  p.kDung2soil = 0.005f;
  p.dUrine2soil = 0.15f;
  p.Y_Litter = 0.6f;
  p.Y_Dung = 0.6f;
  p.Y_BM = 0.6f;
  p.Y_fast_ref = 0.4f;
  p.Y_slow = 0.3f;
  p.th_sat_coeff = 0.5f;
  p.th_q = 3;
  p.Temp_mn = 0;
  p.Temp_opt = 20;
  p.Temp_q = 2;
  p.SoilTestDepth = 0.15f;
  p.NuAd_mx = {{0, 500, 500, 100, 100}};
  p.NuAd_al = {{0, 1000, 1000, 1, 1}};
  p.vMx_Nitr = 1;
  p.K_Nitr = 100;
  p.vMx_DeNitr = 0.1f;
  p.K_DeNitr = 20;
  p.q_DeNitr = 2;
  p.phi_mn_N2O = 0.6f;
  p.phi_mn_N2 = 0.7f;
  p.phi_mx_N2O = 0.9f;
  p.k_DeNitr_nitrif = 0.02f;
  p.UreaVolat_frac = 0.2f;
  p.Evap_volat_ref = 5;
  p.K_volat = 0.01f;
  p.k_Pab = 0.01f;
  p.lam_Pbuffer = 0.1111111f;
  p.lam_Pbuffer_0 = 0.1764706f;
  p.Atm_Nu_input = {{0, 8.219178e-7f, 2.739726e-7f, 5.479452e-7f, 0}};
  p.lam_p = 0.02f;
  // Type 1 gets less and shallower fast and slow carbon with lower nutrient ratios in those pools,
  // and type 3 more fast and slow carbon; every other type, 0 included, keeps the medium set.
  if (FNutrientType == 1) {
    p.Cppm0_0[Fast] = 5000;
    p.Cppm0_0[Slow] = 15000;
    p.Cppm0_zh[Fast] = 0.15f;
    p.Cppm0_zh[Slow] = 0.15f;
    for (TOMPool pool : {Fast, Slow}) p.fNuOrg_0[pool] = {{1, 0.0555556f, 0.0055556f, 0.0055556f, 0}};
  } else if (FNutrientType == 3) {
    p.Cppm0_0[Fast] = 10000;
    p.Cppm0_0[Slow] = 30000;
  }
  SetParams(p);
}

void TKWnutrient::SetVDOptions(const TVDOptions& value) {
  FSoilTotalValid = false;
  UpdateMineralSummaries();
  TKWclass::SetVDOptions(value);
  FSolutionInputs.valid = false;
  // The last zone the zone loops reach: 2 with patches, else only zone 1.
  Fp_mx = FVDOptions.IncludePatches ? 2 : 1;
}

// The concentrations of the organic pools depend on the layers: recompute them at the next summary.
void TKWnutrient::SetSoilParams(const TSoilParams& value) {
  FSoilTotalValid = false;
  UpdateMineralSummaries();
  TKWclass::SetSoilParams(value);
  FOrganicChanged = true;
  FSolutionInputs.valid = false;
  FEnvFactorsValid = false;
  FDenitrFactorsValid = false;
}

void TKWnutrient::SetParams(const TNuParams& value) {
  FSoilTotalValid = false;
  UpdateMineralSummaries();
  FParams = value;
  FSolutionInputs.valid = false;
  FEnvFactorsValid = false;
  FDenitrFactorsValid = false;
  // Depends on the parameters, so it is recomputed on each change.
  CalcUrineDistribution();
}

// The temperature and water factors are recomputed where the temperature or a layer's water
// contents changed since they were last taken.
void TKWnutrient::SetEnv(const TNuEnv& value) {
  FSoilTotalValid = false;
  const int nL = FSoilParams.NoSoilLayers;
  // After construction, Assign, or a change of parameters or soil, every layer's factor is
  // recomputed, and layers past NoSoilLayers are zeroed.
  if (!FEnvFactorsValid) {
    FEnv = value;
    Ff_Temp = fn_temp(FEnv.AirTemp);
    Ff_WaterL.Fill(0.0f);
    for (int L = 1; L <= nL; ++L) Ff_WaterL[L] = fn_water(L);
    FEnvFactorsValid = true;
    return;
  }
  // Compared before FEnv is overwritten, and only the inputs of fn_temp and fn_water: the
  // temperature and each layer's th, thFC and thW.
  const bool sameTemp = SameBits(value.AirTemp, FEnv.AirTemp);
  TLayers<bool> sameWater{};
  for (int L = 1; L <= nL; ++L)
    sameWater[L] = SameBits(value.th[L], FEnv.th[L]) && SameBits(value.thFC[L], FEnv.thFC[L]) &&
                   SameBits(value.thW[L], FEnv.thW[L]);
  FEnv = value;
  if (!sameTemp) Ff_Temp = fn_temp(FEnv.AirTemp);
  for (int L = 1; L <= nL; ++L)
    if (!sameWater[L]) Ff_WaterL[L] = fn_water(L);
}

void TKWnutrient::SetVars(const TNuVars& value) {
  FSoilTotalValid = false;
  // A request still pending for the replaced state is dropped rather than completed on it.
  FMineralRequest.due = false;
  FVars = value;
  FSolutionInputs.valid = false;
  Summaries();
  MeanLeaching();
  UpdateMineralSummaries();
}

void TKWnutrient::SetMovedSolutes(const TCSPatchLayerArrayS& WInorg, const TCSPatchArrayS& Leach) {
  FSoilTotalValid = false;
  FVars.WInorg = WInorg;
  FVars.WInorg_leach = Leach;
  // Only the mineral pools changed, so the organic summaries are not redone.
  MineralOnlySummaries();
  MeanLeaching();
}

void TKWnutrient::MeanLeaching() {
  // With fa 0.1, leaching of 2 in zone 1 and 12 in zone 2 gives zone 0 0.9*2 + 0.1*12 = 3.
  const double fa = FVars.fa_patch;
  for (int cs = csNO3; cs <= csK; ++cs)
    FVars.WInorg_leach[0][cs] = static_cast<Single>((1 - fa) * FVars.WInorg_leach[1][cs] +
                                                    fa * FVars.WInorg_leach[2][cs]);
}

bool TKWnutrient::NuActive() const {
  // Nitrogen is simulated only when the nutrient option is on and N is among the active elements.
  return FVDOptions.IncludeNutrient && FVDOptions.ElActive[elN];
}

// Tests only the species' element, not IncludeNutrient.
bool TKWnutrient::CSActive(TChemSpecies cs) const { return FVDOptions.ElActive[CS2El[cs]]; }

// Daily vars and the year's half-life sums are cleared, organic and then mineral pools are set
// from their depth profiles, and all summaries are computed.
void TKWnutrient::Init() {
  FSoilTotalValid = false;
  TKWclass::Init();
  FMineralRequest.due = false;
  FVars = TNuVars{};
  FHL_F.Fill(0.0f);
  FHL_S.Fill(0.0f);
  CalcUrineDistribution();
  InitOrganic();
  InitMineral();
  FSolutionInputs.valid = false;
  Summaries();
  UpdateMineralSummaries();
}

void TKWnutrient::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  StartOfDay();
}

void TKWnutrient::StartOfDay() {
  TNuVars& v = FVars;
  // Daily accumulators start at zero; the pools themselves carry over.
  v.Cresp_litter = v.Cresp_dung = v.Cresp_soil = v.Cresp_tot = 0;
  v.Cresp.Fill(0.0f);
  v.WInorg_mnz.Fill(0.0f);
  v.WInorg_mnz_tot.Fill(0.0f);
  v.WInorg_leach.Fill(0.0f);
  v.SoilDeNitrN2O.Fill(0.0f);
  v.SoilDeNitrN2.Fill(0.0f);
  v.VolatSoil.Fill(0.0f);
  v.VolatFert = v.VolatUrine = v.VolatTot = 0;
  v.Nmnz_30.Fill(0.0f);
  for (TElArrayS* a : {&v.Wsh_in, &v.Wr_in, &v.Dung_in, &v.Urine_in, &v.TotInputs, &v.TotOutputs,
                       &v.PdkInputs, &v.PdkOutputs})
    a->Fill(0.0f);
  // The balance starts from yesterday's end totals when nothing changed since CalcMassBalance
  // stored them, otherwise from a fresh sum; deposition below then changes the pools, so the cache
  // is dropped.
  v.Balance = FSoilTotalValid ? FSoilTotal : fn_Wnu_tot();
  FSoilTotalValid = false;
  Deposition();
  DecayPatches();
  MineralOnlySummaries();
  // The yearly half-life sums restart on 1 January, after YearEndHalfLives used them on 31
  // December.
  if (DayOfYear(FToday) == 1) {
    FHL_F.Fill(0.0f);
    FHL_S.Fill(0.0f);
  }
  v.FertApp.Fill(0.0f);
}

void TKWnutrient::RunOneDay() {
  FSoilTotalValid = false;
  // Order matters: litter and dung pass carbon and N into the fast pool of layer 1 before the soil
  // pools decompose it, and RouteMineralisedN reads the mineralisation RunSoilPools has just
  // written.
  RunLitter();
  RunDung();
  RunSoilPools();
  RouteMineralisedN();
  MoveNegativeZone1();
  // Mineral transformations run only with inorganic N included and N active.
  if (FIncludeInorg && NuActive()) RunMineral();
  Summaries();
  OutputsOfDay();
}

void TKWnutrient::OutputsOfDay() {
  TNuVars& v = FVars;
  v.VolatTot = v.VolatUrine + v.VolatFert + v.VolatSoil[0];
  v.TotOutputs[elC] += v.Cresp_tot;
  v.PdkOutputs[elC] += v.Cresp_tot;
  // Summed in double: N lost from zone 0 by leaching, volatilisation and both denitrification
  // products.
  const Single lostN = static_cast<Single>(
      static_cast<double>(v.WInorg_leach[0][csNO3]) + v.WInorg_leach[0][csNH4] + v.VolatTot +
      v.SoilDeNitrN2O[0] + v.SoilDeNitrN2[0]);
  v.TotOutputs[elN] += lostN;
  v.PdkOutputs[elN] += lostN;
  const TDateParts d = DecodeDate(FToday);
  if (d.Month == 12 && d.Day == 31) YearEndHalfLives();
}

// Whole-profile element totals per m2 of paddock, summed in double and rounded once at the end.
TElArrayS TKWnutrient::fn_Wnu_tot() const {
  const TNuVars& v = FVars;
  const bool patches = FVDOptions.IncludePatches;
  const double fa = v.fa_patch;
  TBoundArray<double, elC, elK> w{};
  for (int el = elC; el <= elK; ++el) w[el] = static_cast<double>(v.WLitter[el]) + v.WDung[el];
  // The soil's share of one zone-layer value: the area-weighted mean with patches, else zone 1.
  auto mean = [&](Single z1, Single z2) { return patches ? (1 - fa) * z1 + fa * z2 : double(z1); };
  // The organic pools have no zones and are summed as they are; only the mineral pools are zoned.
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    for (int el = elC; el <= elK; ++el)
      for (int p = Fast; p <= Inert; ++p) w[el] += v.WOrg[p][el][L];
    const auto& W1 = v.WInorg[1];
    const auto& W2 = v.WInorg[2];
    w[elN] += mean(W1[csNO3][L], W2[csNO3][L]) + mean(W1[csNH4][L], W2[csNH4][L]);
    // Phosphorus counts the buffer pool as well as the phosphate pool.
    w[elP] += mean(W1[csPO4][L], W2[csPO4][L]) + mean(v.WPbuffer[1][L], v.WPbuffer[2][L]);
    w[elS] += mean(W1[csSO4][L], W2[csSO4][L]);
    w[elK] += mean(W1[csK][L], W2[csK][L]);
  }
  TElArrayS result{};
  for (int el = elC; el <= elK; ++el) result[el] = static_cast<Single>(w[el]);
  return result;
}

void TKWnutrient::CalcMassBalance() {
  const TElArrayS end = fn_Wnu_tot();
  FSoilTotal = end;
  // Cached so the next StartOfDay begins its balance from these same totals, unless an update
  // drops them first.
  FSoilTotalValid = true;
  TNuVars& v = FVars;
  // Only carbon and nitrogen are balanced, and nitrogen only when the nutrient option is on.
  for (int el = elC; el <= elN; ++el) {
    if (el == elN && !FVDOptions.IncludeNutrient) continue;
    // Zero when mass is conserved: start 100, end 98, inputs 1 and outputs 3 give 100 - 98 + 1 - 3
    // = 0.
    v.Balance[el] = static_cast<Single>(static_cast<double>(v.Balance[el]) - end[el] +
                                        v.TotInputs[el] - v.TotOutputs[el]);
  }
}

}  // namespace verda
