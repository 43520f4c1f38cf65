// Management acting on a paddock (cutting, crop harvest, grazing, fire, the animals' excreta and
// respiration, trampling) and the daily and annual mass balances.
#include "farm/KWPaddock.h"
#include "model/KWUtils.h"

namespace verda {

void TKWPaddock::Cut(Single residual) {
  FCutYield = 0;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    const TElArrayS removed = FPlant[ps]->Cut(residual * FVars.fWtot[ps]);
    FCutYield += removed[elC];
  }
  CalcPaddockVars();
}

void TKWPaddock::Harvest(Single residual) {
  if (ActivePlant(FCurrentCropPlantID)) FCropYield = FPlant[FCurrentCropPlantID]->DoHarvest(residual);
  CalcPaddockVars();
}

// Sowing starts the slot's plant afresh. The stubble and roots of the previous crop in a slot in use
// leave the plant as an output and reach the soil as litter and root death, so no carbon or
// nitrogen disappears.
void TKWPaddock::DoSowing(Integer ps) {
  TKWPlant& plant = *FPlant[ps];
  if (!ActivePlant(ps)) {
    // A slot that is not in use holds nothing the paddock counts.
    plant.DoSowing();
    CalcPaddockVars();
    return;
  }
  const TPlantVars& pv = plant.Vars();
  const Integer nL = FSoilParams.NoSoilLayers;
  double fSum = 0;
  for (Integer L = 1; L <= nL; ++L) fSum += pv.fWr_L[L];
  TNuPlantInputs in{};
  for (TElement el : {elC, elN}) {
    if (!Simulated(el)) continue;
    in.plWsh_in[el] = pv.Wshoot[el];
    double placed = 0;
    for (Integer L = 1; L <= nL; ++L) {
      const double share = fSum > 0 ? pv.fWr_L[L] / fSum : (L == 1 ? 1.0 : 0.0);
      in.plWr_in[el][L] = static_cast<Single>(pv.Wroot[el] * share);
      placed += in.plWr_in[el][L];
    }
    in.plWr_in[el][1] = static_cast<Single>(in.plWr_in[el][1] + (pv.Wroot[el] - placed));
    FBalVars.TotOutputs_plant[el] += pv.Wshoot[el] + pv.Wroot[el];
  }
  if (FVDOptions.IncludeNutrient) {
    in.dig_Wsh_in = FVars.Dig_dead[0];
    in.dig_Wr_in = FVars.Dig_dead[0];
    FNutrient->SetPlantInputs(in);
  }
  plant.DoSowing();
  CalcPaddockVars();
}

void TKWPaddock::Graze(const TPaddockGraze& PadGraze) {
  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (FImplement_ps[ps]) FPlant[ps]->Graze(PadGraze[ps]);
  CalcPaddockVars();
}

void TKWPaddock::Burn(const TFireParams& FireParams) {
  const double eps = FireParams.eps_fire;
  TElArrayS B{};
  const double shoot = FVars.Wtot[elC][0];
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    const TElArrayS removed = FPlant[ps]->Cut(static_cast<Single>((1 - eps) * shoot * FVars.fWtot[ps]));
    for (TElement el : {elC, elN})
      if (Simulated(el)) B[el] += removed[el];
  }
  const TElArrayS litter = FNutrient->Burn(FireParams.eps_fire);
  for (TElement el : {elC, elN})
    if (Simulated(el)) B[el] += litter[el];

  // The emissions are their fractions of what burnt (which already holds eps_fire); the carbon
  // they leave is the ash, so burnt C = CO2 + CH4 + ash C.
  TPaddockBalVars& b = FBalVars;
  b.Fire_COx = static_cast<Single>(FireParams.be_COx * B[elC]);
  b.Fire_CH4 = static_cast<Single>(FireParams.be_CH4 * B[elC]);
  b.Fire_N2O = static_cast<Single>(FireParams.be_N2O * B[elN]);

  TElArrayS X{};
  X[elC] = static_cast<Single>((1.0 - FireParams.be_COx - FireParams.be_CH4) * B[elC]);
  X[elN] = FireParams.fN_ash * X[elC];
  TElArrayS ash{};
  for (TElement el : {elC, elN})
    if (Simulated(el)) ash[el] = FireParams.gam_ash * X[el];
  FNutrient->AddAsh(ash);
  CalcPaddockVars();
}

void TKWPaddock::SetAnimalInputs(const TNuAnimalInputs& NuAnimalInputs) {
  FNutrient->SetAnimalInputs(NuAnimalInputs);
  const double perM2 = static_cast<double>(NuAnimalInputs.an_ha) * 1e-4;
  TPaddockBalVars& b = FBalVars;
  b.Cresp_An_pdk_C = static_cast<Single>(b.Cresp_An_pdk_C + perM2 * NuAnimalInputs.anResp_C);
  b.Cresp_An_pdk_CO2 = static_cast<Single>(b.Cresp_An_pdk_CO2 + perM2 * NuAnimalInputs.anResp_CO2);
  b.Cresp_An_pdk_CH4 = static_cast<Single>(b.Cresp_An_pdk_CH4 + perM2 * NuAnimalInputs.anResp_CH4);
}

void TKWPaddock::Set_fn_trample(Single value) {
  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (ActivePlant(ps)) FPlant[ps]->Set_fn_trample(value);
}

void TKWPaddock::CalcMassBalance() {
  TPaddockBalVars& b = FBalVars;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    TKWPlant& plant = *FPlant[ps];
    plant.CalcMassBalance();
    for (TElement el : {elC, elN}) {
      if (!Simulated(el)) continue;
      b.TotInputs_plant[el] += plant.Vars().TotInputs[el];
      b.TotOutputs_plant[el] += plant.Vars().TotOutputs[el];
    }
  }

  // The paddock's day ends here: the soil summaries are completed, so that everything read after
  // the day (results, the window, another thread) is a pure read.
  FNutrient->CalcMassBalance();
  FNutrient->CompleteSummaries();
  const TNuVars& nu = FNutrient->Vars();
  for (TElement el : {elC, elN}) {
    if (!Simulated(el)) continue;
    b.TotInputs[el] += nu.PdkInputs[el];
    b.TotOutputs[el] += nu.PdkOutputs[el];
    b.TotInputs_soil[el] += nu.TotInputs[el];
    b.TotOutputs_soil[el] += nu.TotOutputs[el];
  }

  const TDateParts d = DecodeDate(FToday);
  if (d.Month == 12 && d.Day == 31) {
    const TElArrayS plants = PlantMass();
    const TElArrayS soil = FNutrient->fn_Wnu_tot();
    for (TElement el : {elC, elN}) {
      if (!Simulated(el)) continue;
      b.W_end[el] = plants[el] + soil[el];
      b.Balance[el] = static_cast<Single>(
          (static_cast<double>(b.TotInputs_plant[el]) - b.TotOutputs_plant[el]) +
          (static_cast<double>(b.TotInputs_soil[el]) - b.TotOutputs_soil[el]) +
          (static_cast<double>(b.W_start[el]) - b.W_end[el]));
    }
  }

  b.dWOrgC_Tot = nu.WOrg_Tot[elC] - b.dWOrgC_Tot;
  b.dWOrgC_pool_Tot[Fast] = nu.WOrg_pool_Tot[Fast][elC] - b.dWOrgC_pool_Tot[Fast];
  b.dWOrgC_pool_Tot[Slow] = nu.WOrg_pool_Tot[Slow][elC] - b.dWOrgC_pool_Tot[Slow];
}

}  // namespace verda
