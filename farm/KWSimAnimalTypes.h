// Records of the farm's animal systems: dams with young, the self-replacing herd, bought-in
// weaners, and the per-category, per-month feeding rules handed to the mobs.
#pragma once

#include "farm/KWSimTypes.h"
#include "model/KWanimalTypes.h"

namespace verda {

// The breeding dams of the self-replacing herd; their young aged 0-1 to 3-4 years follow.
constexpr Integer ReplacementDams = 13;

// The calendar dates below (birth or calving, removal of the young, import and sale) recur every
// year as a day and month: a date of 29 February falls on 28 February in common years, and a day
// the month never has (30 February) is refused when a simulation file is read.
struct TDamParams {
  Integer Birth_dy = 0, Birth_mn = 0;  // birth or calving; mating follows from the gestation length
  Integer LactDays = 0;
  Integer NoKids = 0;
  Integer dy_end = 0, mn_end = 0;
  Single Wt_end = 0;
  Integer months = 0, weeks = 0;
  Integer RemoveOption = 0;  // 0 date, 1 months, 2 weeks
  friend bool operator==(const TDamParams&, const TDamParams&) = default;
};

struct TDamReplacementParams {
  Integer Birth_dy = 0, Birth_mn = 0;
  Integer LactDays = 0;
  Single NoKids = 0;
  Integer dy_end = 0, mn_end = 0;
  Single Wt_end = 0;
  Integer months = 0, weeks = 0;
  Integer RemoveOption = 0;
  Single KidFemaleFrac = 0;
  Single ReplacementRate = 0;
  Single KidDeathRate = 0;
  Integer ReplacementAge = 0;
  Integer NoMother = 0;
  Integer NoKidsReplace = 0;  // derived
  friend bool operator==(const TDamReplacementParams&, const TDamReplacementParams&) = default;
};

struct TWeanerParams {
  Single Wt_start = 0, Wt_end = 0;
  Integer dy_start = 0, mn_start = 0;  // import
  Integer dy_end = 0, mn_end = 0;      // sale
  Integer months = 0, weeks = 0;
  Integer RemoveOption = 0;
  friend bool operator==(const TWeanerParams&, const TWeanerParams&) = default;
};

template <typename T> using TCatArray = TBoundArray<T, 1, MaxAnimalCats>;
template <typename T> using TCatSysArray = TCatArray<TBoundArray<T, 1, MaxAnimalSystems>>;
template <typename T> using TSysArray = TBoundArray<T, 1, MaxAnimalSystems>;
template <typename T> using TCatMonthArray = TCatArray<TBoundArray<T, 1, 12>>;

// Per category and system: the records above; per category and calendar month: the feeding rules.
struct TAnimalSystemRecords {
  TCatSysArray<TDamParams> DamParams{};
  TCatSysArray<TDamReplacementParams> DamReplacementParams{};
  TCatSysArray<TWeanerParams> WeanerParams{};
  TCatSysArray<bool> WeanerOn{};
  TCatSysArray<bool> KidOn{};
  TCatArray<bool> AllowMultWeanerPerYr{};
  TCatArray<bool> WeanerImportedYr{};
  TSysArray<Integer> mate_doy{};
  TSysArray<Integer> weaner_months{}, weaner_weeks{}, weaner_days{};
  TSysArray<Integer> kid_months{}, kid_weeks{}, kid_days{};
  TCatMonthArray<TFeedMan_an> FeedMan_Growing{}, FeedMan_Mature{}, FeedMan_Lact{}, FeedMan_Preg{};
  TCatMonthArray<TFeedMan_Wt_an> FeedMan_Wt{};
  friend bool operator==(const TAnimalSystemRecords&, const TAnimalSystemRecords&) = default;
};

// The defaults of every record above.
void SetAnimalSystemDefaults(TAnimalSystemRecords& r);

}  // namespace verda
