// Operations on the plant between daily steps: cutting, grazing, sowing, harvest, and the daily
// mass balance.
#include <algorithm>

#include "model/KWMath.h"
#include "model/KWPlant.h"

namespace verda {

namespace {

// Removes the fraction f (0..1) of every age class; returns what was removed.
Single RemoveFraction(TAgeClassArrayS& classes, int first, int last, double f) {
  // Out-of-range fractions are pinned, so an intake above the pool takes all of it and a negative
  // one takes nothing. For example, f = 0.25 on a class of 4 leaves 3 and reports 1 removed.
  f = std::clamp(f, 0.0, 1.0);
  double removed = 0;
  for (int j = first; j <= last; ++j) {
    const Single before = classes[j];
    classes[j] = MaxS(0, static_cast<Single>(before * (1 - f)));
    removed += before - classes[j];
  }
  return static_cast<Single>(removed);
}

}  // namespace

TElArrayS TKWPlant::Cut(Single residual) {
  TElArrayS result{};
  TPlantVars& v = FVars;
  // Nothing is cut when the shoot (grain and dead tissue included) is already at or below the
  // residual, or is empty.
  if (v.Wshoot[elC] < residual || v.Wshoot[elC] < 1e-10) return result;
  const bool withN = FVDOptions.IncludeNutrient;
  // Grain goes entirely; the residual applies to the leaf and sheath left.
  for (TElement el : {elC, elN}) {
    // Grain nitrogen is only moved when nutrients are modelled; otherwise its result stays 0.
    if (el == elN && !withN) break;
    result[el] = v.Wgrain[el];
    v.Wgrain[el] = 0;
  }
  const double W = static_cast<double>(v.Wleaf[elC]) + v.Wsheath[elC];
  const double X = std::max(0.0, W - residual);
  if (X > 0 && W > 1e-10) {
    double fLeaf = X / W;
    double fSheath = X / W;
    // Unless cutting pro rata, the leaf share of the cut X is X(1 - X·S/W²), where S is the
    // sheath, capped at the leaf. Example: leaf 0.6, sheath 0.4 and residual 0.5 give X = 0.5, a
    // leaf cut of 0.4 (fraction 0.667) and a sheath cut of 0.1 (0.25). Pro rata, both lose 0.5.
    if (!FParams.CutProRata) {
      const double L = v.Wleaf[elC];
      const double XL = std::min(L, X * (1 - X * (1 - L / W) / W));
      const double XS = X - XL;
      fLeaf = L > 1e-10 ? XL / L : 0;
      fSheath = v.Wsheath[elC] > 1e-10 ? XS / v.Wsheath[elC] : 0;
    }
    // Nitrogen leaves at the carbon fractions. Classes 1 to 4 include the dead class, so dead
    // tissue counts toward the residual and is cut with the live tissue.
    for (TElement el : {elC, elN}) {
      if (el == elN && !withN) break;
      result[el] += RemoveFraction(v.Wleaf_ar[el], 1, 4, fLeaf);
      result[el] += RemoveFraction(v.Wsheath_ar[el], 1, 4, fSheath);
    }
  }
  for (TElement el : {elC, elN}) {
    if (el == elN && !withN) break;
    v.TotOutputs[el] += result[el];
  }
  SumPools();
  return result;
}

void TKWPlant::Graze(const TPlantGraze& PlantGraze) {
  TPlantVars& v = FVars;
  for (TElement el : {elC, elN}) {
    if (el == elN && !FVDOptions.IncludeNutrient) break;
    double removed = 0;
    // Live intake becomes a fraction of classes 1 to 3, which RemoveFraction caps at 1. Dead
    // intake is an absolute amount taken from class 4 and clamped to what it holds.
    if (v.Wleaf_live[el] > 0)
      removed += RemoveFraction(v.Wleaf_ar[el], 1, 3,
                                static_cast<double>(PlantGraze.Intake_live_leaf[el]) / v.Wleaf_live[el]);
    if (v.Wsheath_live[el] > 0)
      removed += RemoveFraction(v.Wsheath_ar[el], 1, 3,
                                static_cast<double>(PlantGraze.Intake_live_sheath[el]) / v.Wsheath_live[el]);
    const auto takeDead = [&removed](Single& pool, Single intake) {
      const Single taken = std::clamp(intake, 0.0f, pool);
      pool -= taken;
      removed += taken;
    };
    takeDead(v.Wleaf_ar[el][4], PlantGraze.Intake_dead_leaf[el]);
    takeDead(v.Wsheath_ar[el][4], PlantGraze.Intake_dead_sheath[el]);
    v.TotOutputs[el] = static_cast<Single>(v.TotOutputs[el] + removed);
  }
  SumPools();
}

void TKWPlant::DoSowing() {
  FPhase = 1;
  FVars = TPlantVars{};
  ReSetCropTsumCountParams();
}

TPlantCropYieldVars TKWPlant::DoHarvest(Single residual) {
  TPlantCropYieldVars result{};
  TPlantVars& v = FVars;
  result.Wgrain = v.Wgrain;
  // Harvest index is taken before grain is cleared. Leafy crops report 0.
  result.HI = FCropKind != ckLeafy && v.Wshoot[elC] > 1e-10 ? v.Wgrain[elC] / v.Wshoot[elC] : 0.0f;
  // Grain is cleared and the pools are re-summed before cutting, so Cut's residual test and its
  // result see only leaf and sheath. The grain is added to the outputs separately.
  v.Wgrain.Fill(0.0f);
  SumPools();
  result.Wplant = Cut(residual);
  v.TotOutputs[elC] += result.Wgrain[elC];
  if (FVDOptions.IncludeNutrient) v.TotOutputs[elN] += result.Wgrain[elN];
  // Phase 0 waits for the next sowing, which sets phase 1.
  FPhase = 0;
  ReSetCropTsumCountParams();
  return result;
}

void TKWPlant::CalcMassBalance() {
  TPlantVars& v = FVars;
  for (TElement el : {elC, elN}) {
    if (el == elN && !FVDOptions.IncludeNutrient) break;
    // SetToday seeds Balance with the day's starting pools, so a conserved day ends at 0. Example:
    // start 1.0, inputs 0.1, outputs 0.05, end pools 1.05 gives 1.0 + 0.1 - 0.05 - 1.05 = 0.
    v.Balance[el] += v.TotInputs[el] - v.TotOutputs[el] - v.Wshoot[el] - v.Wroot[el];
  }
}

}  // namespace verda
