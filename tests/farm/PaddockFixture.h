// Small fixtures for the paddock tests: a synthetic climate with seasons and regular rain, and a
// paddock initialised under it with chosen species and leaf areas.
#pragma once

#include <cmath>
#include <memory>

#include "farm/PaddockAlone.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda::test {

// Whole years from 1 January of firstYear: a southern temperate site, warm in January, 70 % of
// the clear-sky radiation, 6 mm of rain every third day and a 40 mm storm on the 10th of each month.
inline std::unique_ptr<TClimate> SyntheticClimate(int firstYear, int years) {
  auto c = std::make_unique<TClimate>();
  TClimateParams p = c->Params();
  p.WS_const = true;
  p.CO2_const = true;
  c->SetParams(p);
  const TDateTime start = EncodeDate(firstYear, 1, 1);
  const TDateTime end = EncodeDate(firstYear + years - 1, 12, 31);
  TClimateDates d;
  d.dt_start = start;
  c->SetDates(d);
  for (TDateTime t = start; t <= end; t += 1) {
    c->SetToday(t);
    const TDateParts dp = DecodeDate(t);
    const double season = std::cos(2 * 3.141592653589793 * (DayOfYear(t) - 15) / 365.0);
    const double Tmean = 13 + 6 * season;
    c->SetTmn(static_cast<Single>(Tmean - 5));
    c->SetTmx(static_cast<Single>(Tmean + 5));
    c->SetRS(c->GetRSclear() * 0.7f);
    c->SetVP(1100);
    c->SetFAO56(static_cast<Single>(2.5 + 2 * season));
    const Integer n = static_cast<Integer>(Round(t - start));
    c->SetRain(dp.Day == 10 ? 40.0f : (n % 3 == 0 ? 6.0f : 0.0f));
  }
  d.dt_end = end;
  c->SetDates(d);
  c->Init();
  return c;
}

// Sets the starting shoot of slot ps (with Init of the paddock) so that its live LAI is lai.
inline void SetStartingLAI(TKWPaddock& pdk, Integer ps, double lai) {
  TKWPlant& plant = pdk.Plant(ps);
  TPlantParams p = plant.Params();
  if (plant.Vars().LAI_live <= 0) {
    p.Wsh_0 = 0.1f;
    plant.SetParams(p);
    pdk.Init();
  }
  p.Wsh_0 = static_cast<Single>(p.Wsh_0 * lai / plant.Vars().LAI_live);
  plant.SetParams(p);
  pdk.Init();
}

}  // namespace verda::test
