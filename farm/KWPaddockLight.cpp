// Light shared among the species of one canopy: layers of leaf area 0.1, each species occupying the
// layers from its height down, direct and diffuse light attenuated layer by layer, the tree's shade
// above and dead material and sheath below.
#include <algorithm>
#include <array>
#include <cmath>

#include "farm/KWPaddock.h"
#include "model/Climate.h"
#include "model/KWMath.h"

namespace verda {

namespace {

constexpr double LayerLAI = 0.1;

}  // namespace

void TKWPaddock::CalcLIstuff() {
  TPaddockVars& v = FVars;
  v.hsp.Fill(0.0f);
  v.LI_live.Fill(0.0f);
  v.LI_live_frac.Fill(0.0f);
  v.LI_dead = v.LI_tot = v.LI_sheath = v.LI_tot_frac = 0;
  FPhi.Fill(0.0f);
  FJd.Fill(0.0f);
  FLh.Fill(0.0f);

  const Integer nL =
      static_cast<Integer>(std::clamp<std::int64_t>(Round(v.LAI_live[0] / LayerLAI), 1, MaxCanopyLayers));
  if (FCropPdk) {
    const Integer phase = FPlant[FCurrentCropPlantID]->Phase();
    if (!ActivePlant(FCurrentCropPlantID) || phase < 2 || phase > 6) return;
  }

  Integer n = 0;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (ActivePlant(ps)) ++n;
  if (n == 0) return;

  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    const TKWPlant& plant = *FPlant[ps];
    const double f = v.LAI_live[0] > 0 ? static_cast<double>(v.LAI_live[ps]) / v.LAI_live[0] : 0.0;
    const double u = std::max(1.0 / n, f) * plant.Params().LAI_mn;
    const double raised = std::max(u, static_cast<double>(v.LAI_live[ps]));
    const bool pasture = plant.PlantKind() == pkPasture;
    const bool leafy = pasture || (plant.Phase() >= 2 && plant.Phase() <= 4);
    FLh[ps] = static_cast<Single>(leafy ? raised : v.LAI_live[ps]);
    v.hsp[ps] = plant.fn_ht(FLh[ps]);
    v.hsp[0] = std::max(v.hsp[0], v.hsp[ps]);
  }

  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    TKWPlant& plant = *FPlant[ps];
    if (v.hsp[0] <= 0) {
      plant.SetCanopyLayers(0, plant.LCanopyStart(), plant.LCanopyEnd());
      continue;
    }
    const double below = static_cast<double>(v.hsp[0] - v.hsp[ps]) / v.hsp[0];
    const Integer start = static_cast<Integer>(std::min<std::int64_t>(nL, Round(nL * below) + 1));
    plant.SetCanopyLayers(static_cast<Single>(FLh[ps] / (nL - start + 1.0)), start, nL);
  }

  const double open = FClimate != nullptr ? static_cast<double>(FClimate->GetJsPPF()) + FClimate->GetJdPPF() : 0.0;
  const double shade = TreeActive() ? 1.0 - FParams.TreeCover : 1.0;
  const double S0 = FClimate != nullptr ? FClimate->GetJsPPF() * shade : 0.0;
  double S = S0;
  double D = FClimate != nullptr ? FClimate->GetJdPPF() * shade : 0.0;
  FPhi[0] = 1;
  FJd[0] = static_cast<Single>(D);
  // The species in the canopy, in slot order, with what the layers read of each.
  struct TLayerSpecies {
    Integer ps, start;
    double k, dL;
  };
  std::array<TLayerSpecies, MaxSpecies> canopy{};
  std::size_t inCanopy = 0;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (ActivePlant(ps)) {
      const TKWPlant& plant = *FPlant[ps];
      canopy[inCanopy++] = {ps, plant.LCanopyStart(), plant.Params().k_light, plant.dL()};
    }
  for (Integer t = 1; t <= nL; ++t) {
    double L = 0, kL = 0;
    for (std::size_t i = 0; i < inCanopy; ++i) {
      const TLayerSpecies& c = canopy[i];
      if (c.start > t) continue;
      L += c.dL;
      kL += c.k * c.dL;
    }
    // A day without direct beam has no sunlit fraction.
    FPhi[t] = S0 > 0 ? static_cast<Single>(S / S0) : 0.0f;
    // k * L of the layer is the leaf-weighted extinction. A layer so dense that k * L exceeds 1
    // absorbs all that enters it, shared by k * dL, and passes nothing on.
    const double share = kL > 1 ? 1 / kL : 1.0;
    for (std::size_t i = 0; i < inCanopy; ++i) {
      const TLayerSpecies& c = canopy[i];
      if (c.start > t) continue;
      v.LI_live[c.ps] = static_cast<Single>(v.LI_live[c.ps] + (S + D) * c.k * c.dL * share);
    }
    const double pass = L > 0 ? std::max(0.0, 1.0 - kL) : 1.0;
    S *= pass;
    D *= pass;
    FJd[t] = static_cast<Single>(D);
  }

  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    v.LI_live_frac[ps] = open > 0 ? static_cast<Single>(v.LI_live[ps] / open) : 0.0f;
    v.LI_live[0] += v.LI_live[ps];
    v.LI_live_frac[0] += v.LI_live_frac[ps];
  }

  const double R = S + D;
  const double k = FParams.k_dead;
  const double T = std::exp(-k * (static_cast<double>(v.LAI_dead[0]) + v.LAI_sheath)) * R;
  v.LI_dead = static_cast<Single>(R - T);
  v.LI_sheath = static_cast<Single>((1 - std::exp(-k * v.LAI_sheath)) * T);
  v.LI_tot = v.LI_live[0] + v.LI_dead + v.LI_sheath;
  v.LI_tot_frac = open > 0 ? static_cast<Single>(v.LI_tot / open) : 0.0f;

  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (ActivePlant(ps)) FPlant[ps]->SetCanopyLight(FPhi, FJd);
}

}  // namespace verda
