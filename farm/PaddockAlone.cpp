// A single paddock's run: set-up and the daily sequence.
#include "farm/PaddockAlone.h"

namespace verda {

// Carbon is always active, and nitrogen only with the nutrient component; patches are off and a
// single loop runs.
TVDOptions PaddockAloneOptions(bool soilWater, bool nutrient) {
  TVDOptions o{};
  o.ElActive[elC] = true;
  o.ElActive[elN] = nutrient;
  o.IncludeSoilWater = soilWater;
  o.IncludeNutrient = nutrient;
  o.IncludePatches = false;
  o.SimLoops = 1;
  return o;
}

// The climate is set to the start day before the paddock receives it and is initialised.
void InitPaddockAlone(TKWPaddock& paddock, TClimate& climate, const TVDOptions& options, TDateTime start) {
  climate.SetToday(start);
  paddock.SetClimate(&climate);
  paddock.SetVDOptions(options);
  paddock.Init();
}

// The climate moves first, so the paddock's day runs on that day's climate.
void RunPaddockAloneDay(TKWPaddock& paddock, TClimate& climate, TDateTime day) {
  climate.SetToday(day);
  paddock.SetToday(day);
  paddock.RunOneDay();
  paddock.CalcMassBalance();
}

}  // namespace verda
