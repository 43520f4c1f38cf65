/*
 * Decides once a day, for the paddock described by Env, whether mineral nitrate and ammonium are
 * spread and how much. SetToday clears the day's amounts. The driver then sets Env and calls
 * Apply, which passes the implement, season and spacing gates before Trigger tests the chosen rule
 * and the amounts are added into App. SetDefs and the constructor both end with the same default
 * parameters.
 */
#include "farm/Fertilizer.h"

namespace verda {

// The parameters start cleared by their initialiser, so the schedule's large calendar of dates is
// not cleared a second time.
TFertilizer::TFertilizer() {
  TKWclass::SetDefs();
  SetDefaultParams();
}

void TFertilizer::Assign(const TKWclass* source) {
  TKWclass::Assign(source);
  const auto* src = dynamic_cast<const TFertilizer*>(source);
  if (src == nullptr) return;
  FParams = src->FParams;
  FEnv = src->FEnv;
  FApp = src->FApp;
}

void TFertilizer::SetDefs() {
  TKWclass::SetDefs();
  FParams = TFertParams{};
  SetDefaultParams();
}

void TFertilizer::SetDefaultParams() {
  FParams.FertOption = foSoilTest;
  FParams.Implement = false;
  FParams.Amount[csNO3] = 0;
  // 0.003 kg N m-2 of ammonium is 30 kg N per hectare (0.003 × 10 000 m2).
  FParams.Amount[csNH4] = 0.003f;
  FParams.dy_start = 1;
  FParams.mn_start = 4;
  FParams.dy_end = 30;
  FParams.mn_end = 11;
  FParams.ApplydtRange = true;
  FParams.App_dy = 1;
  FParams.App_mn = 9;
  FParams.ApplyDailyEquiv = false;
  FParams.SoilNuCrit[elN] = 10;
  FParams.LeafNuFracCrit[elN] = 0.8f;
  FParams.MinDaysBetweenApp = 14;
}

void TFertilizer::Init() { TKWclass::Init(); }

void TFertilizer::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  FApp.Fill(0.0f);
}

bool TFertilizer::Trigger(Integer& entry) const {
  entry = 0;
  switch (FParams.FertOption) {
    case foSoilTest:
      return FEnv.SoilNuTest[elN] < FParams.SoilNuCrit[elN];
    case foLeafN:
      return FEnv.LeafNuFrac[elN] < FParams.LeafNuFracCrit[elN];
    case foRotation:
      return FEnv.RotationRelease;
    case foFixedDate:
      return IsDayAndMonth(FParams.App_dy, FParams.App_mn, FToday);
    case foDates: {
      const TFertParams_date& d = FParams.FertParams_date;
      entry = FindDatedEntry(d.FertDate, d.FertDateCount, FToday);
      return entry > 0;
    }
    default:
      return false;
  }
}

bool TFertilizer::Apply() {
  if (!FParams.Implement) return false;
  // The season gate covers rules 1..3 and the spacing gate only rules 1 and 2, so the rotation
  // rule is never held back by MinDaysBetweenApp, and rules 4 and 5 ignore both gates.
  if (FParams.FertOption <= foRotation && FParams.ApplydtRange && !InSeason(FParams, FToday))
    return false;
  if (FParams.FertOption <= foLeafN && TooSoon(FEnv.DaysSinceApp, FParams.MinDaysBetweenApp))
    return false;
  Integer entry = 0;
  if (!Trigger(entry)) return false;
  // Under rule 3 with ApplyDailyEquiv, each amount is scaled by the days between releases, so
  // 0.003 over 7 days gives 0.021; the amounts add onto App, which SetToday cleared.
  const double factor =
      FParams.FertOption == foRotation && FParams.ApplyDailyEquiv ? FEnv.ReleaseDays : 1.0;
  for (const TChemSpecies cs : {csNO3, csNH4}) {
    const double amount =
        entry > 0 ? FParams.FertParams_date.FertDateAmount[entry][cs] : FParams.Amount[cs];
    FApp[cs] = static_cast<Single>(FApp[cs] + factor * amount);
  }
  return true;
}

}  // namespace verda
