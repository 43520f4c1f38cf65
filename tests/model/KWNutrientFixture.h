// Shared set-up of the nutrient component tests: a component on the default profile with a soil
// environment of chosen wetness, temperature and weather.
#pragma once

#include "model/KWNutrient.h"
#include "model/KWUtils.h"

namespace verda::test {

// Water contents of every layer in use at the given fraction of saturation (0.55 m3/m3).
inline TNuEnv MakeNuEnv(const TKWnutrient& nu, double satFrac, Single airTemp = 20) {
  TNuEnv env{};
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) {
    env.thAD[L] = 0.1f;
    env.thW[L] = 0.15f;
    env.thFC[L] = 0.3f;
    env.thSat[L] = 0.55f;
    env.th[L] = static_cast<Single>(0.55 * satFrac);
  }
  env.AirTemp = airTemp;
  env.NI_inhib = 1;
  return env;
}

// Dung and urine of a mob of 40 head a hectare grazing for the day.
inline TNuAnimalInputs GrazingMob() {
  TNuAnimalInputs a{};
  a.an_ha = 40;
  a.anDung_in[elC] = 1.2f;
  a.anDung_in[elN] = 0.05f;
  a.anUrine_in[elN] = 0.15f;
  a.anUrine_events = 10;
  a.anUrine_area = 0.5f;
  return a;
}

// A component of the medium type, initialised, at the start of the given day, with the
// environment written (field capacity at 20 C unless given).
inline void StartNutrient(TKWnutrient& nu, TDateTime day, bool patches = true,
                          double satFrac = 0.3 / 0.55) {
  TVDOptions o = nu.VDOptions();
  o.IncludePatches = patches;
  nu.SetVDOptions(o);
  nu.Init();
  nu.SetEnv(MakeNuEnv(nu, satFrac));
  nu.SetToday(day);
  nu.SetEnv(MakeNuEnv(nu, satFrac));
}

// Paddock mean of a zone-layer mineral amount (kg m-2).
inline double MeanW(const TNuVars& v, TChemSpecies cs, int L) {
  return (1.0 - v.fa_patch) * v.WInorg[1][cs][L] + static_cast<double>(v.fa_patch) * v.WInorg[2][cs][L];
}

}  // namespace verda::test
