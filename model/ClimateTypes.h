// Records of the climate store: the site and driver parameters, the data period with its complete
// calendar years, and the annual, monthly and day-of-year statistics of the period.
#pragma once

#include "model/KWStuff.h"

namespace verda {

// Days the store holds (about 150 years); the summary covers the calendar years 1901..2100.
constexpr Integer MaxClimateDays = 54900;
constexpr int FirstClimateYear = 1901;
constexpr int LastClimateYear = 2100;

struct TClimateParams {
  Single lat = -37.0f;
  Single tau = 0.73f;
  Single elevation = 0;
  Single Patm_sf = 0.0001f;
  TBoundArray<Integer, 0, 12> RainHours{{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}};
  bool RainHoursFixed = true;
  Single Js_frac_clear = 0.7f;
  Single ga_0 = 0.002f;
  Single ga_ref = 0.01f;
  bool WS_const = true;
  bool CO2_const = true;
  Single WS_const_value = 2.0f;
  Single CO2_const_value = 380;
  Single gcC3 = 0.015f;
  Single gcC4 = 0.01f;
  friend bool operator==(const TClimateParams&, const TClimateParams&) = default;
};

struct TClimateDates {
  TDateTime dt_start = 0;
  TDateTime dt_end = 0;
  Word yr_start = 0;  // first complete calendar year
  Word yr_end = 0;    // last complete calendar year
  friend bool operator==(const TClimateDates&, const TClimateDates&) = default;
};

// The complete calendar years of a period: yr_start and yr_end derived from dt_start and dt_end.
TClimateDates WithCompleteYears(const TClimateDates& dates);

using TClimateYearArrayS = TBoundArray<Single, FirstClimateYear, LastClimateYear>;
using TMonthArrayS = TBoundArray<Single, 1, 12>;
using TClimateYearMonthArrayS = TBoundArray<TMonthArrayS, FirstClimateYear, LastClimateYear>;
using TStatArrayS = TBoundArray<Single, 1, 10>;
using TDoyArrayS = TBoundArray<Single, 1, 365>;

// The ten statistics of a list of values, in this order: mean, minimum, percentiles 5, 10, 25, 50,
// 75, 90, 95, maximum.
constexpr int StatCount = 10;

struct TClimateSummary {
  bool GoodSummary = false;
  TClimateYearArrayS yrRain{};
  TBoundArray<Integer, 1, StatCount> yrRainStats{};
  TClimateYearMonthArrayS mnthRain{};
  TClimateYearMonthArrayS mnthFAO56{};
  TClimateYearMonthArrayS mnthTsum{};
  TBoundArray<TStatArrayS, 1, 12> pcRain{};
  TMonthArrayS mn_avFAO56{};
  TMonthArrayS mn_avTsum{};
  TDoyArrayS mnTmn{};
  TDoyArrayS avTmn{};
  TDoyArrayS mxTmx{};
  TDoyArrayS avTmx{};
  TDoyArrayS avTmean{};
  TDoyArrayS avRSmx{};
  TDoyArrayS avRSmean{};
  TDoyArrayS avRSmn{};
  TDoyArrayS avFAO56{};
  TDoyArrayS avTranspC3{};
  TDoyArrayS avTranspC4{};
};

}  // namespace verda
