// Soil water component: the initial profile, the daily inputs (weather, irrigation, solutes),
// the totals and the response functions shared by the daily steps and the editor's illustrations.
#include <algorithm>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWwater.h"

namespace verda {

namespace {

constexpr TChemSpecies MobileSpecies[] = {csNO3, csNH4};

Single MmToM(Single mm) { return static_cast<Single>(mm / 1000.0); }

}  // namespace

void TKWwater::Init() {
  TKWclass::Init();
  // The plant information and the weather are cleared here, so they must be set after Init and
  // before a day runs.
  FPlantInfo = TWaterPlantInfo{};
  FEnv = TWater_Env{};
  const TWaterParams& p = FParams;
  double m = 1;
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    const double room = (static_cast<double>(p.th_sat[L]) - p.th_fc[L]) * FSoilParams.dz[L];
    // Example: Ksat 0.3 with room (0.47 - 0.2) * 0.1 = 0.027 gives m = 11.1. Then 1.5m = 16.7
    // gives 24 steps, while m = 40 would give 72.
    if (room > 0) m = std::max(m, p.Ksat[L] / room);
  }
  Fdt_steps_wetday = StepsFor(1.5 * m);
  Fdt_steps = Fdt_steps_wetday;
  FLmx_Wr = 1;
  FIrrigSubDay.Fill(0.0f);
  TWaterVars& v = FVars;
  v.TotalSoilWater = v.SWC_W2sat = v.SWC_W2fc = v.TotalWater = v.PAWfrac = 0;
  v.Transp = v.Evap_canopy = v.Evap_soil = v.Evap = v.Runoff = v.Drainage = 0;
  v.Irrig = v.Balance = 0;
  FNuVars = TWaterNuVars{};
  Nu_W_Soln_free.Fill(0.0f);
  Nu_W_Soln_inert.Fill(0.0f);
  Nu_W_adsorbed.Fill(0.0f);
  InitSWC();
  // A negative inclination counts as 0. Until Init runs, inc_coeff is 0 and fnRunoffSpeed returns
  // 0.
  inc_coeff = static_cast<Single>(std::sqrt(std::max(0.0, static_cast<double>(p.inclination))));
}

void TKWwater::InitSWC() {
  // When FResetICs is nonzero, the current water contents and stores are kept and only the totals
  // are formed again.
  if (FResetICs == 0) {
    const TWaterParams& p = FParams;
    // This fills every layer up to MaxSoilLayers, not just the layers in use.
    for (int L = 1; L <= MaxSoilLayers; ++L) {
      double share = 1;
      if (p.th_zh > 0) {
        // share is 0.5 at the depth th_zh, so a layer there gets the midpoint of th_top and
        // th_base. th_q sets how sharply the profile changes. With th_zh at or below 0, every
        // layer takes th_base.
        const double c = std::pow(FSoilParams.zm[L] / static_cast<double>(p.th_zh), p.th_q);
        share = c / (c + 1);
      }
      const double th = p.th_top + (static_cast<double>(p.th_base) - p.th_top) * share;
      FVars.th[L] = MinS(p.th_sat[L], static_cast<Single>(th));
    }
    FVars.m_surface = FVars.m_LAI = FVars.m_litter = 0;
  }
  CalcTotalWater();
}

void TKWwater::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  FIrrigSubDay.Fill(0.0f);
  CalcTotalWater();
  FVars.Irrig = 0;
  // Balance starts as the day's opening water. RunOneDay subtracts the closing water and adds the
  // inputs, so ApplyIrrig must come after SetToday.
  FVars.Balance = FVars.TotalWater;
}

void TKWwater::SetEnv(const TWater_Env& value) {
  FEnv = value;
  // Example: 12 mm of rain becomes 0.012 m.
  FEnv.Rain = MmToM(value.Rain);
  for (int h = 1; h <= 24; ++h) FEnv.RainSubDay[h] = MmToM(value.RainSubDay[h]);
  FEnv.PotEvap = MmToM(value.PotEvap);
}

void TKWwater::ApplyIrrig(Single Amount, Integer hour_start, Integer hour_end) {
  if (Amount <= 0) return;
  const Integer first = MaxI(1, hour_start);
  // Irrigation covers hours hour_start to hour_end - 1, clamped to 1..24. For example, 30 mm over
  // hours 6 to 9 puts 0.01 m in each of hours 6, 7 and 8.
  const Integer last = MinI(24, hour_end - 1);
  if (last < first) return;
  const double perHour = Amount / 1000.0 / (last - first + 1);
  for (Integer h = first; h <= last; ++h)
    FIrrigSubDay[h] = static_cast<Single>(FIrrigSubDay[h] + perHour);
  // Irrig stays in mm. RunOneDay divides it by 1000 for the balance.
  FVars.Irrig += Amount;
}

// Nu_leach in the record passed in is ignored. The hand-over zeroes the leaching instead.
void TKWwater::SetNuVars(const TWaterNuVars& value) { SetNuInputs(value.Nu_W, value.Nu_W_soln, value.fa_urine); }

void TKWwater::SetNuInputs(const TCSPatchLayerArrayS& W, const TCSPatchLayerArrayS& soln,
                           Single fa_urine) {
  FNuVars.Nu_W = W;
  FNuVars.Nu_W_soln = soln;
  // Leaching restarts at zero with each hand-over, and the sub-steps add to it.
  FNuVars.Nu_leach.Fill(0.0f);
  FNuVars.fa_urine = fa_urine;
  const TWaterParams& p = FParams;
  const int n = FSoilParams.NoSoilLayers;
  // The share of each layer's solution that moves with the water, the same in every zone.
  TBoundArray<double, 1, MaxSoilLayers> share;
  for (int L = 1; L <= n; ++L) {
    // Example: disp_coeff 0.5, th_fc 0.3 and th_w 0.15 give lim = 0.225. Then th = 0.35 with
    // th_sat 0.47 frees (0.35 - 0.225) / 0.47 = 0.27 of the solution. At or below lim, nothing is
    // free.
    const double lim = p.th_fc[L] - static_cast<double>(p.disp_coeff) * (p.th_fc[L] - p.th_w[L]);
    share[L] = FVars.th[L] > lim ? (FVars.th[L] - lim) / p.th_sat[L] : 0;
  }
  for (int z = 1; z <= Fp_mx; ++z)
    for (TChemSpecies cs : MobileSpecies)
      for (int L = 1; L <= n; ++L) {
        const Single inSoln = soln[z][cs][L];
        const Single free = static_cast<Single>(share[L] * inSoln);
        Nu_W_Soln_free[z][cs][L] = free;
        // Free plus inert equals the solution, and adsorbed equals the total minus the solution.
        // CompleteNuVars therefore rebuilds W and soln from the three parts.
        Nu_W_Soln_inert[z][cs][L] = inSoln - free;
        Nu_W_adsorbed[z][cs][L] = W[z][cs][L] - inSoln;
      }
  CompleteNuVars();
}

void TKWwater::CompleteNuVars() {
  for (int z = 1; z <= Fp_mx; ++z)
    for (TChemSpecies cs : MobileSpecies)
      for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
        const Single soln = Nu_W_Soln_free[z][cs][L] + Nu_W_Soln_inert[z][cs][L];
        FNuVars.Nu_W_soln[z][cs][L] = soln;
        FNuVars.Nu_W[z][cs][L] = Nu_W_adsorbed[z][cs][L] + soln;
      }
}

void TKWwater::CalcTotalWater() {
  const TWaterParams& p = FParams;
  TWaterVars& v = FVars;
  double total = 0, toSat = 0, toFc = 0;
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    const double dz = FSoilParams.dz[L];
    total += v.th[L] * dz;
    // Water above wilting point counts toward the saturation figure in every layer. It counts
    // toward the field-capacity figure only where the layer is at or below field capacity.
    if (v.th[L] > p.th_w[L]) {
      const double above = (static_cast<double>(v.th[L]) - p.th_w[L]) * dz;
      toSat += above;
      if (v.th[L] <= p.th_fc[L]) toFc += above;
    }
  }
  double available = 0, capacity = 0;
  // The plant-available fraction uses only the root layers 1..FLmx_Wr. With zero capacity it is 0.
  for (int L = 1; L <= FLmx_Wr; ++L) {
    const double dz = FSoilParams.dz[L];
    available += std::max(0.0, (static_cast<double>(v.th[L]) - p.th_w[L]) * dz);
    capacity += (static_cast<double>(p.th_fc[L]) - p.th_w[L]) * dz;
  }
  v.TotalSoilWater = static_cast<Single>(total);
  v.SWC_W2sat = static_cast<Single>(toSat);
  v.SWC_W2fc = static_cast<Single>(toFc);
  v.PAWfrac = capacity > 0 ? static_cast<Single>(available / capacity) : 0.0f;
  v.TotalWater = static_cast<Single>(total + v.m_surface + v.m_LAI + v.m_litter);
}

Single TKWwater::fnWater2Depth(Single z) const {
  double w = 0;
  // The small tolerance counts a layer whose base equals z despite rounding. Only whole layers are
  // added.
  const double limit = z * (1 + 1e-6);
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L)
    if (FSoilParams.zb[L] <= limit) w += static_cast<double>(FVars.th[L]) * FSoilParams.dz[L];
  return static_cast<Single>(w);
}

Single TKWwater::fn_EvapDepth(Single z) const {
  // With no half depth, only z at or below 0 gets weight.
  if (FParams.zh_evap <= 0) return z > 0 ? 0.0f : 1.0f;
  // exp(-0.69) is about 0.5, so the weight halves with each further zh_evap of depth.
  return static_cast<Single>(std::exp(-0.69 * z / FParams.zh_evap));
}

Single TKWwater::fn_LitterEvap(Single Wlitter) const {
  if (FParams.Wlitter_evap_h <= 0) return Wlitter > 0 ? 0.0f : 1.0f;
  return static_cast<Single>(std::exp(-0.69 * Wlitter / FParams.Wlitter_evap_h));
}

Single TKWwater::fnRunoffSpeed(Single Cover, Single m_surface) const {
  const TWaterParams& p = FParams;
  if (m_surface < p.m_surface_bare) return 0;
  const double lam =
      p.runoff_lam_0 + (static_cast<double>(p.runoff_lam_mx) - p.runoff_lam_0) * Cover;
  // Example with the defaults: m_surface 0.015, a slope giving inc_coeff 0.1, and cover 0.5 give
  // lam = 3 and a speed of 0.01 * 0.1 * 3 = 0.003.
  return static_cast<Single>((static_cast<double>(m_surface) - p.m_surface_bare) * inc_coeff * lam);
}

}  // namespace verda
