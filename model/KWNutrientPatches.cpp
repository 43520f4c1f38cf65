// Urine and the urine-patch zone: how urine N is spread down the profile, how new patches take in
// the soil they cover, how the patch area decays back into the rest of the paddock, and how a
// deficit outside the patches is carried by the patch zone.
#include <algorithm>

#include "model/KWNutrient.h"

namespace verda {

// Weights fall linearly from the surface to the infiltration depth; layers reaching below it get
// none. When the depth lies inside the top layer's upper half, all urine stays in the top layer.
void TKWnutrient::CalcUrineDistribution() {
  const TSoilParams& sp = FSoilParams;
  const double depth = FParams.dUrine2soil;
  TLayerArrayS w{};
  double sum = 0;
  for (int L = 1; L <= sp.NoSoilLayers; ++L) {
    if (depth * 1.0001 > sp.zb[L] && depth > 0) w[L] = static_cast<Single>(1 - sp.zm[L] / depth);
    sum += static_cast<double>(sp.dz[L]) * w[L];
  }
  Fd2L_urine.Fill(0.0f);
  if (sum <= 0) {
    Fd2L_urine[1] = 1;
    return;
  }
  for (int L = 1; L <= sp.NoSoilLayers; ++L)
    Fd2L_urine[L] = static_cast<Single>(static_cast<double>(w[L]) * sp.dz[L] / sum);
}

void TKWnutrient::SetAnimalInputs(const TNuAnimalInputs& AnimalInputs) {
  FSoilTotalValid = false;
  if (AnimalInputs.an_ha <= 0) return;
  TNuVars& v = FVars;
  const TNuParams& p = FParams;
  const double s = AnimalInputs.an_ha * 1e-4;
  for (int el = elC; el <= elN; ++el)
    v.TotInputs[el] = static_cast<Single>(
        v.TotInputs[el] +
        (static_cast<double>(AnimalInputs.anUrine_in[el]) + AnimalInputs.anDung_in[el]) * s);
  double urineN = AnimalInputs.anUrine_in[elN];
  const double drive =
      p.Evap_volat_ref > 0 ? (static_cast<double>(FEnv.ET) - FEnv.Rain) / p.Evap_volat_ref : 0;
  if (drive > 0) {
    const double loss = std::min(1.0, drive * p.UreaVolat_frac) * urineN;
    v.VolatUrine = static_cast<Single>(v.VolatUrine + s * loss);
    urineN -= loss;
  }
  for (int el = elC; el <= elN; ++el) {
    const Single dung = static_cast<Single>(s * AnimalInputs.anDung_in[el]);
    v.WDung[el] += dung;
    v.Dung_in[el] += dung;
  }
  const double urine = s * urineN;
  v.Urine_in[elN] = static_cast<Single>(v.Urine_in[elN] + urine);
  const int nL = FSoilParams.NoSoilLayers;
  if (FVDOptions.IncludePatches) {
    const double fa_old = v.fa_patch;
    const double wetted = std::clamp(
        s * static_cast<double>(AnimalInputs.anUrine_events) * AnimalInputs.anUrine_area, 0.0, 1.0);
    double fa = v.fa_patch == 0 ? wetted : fa_old;
    const double fa_new = fa + (1 - fa) * wetted;
    if (fa_new > 0)
      for (int cs = csNO3; cs <= csK; ++cs) {
        if (!CSActive(static_cast<TChemSpecies>(cs))) continue;
        auto& W1 = v.WInorg[1][cs];
        auto& W2 = v.WInorg[2][cs];
        for (int L = 1; L <= nL; ++L)
          W2[L] = static_cast<Single>((W2[L] * fa_old + (fa_new - fa_old) * W1[L]) / fa_new);
      }
    v.fa_patch = static_cast<Single>(fa_new);
  }
  // Without a patch area to receive it (patches off, or no area wetted), urine joins zone 1.
  const int zUrine = FVDOptions.IncludePatches && v.fa_patch > 0 ? 2 : 1;
  const double perArea = zUrine == 2 ? urine / v.fa_patch : urine;
  for (int L = 1; L <= nL; ++L)
    v.WInorg[zUrine][csNH4][L] =
        static_cast<Single>(v.WInorg[zUrine][csNH4][L] + Fd2L_urine[L] * perArea);
  // Of the organic pools only the dung changed: its ratios are all the organic summaries it moves.
  ResidueRatios();
  MineralOnlySummaries();
}

// The area leaving the patches takes the background amount plus the fraction lam_p of the patch
// excess with it; the paddock mean of every layer is unchanged.
void TKWnutrient::DecayPatches() {
  const TVDOptions& o = FVDOptions;
  TNuVars& v = FVars;
  if (!(o.IncludeNutrient && o.IncludeSoilWater && o.IncludePatches) || v.fa_patch <= 0) return;
  const double lam = FParams.lam_p;
  const double fa = v.fa_patch;
  const double a = fa * (1 - lam);
  for (int cs = csNO3; cs <= csK; ++cs) {
    if (!CSActive(static_cast<TChemSpecies>(cs))) continue;
    for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
      const double W1 = v.WInorg[1][cs][L];
      const double W2 = v.WInorg[2][cs][L];
      const double e = std::max(0.0, W2 - W1);
      const double h = (fa - a) * (W1 + lam * e);
      v.WInorg[1][cs][L] = static_cast<Single>(1 - a > 0 ? ((1 - fa) * W1 + h) / (1 - a) : 0);
      v.WInorg[2][cs][L] = static_cast<Single>(a > 0 ? (fa * W2 - h) / a : 0);
    }
  }
  v.fa_patch = static_cast<Single>(a);
}

void TKWnutrient::MoveNegativeZone1() {
  TNuVars& v = FVars;
  const double fa = v.fa_patch;
  if (fa <= 1e-10) return;
  for (int cs = csNO3; cs <= csK; ++cs) {
    if (!CSActive(static_cast<TChemSpecies>(cs))) continue;
    for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
      const double deficit = -static_cast<double>(v.WInorg[1][cs][L]);
      if (deficit <= 0) continue;
      v.WInorg[1][cs][L] = 0;
      v.WInorg[2][cs][L] = static_cast<Single>(v.WInorg[2][cs][L] - deficit * (1 - fa) / fa);
    }
  }
}

}  // namespace verda
