// Mineral side of the nutrient component: the initial mineral profile, deposition, fertilizer,
// plant uptake, nitrification, denitrification, volatilisation and the solution-adsorbed split.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/KWNutrient.h"
#include "model/KWUtils.h"

namespace verda {

// Starting concentration (ppm) at depth z: a term falling from Nu_top at the surface to half of it
// at Nu_zh, plus a bell of height Nu_b centred at Nu_d with width Nu_sig, never below zero.
Single TKWnutrient::fn_InitNuDistn(TChemSpecies cs, Single z) const {
  const TNuParams& p = FParams;
  const double zq = std::pow(static_cast<double>(z), p.Nu_q[cs]);
  const double zhq = std::pow(static_cast<double>(p.Nu_zh[cs]), p.Nu_q[cs]);
  const double bell = (static_cast<double>(z) - p.Nu_d[cs]) / p.Nu_sig[cs];
  return static_cast<Single>(
      std::max(0.0, p.Nu_top[cs] * zhq / (zq + zhq) + p.Nu_b[cs] * std::exp(-bell * bell)));
}

// Sorbed amount in equilibrium with the solution: nearly al*c at low c, levelling towards NuAd_mx.
// With mx 500, al 1000 and c 0.5, 500*1000*0.5/(500+500) = 250, half the maximum; the result is
// zero when the denominator is zero.
Single TKWnutrient::fnNuSorbd_vs_sol(TChemSpecies cs, Single c_soln) const {
  const double mx = FParams.NuAd_mx[cs];
  const double al = FParams.NuAd_al[cs];
  const double den = mx + al * c_soln;
  return den != 0 ? static_cast<Single>(mx * al * c_soln / den) : 0;
}

// Saturating in ammonium, with half of vMx_Nitr at K_Nitr: with the defaults, 100 ppm gives 0.5.
Single TKWnutrient::fn_nitr(Single NH4_ppm) const {
  return static_cast<Single>(FParams.vMx_Nitr * static_cast<double>(NH4_ppm) / (NH4_ppm + FParams.K_Nitr));
}

// Same form for nitrate, with half of vMx_DeNitr at K_DeNitr ppm.
Single TKWnutrient::fn_denitr(Single NO3_ppm) const {
  return static_cast<Single>(FParams.vMx_DeNitr * static_cast<double>(NO3_ppm) /
                             (NO3_ppm + FParams.K_DeNitr));
}

// Zero below phi_mn_N2O, rising to 1 at saturation: with mn 0.6 and q 2, phi 0.8 gives (0.2/0.4)^2
// = 0.25 and sin(0.25*pi/2) ≈ 0.38.
Single TKWnutrient::fn_water_denitr(Single phi) const {
  const double mn = FParams.phi_mn_N2O;
  if (phi < mn) return 0;
  const double x = std::pow((phi - mn) / (1 - mn), FParams.q_DeNitr);
  return static_cast<Single>(std::sin(x * std::numbers::pi / 2));
}

// The share of denitrified N that leaves as N2O: 1 below phi_mn_N2, 0 from phi_mx_N2O up, and
// linear between; with 0.7 and 0.9, phi 0.8 gives 0.5.
Single TKWnutrient::fn_water_denitrN2O(Single phi) const {
  const TNuParams& p = FParams;
  if (phi < p.phi_mn_N2) return 1;
  if (phi >= p.phi_mx_N2O) return 0;
  return static_cast<Single>((static_cast<double>(p.phi_mx_N2O) - phi) / (p.phi_mx_N2O - p.phi_mn_N2));
}

// Every zone starts with the same profile. The inactive phosphate is split into solution and
// buffer in the ratio lam_Pbuffer_0, so both parts stay positive and their sum is the profile's.
void TKWnutrient::InitMineral() {
  TNuVars& v = FVars;
  const double lam0 = FParams.lam_Pbuffer_0;
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    for (int cs = csNO3; cs <= csK; ++cs) {
      const Single ppm = fn_InitNuDistn(static_cast<TChemSpecies>(cs), FSoilParams.zm[L]);
      // Zone 0 is set too, equal to the other zones.
      for (int z = 0; z <= 2; ++z) {
        v.Inorg_ppm[z][cs][L] = ppm;
        v.WInorg[z][cs][L] = ppm * FSoilParams.ppm2kgm2[L];
      }
    }
    for (int z = 0; z <= 2; ++z) {
      const double P = v.WInorg[z][csPO4][L];
      // With lam0 0.1764706, P of 1 splits into a buffer of 0.85 and a solution of 0.15; a
      // negative lam0 leaves all of it in solution.
      const double buffer = lam0 >= 0 ? P / (1 + lam0) : 0;
      v.WPbuffer[z][L] = static_cast<Single>(buffer);
      v.WInorg[z][csPO4][L] = static_cast<Single>(P - buffer);
    }
  }
  // With no patch area yet, every zone mean equals zone 1.
  v.fa_patch = 0;
}

// Atmospheric N arrives as ammonium in a lump on the first of each month, a month's worth counted
// with the month lengths of a common year.
void TKWnutrient::Deposition() {
  if (!NuActive()) return;
  const TDateParts d = DecodeDate(FToday);
  if (d.Day != 1) return;
  TNuVars& v = FVars;
  // On 1 March, for example, the lump is 31 daily inputs.
  const Single D = static_cast<Single>(DaysOfMonth(1901, d.Month) *
                                       static_cast<double>(FParams.Atm_Nu_input[elN]));
  v.TotInputs[elN] += D;
  v.PdkInputs[elN] += D;
  // Each simulated zone gets the full amount per m2 of zone, so the input is counted once, not
  // once per zone.
  for (int z = 1; z <= Fp_mx; ++z) v.WInorg[z][El2CS[elN]][1] += D;
}

void TKWnutrient::ApplyFert(const TCSArrayS& FertApp) {
  FSoilTotalValid = false;
  TNuVars& v = FVars;
  const TNuParams& p = FParams;
  // The loss drive is evaporative demand less rain, and there is none when rain reaches ET or
  // Evap_volat_ref is not positive. With ET 5, no rain, a fraction of 0.2 and a reference of 5, a
  // fifth of the applied ammonium is lost, and never more than all of it.
  const double drive = p.Evap_volat_ref > 0 ? (static_cast<double>(FEnv.ET) - FEnv.Rain) *
                                                  p.UreaVolat_frac / p.Evap_volat_ref
                                            : 0;
  const double loss = drive > 0 ? std::min(1.0, drive) * FertApp[csNH4] : 0;
  const double gross = static_cast<double>(FertApp[csNO3]) + FertApp[csNH4];
  const bool patches = FVDOptions.IncludePatches;
  const double fa = v.fa_patch;
  // Zone 2 gets fertilizer only with patches and without BulkNuApp.
  const int zLast = patches && !FBulkNuApp ? 2 : 1;
  double weight = 0;
  for (int z = 1; z <= zLast; ++z) {
    v.WInorg[z][csNO3][1] += FertApp[csNO3];
    v.WInorg[z][csNH4][1] = static_cast<Single>(v.WInorg[z][csNH4][1] + FertApp[csNH4] - loss);
    // weight is the paddock share of the zones that received fertilizer: 1 without patches or when
    // both zones receive it, and 1 - fa when only zone 1 does, so inputs and losses are per m2 of
    // paddock.
    weight += patches ? (z == 1 ? 1 - fa : fa) : 1;
  }
  // Inputs are counted gross; the ammonium lost counts separately as VolatFert.
  v.FertApp[elN] = static_cast<Single>(v.FertApp[elN] + weight * gross);
  v.TotInputs[elN] = static_cast<Single>(v.TotInputs[elN] + weight * gross);
  v.VolatFert = static_cast<Single>(v.VolatFert + weight * loss);
}

void TKWnutrient::RemovePlantUptake(const TCSPatchLayerArrayS& PlantUptake) {
  FSoilTotalValid = false;
  SubtractPlantUptake(PlantUptake);
  MineralOnlySummaries();
}

void TKWnutrient::RemovePlantUptakes(std::span<const TCSPatchLayerArrayS* const> PlantUptakes) {
  FSoilTotalValid = false;
  // With no uptakes nothing changes and no summaries are redone.
  if (PlantUptakes.empty()) return;
  for (const TCSPatchLayerArrayS* uptake : PlantUptakes) SubtractPlantUptake(*uptake);
  // One mineral summary after all the plants, not one per plant.
  MineralOnlySummaries();
}

void TKWnutrient::SubtractPlantUptake(const TCSPatchLayerArrayS& PlantUptake) {
  TNuVars& v = FVars;
  const double fa = v.fa_patch;
  for (int cs = csNO3; cs <= csK; ++cs) {
    // Species of inactive elements keep their pools.
    if (!CSActive(static_cast<TChemSpecies>(cs))) continue;
    double removed = 0;
    for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
      // Each zone loses its own uptake per m2 of zone, while the output is the fa_patch-weighted
      // mean per m2 of paddock.
      for (int z = 1; z <= Fp_mx; ++z) v.WInorg[z][cs][L] -= PlantUptake[z][cs][L];
      removed += (1 - fa) * PlantUptake[1][cs][L] + fa * PlantUptake[2][cs][L];
    }
    v.TotOutputs[CS2El[cs]] = static_cast<Single>(v.TotOutputs[CS2El[cs]] + removed);
  }
}

// Nitrification, denitrification and surface volatilisation in each simulated zone. Each loss is
// bounded by the pool it comes from, nitrification together with the N2O it releases.
void TKWnutrient::RunMineral() {
  TNuVars& v = FVars;
  const TNuParams& p = FParams;
  const int nL = FSoilParams.NoSoilLayers;
  // The water factors of denitrification depend on the layer alone, the same in every zone; a
  // layer whose pores are as full as when they were last formed keeps them.
  TLayerArrayS& fWater = FDenitrWater;
  TLayerArrayS& fWaterN2O = FDenitrWaterN2O;
  for (int L = 1; L <= nL; ++L) {
    // Water-filled share of the pores, zero when thSat is not positive.
    const Single phi = FEnv.thSat[L] > 0 ? FEnv.th[L] / FEnv.thSat[L] : 0;
    if (FDenitrFactorsValid && std::bit_cast<std::uint32_t>(phi) == std::bit_cast<std::uint32_t>(FDenitrPhi[L]))
      continue;
    FDenitrPhi[L] = phi;
    fWater[L] = fn_water_denitr(phi);
    fWaterN2O[L] = fn_water_denitrN2O(phi);
  }
  FDenitrFactorsValid = true;
  for (int z = 1; z <= Fp_mx; ++z) {
    TLayers<Single> NH4_ppm{}, NO3_ppm{};
    // Rates use the concentrations the summaries last asked for, taken before this zone changes,
    // so denitrification reads nitrate as it stood before today's nitrification.
    AskedLayerPpm(z, csNH4, NH4_ppm);
    AskedLayerPpm(z, csNO3, NO3_ppm);
    auto& NH4 = v.WInorg[z][csNH4];
    auto& NO3 = v.WInorg[z][csNO3];
    double N2O = 0;
    double N2 = 0;
    for (int L = 1; L <= nL; ++L) {
      // Activity scales with fast-pool carbon, with 5000 ppm giving 1.
      const double A = v.Cppm[Fast][L] / 5000.0;
      const double rate = static_cast<double>(fn_nitr(NH4_ppm[L])) * Ff_Temp *
                          Ff_WaterL[L] * A * FEnv.NI_inhib * FSoilParams.ppm2kgm2[L];
      // Dividing by 1 + k_DeNitr_nitrif keeps the nitrified N plus its N2O within the ammonium:
      // with k 0.02 and ammonium of 1.02, at most 1 is nitrified and 0.02 released.
      const double avail = std::max(0.0, static_cast<double>(NH4[L])) / (1.0 + p.k_DeNitr_nitrif);
      const double n = std::clamp(rate, 0.0, avail);
      const double x = p.k_DeNitr_nitrif * n;
      N2O += x;
      NH4[L] = static_cast<Single>(NH4[L] - (n + x));
      NO3[L] = static_cast<Single>(NO3[L] + n);
    }
    for (int L = 1; L <= nL; ++L) {
      const double A = v.Cppm[Fast][L] / 5000.0;
      const double rate = static_cast<double>(fn_denitr(NO3_ppm[L])) * fWater[L] * Ff_Temp * A *
                          FSoilParams.ppm2kgm2[L];
      // Capped by the nitrate as it stands after nitrification has added to it.
      const double d = std::clamp(rate, 0.0, std::max(0.0, static_cast<double>(NO3[L])));
      const double fN2O = fWaterN2O[L];
      N2O += fN2O * d;
      N2 += (1 - fN2O) * d;
      NO3[L] = static_cast<Single>(NO3[L] - d);
    }
    v.SoilDeNitrN2O[z] = static_cast<Single>(v.SoilDeNitrN2O[z] + N2O);
    v.SoilDeNitrN2[z] = static_cast<Single>(v.SoilDeNitrN2[z] + N2);
    // Volatilisation takes layer 1 ammonium only, on days when soil evaporation exceeds rain, with
    // the fraction drive*K_volat capped at 1.
    const double drive =
        p.Evap_volat_ref > 0 ? (static_cast<double>(FEnv.EvapSoil) - FEnv.Rain) / p.Evap_volat_ref : 0;
    if (drive > 0) {
      const double lost = std::min(1.0, drive * p.K_volat) * std::max(0.0, static_cast<double>(NH4[1]));
      v.VolatSoil[z] = static_cast<Single>(lost);
      NH4[1] = static_cast<Single>(NH4[1] - lost);
    }
  }
}

}  // namespace verda
