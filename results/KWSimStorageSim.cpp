// What the result store reads from the simulation: its dates and stored units at the start of a
// run, every output of the day after each simulated day, and the weights of the whole farm.
#include <algorithm>
#include <vector>

#include "farm/KWSim.h"
#include "model/KWUtils.h"
#include "results/KWSimStorage.h"

namespace verda {

namespace {

constexpr double C2tDW = 22.222222;          // kg C m-2 to t dry weight ha-1
constexpr double C2kgDW = 2.2222222 * 10000;  // kg C m-2 to kg dry weight ha-1
constexpr double m2ha = 10000;               // kg m-2 to kg ha-1
constexpr double m2mm = 1000;                // m of water to mm

// Every stored value passes through this narrowing, so the store keeps each output only to the
// precision of Single.
Single S(double v) { return static_cast<Single>(v); }

// Bulb and leafy crops in slot 8 of a crop paddock have their harvested organ stored apart.
bool BulbOrLeafyCrop(const TKWPaddock& pdk) {
  // The kind is read from the last species slot for any paddock, but the result is true only for a
  // crop paddock whose last slot is a bulb or leafy crop; the organ's carbon then goes to stpWbulb
  // instead of stpWgrain.
  const Integer kind = pdk.Plant(MaxSpecies).CropKind();
  return pdk.CropPdk() && (kind == ckBulb || kind == ckLeafy);
}

}  // namespace

// Returns false when no simulation is attached; otherwise the store is sized from the simulation's
// start and end dates, its single-paddock flag and whether urine patches are kept.
bool TStorage::Init() {
  if (FstKWsim == nullptr) return false;
  const TKWsim& sim = *FstKWsim;
  return InitFor(sim.Dates().dt_start, sim.Dates().dt_end, sim.Single_pdk_sim(), sim.VDOptions().IncludePatches);
}

// Called once after each simulated day; the year and day of year come from the simulation's
// current date, so the day's outputs land at that date. Stored units run from 1 to the count of
// paddocks and systems, and fnPdkNo and fnAnNo map them to the simulation's numbers.
void TStorage::SetStData() {
  if (FstKWsim == nullptr || !Allocated()) return;
  const TDateParts d = DecodeDate(FstKWsim->Today());
  const Integer doy = DayOfYear(FstKWsim->Today());
  for (Integer k = 1; k <= FNoPdks; ++k) StorePaddock(k, d.Year, doy);
  for (Integer k = 1; k <= FNoAns; ++k) StoreAnimal(k, d.Year, doy);
  StoreClimate(d.Year, doy);
}

void TStorage::StorePaddock(Integer unit, Integer yr, Integer doy) {
  const TKWsim& sim = *FstKWsim;
  const TKWPaddock& pdk = sim.Paddock(fnPdkNo(unit));
  const TPaddockVars& v = pdk.Vars();
  const TPaddockBalVars& b = pdk.BalVars();
  const TWaterVars& w = pdk.Water().Vars();
  const TNuVars& nu = pdk.Nutrient().Vars();
  // Every paddock item has the same dates and sizes: the day's value sits at one position in all.
  const std::size_t at = St_pdk.front().Position(unit, 0, yr, doy);
  auto set = [&](Integer item, double value) { St_pdk[static_cast<std::size_t>(item)].SetAt(at, S(value)); };

  set(stpWtot, v.Wtot[elC][0] * C2tDW);
  set(stpWlive, v.Wlive[elC][0] * C2tDW);
  set(stpWdead, v.Wdead[elC][0] * C2tDW);
  set(stpWleaf, v.Wleaf[elC][0] * C2tDW);
  set(stpWsheath, v.Wsheath[elC][0] * C2tDW);
  set(BulbOrLeafyCrop(pdk) ? stpWbulb : stpWgrain, v.Wgrain[elC][0] * C2tDW);
  set(stpWroot, v.Wroot[elC][0] * C2tDW);
  set(stpLAI_tot, v.LAI_tot[0]);
  set(stpLAI_live, v.LAI_live[0]);
  set(stpLAI_dead, v.LAI_dead[0]);
  set(stpfLive, v.Wtot[elC][0] > 0 ? static_cast<double>(v.Wlive[elC][0]) / v.Wtot[elC][0] : 0);
  set(stphsp, v.hsp[0]);
  set(stpCutYield, pdk.CutYield() * C2tDW);
  // The cut yield is spread per day over the current month only under single-paddock cutting with
  // option 0; for example 0.031 kg C m-2 in a 31-day month gives 0.031 × 22222.222 / 31 ≈ 22.2 kg
  // DW ha-1 per day.
  const bool monthlyCut = sim.ManOption() == moSP_Cut && sim.SP_CutParams().SP_CutOption == 0;
  set(stpCutRate, monthlyCut ? pdk.CutYield() * C2kgDW / DaysOfMonth(yr, DecodeDate(sim.Today()).Month) : 0);
  set(stpdWnet, v.dWnet[0] * C2kgDW);
  set(stpdWnetPos, std::max(0.0, v.dWnet[0] * C2kgDW));
  set(stpC2soil, (static_cast<double>(v.Wplant2soil[0]) + v.Wroot2soil[0]) * m2ha);
  set(stpGLF_water, v.GLF_water[0]);
  set(stpPn_day, v.Pn_day[0] * m2ha);
  set(stpNfix, v.Nfix * m2ha);
  set(stpgam_dead, v.gam_dead[0]);
  // Index 0 of the model's arrays holds the paddock total and slots run from 1, so slot sp lands
  // sp - 1 past each *_sp base. The share of the total is guarded by 1e-10 rather than zero, so a
  // near-empty paddock stores shares of 0.
  for (Integer sp = 1; sp <= MaxSpecies; ++sp) {
    const Integer i = sp - 1;
    set(stpWtot_sp + i, v.Wtot[elC][sp] * C2tDW);
    set(stpfWtot_sp + i, v.Wtot[elC][0] > 1e-10 ? static_cast<double>(v.Wtot[elC][sp]) / v.Wtot[elC][0] : 0);
    set(stpWroot_sp + i, v.Wroot[elC][sp] * C2tDW);
    set(stpdWnet_sp + i, v.dWnet[sp] * C2kgDW);
    set(stpLAI_tot_sp + i, v.LAI_tot[sp]);
    set(stpLAI_live_sp + i, v.LAI_live[sp]);
    set(stpLAI_dead_sp + i, v.LAI_dead[sp]);
    set(stpfN_shoot_sp + i, v.fNu_shoot[elN][sp] * 100 / 2.2222222);
    set(stpGLF_N_sp + i, v.GLF_nu[elN][sp]);
  }
  set(stpfN_shoot, v.fNu_shoot[elN][0] * 100 / 2.2222222);
  set(stpfN_live, v.fNu_shoot_live[elN][0] * 100 / 2.2222222);
  set(stpfN_dead, v.fNu_shoot_dead[elN][0] * 100 / 2.2222222);
  set(stpfN_root, v.fNu_root[elN][0] * 100 / 2.2222222);
  set(stpGLF_N, v.GLF_nu[elN][0]);
  set(stpDig_tot, v.Dig_tot[0]);
  set(stpDig_live, v.Dig_live[0]);
  set(stpDig_dead, v.Dig_dead[0]);
  set(stpIntake_pas, pdk.AnIntake_pas() * 2.2222222);
  // Grain protein is the grain's N over its C times 2.8125, and 0 when there is no grain carbon.
  const TPlantCropYieldVars& crop = pdk.CropYield();
  set(stpGrainYield, crop.Wgrain[elC] * C2tDW);
  set(stpHI, crop.HI);
  set(stpGrainProtein, crop.Wgrain[elC] > 0 ? static_cast<double>(crop.Wgrain[elN]) / crop.Wgrain[elC] * 2.8125 : 0);

  set(stpET, (static_cast<double>(w.Transp) + w.Evap) * m2mm);
  set(stpEvap, w.Evap * m2mm);
  set(stpTransp, w.Transp * m2mm);
  set(stpRunoff, w.Runoff * m2mm);
  set(stpDrainage, w.Drainage * m2mm);
  set(stpIrrig, w.Irrig);
  set(stpWaterRootZone, v.WaterRootZone);
  set(stpWaterProfile, v.WaterProfile);
  // The top layer's water is stored as a percent of layer 1's saturation, for example 0.2 over 0.4
  // gives 50; a saturation that is not positive stores 0.
  const Single thSat1 = pdk.Water().Params().th_sat[1];
  set(stpWaterTopLayer, thSat1 > 0 ? v.WaterTopLayer * 100.0 / thSat1 : 0);

  set(stpNleach, (static_cast<double>(nu.WInorg_leach[0][csNO3]) + nu.WInorg_leach[0][csNH4]) * m2ha);
  set(stpVolat, nu.VolatTot * m2ha);
  set(stpDeNitrN2, nu.SoilDeNitrN2[0] * m2ha);
  set(stpDeNitrN2O, nu.SoilDeNitrN2O[0] * m2ha);
  set(stpDeNitrTot, (static_cast<double>(nu.SoilDeNitrN2[0]) + nu.SoilDeNitrN2O[0]) * m2ha);
  set(stpWDung, nu.WDung[elC] * C2tDW);
  set(stpWLitter, nu.WLitter[elC] * C2tDW);
  // Bands 1 to 5 fill five consecutive items from stpCppm_d and from stpWOrgC_d; the gaps left in
  // the enum between these bases are sized for them.
  for (Integer band = 1; band <= 5; ++band) {
    set(stpCppm_d + band - 1, nu.Cppm_d[band] * 0.0001);
    set(stpWOrgC_d + band - 1, nu.WOrg_d[band][elC] * 10.0);
  }
  set(stpCppm_30, nu.Cppm_30 * 0.0001);
  set(stpWOrgC_30, nu.WOrg_Tot_30[elC] * 10.0);
  set(stpWOrgC_Tot, nu.WOrg_Tot[elC] * 10.0);
  // Each pool's item lies pool + 1 past its base, after the total. For C/N it lies pool + 2 past,
  // because the total and the fast-plus-slow value take the first two places.
  for (const TOMPool pool : {Fast, Slow, Inert}) {
    set(stpCppm_30 + 1 + pool, nu.Cppm_pool_30[pool] * 0.0001);
    set(stpWOrgC_30 + 1 + pool, nu.WOrg_pool_30[pool][elC] * 10.0);
    set(stpWOrgC_Tot + 1 + pool, nu.WOrg_pool_Tot[pool][elC] * 10.0);
    set(stpC2N_30 + 2 + pool, nu.C2N_30pool[pool]);
  }
  set(stpC2N_30, nu.C2N_30Tot);
  set(stpC2N_30 + 1, nu.C2N_30FS);
  set(stpCresp_litter, nu.Cresp_litter * m2ha);
  set(stpCresp_dung, nu.Cresp_dung * m2ha);
  set(stpCresp_soil, nu.Cresp_soil * m2ha);
  set(stpCresp_tot, nu.Cresp_tot * m2ha);
  set(stpDungC, nu.Dung_in[elC] * m2ha);
  set(stpDungN, nu.Dung_in[elN] * m2ha);
  set(stpUrineN, nu.Urine_in[elN] * m2ha);
  set(stpFertN, nu.FertApp[elN] * m2ha);
  set(stpfa_patch, nu.fa_patch);
  set(stpSD, pdk.SD());

  set(stpBalanceC, b.Balance[elC] * m2ha);
  set(stpBalanceN, b.Balance[elN] * m2ha);
  set(stpBalanceWater, w.Balance * m2mm);
  set(stpCnet, b.Cnet * m2ha);
  set(stpCresp_An, b.Cresp_An_pdk_C * m2ha);
  set(stpCresp_An_CO2, b.Cresp_An_pdk_CO2 * m2ha);
  set(stpCresp_An_CH4, b.Cresp_An_pdk_CH4 * m2ha);
  set(stpFire_CH4, b.Fire_CH4 * m2ha);
  set(stpFire_N2O, b.Fire_N2O * m2ha);
  set(stpdWOrgC, b.dWOrgC_Tot * m2ha);
  set(stpdWOrgC_fast, b.dWOrgC_pool_Tot[Fast] * m2ha);
  set(stpdWOrgC_slow, b.dWOrgC_pool_Tot[Slow] * m2ha);
  set(stpHL_30F, nu.HL_30F);
  set(stpHL_30S, nu.HL_30S);
  set(stpNmnz_30, nu.Nmnz_30[0] * m2ha);
  // This has to follow the sets above, because StoreCO2e reads the day's soil carbon change and
  // gases back from the store at this same position.
  StoreCO2e(unit, yr, doy);

  // Layers deeper than the store's layer slots are not stored.
  const Integer layers = std::min<Integer>(pdk.SoilParams().NoSoilLayers, StLayerSubs);
  const std::size_t at0 = St_pdk_L.front().Position(unit, 0, yr, doy);
  // The layer stride is taken from the positions of sub 0 and sub 1, so layer L is written at sub
  // L, and sub 0 is left unwritten here.
  const std::size_t perLayer = St_pdk_L.front().Position(unit, 1, yr, doy) - at0;
  auto setL = [&](Integer item, Integer L, double value) {
    St_pdk_L[static_cast<std::size_t>(item)].SetAt(at0 + perLayer * static_cast<std::size_t>(L), S(value));
  };
  for (Integer L = 1; L <= layers; ++L) {
    setL(stlth, L, w.th[L]);
    // Without patches only the ppm values are kept. With patches, index 0, 1 and 2 of the first
    // dimension fill the plain, out and in items, nitrate as an amount per hectare and ammonium in
    // ppm.
    if (!FIncludePatches) {
      setL(stlNO3_ppm, L, nu.Inorg_ppm[0][csNO3][L]);
      setL(stlNH4_ppm, L, nu.Inorg_ppm[0][csNH4][L]);
    } else {
      setL(stlNO3, L, nu.WInorg[0][csNO3][L] * m2ha);
      setL(stlNO3_out, L, nu.WInorg[1][csNO3][L] * m2ha);
      setL(stlNO3_in, L, nu.WInorg[2][csNO3][L] * m2ha);
      setL(stlNH4_ppm_0, L, nu.Inorg_ppm[0][csNH4][L]);
      setL(stlNH4_ppm_out, L, nu.Inorg_ppm[1][csNH4][L]);
      setL(stlNH4_ppm_in, L, nu.Inorg_ppm[2][csNH4][L]);
    }
  }
}

// Net emission from the stored soil carbon change and gases of the day.
void TStorage::StoreCO2e(Integer unit, Integer yr, Integer doy) {
  // Reads the already converted per-hectare values from the store instead of the model, so
  // ReSetCO2e can recompute every stored day when the greenhouse factors change. Soil carbon
  // gained lowers the value; the CH4 and N2O terms are weighted by the simulation's factors. For
  // example, a gain of 1 with no gases gives -3.6666667.
  const TGHGfactors& f = FstKWsim->GHGfactors();
  const std::size_t at = St_pdk.front().Position(unit, 0, yr, doy);
  auto get = [&](Integer item) -> double { return St_pdk[static_cast<std::size_t>(item)].GetAt(at); };
  const double e = -(3.6666667 * get(stpdWOrgC) - 1.3333333 * f.CH4toCO2e * get(stpCresp_An_CH4) -
                     1.5714286 * f.N2OtoCO2e * get(stpDeNitrN2O) - 1.3333333 * f.CH4toCO2e * get(stpFire_CH4) -
                     1.5714286 * f.N2OtoCO2e * get(stpFire_N2O));
  St_pdk[stpCO2e].SetAt(at, S(e));
}

// A system with no animals stores 0 for every item.
void TStorage::StoreAnimal(Integer unit, Integer yr, Integer doy) {
  const TKWsim& sim = *FstKWsim;
  const Integer n = fnAnNo(unit);
  const Integer head = sim.NoAnimals(sim.AnimalCat(), n);
  const TKWanimal& mob = sim.Animal(n);
  const TAnimalIntake& in = mob.Intake();
  const TAnimalVars& v = mob.Vars();
  auto set = [&](Integer item, double value) {
    St_an[static_cast<std::size_t>(item)].Setx(unit, 0, yr, doy, head > 0 ? S(value) : 0.0f);
  };
  // Feed conversion is milk over total intake, and 0 when there is no intake.
  const double intake = in.Intake_tot_an[elC] * 2.2222222;
  set(staNo, head);
  set(staIntake_tot, intake);
  set(staIntake_pas, in.Intake_pas_an[elC] * 2.2222222);
  set(staIntake_frg, in.Intake_frg_an[elC] * 2.2222222);
  set(staIntake_conc, in.Intake_conc_an[elC] * 2.2222222);
  set(staIntake_MR, in.Intake_MR_an[elC] * 2.2222222);
  set(staIntake_milk, in.Intake_milk_an[elC] * 2.2222222);
  set(staME_intake, in.ME_intake_an);
  set(staME_opt_req, v.ME_intake_opt_req);
  set(staME_mx_req, v.ME_intake_mx_req);
  set(staDig_pas, mob.PastureInputs().dig_pas_tot);
  set(staW, v.W);
  set(staW_P, v.W_P);
  set(staW_F, v.W_F);
  set(staW_H, v.W_H);
  set(staSD, mob.SD());
  set(staMilk, v.Milk);
  set(staFCE, intake > 0 ? v.Milk / intake : 0);
  set(staCH4, mob.Outputs().Resp_CH4);
}

void TStorage::StoreClimate(Integer yr, Integer doy) {
  const TClimate& c = FstKWsim->Climate();
  // The array's order must match TStClmItem from stcRain to stcTranspC4, since item i takes
  // values[i]; climate is stored as the single unit 0.
  const Single values[stcCount] = {c.GetRain(), c.GetTmx(), c.GetTmean(), c.GetTmn(), c.GetTranspC3(), c.GetTranspC4()};
  for (Integer i = 0; i < stcCount; ++i) St_clm[static_cast<std::size_t>(i)].Setx(0, 0, yr, doy, values[i]);
}

void TStorage::CalcTotals() {
  if (FstKWsim == nullptr || !Allocated()) return;
  const TKWsim& sim = *FstKWsim;
  // Index 0 is left at 0; paddock k's weight is its share of the summed area, for example areas of
  // 2 and 6 ha give 0.25 and 0.75. A total area of zero leaves every weight at 0.
  std::vector<Single> wPdk(static_cast<std::size_t>(FNoPdks) + 1, 0.0f);
  double area = 0;
  for (Integer k = 1; k <= FNoPdks; ++k) area += sim.Paddock(fnPdkNo(k)).Params().area;
  for (Integer k = 1; k <= FNoPdks; ++k)
    if (area > 0) wPdk[static_cast<std::size_t>(k)] = S(sim.Paddock(fnPdkNo(k)).Params().area / area);
  CalcTotals(wPdk, sim.NoLayers());
}

void TStorage::ReSetCO2e() {
  if (FstKWsim == nullptr || !Allocated()) return;
  // Steps one day at a time over the store's own dates, and then redoes the totals, because the
  // annual and whole-farm CO2e depend on the daily values.
  for (TDateTime x = FDates.dt_start; x <= FDates.dt_end; x += 1) {
    const Integer yr = DecodeDate(x).Year, doy = DayOfYear(x);
    for (Integer k = 1; k <= FNoPdks; ++k) StoreCO2e(k, yr, doy);
  }
  CalcTotals();
}

}  // namespace verda
