// Organic side of the nutrient component: surface litter and dung, the fast, slow and inert soil
// pools of each layer, their inputs from plants, fire and ash, and the rate modifiers.
#include <algorithm>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWNutrient.h"

namespace verda {

// Starting carbon (ppm) of a pool at depth z: Cppm0_0 at the surface, tending to Cppm0_b at depth,
// half way at Cppm0_zh with steepness Cppm0_q; with the medium defaults the fast pool holds 3500
// ppm at 0.2 m.
Single TKWnutrient::fn_Cppm0(TOMPool pool, Single z) const {
  const TNuParams& p = FParams;
  const double c = std::pow(static_cast<double>(z) / p.Cppm0_zh[pool], p.Cppm0_q[pool]);
  return static_cast<Single>(p.Cppm0_0[pool] +
                             (static_cast<double>(p.Cppm0_b[pool]) - p.Cppm0_0[pool]) * c / (c + 1));
}

Single TKWnutrient::fn_temp(Single T) const {
  return static_cast<Single>(TR(T, FParams.Temp_mn, 20, FParams.Temp_opt, FParams.Temp_q));
}

Single TKWnutrient::fn_water(Integer L) const { return fn_water_th(FEnv.th[L], FEnv.thW[L], FEnv.thFC[L]); }

Single TKWnutrient::fn_water_th(Single th, Single thW, Single thFC) const {
  const double m = (static_cast<double>(thFC) + thW) / 2;
  if (th >= m) return 1;
  return static_cast<Single>(Beta(th, 0, thFC, m, FParams.th_q));
}

void TKWnutrient::InitOrganic() {
  const TNuParams& p = FParams;
  TNuVars& v = FVars;
  v.kLitter = p.kLitter_ref;
  v.kF.Fill(p.kF_ref);
  v.kS.Fill(p.kS_ref);
  // Entry 0 is kept at zero.
  v.kF[0] = v.kS[0] = 0;
  for (int el = elC; el <= elK; ++el) {
    v.WLitter[el] = el == elC ? p.WLitter_0 : p.WLitter_0 * p.fNuLitter_0[el];
    v.WDung[el] = el == elC ? p.WDung_0 : p.WDung_0 * p.fNuDung_0[el];
  }
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L)
    for (TOMPool pool : {Fast, Slow, Inert}) {
      // Each layer's pools come from the depth profile at zm, converted with ppm2kgm2, and the
      // other elements follow the pool's starting ratios to carbon.
      const Single C = fn_Cppm0(pool, FSoilParams.zm[L]) * FSoilParams.ppm2kgm2[L];
      for (int el = elC; el <= elK; ++el)
        v.WOrg[pool][el][L] = el == elC ? C : C * p.fNuOrg_0[pool][el];
    }
}

// Decomposition of a surface residue W at rate k by microbial biomass whose yield is capped by the
// residue's N: respiration, biomass C and N into the fast pool of layer 1, the rest of the N
// mineralised to ammonium. The N released is what the biomass formed does not need.
void TKWnutrient::DecomposeResidue(TElArrayS& W, TElArrayS& fNu, Single k, Single Y_mx,
                                   Single& Cresp, bool withN) {
  TNuVars& v = FVars;
  const TNuParams& p = FParams;
  for (int el = elC; el <= elK; ++el)
    fNu[el] = W[elC] > 0 ? static_cast<Single>(static_cast<double>(W[el]) / W[elC]) : 0;
  // The yield is capped by the residue's N against the biomass N: N:C 0.05 against 0.125 gives
  // 0.4, below a cap of 0.6; without a biomass N ratio the cap applies.
  const double Y = p.fNuBM[elN] > 0 ? std::min<double>(Y_mx, static_cast<double>(fNu[elN]) / p.fNuBM[elN])
                                    : Y_mx;
  // Below a yield of 0.001 nothing decomposes that day, and Cresp keeps its value.
  if (Y < 0.001) return;
  const double dC = static_cast<double>(k) * W[elC];
  W[elC] = static_cast<Single>(W[elC] - dC);
  // Assigned, not added, as each residue is decomposed once a day.
  Cresp = static_cast<Single>((1 - Y) * dC);
  v.Cresp_tot += Cresp;
  v.WOrg[Fast][elC][1] = static_cast<Single>(v.WOrg[Fast][elC][1] + Y * dC);
  if (!withN) return;
  const double dN = static_cast<double>(k) * W[elN];
  // When the yield is N-limited, m is zero; with N:C 0.1, biomass N:C 0.125 and a cap of 0.6, m =
  // (0.1 - 0.075) * dC.
  const double m = dN - Y * p.fNuBM[elN] * dC;
  W[elN] = static_cast<Single>(W[elN] - dN);
  // Every simulated zone receives m per m2 of zone.
  for (int z = 1; z <= Fp_mx; ++z)
    v.WInorg[z][csNH4][1] = static_cast<Single>(v.WInorg[z][csNH4][1] + m);
  v.WOrg[Fast][elN][1] = static_cast<Single>(v.WOrg[Fast][elN][1] + (dN - m));
}

void TKWnutrient::RunLitter() {
  TNuVars& v = FVars;
  const int elMax = NuActive() ? elN : elC;
  for (int el = elC; el <= elMax; ++el) {
    // Part of the litter moves into the fast pool before decomposition, which then acts on the
    // rest; N moves only when N is active.
    const double t = static_cast<double>(FParams.kLitter2soil) * v.WLitter[el];
    v.WLitter[el] = static_cast<Single>(v.WLitter[el] - t);
    v.WOrg[Fast][el][1] = static_cast<Single>(v.WOrg[Fast][el][1] + t);
  }
  // Litter decays with temperature, layer 1 water and the input-weighted kLitter, without the soil
  // scale factor.
  const Single k = static_cast<Single>(static_cast<double>(Ff_Temp) * Ff_WaterL[1] * v.kLitter);
  DecomposeResidue(v.WLitter, v.fNuLitter, k, FParams.Y_Litter, v.Cresp_litter, NuActive());
}

// Dung carbon leaves only by decomposition; its nitrogen is also carried into the soil.
void TKWnutrient::RunDung() {
  TNuVars& v = FVars;
  // Dung N moves into the soil even when N is not active, and its decomposition always handles N.
  const double t = static_cast<double>(FParams.kDung2soil) * v.WDung[elN];
  v.WDung[elN] = static_cast<Single>(v.WDung[elN] - t);
  v.WOrg[Fast][elN][1] = static_cast<Single>(v.WOrg[Fast][elN][1] + t);
  const Single k = static_cast<Single>(static_cast<double>(Ff_Temp) * Ff_WaterL[1] * FParams.kDung);
  DecomposeResidue(v.WDung, v.fNuDung, k, FParams.Y_Dung, v.Cresp_dung, true);
}

void TKWnutrient::RunSoilPools() {
  const TNuParams& p = FParams;
  TNuVars& v = FVars;
  const bool withN = NuActive();
  double Cresp_soil = 0;
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    // The layer's common modifier: scale factor, temperature and water.
    const double d = static_cast<double>(FSoil_sf) * Ff_Temp * Ff_WaterL[L];
    const double r = p.kF_ref > 0 ? static_cast<double>(v.kF[L]) / p.kF_ref : 1;
    // The fast yield grows with the layer's rate relative to kF_ref: twice the reference rate
    // gives 0.8 with Y_fast_ref 0.4.
    const double Y_F = p.Y_fast_ref * r;
    FHL_F[L] = static_cast<Single>(FHL_F[L] + v.kF[L] * d);
    FHL_S[L] = static_cast<Single>(FHL_S[L] + v.kS[L] * d);
    const double F = v.WOrg[Fast][elC][L];
    const double S = v.WOrg[Slow][elC][L];
    const double dF = v.kF[L] * d * F;
    const double dS = v.kS[L] * d * S;
    double dS_N = v.kS[L] * d * v.WOrg[Slow][elN][L];
    // Transfer of fast carbon to the slow pool, scaled by the clay fraction against 0.3.
    const double t = FSoilParams.fClay[L] / 0.3 * p.kFS * d * F;
    // Each pool mineralises its N above what its biomass takes, a negative amount meaning
    // immobilisation. When the two together are negative, neither happens and the slow pool's
    // decomposed N stays in place, while carbon still moves.
    double mF = (v.fNuOrg[Fast][elN][L] - Y_F * p.fNuBM[elN]) * dF;
    double mS = (v.fNuOrg[Slow][elN][L] - static_cast<double>(p.Y_slow) * p.fNuBM[elN]) * dS;
    if (mF + mS < 0) mF = mS = dS_N = 0;
    // Fast carbon loses the transfer and its respiration and gains the biomass formed from slow
    // decomposition; both pools floor at zero.
    v.WOrg[Fast][elC][L] = static_cast<Single>(std::max(0.0, F - (t + (1 - Y_F) * dF - p.Y_slow * dS)));
    v.WOrg[Slow][elC][L] = static_cast<Single>(std::max(0.0, S + t - dS));
    v.Cresp[L] = static_cast<Single>((1 - Y_F) * dF + (1.0 - p.Y_slow) * dS);
    Cresp_soil += v.Cresp[L];
    if (!withN) continue;
    // Transferred N follows the fast pool's N ratio from the last summaries.
    const double t_N = t * v.fNuOrg[Fast][elN][L];
    v.WInorg_mnz[elN][L] = static_cast<Single>(mF + mS);
    v.WInorg_mnz_tot[elN] += v.WInorg_mnz[elN][L];
    v.WOrg[Fast][elN][L] = static_cast<Single>(v.WOrg[Fast][elN][L] - (t_N + (mF + mS) - dS_N));
    v.WOrg[Slow][elN][L] = static_cast<Single>(v.WOrg[Slow][elN][L] + t_N - dS_N);
  }
  v.Cresp_soil = static_cast<Single>(Cresp_soil);
  v.Cresp_tot += v.Cresp_soil;
}

// Mineralised N of each layer joins the ammonium of every simulated zone (per m2 of the zone).
void TKWnutrient::RouteMineralisedN() {
  if (!NuActive()) return;
  TNuVars& v = FVars;
  // Layers down to LB10[3], never past the profile, count into Nmnz_30.
  const int L30 = std::min(FSoilParams.LB10[3], FSoilParams.NoSoilLayers);
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    const Single m = v.WInorg_mnz[elN][L];
    for (int z = 1; z <= Fp_mx; ++z) {
      v.WInorg[z][csNH4][L] += m;
      // Nmnz_30 sums per zone over the day from the zero set in StartOfDay.
      if (L <= L30) v.Nmnz_30[z] += m;
    }
  }
}

void TKWnutrient::SetPlantInputs(const TNuPlantInputs& PlantInputs) {
  FSoilTotalValid = false;
  const TNuParams& p = FParams;
  TNuVars& v = FVars;
  const int elMax = NuActive() ? elN : elC;
  // New material's rate scales with its digestibility relative to digLitter_ref; a non-positive
  // reference gives new material no decay.
  const double digScale = p.digLitter_ref > 0 ? 1.0 / p.digLitter_ref : 0;
  const double oldLitterC = v.WLitter[elC];
  FOrganicChanged = true;
  for (int el = elC; el <= elMax; ++el) {
    v.WLitter[el] += PlantInputs.plWsh_in[el];
    v.Wsh_in[el] += PlantInputs.plWsh_in[el];
    v.TotInputs[el] += PlantInputs.plWsh_in[el];
  }
  // kLitter becomes the carbon-weighted mean of the old litter's rate and the input's: 1 of old
  // carbon at 0.01 plus 1 of new carbon at 0.02 gives 0.015.
  const double kNew = p.kLitter_ref * PlantInputs.dig_Wsh_in * digScale;
  v.kLitter = static_cast<Single>(
      v.WLitter[elC] > 0 ? (kNew * PlantInputs.plWsh_in[elC] + v.kLitter * oldLitterC) / v.WLitter[elC]
                         : kNew);
  const double kFNew = p.kF_ref * PlantInputs.dig_Wr_in * digScale;
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    const double oldF = v.WOrg[Fast][elC][L];
    for (int el = elC; el <= elMax; ++el) {
      const Single in = PlantInputs.plWr_in[el][L];
      v.WOrg[Fast][el][L] += in;
      v.Wr_in[el] += in;
      v.TotInputs[el] += in;
    }
    const double newF = v.WOrg[Fast][elC][L];
    // The same weighting applies to the fast pool, and a near-empty pool takes the new rate.
    v.kF[L] = static_cast<Single>(
        newF > 1e-10 ? (kFNew * PlantInputs.plWr_in[elC][L] + v.kF[L] * oldF) / newF : kFNew);
    // The slow rate returns to its reference with every input.
    v.kS[L] = p.kS_ref;
  }
}

// A fire burns the fraction eps_fire of the litter, as it does of the herbage.
TElArrayS TKWnutrient::Burn(Single eps_fire) {
  FSoilTotalValid = false;
  TElArrayS burnt{};
  TNuVars& v = FVars;
  const int elMax = NuActive() ? elN : elC;
  FOrganicChanged = true;
  for (int el = elC; el <= elMax; ++el) {
    // The amounts burnt leave as outputs and are returned; elements past N are not burnt.
    burnt[el] = static_cast<Single>(static_cast<double>(eps_fire) * v.WLitter[el]);
    v.WLitter[el] -= burnt[el];
    v.TotOutputs[el] += burnt[el];
  }
  return burnt;
}

void TKWnutrient::AddAsh(const TElArrayS& Ash) {
  FSoilTotalValid = false;
  TNuVars& v = FVars;
  const int elMax = NuActive() ? elN : elC;
  for (int el = elC; el <= elMax; ++el) {
    // Ash joins layer 1's inert pool as an input, and the summaries follow.
    v.WOrg[Inert][el][1] += Ash[el];
    v.TotInputs[el] += Ash[el];
  }
  Summaries();
}

}  // namespace verda
