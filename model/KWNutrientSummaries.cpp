// Derived values of the nutrient component: soil carbon concentrations, C:N ratios and depth
// summaries of the organic pools, mineral concentrations and solution amounts by zone, the
// paddock means, the soil test and the yearly half-lives of the fast and slow pools.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "model/KWNutrient.h"

namespace verda {

namespace {

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

bool SameBits(Single a, Single b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

void TKWnutrient::Summaries() {
  OrganicSummaries();
  MineralSummaries();
}

void TKWnutrient::MineralOnlySummaries() {
  if (FOrganicChanged) {
    Summaries();
    return;
  }
  MineralSummaries();
}

void TKWnutrient::ResidueRatios() {
  TNuVars& v = FVars;
  for (int el = elC; el <= elK; ++el) {
    v.fNuLitter[el] = static_cast<Single>(Ratio(v.WLitter[el], v.WLitter[elC]));
    v.fNuDung[el] = static_cast<Single>(Ratio(v.WDung[el], v.WDung[elC]));
  }
}

void TKWnutrient::OrganicSummaries() {
  FOrganicChanged = false;
  const TSoilParams& sp = FSoilParams;
  TNuVars& v = FVars;
  ResidueRatios();
  const int nL = sp.NoSoilLayers;
  for (int L = 1; L <= nL; ++L) {
    double tot[elK + 1] = {};
    for (int p = Fast; p <= Inert; ++p) {
      const double C = v.WOrg[p][elC][L];
      v.Cppm[p][L] = static_cast<Single>(Ratio(C, sp.ppm2kgm2[L]));
      for (int el = elC; el <= elK; ++el) {
        v.fNuOrg[p][el][L] = static_cast<Single>(Ratio(v.WOrg[p][el][L], C));
        tot[el] += v.WOrg[p][el][L];
      }
    }
    for (int el = elC; el <= elK; ++el) {
      v.WOrgTotL[el][L] = static_cast<Single>(tot[el]);
      v.fNuOrgTot[el][L] = static_cast<Single>(Ratio(tot[el], tot[elC]));
    }
    v.CppmTot[L] = static_cast<Single>(Ratio(tot[elC], sp.ppm2kgm2[L]));
  }
  const int L30 = std::min(sp.LB10[3], nL);
  double soil30 = 0;
  double pool30[Inert + 1][elK + 1] = {};
  double poolAll[Inert + 1][elK + 1] = {};
  for (int L = 1; L <= L30; ++L) {
    soil30 += sp.ppm2kgm2[L];
    for (int p = Fast; p <= Inert; ++p)
      for (int el = elC; el <= elK; ++el) {
        poolAll[p][el] += v.WOrg[p][el][L];
        pool30[p][el] += v.WOrg[p][el][L];
      }
  }
  for (int L = std::max(L30, 0) + 1; L <= nL; ++L)
    for (int p = Fast; p <= Inert; ++p)
      for (int el = elC; el <= elK; ++el) poolAll[p][el] += v.WOrg[p][el][L];
  for (int el = elC; el <= elK; ++el) {
    double t30 = 0;
    double tAll = 0;
    for (int p = Fast; p <= Inert; ++p) {
      v.WOrg_pool_30[p][el] = static_cast<Single>(pool30[p][el]);
      v.WOrg_pool_Tot[p][el] = static_cast<Single>(poolAll[p][el]);
      t30 += pool30[p][el];
      tAll += poolAll[p][el];
    }
    v.WOrg_Tot_30[el] = static_cast<Single>(t30);
    v.WOrg_Tot[el] = static_cast<Single>(tAll);
  }
  v.Cppm_30 = static_cast<Single>(Ratio(v.WOrg_Tot_30[elC], soil30));
  for (int p = Fast; p <= Inert; ++p) {
    v.Cppm_pool_30[p] = static_cast<Single>(Ratio(pool30[p][elC], soil30));
    v.C2N_30pool[p] = static_cast<Single>(Ratio(pool30[p][elC], pool30[p][elN]));
  }
  v.C2N_30Tot = static_cast<Single>(Ratio(v.WOrg_Tot_30[elC], v.WOrg_Tot_30[elN]));
  v.C2N_30FS = static_cast<Single>(Ratio(pool30[Fast][elC] + pool30[Slow][elC],
                                         pool30[Fast][elN] + pool30[Slow][elN]));
  for (int i = 1; i <= 5; ++i) {
    double soil = 0;
    double w[elK + 1] = {};
    for (int L = sp.LT10[i]; L <= std::min(sp.LB10[i], nL); ++L) {
      soil += sp.ppm2kgm2[L];
      for (int el = elC; el <= elK; ++el) w[el] += v.WOrgTotL[el][L];
    }
    for (int el = elC; el <= elK; ++el) v.WOrg_d[i][el] = static_cast<Single>(w[el]);
    v.Cppm_d[i] = static_cast<Single>(Ratio(w[elC], soil));
  }
}

// Amount of a species in the soil solution: nitrate entirely; the others in Langmuir equilibrium
// with the adsorbed phase, solved in a form that keeps its precision when adsorption dominates.
Single TKWnutrient::SolutionAmount(Single Wz, Single thL, TChemSpecies cs, Integer L) const {
  const double W = Wz;
  if (cs == csNO3) return static_cast<Single>(W);
  const double th = thL;
  if (th <= 0 || W <= 0) return 0;
  const double dz = FSoilParams.dz[L];
  const double a = FParams.NuAd_al[cs];
  const double m = FParams.NuAd_mx[cs] * 1e-6;
  const double f = W / dz;
  const double c = 1000 * th * a;
  if (c <= 0) return static_cast<Single>(W);
  const double g = (a * FSoilParams.BD[L] + 1000 * th) * m - a * f;
  const double root = std::sqrt(g * g + 4 * c * m * f);
  const double h = g > 0 ? 2 * m * f / (root + g) : (root - g) / (2 * c);
  return static_cast<Single>(h * dz * th * 1000);
}

// The means of the day's zone flows are taken at once. The concentrations, solution amounts, their
// means and the soil test are computed from the pools, water contents and patch area of now when
// first read, which spares those superseded before anyone reads them.
void TKWnutrient::MineralSummaries() {
  TNuVars& v = FVars;
  if (!FVDOptions.IncludePatches) v.fa_patch = 0;
  const double fa = v.fa_patch;
  auto mean = [fa](Single z1, Single z2) { return static_cast<Single>((1 - fa) * z1 + fa * z2); };
  v.Nmnz_30[0] = mean(v.Nmnz_30[1], v.Nmnz_30[2]);
  v.SoilDeNitrN2O[0] = mean(v.SoilDeNitrN2O[1], v.SoilDeNitrN2O[2]);
  v.SoilDeNitrN2[0] = mean(v.SoilDeNitrN2[1], v.SoilDeNitrN2[2]);
  v.VolatSoil[0] = mean(v.VolatSoil[1], v.VolatSoil[2]);
  TMineralRequest& r = FMineralRequest;
  for (int z = 1; z <= 2; ++z) r.W[z] = v.WInorg[z];
  r.th = FEnv.th;
  r.fa = v.fa_patch;
  r.due = true;
}

const TNuVars& TKWnutrient::Vars() const {
  // Readers see completed state only: whoever changed the pools completes the summaries first.
  assert(!FMineralRequest.due);
  return FVars;
}

void TKWnutrient::UpdateMineralSummaries() {
  if (FMineralRequest.due) ComputeMineralSummaries();
}

void TKWnutrient::ComputeMineralSummaries() {
  TMineralRequest& r = FMineralRequest;
  r.due = false;
  const TSoilParams& sp = FSoilParams;
  TNuVars& v = FVars;
  const int nL = sp.NoSoilLayers;
  // A layer's concentrations and solution amount follow from its pool and water content alone:
  // those whose inputs are unchanged since they were last computed are kept.
  TSolutionInputs& in = FSolutionInputs;
  const bool wasValid = in.valid;
  for (int z = 1; z <= Fp_mx; ++z)
    for (int cs = csNO3; cs <= csK; ++cs) {
      if (!CSActive(static_cast<TChemSpecies>(cs))) continue;
      for (int L = 1; L <= nL; ++L) {
        const Single W = r.W[z][cs][L];
        const Single th = r.th[L];
        if (in.valid && SameBits(W, in.W[z][cs][L]) && SameBits(th, in.th[z][cs][L])) continue;
        in.W[z][cs][L] = W;
        in.th[z][cs][L] = th;
        in.changed[cs][L] = true;
        v.Inorg_ppm[z][cs][L] = static_cast<Single>(Ratio(W, sp.ppm2kgm2[L]));
        v.WInorgSoln[z][cs][L] = SolutionAmount(W, th, static_cast<TChemSpecies>(cs), L);
        v.InorgSoln_ppm[z][cs][L] = static_cast<Single>(Ratio(v.WInorgSoln[z][cs][L], sp.ppm2kgm2[L]));
      }
    }
  in.valid = true;
  const double fa = r.fa;
  auto mean = [fa](Single z1, Single z2) { return static_cast<Single>((1 - fa) * z1 + fa * z2); };
  // The means of the pools are always taken. The means of the concentrations change only where a
  // zone's concentrations or the patch area did.
  const bool allMeans = !wasValid || !SameBits(r.fa, in.fa);
  in.fa = r.fa;
  for (int cs = csNO3; cs <= csK; ++cs)
    for (int L = 1; L <= nL; ++L) v.WInorg[0][cs][L] = mean(r.W[1][cs][L], r.W[2][cs][L]);
  for (int cs = csNO3; cs <= csK; ++cs)
    for (int L = 1; L <= nL; ++L) {
      if (!allMeans && !in.changed[cs][L]) continue;
      in.changed[cs][L] = false;
      v.Inorg_ppm[0][cs][L] = mean(v.Inorg_ppm[1][cs][L], v.Inorg_ppm[2][cs][L]);
      v.WInorgSoln[0][cs][L] = mean(v.WInorgSoln[1][cs][L], v.WInorgSoln[2][cs][L]);
      v.InorgSoln_ppm[0][cs][L] = mean(v.InorgSoln_ppm[1][cs][L], v.InorgSoln_ppm[2][cs][L]);
    }
  for (int L = 1; L <= nL; ++L) v.WPbuffer[0][L] = mean(v.WPbuffer[1][L], v.WPbuffer[2][L]);
  SoilTest();
}

namespace {

// Mineral N (ppm) of the layers down to the test depth, weighted by thickness, from the layer
// concentrations ppm(cs, L).
template <typename Ppm>
Single SoilTestOf(const TSoilParams& sp, double depth, Ppm ppm) {
  double sum = 0;
  for (int L = 1; L <= sp.NoSoilLayers && sp.zb[L] <= depth * 1.0001; ++L)
    sum += (static_cast<double>(ppm(csNO3, L)) + ppm(csNH4, L)) * sp.dz[L];
  return static_cast<Single>(Ratio(sum, depth));
}

}  // namespace

void TKWnutrient::SoilTest() {
  TNuVars& v = FVars;
  for (int z = 0; z <= Fp_mx; ++z)
    v.Inorg_ppm_test[z][elN] = SoilTestOf(FSoilParams, FParams.SoilTestDepth,
                                          [&](int cs, int L) { return v.Inorg_ppm[z][cs][L]; });
}

Single TKWnutrient::Inorg_ppm_asked(Integer z, TChemSpecies cs, Integer L) const {
  const TMineralRequest& r = FMineralRequest;
  if (!r.due || z < 1 || z > Fp_mx || !CSActive(cs)) return FVars.Inorg_ppm[z][cs][L];
  return static_cast<Single>(Ratio(r.W[z][cs][L], FSoilParams.ppm2kgm2[L]));
}

void TKWnutrient::AskedLayerPpm(Integer z, TChemSpecies cs, TLayers<Single>& ppm) const {
  const TMineralRequest& r = FMineralRequest;
  const int nL = FSoilParams.NoSoilLayers;
  if (!r.due || z < 1 || z > Fp_mx || !CSActive(cs)) {
    for (int L = 1; L <= nL; ++L) ppm[L] = FVars.Inorg_ppm[z][cs][L];
    return;
  }
  for (int L = 1; L <= nL; ++L) ppm[L] = static_cast<Single>(Ratio(r.W[z][cs][L], FSoilParams.ppm2kgm2[L]));
}

Single TKWnutrient::SoilTestN(Integer z) {
  const TMineralRequest& r = FMineralRequest;
  if (!r.due || z < 0 || z > Fp_mx || !CSActive(csNO3) || !CSActive(csNH4)) return Vars().Inorg_ppm_test[z][elN];
  const double fa = r.fa;
  return SoilTestOf(FSoilParams, FParams.SoilTestDepth, [&](int cs, int L) {
    const auto c = static_cast<TChemSpecies>(cs);
    if (z > 0) return Inorg_ppm_asked(z, c, L);
    return static_cast<Single>((1 - fa) * Inorg_ppm_asked(1, c, L) + fa * Inorg_ppm_asked(2, c, L));
  });
}

// Half-lives (years) implied by the year's summed daily rates over the top 30 cm, each layer
// weighted by its share of 30 cm; 0 when the pools did not decompose at all.
void TKWnutrient::YearEndHalfLives() {
  const TSoilParams& sp = FSoilParams;
  const int L30 = std::min(sp.LB10[3], sp.NoSoilLayers);
  double kF = 0;
  double kS = 0;
  for (int L = 1; L <= L30; ++L) {
    kF += FHL_F[L] * sp.dz[L] / 0.3;
    kS += FHL_S[L] * sp.dz[L] / 0.3;
  }
  FVars.HL_30F = static_cast<Single>(Ratio(std::log(2.0), kF));
  FVars.HL_30S = static_cast<Single>(Ratio(std::log(2.0), kS));
}

}  // namespace verda
