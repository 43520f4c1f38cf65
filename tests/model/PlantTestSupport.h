// Small fixtures for the plant tests: a day's weather, a one-species light profile as a paddock
// would hand it to its plant, and a loamy soil with mineral nitrogen in every layer.
#pragma once

#include <cmath>

#include "model/KWMath.h"
#include "model/KWPlant.h"

namespace verda::test {

inline TPlant_env DayWeather(Single Tmn = 8, Single Tmx = 18) {
  TPlant_env e{};
  e.DayLength = 43200;
  e.SunSecs = 30000;
  e.JsPPF = 700;
  e.JdPPF = 250;
  e.Tmn = Tmn;
  e.Tmx = Tmx;
  e.Tmean = (Tmn + Tmx) / 2;
  e.Tday = (e.Tmean + Tmx) / 2;
  e.Tnight = (Tmn + e.Tmean) / 2;
  e.C = 380;
  e.PotTransp = 0.004f;
  return e;
}

// Fills the light profile of a single species occupying the whole canopy, layer thickness 0.1.
inline void SetSwardProfile(TKWPlant& plant, TPlant_env e) {
  const double Lh = std::max(plant.Params().LAI_mn, plant.Vars().LAI_live);
  const int nL = static_cast<int>(std::clamp<std::int64_t>(Round(plant.Vars().LAI_live / 0.1), 1, 100));
  const double dL = Lh / nL;
  const double k = plant.Params().k_light;
  double S = e.JsPPF, D = e.JdPPF;
  e.phi_s[0] = 1;
  e.Jd[0] = static_cast<Single>(D);
  for (int t = 1; t <= nL; ++t) {
    e.phi_s[t] = e.JsPPF > 0 ? static_cast<Single>(S / e.JsPPF) : 0.0f;
    S *= 1 - k * dL;
    D *= 1 - k * dL;
    e.Jd[t] = static_cast<Single>(D);
  }
  plant.SetCanopyLayers(static_cast<Single>(dL), 1, nL);
  plant.SetEnv(e);
}

// Water limits of a loam in every layer, and the soil at field capacity.
inline void SetLoam(TKWPlant& plant, TPlant_env& e) {
  TPlant_WaterParams w{};
  for (int L = 1; L <= MaxSoilLayers; ++L) {
    w.thW[L] = 0.12f;
    w.thFC[L] = 0.32f;
    w.thSat[L] = 0.45f;
    e.th[L] = 0.32f;
  }
  plant.SetWaterParams(w);
}

// Nitrate and ammonium in every layer and zone.
inline void SetSoilN(TPlant_env& e, Single kgNO3, Single ppmNO3, Single kgNH4, Single ppmNH4) {
  for (int z = 0; z <= 2; ++z)
    for (int L = 1; L <= MaxSoilLayers; ++L) {
      e.WInorg[z][csNO3][L] = kgNO3;
      e.Inorg_ppm[z][csNO3][L] = ppmNO3;
      e.WInorg[z][csNH4][L] = kgNH4;
      e.Inorg_ppm[z][csNH4][L] = ppmNH4;
    }
}

inline TVDOptions Switches(bool water, bool nutrient, bool patches = false) {
  TVDOptions o{};
  o.ElActive[elC] = true;
  o.ElActive[elN] = true;
  o.IncludeSoilWater = water;
  o.IncludeNutrient = nutrient;
  o.IncludePatches = patches;
  return o;
}

}  // namespace verda::test
