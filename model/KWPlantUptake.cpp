// Uptake from the soil: transpiration layer by layer (m of water) and mineral nitrogen uptake by
// urine-patch zone, with remobilisation and, for legumes, fixation of the shortfall.
#include <algorithm>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWPlant.h"
#include "model/KWPlantResponses.h"

namespace verda {

// Uses the plant's working copy of layer water, which CalcTransp lowers as it withdraws.
Single TKWPlant::fn_TranspFactor(Integer L) const {
  const TPlant_WaterParams& w = FWaterParams;
  return static_cast<Single>(TranspFactor(FEnv.th[L], w.thW[L], w.thR[L], w.thFC[L], w.thSat[L], FParams.th_sat_coeff));
}

void TKWPlant::CalcTransp() {
  TPlantVars& v = FVars;
  const TLayerArrayS& dz = FSoilParams.dz;
  v.TranspL.Fill(0.0f);
  v.TotalTransp = 0;
  // The demand is potential transpiration scaled by the live canopy's share of intercepted light.
  const double target = static_cast<double>(FCanopyParams.LI_live_frac) * FEnv.PotTransp;
  TLayerArrayS available{};
  // Water above wilting point in the layer, limited by fWrcL. This is measured before any
  // withdrawal, and the per-layer totals are capped at it below.
  for (Integer L = 1; L <= FLmx_Wr; ++L)
    available[L] = static_cast<Single>(std::max(0.0, (static_cast<double>(FEnv.th[L]) - FWaterParams.thW[L]) * dz[L]) *
                                       FCanopyParams.fWrcL[L]);
  double total = 0;
  double remaining = target;
  // Each pass asks every layer for the still-unmet demand, weighted by the layer's root fraction
  // and transpiration factor. Water content drops at once, so deeper layers and later passes see
  // drier soil. Extra passes let well-watered layers cover what dry ones could not.
  for (Integer pass = 1; pass <= FParams.transp_loops; ++pass) {
    for (Integer L = 1; L <= FLmx_Wr; ++L) {
      const double t = static_cast<double>(fn_TranspFactor(L)) * v.fWr_L[L] * remaining;
      FEnv.th[L] = static_cast<Single>(FEnv.th[L] - t / dz[L]);
      v.TranspL[L] = static_cast<Single>(v.TranspL[L] + t);
      total += t;
    }
    remaining = target - total;
  }
  double sum = 0;
  for (Integer L = 1; L <= FLmx_Wr; ++L) {
    v.TranspL[L] = std::min(v.TranspL[L], available[L]);
    sum += v.TranspL[L];
  }
  v.TotalTransp = static_cast<Single>(sum);
  // For example, a target of 0.004 m with 0.003 m supplied gives 0.75. No demand means no water
  // limitation.
  v.GLF_water = target > 0 ? static_cast<Single>(std::min(1.0, sum / target)) : 1.0f;
}

void TKWPlant::CalcNuUptake() {
  // When nutrients are off, every uptake output keeps its previous day's values.
  if (!FVDOptions.IncludeNutrient) return;
  TPlantVars& v = FVars;
  const TPlantParams& p = FParams;
  v.Nu_up.Fill(0.0f);
  v.Nu_up_tot.Fill(0.0f);
  v.RNfix = 0;
  v.Nfix = 0;
  // Demand is today's new shoot and root carbon at the maximum N concentrations, with the shoot
  // split between leaf and sheath by rho_leaf.
  const double demand = (static_cast<double>(p.fNu_leaf_mx[elN]) * rho_leaf + (1.0 - rho_leaf) * p.fNu_sheath_mx[elN]) *
                            v.dWsh[elC] +
                        static_cast<double>(v.dWr[elC]) * p.fNu_root_mx[elN];
  // With no shoot growth, remobilised and available nutrients are discarded and growth is not
  // N-limited.
  if (v.dWsh[elC] < 1e-10) {
    nu_remob_leaf.Fill(0.0f);
    nu_remob_sheath.Fill(0.0f);
    nu_remob_root.Fill(0.0f);
    Nu_avail.Fill(0.0f);
    v.GLF_Nu[elN] = 1;
    return;
  }
  const int lastZone = FVDOptions.IncludePatches ? 2 : 1;
  TBoundArray<double, 1, 2> weight{};
  // Zone 1 is the area outside urine patches, zone 2 the patch area. For example, fa_patch 0.1
  // gives weights 0.9 and 0.1; without patches zone 2 has weight 0.
  weight[1] = FVDOptions.IncludePatches ? 1.0 - FEnv.fa_patch : 1.0;
  weight[2] = FVDOptions.IncludePatches ? static_cast<double>(FEnv.fa_patch) : 0.0;

  TBoundArray<TElArray<double>, 1, 2> zoneUp{};
  // Root carbon is floored at Wr_0_annual so that uptake is not zero while roots are tiny.
  const double root = std::max(v.Wroot[elC], p.Wr_0_annual);
  for (Integer L = 1; L <= FSoilParams.NoSoilLayers; ++L)
    for (TChemSpecies cs : {csNO3, csNH4, csPO4, csSO4, csK}) {
      if (!FVDOptions.ElActive[CS2El[cs]]) continue;
      for (int z = 1; z <= lastZone; ++z) {
        const double potential = PotentialNuUptake(p.lam_nu[cs], FEnv.Inorg_ppm[z][cs][L], root, v.fWr_L[L]);
        // Uptake cannot exceed the layer's mineral pool scaled by fWrcL.
        const double up = std::min(potential, static_cast<double>(FEnv.WInorg[z][cs][L]) * FCanopyParams.fWrcL[L]);
        v.Nu_up[z][cs][L] = static_cast<Single>(up);
        zoneUp[z][CS2El[cs]] += v.Nu_up[z][cs][L];
      }
    }

  const double remob = static_cast<double>(nu_remob_leaf[elN]) + nu_remob_sheath[elN] + nu_remob_root[elN];
  TBoundArray<double, 1, 2> r{};
  double R = 0;
  for (int z = 1; z <= lastZone; ++z) {
    const double available = zoneUp[z][elN] + remob;
    // Within each zone, supply above demand is scaled down. For example, demand 2 against uptake
    // plus remobilisation 4 gives r = 0.5; a supply at or below demand gives 1.
    r[z] = demand < available && available > 1e-10 ? demand / available : 1.0;
    R += weight[z] * r[z];
  }
  // Remobilisation is shared by all zones, so it is scaled by the area-weighted ratio R.
  nu_remob_leaf[elN] = static_cast<Single>(nu_remob_leaf[elN] * R);
  nu_remob_sheath[elN] = static_cast<Single>(nu_remob_sheath[elN] * R);
  nu_remob_root[elN] = static_cast<Single>(nu_remob_root[elN] * R);

  for (Integer L = 1; L <= FSoilParams.NoSoilLayers; ++L)
    for (int z = 1; z <= lastZone; ++z)
      for (TChemSpecies cs : {csNO3, csNH4}) {
        // Only NO3 and NH4 are scaled; P, S and K uptake stays at its potential. Zone 0 collects
        // the area-weighted sum of the zones.
        v.Nu_up[z][cs][L] = static_cast<Single>(v.Nu_up[z][cs][L] * r[z]);
        v.Nu_up[0][cs][L] = static_cast<Single>(v.Nu_up[0][cs][L] + weight[z] * v.Nu_up[z][cs][L]);
      }

  Nu_avail.Fill(0.0f);
  for (TChemSpecies cs : {csNO3, csNH4, csPO4, csSO4, csK}) {
    if (!FVDOptions.ElActive[CS2El[cs]]) continue;
    double total = 0;
    for (Integer L = 1; L <= FSoilParams.NoSoilLayers; ++L)
      for (int z = 1; z <= lastZone; ++z) total += weight[z] * v.Nu_up[z][cs][L];
    v.Nu_up_tot[cs] = static_cast<Single>(total);
    Nu_avail[CS2El[cs]] += v.Nu_up_tot[cs];
  }
  Nu_avail[elN] += nu_remob_leaf[elN] + nu_remob_sheath[elN] + nu_remob_root[elN];

  v.RNup = p.Nup_resp_coeff * v.Nu_up_tot[csNO3];
  // GLF_Nu is set before fixation, so a legume's growth factor still shows the soil shortfall.
  v.GLF_Nu[elN] = demand > 0 ? static_cast<Single>(std::min(1.0, Nu_avail[elN] / demand)) : 1.0f;
  if (FLegume && Nu_avail[elN] < demand) {
    // A legume fixes exactly the gap, which raises available N to the demand.
    v.Nfix = static_cast<Single>(demand - Nu_avail[elN]);
    v.RNfix = p.Nfix_resp_coeff * v.Nfix;
    Nu_avail[elN] = static_cast<Single>(demand);
  }
  v.TotInputs[elN] += v.Nu_up_tot[csNO3] + v.Nu_up_tot[csNH4] + v.Nfix;
}

}  // namespace verda
