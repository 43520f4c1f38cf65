// Calendars of the animal systems by stock option: weaners bought in and sold, dairy herds, dams
// with their young and the self-replacing breeding herd with its young by age.
#include <algorithm>

#include "farm/AnnualDate.h"
#include "farm/KWSim.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// A bought-in weaner grows to its purchase weight in at most this many days.
constexpr int MaxPurchaseGrowthDays = 5001;

// Day dy of today's month, or the month's last day when the month has fewer days.
bool MonthAnniversary(Integer dy, TDateTime today) {
  const TDateParts d = DecodeDate(today);
  if (d.Day == dy) return true;
  const Integer last = DaysOfMonth(d.Year, d.Month);
  return d.Day == last && last < dy;
}

// One more day of age: a month on each anniversary of day dy, weeks as whole weeks of days.
void AgeOneDay(Integer dy, TDateTime today, Integer& months, Integer& weeks, Integer& days) {
  if (MonthAnniversary(dy, today)) ++months;
  ++days;
  weeks = days / 7;
}

// Removal by date (0), by age in months (1) or by age in weeks (2).
struct TRemoval {
  Integer RemoveOption, dy_end, mn_end, months, weeks;
};

bool RemovalDue(const TRemoval& r, Integer months, Integer weeks, TDateTime today) {
  switch (r.RemoveOption) {
    case 0:
      return IsAnnualDateToday(r.dy_end, r.mn_end, today);
    case 1:
      return months == r.months;
    case 2:
      return weeks == r.weeks;
    default:
      return false;
  }
}

Integer Survivors(Integer head, Single deathRate) {
  return static_cast<Integer>(Trunc(double(head) * (1.0 - deathRate)));
}

}  // namespace

void TKWsim::UpdateWeaners(Integer cat, Integer n) {
  TAnimalSystemRecords& r = FAnimalSystems;
  const TWeanerParams& w = r.WeanerParams[cat][n];
  TKWanimal& mob = *FAnimals[n];
  const auto clearCounters = [&] {
    r.weaner_months[n] = 0;
    r.weaner_weeks[n] = 0;
    r.weaner_days[n] = 0;
  };
  if (r.WeanerOn[cat][n]) {
    AgeOneDay(w.dy_start, FToday, r.weaner_months[n], r.weaner_weeks[n], r.weaner_days[n]);
    const TRemoval removal{w.RemoveOption, w.dy_end, w.mn_end, w.months, w.weeks};
    if (mob.Vars().W > w.Wt_end || RemovalDue(removal, r.weaner_months[n], r.weaner_weeks[n], FToday)) {
      r.WeanerOn[cat][n] = false;
      FNoAnimals[cat][n] = 0;
      clearCounters();
    }
    return;
  }
  if (!r.AllowMultWeanerPerYr[cat] && r.WeanerImportedYr[cat]) return;
  if (!IsAnnualDateToday(w.dy_start, w.mn_start, FToday)) return;
  r.WeanerOn[cat][n] = true;
  r.WeanerImportedYr[cat] = true;
  FNoAnimals[cat][n] = FNoAnimals_init[cat][n];
  mob.Init();
  mob.DoBirth();
  mob.SetMEintakeStrategy(1);
  mob.SetMature(false);
  // The weaner reaches its purchase weight before it comes to the farm, whether or not the farm's
  // animals grow; a purchase weight the animal never reaches ends the growth after many years.
  const bool growth = mob.IncludeGrowth();
  mob.SetIncludeGrowth(true);
  for (int day = 0; day < MaxPurchaseGrowthDays && mob.Vars().W < w.Wt_start; ++day) mob.GrowSimple();
  mob.SetIncludeGrowth(growth);
  mob.SetMEintakeStrategy(0);
  clearCounters();
}

void TKWsim::UpdateDairyHerd(Integer cat, Integer n) {
  const TDamParams& d = FAnimalSystems.DamParams[cat][n];
  TKWanimal& mob = *FAnimals[n];
  if (IsAnnualDateToday(d.Birth_dy, d.Birth_mn, FToday)) {
    mob.SetLact(true);
    mob.SetPreg(false);
  }
  if (DayOfYear(FToday) == FAnimalSystems.mate_doy[n]) mob.SetPreg(true);
  if (mob.Lact() && mob.LactDay() == d.LactDays) mob.SetLact(false);
}

void TKWsim::GiveBirth(Integer dam, Integer young) {
  TKWanimal& kid = *FAnimals[young];
  kid.Init();
  kid.DoBirth();
  FAnimals[dam]->SetPreg(false);
  FAnimals[dam]->SetLact(true);
}

// Dam system n with its young in system n + 1.
void TKWsim::UpdateDamsWithYoung(Integer cat, Integer n) {
  TAnimalSystemRecords& r = FAnimalSystems;
  const TDamParams& d = r.DamParams[cat][n];
  TKWanimal& dam = *FAnimals[n];
  const Integer y = n + 1;
  const bool birthDay = IsAnnualDateToday(d.Birth_dy, d.Birth_mn, FToday);
  if (birthDay) {
    dam.SetLact(true);
    dam.SetPreg(false);
  }
  if (DayOfYear(FToday) == r.mate_doy[n]) dam.SetPreg(true);

  if (r.KidOn[cat][n]) {
    bool remove = birthDay || FAnimals[y]->Vars().W > d.Wt_end;
    if (!remove) {
      AgeOneDay(d.Birth_dy, FToday, r.kid_months[n], r.kid_weeks[n], r.kid_days[n]);
      const TRemoval removal{d.RemoveOption, d.dy_end, d.mn_end, d.months, d.weeks};
      remove = RemovalDue(removal, r.kid_months[n], r.kid_weeks[n], FToday);
    }
    if (remove) {
      r.KidOn[cat][n] = false;
      FNoAnimals[cat][y] = 0;
      r.kid_months[n] = 0;
      r.kid_weeks[n] = 0;
      r.kid_days[n] = 0;
      dam.SetLact(false);
    }
  }
  if (!r.KidOn[cat][n] && birthDay) {
    r.KidOn[cat][n] = true;
    FNoAnimals[cat][y] = FNoAnimals[cat][n] * d.NoKids;
    GiveBirth(n, y);
  }
}

// The breeding dams (system 13) and their young of the year (14) and older (15..17).
void TKWsim::UpdateReplacementHerd(Integer cat) {
  TAnimalSystemRecords& r = FAnimalSystems;
  constexpr Integer n = ReplacementDams;
  const TDamReplacementParams& d = r.DamReplacementParams[cat][n];
  TKWanimal& dam = *FAnimals[n];
  const bool birthDay = IsAnnualDateToday(d.Birth_dy, d.Birth_mn, FToday);
  if (birthDay) {
    dam.SetLact(true);
    dam.SetPreg(false);
  }
  if (DayOfYear(FToday) == r.mate_doy[n]) {
    dam.SetPreg(true);
    const Integer joined = n + d.ReplacementAge + 1;
    if (joined > n + 1 && joined <= MaxAnimalSystems) FNoAnimals[cat][joined] = 0;
  }

  if (r.KidOn[cat][n]) {
    bool weaned = birthDay || FAnimals[n + 1]->Vars().W > d.Wt_end;
    if (!weaned) {
      AgeOneDay(d.Birth_dy, FToday, r.kid_months[n], r.kid_weeks[n], r.kid_days[n]);
      const TRemoval removal{d.RemoveOption, d.dy_end, d.mn_end, d.months, d.weeks};
      weaned = RemovalDue(removal, r.kid_months[n], r.kid_weeks[n], FToday);
    }
    if (weaned) {
      FNoAnimals[cat][n + 1] = std::min(FNoAnimals[cat][n + 1], d.NoKidsReplace);
      r.kid_months[n] = 0;
      r.kid_weeks[n] = 0;
      r.kid_days[n] = 0;
    }
  }
  if (!birthDay) return;
  for (Integer k = 3; k >= 1; --k) {
    const Integer older = n + k + 1;
    if (!FImplementAnimalSysNo[cat][older]) continue;
    FAnimals[older]->Assign(FAnimals[n + k].get());
    FNoAnimals[cat][older] = Survivors(FNoAnimals[cat][n + k], d.KidDeathRate);
  }
  r.KidOn[cat][n] = true;
  FNoAnimals[cat][n + 1] = static_cast<Integer>(Trunc(double(FNoAnimals[cat][n]) * d.NoKids));
  GiveBirth(n, n + 1);
}

}  // namespace verda
