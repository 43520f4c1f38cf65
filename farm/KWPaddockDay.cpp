// Preparation of a paddock's day: start-of-day balance terms, the species bookkeeping, and the
// weather, soil water, soil nutrient and root-share environments handed to each component.
#include "farm/KWPaddock.h"
#include "model/Climate.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

constexpr double SheathAreaPerC = 22.222222;  // m2 of sheath per kg C

}  // namespace

// Sums the shoot and root mass of the active species for each simulated element. The tree is left
// out, and an element that is not simulated stays 0.
TElArrayS TKWPaddock::PlantMass() const {
  TElArrayS W{};
  for (TElement el : {elC, elN}) {
    if (!Simulated(el)) continue;
    double sum = 0;
    for (Integer ps = 1; ps <= MaxSpecies; ++ps)
      if (ActivePlant(ps)) sum += static_cast<double>(FPlant[ps]->Vars().Wshoot[el]) + FPlant[ps]->Vars().Wroot[el];
    W[el] = static_cast<Single>(sum);
  }
  return W;
}

void TKWPaddock::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  FSD = 0;

  TPaddockBalVars& b = FBalVars;
  // The day's respiration and fire terms start at zero, and the organic carbon totals are taken as
  // start-of-day values.
  b.Cresp_An_pdk_C = b.Cresp_An_pdk_CO2 = b.Cresp_An_pdk_CH4 = 0;
  b.Fire_COx = b.Fire_CH4 = b.Fire_N2O = 0;
  const TNuVars& nu = FNutrient->Vars();
  b.dWOrgC_Tot = nu.WOrg_Tot[elC];
  b.dWOrgC_pool_Tot[Fast] = nu.WOrg_pool_Tot[Fast][elC];
  b.dWOrgC_pool_Tot[Slow] = nu.WOrg_pool_Tot[Slow][elC];
  if (DayOfYear(value) == 1) StartBalanceYear();

  // Counting down from slot 8 to 6 leaves the lowest active crop slot as the current one, so slots
  // 6 and 8 active give 6.
  if (FCropPdk) {
    FNoPlantSpecies = 1;
    for (Integer ps = MaxSpecies; ps >= 6; --ps)
      if (ActivePlant(ps)) FCurrentCropPlantID = ps;
  } else {
    CountSpecies();
  }

  // The order matters. Environments reach the plants before their SetToday, and SumLAI reads the
  // LAI that those updates leave. CalcLIstuff fills the light fractions that SetCanopyParams hands
  // out, and the nutrient environment reads water contents after the water's SetToday.
  SetPlantEnv();
  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (ActivePlant(ps)) FPlant[ps]->SetToday(value);
  if (TreeActive()) FTree->SetToday(value);
  FWater->SetToday(value);
  FNutrient->SetToday(value);

  SumLAI();
  CalcLIstuff();
  SetCanopyParams();
  SetWaterEnv();
  SetNutrientEnv();
}

void TKWPaddock::StartBalanceYear() {
  TPaddockBalVars& b = FBalVars;
  for (TElArrayS* a : {&b.W_start, &b.W_end, &b.Balance, &b.TotInputs, &b.TotOutputs, &b.TotInputs_plant,
                       &b.TotOutputs_plant, &b.TotInputs_soil, &b.TotOutputs_soil})
    a->Fill(0.0f);
  const TElArrayS plants = PlantMass();
  const TElArrayS soil = FNutrient->fn_Wnu_tot();
  for (TElement el : {elC, elN})
    if (Simulated(el)) b.W_start[el] = plants[el] + soil[el];
}

void TKWPaddock::DayEnv(bool C3, TPlant_env& e) const {
  // Written member by member into the plant's own environment, so the soil arrays are copied once;
  // a member added to TPlant_env is set here too.
  e.JsPPF = e.JdPPF = e.DayLength = e.SunSecs = 0;
  e.phi_s.Fill(0.0f);
  e.Jd.Fill(0.0f);
  e.JI = 0;
  e.Tmx = e.Tmn = e.Tmean = e.Tday = e.Tnight = e.C = 0;
  e.PotTransp = 0;
  // Without a climate every weather term stays zero, while the soil terms are still copied.
  if (FClimate != nullptr) {
    const TClimate& c = *FClimate;
    e.JsPPF = c.GetJsPPF();
    e.JdPPF = c.GetJdPPF();
    e.DayLength = static_cast<Single>(c.GetDayLength());
    e.SunSecs = static_cast<Single>(c.GetSunSecs());
    e.Tmx = c.GetTmx();
    e.Tmn = c.GetTmn();
    e.Tday = c.GetTday();
    e.Tnight = c.GetTnight();
    e.Tmean = c.GetTmean();
    e.C = c.GetCO2();
    // The climate's transpiration is divided by 1000, so 3 becomes 0.003.
    e.PotTransp = (C3 ? c.GetTranspC3() : c.GetTranspC4()) / 1000.0f;
  }
  e.th = FWater->Vars().th;
  const TNuVars& nu = FNutrient->Vars();
  e.WInorg = nu.WInorg;
  e.Inorg_ppm = nu.Inorg_ppm;
  e.fa_patch = nu.fa_patch;
}

void TKWPaddock::SetPlantEnv() {
  FNutrient->CompleteSummaries();  // the plants read the mineral concentrations of now
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    TKWPlant& plant = *FPlant[ps];
    const bool C3 = plant.C3();
    plant.FillEnv([&](TPlant_env& e) { DayEnv(C3, e); });
  }
  // The tree always takes the C3 transpiration.
  if (TreeActive()) FTree->FillEnv([&](TPlant_env& e) { DayEnv(true, e); });
}

void TKWPaddock::SumLAI() {
  TPaddockVars& v = FVars;
  v.LAI_live.Fill(0.0f);
  v.LAI_dead.Fill(0.0f);
  v.LAI_tot.Fill(0.0f);
  double sheath = 0;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    const TPlantVars& pv = FPlant[ps]->Vars();
    v.LAI_live[ps] = pv.LAI_live;
    v.LAI_dead[ps] = pv.LAI_dead;
    v.LAI_tot[ps] = pv.LAI_tot;
    // Index 0 collects the sums over the active species.
    v.LAI_live[0] += pv.LAI_live;
    v.LAI_dead[0] += pv.LAI_dead;
    v.LAI_tot[0] += pv.LAI_tot;
    sheath += pv.Wsheath[elC];
  }
  // Sheath area comes from sheath carbon: 0.045 kg C × 22.222 gives 1.0 m2.
  v.LAI_sheath = static_cast<Single>(sheath * SheathAreaPerC);
}

void TKWPaddock::SetCanopyParams() {
  const TPdkLayerArrayS& WrootL = FVars.WrootL;
  const auto shares = [&](const TLayerArrayS& own, TPlant_CanopyParams& cp) {
    // Each species' share of root carbon in a layer is its own over the paddock total, so 0.1 of
    // 0.4 gives 0.25. A total at or below 1e-10 gives 0 instead of a division by it.
    for (Integer L = 1; L <= MaxSoilLayers; ++L)
      cp.fWrcL[L] = WrootL[0][L] > 1e-10 ? static_cast<Single>(static_cast<double>(own[L]) / WrootL[0][L]) : 0.0f;
  };
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    TPlant_CanopyParams cp{};
    cp.LI_live_frac = FVars.LI_live_frac[ps];
    shares(WrootL[ps], cp);
    FPlant[ps]->SetCanopyParams(cp);
  }
  if (TreeActive()) {
    TPlant_CanopyParams cp{};
    // The tree's light fraction is its cover parameter, and its root shares use the same paddock
    // total.
    cp.LI_live_frac = FParams.TreeCover;
    shares(RootCarbonByLayer(*FTree), cp);
    FTree->SetCanopyParams(cp);
  }
}

void TKWPaddock::SetWaterEnv() {
  TWater_Env env{};
  if (FClimate != nullptr) {
    env.Rain = FClimate->GetRain();
    // Day length in seconds over 86400 gives the daylight fraction, so 12 hours give 0.5.
    env.fday = static_cast<Single>(FClimate->GetDayLength() / 86400.0);
    env.RainSubDay = FClimate->GetRainSubDay();
    env.PotEvap = FClimate->GetEvapDay();
  }
  FWater->SetEnv(env);
}

void TKWPaddock::SetNutrientEnv() {
  // Starts from the stored environment so the water contents set in Init stay; only air
  // temperature, rain and th are replaced.
  TNuEnv env = FNutrient->Env();
  if (FClimate != nullptr) {
    env.AirTemp = FClimate->GetTmean();
    env.Rain = FClimate->GetRain();
  }
  env.th = FWater->Vars().th;
  FNutrient->SetEnv(env);
}

}  // namespace verda
