// Soil water component: the day split into sub-steps, each intercepting, infiltrating, draining,
// moving solutes, evaporating, transpiring, dripping and running off, then the daily balance.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/KWMath.h"
#include "model/KWwater.h"

namespace verda {

namespace {

constexpr TChemSpecies MobileSpecies[] = {csNO3, csNH4};

// What a store with the given spare room takes of the water offered to it.
double Uptake(double room, double offered) { return std::max(0.0, std::min(room, offered)); }

// Nothing to step: the thicknesses today are all positive finite numbers.
bool RegularThickness(Single dz) { return dz > 0 && dz <= std::numeric_limits<Single>::max(); }

}  // namespace

// Kept beside the sub-steps, which form it for every draining layer, so that they can inline it.
Single TKWwater::fn_q_th(Single th, Single Ksat, Single thSat, Single sigma) {
  if (thSat <= 0) return 0;
  const double q = Ksat * std::pow(static_cast<double>(th) / thSat, static_cast<double>(sigma));
  return std::isfinite(q) ? static_cast<Single>(q) : 0.0f;
}

Integer TKWwater::StepsFor(double m) const {
  const auto n = Trunc(m + 1);
  return static_cast<Integer>((n + 23) / 24 * 24);
}

// Any m below 24 gives 24 steps. A layer whose water content lies between 0 and saturation
// drains at most Ksat when the exponent is positive, so when Ksat / room is below 24 its ratio
// cannot change the number of steps and its conductivity need not be formed.
Integer TKWwater::ChooseSteps() const {
  if (FEnv.Rain > 0 || FVars.m_surface > 0) return Fdt_steps_wetday;
  const TWaterParams& p = FParams;
  double m = 1;
  for (int L = 1; L <= FSoilParams.NoSoilLayers; ++L) {
    const double room = (static_cast<double>(p.th_sat[L]) - p.th_fc[L]) * FSoilParams.dz[L];
    if (room <= 0) continue;
    const Single th = FVars.th[L];
    if (sigma[L] > 0 && p.Ksat[L] >= 0 && th >= 0 && th <= p.th_sat[L] && p.Ksat[L] / room < 24) continue;
    m = std::max(m, fn_q_th(th, p.Ksat[L], p.th_sat[L], sigma[L]) / room);
  }
  return StepsFor(m);
}

void TKWwater::StartDay(Integer N) {
  const TSoilParams& sp = FSoilParams;
  LayersRegular = true;
  // The depth weights change only with the half depth and the layers' mid-depths, the litter
  // factor only with the litter handed over for the day.
  const bool depthsChanged = !(FParams.zh_evap == EvapDepthAt_zh);
  EvapDepthAt_zh = FParams.zh_evap;
  LitterEvapDay = fn_LitterEvap(FPlantInfo.W_litter);
  for (int L = 1; L <= sp.NoSoilLayers; ++L) {
    if (depthsChanged || !(sp.zm[L] == EvapDepthAt_zm[L])) {
      EvapDepthAt_zm[L] = sp.zm[L];
      EvapDepthW[L] = fn_EvapDepth(sp.zm[L]);
    }
    NdzDay[L] = N * static_cast<double>(sp.dz[L]);
    LayersRegular = LayersRegular && RegularThickness(sp.dz[L]);
  }
  EvapThAt.Fill(std::numeric_limits<Single>::quiet_NaN());
}

void TKWwater::RunOneDay() {
  TWaterVars& v = FVars;
  v.Transp = v.Evap_canopy = v.Evap_soil = v.Evap = v.Runoff = v.Drainage = 0;
  const Integer N = ChooseSteps();
  Fdt_steps = N;
  PotEvap_dt = FEnv.fday > 0
                   ? static_cast<Single>(FEnv.PotEvap / (static_cast<double>(N) * FEnv.fday))
                   : 0.0f;
  FLmx_Wr = MinI(FSoilParams.NoSoilLayers, MaxI(1, LayerB(FPlantInfo.RootDepth)));
  StartDay(N);
  for (Integer i = 1; i <= N; ++i) RunStep(i, N);
  if (FVDOptions.IncludeNutrient) CompleteNuVars();
  v.Evap = v.Evap_canopy + v.Evap_soil;
  CalcTotalWater();
  v.Balance = static_cast<Single>(static_cast<double>(v.Balance) - v.TotalWater + FEnv.Rain +
                                  v.Irrig / 1000.0 - v.Transp - v.Evap - v.Runoff - v.Drainage);
}

void TKWwater::RunStep(Integer i, Integer N) {
  const TWaterParams& p = FParams;
  const TSoilParams& sp = FSoilParams;
  const TWaterPlantInfo& pi = FPlantInfo;
  TWaterVars& v = FVars;
  const int n = sp.NoSoilLayers;
  const Integer hour = SubStepHour(i, N);
  double w = (static_cast<double>(FEnv.RainSubDay[hour]) + FIrrigSubDay[hour]) * 24.0 / N;

  // Interception by the canopy (which lets go of everything on the last step) and the litter.
  if (i == N) {
    w += v.m_LAI;
    v.m_LAI = 0;
  } else {
    const auto take = static_cast<Single>(
        Uptake(static_cast<double>(p.m_LAI_mx) * pi.LAI_tot - v.m_LAI, w * pi.LI_tot_frac));
    v.m_LAI += take;
    w -= take;
  }
  const double litterTakes = Uptake(static_cast<double>(p.m_litter_mx) * pi.W_litter - v.m_litter, w);
  // Water reaches the surface only when the litter leaves some of what came through the canopy.
  // The rounding of what it took to the store's precision is not water: that residue of about
  // 1e-12 m still goes to the surface, so the balance closes, but the step evaporates as a dry one.
  const bool surfaceWetted = w - litterTakes > 0;
  const auto toLitter = static_cast<Single>(litterTakes);
  v.m_litter += toLitter;
  w -= toLitter;
  v.m_surface = static_cast<Single>(v.m_surface + w);

  // Infiltration and drainage as daily rates applied for 1/N of a day. A layer drains only above
  // field capacity; f is the share of its solution leaving with the water (zero without flow).
  TBoundArray<double, 0, MaxSoilLayers> q{};
  TLayerArrayS f{};
  bool draining = false;
  for (int L = 1; L <= n; ++L) {
    if (!(v.th[L] > p.th_fc[L])) continue;
    const double excess = static_cast<double>(v.th[L]) - p.th_fc[L];
    q[L] = std::min<double>(fn_q_th(v.th[L], p.Ksat[L], p.th_sat[L], sigma[L]),
                            excess * sp.dz[L] * N);
    if (q[L] == 0) continue;
    draining = draining || q[L] > 0;
    const double held = static_cast<double>(v.th[L]) * sp.dz[L] * N;
    f[L] = held > 0 ? static_cast<Single>(q[L] / held) : 0.0f;
  }
  // Infiltration: a surface that empties within the step gives exactly what it holds.
  const double capacity = (static_cast<double>(p.Ksat[1]) + q[1]) * 0.5;
  if (static_cast<double>(N) * v.m_surface <= capacity) {
    q[0] = static_cast<double>(N) * v.m_surface;
    v.m_surface = 0;
  } else {
    q[0] = capacity;
    v.m_surface = static_cast<Single>(v.m_surface - capacity / N);
  }
  // Layers pushed above saturation give the excess back upwards; nothing to do when none is.
  bool saturated = !LayersRegular;
  for (int L = 1; L <= n; ++L) {
    v.th[L] = static_cast<Single>(v.th[L] + (q[L - 1] - q[L]) / NdzDay[L]);
    saturated |= !(v.th[L] <= p.th_sat[L]);
  }
  for (int L = n; L >= 1 && saturated; --L) {
    const double excess = (static_cast<double>(v.th[L]) - p.th_sat[L]) * sp.dz[L];
    if (excess <= 0) continue;
    v.th[L] = p.th_sat[L];
    if (L > 1)
      v.th[L - 1] = static_cast<Single>(v.th[L - 1] + excess / sp.dz[L - 1]);
    else
      v.m_surface = static_cast<Single>(v.m_surface + excess);
  }
  v.Drainage = static_cast<Single>(v.Drainage + q[n] / N);

  // Solutes move only with the water leaving a layer.
  if (FVDOptions.IncludeNutrient && draining) MoveSolutes(f);

  // Evaporation (only when no water reached the surface in this step) and transpiration by day.
  if (static_cast<double>(i) / N <= FEnv.fday) {
    if (!surfaceWetted) Evaporate();
    const double share = static_cast<double>(N) * FEnv.fday;
    for (int L = 1; L <= FLmx_Wr; ++L) {
      const double x =
          std::min(pi.TranspL[L] / share, std::max(0.0, static_cast<double>(v.th[L]) * sp.dz[L]));
      v.th[L] = static_cast<Single>(v.th[L] - x / sp.dz[L]);
      v.Transp = static_cast<Single>(v.Transp + x);
    }
  }

  // Canopy drip into the litter and onto the surface.
  const auto drip = static_cast<Single>(
      std::min<double>(v.m_LAI, static_cast<double>(v.m_LAI) * p.drip_rate * 24.0 / N));
  v.m_LAI -= drip;
  const auto dripToLitter = static_cast<Single>(
      Uptake(static_cast<double>(p.m_litter_mx) * pi.W_litter - v.m_litter, drip));
  v.m_litter += dripToLitter;
  v.m_surface = static_cast<Single>(v.m_surface + (static_cast<double>(drip) - dripToLitter));

  // Runoff of the surface water above the detention store.
  const double ponded = static_cast<double>(v.m_surface) - p.m_surface_bare;
  if (ponded > 0) {
    const double rate = fnRunoffSpeed(pi.LI_tot_frac, v.m_surface) * 86400.0 /
                        (static_cast<double>(N) * p.LatFlowLength);
    const auto r =
        static_cast<Single>(ponded * std::clamp(std::isnan(rate) ? 0.0 : rate, 0.0, 1.0));
    v.Runoff += r;
    v.m_surface -= r;
  }
}

void TKWwater::MoveSolutes(const TLayerArrayS& f) {
  const int n = FSoilParams.NoSoilLayers;
  std::array<Single, MaxSoilLayers + 1> flux;  // 1..n written per species before they are read
  flux[0] = 0;
  for (int z = 1; z <= Fp_mx; ++z)
    for (TChemSpecies cs : MobileSpecies) {
      auto& free = Nu_W_Soln_free[z][cs];
      for (int L = 1; L <= n; ++L)
        flux[L] = static_cast<Single>(static_cast<double>(free[L]) * f[L]);
      for (int L = 1; L <= n; ++L)
        free[L] = std::max(
            0.0f, static_cast<Single>(static_cast<double>(free[L]) + flux[L - 1] - flux[L]));
      FNuVars.Nu_leach[z][cs] += flux[n];
    }
}

void TKWwater::Evaporate() {
  const TSoilParams& sp = FSoilParams;
  const TWaterPlantInfo& pi = FPlantInfo;
  TWaterVars& v = FVars;
  const double E = PotEvap_dt;

  const auto fromCanopy = static_cast<Single>(std::min<double>(E * pi.LI_tot_frac, v.m_LAI));
  v.Evap_canopy += fromCanopy;
  v.m_LAI -= fromCanopy;

  double r = (1 - static_cast<double>(pi.LI_tot_frac)) * E;
  const auto fromSurface = static_cast<Single>(std::min<double>(v.m_surface, r));
  v.Evap_soil += fromSurface;
  v.m_surface -= fromSurface;
  r -= fromSurface;
  if (r <= 0) return;

  const double g = LitterEvapDay;
  const auto fromLitter = static_cast<Single>(std::min<double>(v.m_litter, r * (1 - g)));
  v.Evap_soil += fromLitter;
  v.m_litter -= fromLitter;
  r -= fromLitter;
  if (r <= 0) return;
  r *= g;

  const TLayerArrayS& a = EvapShareAt;
  double total = 0;
  for (int L = 1; L <= sp.NoSoilLayers; ++L) {
    if (v.th[L] != EvapThAt[L]) {
      EvapThAt[L] = v.th[L];
      EvapShareAt[L] = EvapShare(L, v.th[L]);
    }
    total += a[L];
  }
  if (total <= 1e-6) return;
  const double k = std::min(1.0, r / total);
  double lost = 0;
  for (int L = 1; L <= sp.NoSoilLayers; ++L) {
    if (a[L] <= 0) continue;
    const double e = a[L] * k;
    v.th[L] = static_cast<Single>(v.th[L] - e / sp.dz[L]);
    lost += e;
  }
  v.Evap_soil = static_cast<Single>(v.Evap_soil + lost);
}

// The weight of a layer in today's soil evaporation at water content th.
Single TKWwater::EvapShare(int L, Single thL) const {
  const TWaterParams& p = FParams;
  const double th = thL;
  if (th <= p.th_ad[L] * 1.0001) return 0;
  double weight = EvapDepthW[L];
  if (th < p.th_fc[L])
    weight *=
        std::pow((th - p.th_ad[L]) / (static_cast<double>(p.th_fc[L]) - p.th_ad[L]), sigma[L]);
  return static_cast<Single>(weight * FSoilParams.dz[L] * std::max(0.0, th - p.th_ad[L]));
}

}  // namespace verda
