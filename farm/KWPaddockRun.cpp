// The paddock's day in its fixed order (plants, tree, soil water, soil nutrients) and the paddock
// totals, shares, weighted means and forage quality read by the management and the results.
#include <algorithm>
#include <array>
#include <span>

#include "farm/KWPaddock.h"
#include "model/KWPlantResponses.h"

namespace verda {

namespace {

// Totals at or below this count as empty: Ratio returns zero for them and the per-species shares
// stay at zero, so a paddock or species with no mass yields zeros rather than huge or undefined
// quotients.
constexpr double Tiny = 1e-10;

// Gives a / b, or 0 when b is not above Tiny, which includes a zero or negative b; for example
// Ratio(0.03, 0.12) is 0.25 and Ratio(0.03, 0) is 0.
double Ratio(double a, double b) { return b > Tiny ? a / b : 0.0; }

}  // namespace

// Spreads the plant's root carbon over the soil layers by its layer fractions. For example, root
// carbon 0.02, Wr_0_annual 0.05 and fractions 0.6 and 0.4 give 0.03 and 0.02, because the larger
// of the two masses is used. The loop runs over MaxSoilLayers, not only the simulated layers.
TLayerArrayS TKWPaddock::RootCarbonByLayer(const TKWPlant& plant) {
  // The plant's own layer masses are set with its root distribution; its root mass changes daily.
  // As the plant does, an annual just emerged counts its starting root mass until it has more.
  const TPlantVars& pv = plant.Vars();
  const Single root = std::max(pv.Wroot[elC], plant.Params().Wr_0_annual);
  TLayerArrayS W{};
  for (Integer L = 1; L <= MaxSoilLayers; ++L) W[L] = pv.fWr_L[L] * root;
  return W;
}

// Runs the components in a fixed order: every active plant, the removal of their uptakes, the
// tree's transpiration, soil water, then soil nutrients. Only after all of them are the paddock
// totals rebuilt, so those totals and Cnet describe the end of the day.
void TKWPaddock::RunOneDay() {
  FCutYield = 0;
  // Both yields hold only the day's amounts, so every day starts them at zero.
  FCropYield = TPlantCropYieldVars{};

  // A plant's day reads the soil nutrients only through the environment it was handed at the
  // start of the day, so the uptakes are taken out together once every plant has run.
  std::array<const TCSPatchLayerArrayS*, MaxSpecies> uptakes{};
  std::size_t nUptakes = 0;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    FPlant[ps]->RunOneDay();
    // The pointers reach into each plant's own record, and nUptakes counts the active plants, so
    // the span below holds one entry per active slot, in slot order.
    uptakes[nUptakes++] = &FPlant[ps]->Vars().Nu_up;
  }
  if (FVDOptions.IncludeNutrient) FNutrient->RemovePlantUptakes(std::span(uptakes.data(), nUptakes));
  // The tree's transpiration is computed here because SetWaterPlantInfo, next, adds the tree's
  // TranspL to the plants'.
  if (TreeActive()) FTree->CalcTransp();

  // This runs even when soil water is off. It reads light share, LAI and root depth from FVars as
  // the previous CalcPaddockVars left them, but reads transpiration by layer fresh from today's
  // plants.
  SetWaterPlantInfo();
  if (FVDOptions.IncludeSoilWater) {
    const TNuVars& nu = FNutrient->Vars();
    // The water component gets the soil's inorganic nutrients after today's uptakes were removed,
    // and its moved and leached solutes return to the nutrient component before that component
    // runs.
    FWater->SetNuInputs(nu.WInorg, nu.WInorgSoln, nu.fa_patch);
    FWater->RunOneDay();
    const TWaterNuVars& moved = FWater->NuVars();
    FNutrient->SetMovedSolutes(moved.Nu_W, moved.Nu_leach);
  }

  if (FVDOptions.IncludeNutrient) {
    SetNutrientPlantInputs();
    TNuEnv env = FNutrient->Env();
    const TWaterVars& w = FWater->Vars();
    // ET is transpiration plus evaporation scaled by 1000; for example 0.0015 + 0.0005 gives 2.
    env.ET = static_cast<Single>((static_cast<double>(w.Transp) + w.Evap) * 1000);
    env.EvapSoil = static_cast<Single>(static_cast<double>(w.Evap_soil) * 1000);
    env.NI_inhib = FNI_inhib;
    FNutrient->SetEnv(env);
    FNutrient->RunOneDay();
  }

  CalcPaddockVars();
  // Net photosynthesis of the paddock, less soil respiration and less the animal respiration that
  // SetAnimalInputs accumulates in the balance record.
  FBalVars.Cnet = static_cast<Single>(static_cast<double>(FVars.Pn_day[0]) - FNutrient->Vars().Cresp_tot -
                                      FBalVars.Cresp_An_pdk_C);
}

// Collects what the water component reads of the vegetation; transpiration by layer is summed over
// every active plant and, when it is active, the tree.
void TKWPaddock::SetWaterPlantInfo() {
  TWaterPlantInfo info{};
  info.LI_tot_frac = FVars.LI_tot_frac;
  info.LAI_tot = FVars.LAI_tot[0];
  info.W_litter = FNutrient->Vars().WLitter[elC];
  info.RootDepth = FVars.RootDepth;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    const TLayerArrayS& t = FPlant[ps]->Vars().TranspL;
    for (Integer L = 1; L <= MaxSoilLayers; ++L) info.TranspL[L] += t[L];
  }
  if (TreeActive()) {
    const TLayerArrayS& t = FTree->Vars().TranspL;
    for (Integer L = 1; L <= MaxSoilLayers; ++L) info.TranspL[L] += t[L];
  }
  FWater->SetPlantInfo(info);
}

// Sums shoot litter and root death of all active plants for both carbon and nitrogen without
// checking Simulated. The paddock's dead digestibility, as of the last CalcPaddockVars, is passed
// for both the shoot and the root inputs.
void TKWPaddock::SetNutrientPlantInputs() {
  TNuPlantInputs in{};
  for (TElement el : {elC, elN}) {
    for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
      if (!ActivePlant(ps)) continue;
      const TPlantVars& pv = FPlant[ps]->Vars();
      in.plWsh_in[el] += pv.W_shoot2litter[el];
      for (Integer L = 1; L <= MaxSoilLayers; ++L) in.plWr_in[el][L] += pv.W_root2soil[el][L];
    }
  }
  in.dig_Wsh_in = FVars.Dig_dead[0];
  in.dig_Wr_in = FVars.Dig_dead[0];
  FNutrient->SetPlantInputs(in);
}

void TKWPaddock::CalcPaddockVars() {
  TPaddockVars& v = FVars;
  // The day's light interception stays as CalcLIstuff left it: the soil water component reads the
  // canopy's share of the light after any management of the day.
  const TPdkArrayS hsp = v.hsp, LI_live = v.LI_live, LI_live_frac = v.LI_live_frac;
  const Single LI_dead = v.LI_dead, LI_sheath = v.LI_sheath, LI_tot = v.LI_tot, LI_tot_frac = v.LI_tot_frac;
  // Resetting to a value-initialised record zeroes every total, so the sums below start afresh;
  // the saved light fields are put back straight after.
  v = TPaddockVars{};
  v.hsp = hsp;
  v.LI_live = LI_live;
  v.LI_live_frac = LI_live_frac;
  v.LI_dead = LI_dead;
  v.LI_sheath = LI_sheath;
  v.LI_tot = LI_tot;
  v.LI_tot_frac = LI_tot_frac;
  SumLAI();

  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    const TKWPlant& plant = *FPlant[ps];
    const TPlantVars& pv = plant.Vars();
    const TPlantParams& pp = plant.Params();
    for (TElement el : {elC, elN}) {
      if (!Simulated(el)) continue;
      // Writes the species slot and adds the value to the paddock total at index 0; for example,
      // live carbon of 0.1 and 0.05 in two slots leaves 0.15 at index 0.
      const auto put = [&](TPdkElArrayS& a, Single value) {
        a[el][ps] = value;
        a[el][0] += value;
      };
      put(v.Wlive, pv.Wshoot_live[el]);
      put(v.Wdead, pv.Wshoot_dead[el]);
      put(v.Wleaf, pv.Wleaf[el]);
      put(v.Wsheath, pv.Wsheath[el]);
      put(v.Wgrain, pv.Wgrain[el]);
      put(v.Wtot, pv.Wshoot[el]);
      put(v.Wroot, pv.Wroot[el]);
      // These fractions are filled per species only; WeightedMeans derives their index 0
      // afterwards, reading fWtot and the totals built here.
      v.fNu_shoot[el][ps] = pv.fNu_shoot[el];
      v.fNu_shoot_live[el][ps] = pv.fNu_shoot_live[el];
      v.fNu_shoot_dead[el][ps] = pv.fNu_shoot_dead[el];
      v.fNu_root[el][ps] = pv.fNu_root[el];
      v.fNu_shoot_live_opt[el][ps] = pp.fNu_leaf_opt[el];
      v.GLF_nu[el][ps] = pv.GLF_Nu[el];
    }
    v.LeafStage[ps] = plant.LeafStage();
    v.Nfix += pv.Nfix;
    v.Transp += pv.TotalTransp;
    v.dWnet[ps] = pv.dWsh_net[elC];
    v.dWgross[ps] = pv.dWsh[elC];
    v.Wplant2soil[ps] = pv.W_shoot2litter[elC];
    double toSoil = 0;
    // Root death is summed over the simulated soil layers only, while the layer arrays below run
    // to MaxSoilLayers.
    for (Integer L = 1; L <= FSoilParams.NoSoilLayers; ++L) toSoil += pv.W_root2soil[elC][L];
    v.Wroot2soil[ps] = static_cast<Single>(toSoil);
    v.dWnet[0] += v.dWnet[ps];
    v.dWgross[0] += v.dWgross[ps];
    v.Wplant2soil[0] += v.Wplant2soil[ps];
    v.Wroot2soil[0] += v.Wroot2soil[ps];
    v.gam_dead[ps] = pv.gam_dead;
    v.Pn_day[ps] = pv.Pn_day;
    v.Pn_day[0] += pv.Pn_day;
    v.GLF_water[ps] = pv.GLF_water;
    const double shoot = pv.Wshoot[elC];
    if (shoot > Tiny) {
      v.fWlive[ps] = static_cast<Single>(pv.Wshoot_live[elC] / shoot);
      v.fWdead[ps] = static_cast<Single>(pv.Wshoot_dead[elC] / shoot);
      v.fWleaf[ps] = static_cast<Single>(pv.Wleaf[elC] / shoot);
      v.fWsheath[ps] = static_cast<Single>(pv.Wsheath[elC] / shoot);
    }
    // Root carbon by layer goes to both the species slot and the paddock total; the tree's roots,
    // added after the loop, reach only the total.
    const TLayerArrayS roots = RootCarbonByLayer(plant);
    for (Integer L = 1; L <= MaxSoilLayers; ++L) {
      v.TranspL[L] += pv.TranspL[L];
      v.WrootL[ps][L] = roots[L];
      v.WrootL[0][L] += roots[L];
    }
    v.RootDepth = std::max(v.RootDepth, pv.Wr_depth);
    // Scales Wr_depth_zh by how deep the roots are against their maximum depth and keeps the
    // largest over the species; for example 0.3 × 0.5 / 1.0 gives 0.15. A species with a zero
    // maximum depth is skipped.
    if (pp.Wr_depth_mx > 0)
      v.RootDepth_zh = std::max(v.RootDepth_zh, static_cast<Single>(static_cast<double>(pp.Wr_depth_zh) *
                                                                     pv.Wr_depth / pp.Wr_depth_mx));
  }
  if (TreeActive()) {
    const TLayerArrayS roots = RootCarbonByLayer(*FTree);
    for (Integer L = 1; L <= MaxSoilLayers; ++L) v.WrootL[0][L] += roots[L];
  }

  const double total = v.Wtot[elC][0];
  // fWtot is each species' share of total shoot carbon, and Cut and Burn split their residual by
  // it: a share of 0.25 with a residual of 0.045 hands that species 0.01125. An empty paddock
  // leaves every share at zero.
  if (total > Tiny) {
    v.fWlive[0] = static_cast<Single>(v.Wlive[elC][0] / total);
    v.fWdead[0] = static_cast<Single>(v.Wdead[elC][0] / total);
    v.fWleaf[0] = static_cast<Single>(v.Wleaf[elC][0] / total);
    v.fWsheath[0] = static_cast<Single>(v.Wsheath[elC][0] / total);
    for (Integer ps = 1; ps <= MaxSpecies; ++ps)
      if (ActivePlant(ps)) v.fWtot[ps] = static_cast<Single>(v.Wtot[elC][ps] / total);
  }
  WeightedMeans();

  const TKWwater& water = *FWater;
  // The water summaries come after RootDepth is settled, because RootDepth sets the depth of the
  // root-zone water.
  v.WaterRootZone = water.fnWater2Depth(v.RootDepth);
  v.WaterProfile = water.Vars().TotalSoilWater;
  v.WaterTopLayer = water.Vars().th[1];

  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (ActivePlant(ps)) ForageQuality(ps);
  double live = 0, dead = 0;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    live += static_cast<double>(v.Dig_live[ps]) * v.Wlive[elC][ps];
    dead += static_cast<double>(v.Dig_dead[ps]) * v.Wdead[elC][ps];
  }
  // Paddock digestibility weights each species by its live or dead carbon. Dig_tot then weights
  // those two values by the paddock's live and dead fractions, which are all zero for an empty
  // paddock.
  v.Dig_live[0] = static_cast<Single>(Ratio(live, v.Wlive[elC][0]));
  v.Dig_dead[0] = static_cast<Single>(Ratio(dead, v.Wdead[elC][0]));
  v.Dig_tot[0] = v.Dig_live[0] * v.fWlive[0] + v.Dig_dead[0] * v.fWdead[0];
}

// Means at index 0 weight each species by its share of live carbon, or of dead carbon for
// gam_dead. For example, live carbon of 0.1 and 0.3 at leaf stages 2 and 4 gives 0.25 × 2 + 0.75 ×
// 4 = 3.5. The growth limits are capped at 1.
void TKWPaddock::WeightedMeans() {
  TPaddockVars& v = FVars;
  double stage = 0, glfw = 0, gam = 0;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    if (!ActivePlant(ps)) continue;
    const double wL = Ratio(v.Wlive[elC][ps], v.Wlive[elC][0]);
    stage += wL * v.LeafStage[ps];
    glfw += wL * v.GLF_water[ps];
    gam += Ratio(v.Wdead[elC][ps], v.Wdead[elC][0]) * v.gam_dead[ps];
  }
  v.LeafStage[0] = static_cast<Single>(stage);
  v.GLF_water[0] = static_cast<Single>(std::min(1.0, glfw));
  v.gam_dead[0] = static_cast<Single>(gam);

  for (TElement el : {elC, elN}) {
    if (!Simulated(el)) continue;
    double shoot = 0, live = 0, glf = 0, opt = 0, dead = 0, root = 0;
    for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
      if (!ActivePlant(ps)) continue;
      shoot += static_cast<double>(v.fWtot[ps]) * v.fNu_shoot[el][ps];
      // The live nutrient fraction and the nutrient limit weight by the element's own live mass,
      // the optimum weights by live carbon, and the shoot fraction weights by fWtot.
      const double wL = Ratio(v.Wlive[el][ps], v.Wlive[el][0]);
      live += wL * v.fNu_shoot_live[el][ps];
      glf += wL * v.GLF_nu[el][ps];
      opt += Ratio(v.Wlive[elC][ps], v.Wlive[elC][0]) * v.fNu_shoot_live_opt[el][ps];
      dead += Ratio(v.Wdead[el][ps], v.Wdead[el][0]) * v.fNu_shoot_dead[el][ps];
      root += Ratio(v.Wroot[el][ps], v.Wroot[el][0]) * v.fNu_root[el][ps];
    }
    v.fNu_shoot[el][0] = static_cast<Single>(shoot);
    v.fNu_shoot_live[el][0] = static_cast<Single>(live);
    v.GLF_nu[el][0] = static_cast<Single>(std::min(1.0, glf));
    v.fNu_shoot_live_opt[el][0] = static_cast<Single>(opt);
    v.fNu_shoot_dead[el][0] = static_cast<Single>(dead);
    v.fNu_root[el][0] = static_cast<Single>(root);
  }
}

// Splits leaf and sheath, live and dead, into protein derived from nitrogen and mass, a soluble
// fraction taken from the parameters, and fibre as the rest: protein 0.2 with soluble 0.3 leaves
// fibre 0.5. Digestibility is weighted by part mass and then divided by live or dead shoot carbon.
void TKWPaddock::ForageQuality(Integer ps) {
  TPaddockVars& v = FVars;
  const TKWPlant& plant = *FPlant[ps];
  const TPlantVars& pv = plant.Vars();
  const TPlantParams& pp = plant.Params();
  struct TPart {
    double W, N, S;
    // The references point into FVars, so assigning to a part stores the species' fractions
    // directly.
    Single &F, &P, &Sout;
  };
  TPart parts[] = {
      {pv.Wleaf_live[elC], pv.Wleaf_live[elN], pp.fS_live, v.fF_leaf_live[ps], v.fP_leaf_live[ps], v.fS_leaf_live[ps]},
      {pv.Wsheath_live[elC], pv.Wsheath_live[elN], pp.fS_live, v.fF_sheath_live[ps], v.fP_sheath_live[ps],
       v.fS_sheath_live[ps]},
      {pv.Wleaf_dead[elC], pv.Wleaf_dead[elN], pp.fS_dead, v.fF_leaf_dead[ps], v.fP_leaf_dead[ps], v.fS_leaf_dead[ps]},
      {pv.Wsheath_dead[elC], pv.Wsheath_dead[elN], pp.fS_dead, v.fF_sheath_dead[ps], v.fP_sheath_dead[ps],
       v.fS_sheath_dead[ps]}};
  double live = 0, dead = 0;
  for (int i = 0; i < 4; ++i) {
    TPart& part = parts[i];
    const double P = ProteinFraction(part.N, part.W);
    const double S = part.S;
    const double F = 1 - P - S;
    part.P = static_cast<Single>(P);
    part.Sout = static_cast<Single>(S);
    part.F = static_cast<Single>(F);
    // The first two entries are the live parts, so the array must keep live before dead. Live
    // parts use the plant's current fibre digestibility, dead parts the parameter.
    const bool isLive = i < 2;
    const double digF = isLive ? pv.digF_live : pp.digF_dead;
    const double dig = ForageDigestibility(P, S, digF, pp.digP, pp.digS) * part.W;
    (isLive ? live : dead) += dig;
  }
  v.Dig_live[ps] = static_cast<Single>(Ratio(live, v.Wlive[elC][ps]));
  v.Dig_dead[ps] = static_cast<Single>(Ratio(dead, v.Wdead[elC][ps]));
  const double digested = static_cast<double>(v.Dig_live[ps]) * pv.Wshoot_live[elC] +
                          static_cast<double>(v.Dig_dead[ps]) * pv.Wshoot_dead[elC];
  v.Dig_tot[ps] = static_cast<Single>(Ratio(digested, pv.Wshoot[elC]));
}

}  // namespace verda
