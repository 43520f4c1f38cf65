/*
 * Decides once a day, for the paddock chosen by SetPdk, whether irrigation water is applied and
 * how many mm, and keeps a rainfall deficit for each paddock. Init clears every deficit and
 * SetToday clears App. SetEnv then advances the chosen paddock's deficit, and Apply gates,
 * triggers and, on applying, resets that deficit, so SetPdk must come before SetEnv and Apply.
 */
#include "farm/Irrigation.h"

namespace verda {

// The parameters start cleared by their initialiser, so the schedule's large calendar of dates is
// not cleared a second time.
TIrrigation::TIrrigation() {
  TKWclass::SetDefs();
  SetDefaultParams();
}

void TIrrigation::Assign(const TKWclass* source) {
  TKWclass::Assign(source);
  const auto* src = dynamic_cast<const TIrrigation*>(source);
  if (src == nullptr) return;
  FParams = src->FParams;
  FEnv = src->FEnv;
  FApp = src->FApp;
}

void TIrrigation::SetDefs() {
  TKWclass::SetDefs();
  FParams = TIrrigParams{};
  SetDefaultParams();
}

void TIrrigation::SetDefaultParams() {
  FParams.IrrigOption = ioRainDeficit;
  FParams.Implement = false;
  FParams.Amount = 50;
  FParams.dy_start = 1;
  FParams.mn_start = 11;
  FParams.dy_end = 30;
  FParams.mn_end = 4;
  FParams.ApplydtRange = true;
  FParams.RainfallDeficitCrit = 25;
  FParams.SoilWaterFracCrit = 0.75f;
  FParams.GLFwaterCrit = 0.75f;
  FParams.IrrigInterval = 7;
  FParams.hour_start = 9;
  FParams.hour_end = 12;
  FParams.MinDaysBetweenApp = 5;
}

void TIrrigation::Init() {
  TKWclass::Init();
  FRainDeficit.Fill(0.0f);
}

void TIrrigation::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  FApp = 0;
}

void TIrrigation::SetEnv(const TIrrigEnv& value) {
  FEnv = value;
  // The deficit grows by the day's reference evapotranspiration less rain and never goes below
  // zero: 20 + 6 − 0 = 26 mm exceeds the default 25 of rule 1, while 30 mm of rain would give −4,
  // kept as 0.
  const double deficit = static_cast<double>(FRainDeficit[FPdk]) + FEnv.FAO56 - FEnv.Rain;
  FRainDeficit[FPdk] = static_cast<Single>(deficit > 0 ? deficit : 0);
}

bool TIrrigation::Trigger(Integer& entry) const {
  entry = 0;
  switch (FParams.IrrigOption) {
    case ioRainDeficit:
      return static_cast<double>(FRainDeficit[FPdk]) > FParams.RainfallDeficitCrit;
    case ioSoilWater:
      return FEnv.PAWFrac < FParams.SoilWaterFracCrit;
    case ioPlantWater:
      return FEnv.GLFwater < FParams.GLFwaterCrit;
    case ioInterval:
      return FEnv.DaysSinceApp >= FParams.IrrigInterval;
    case ioDates: {
      const TIrrigParams_date& d = FParams.IrrigParams_date;
      entry = FindDatedEntry(d.IrrigDate, d.IrrigDateCount, FToday);
      return entry > 0;
    }
    default:
      return false;
  }
}

bool TIrrigation::Apply() {
  if (!FParams.Implement) return false;
  // Rules 4 and 5 skip both the spacing and the season gates.
  if (FParams.IrrigOption <= ioPlantWater) {
    if (TooSoon(FEnv.DaysSinceApp, FParams.MinDaysBetweenApp)) return false;
    if (FParams.ApplydtRange && !InSeason(FParams, FToday)) return false;
  }
  Integer entry = 0;
  if (!Trigger(entry)) return false;
  FApp = entry > 0 ? FParams.IrrigParams_date.IrrigDateAmount[entry]
                   : static_cast<Single>(FParams.Amount);
  FRainDeficit[FPdk] = 0;
  return true;
}

}  // namespace verda
