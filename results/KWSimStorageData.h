// One stored output of a run: its value for every unit (paddock, animal group or the whole farm),
// sub-item (soil layer), calendar year and day of the year, with annual totals and statistics.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>

#include "model/KWStuff.h"

namespace verda {

// The simulated period and its complete calendar years.
struct TStorage_dates {
  TDateTime dt_start = 0;
  TDateTime dt_end = 0;
  Word yr_start = 0;
  Word yr_end = 0;
  Word yr_start_full = 0;
  Word yr_end_full = 0;
  Integer NoYrs_full = 0;
};

// The calendar years of dt_start and dt_end and the complete years between them.
TStorage_dates MakeStorageDates(TDateTime dt_start, TDateTime dt_end);

// How an output's annual value (day 0) is formed from its days: the sum of a flux; the mean of a
// level over the days of the run in that year; the mean weighted by another output of the same unit
// (a per-head level weighted by the head count, the harvest index weighted by the grain harvested);
// the value of the year's last day in the run (a level the model forms once a year, at its end);
// or none (soil layers).
enum class TStAnnual { Sum, Mean, WeightedMean, Last, None };

// How the whole farm or whole herd (unit 0) is formed from the units each day: weighted by the
// units' weights, weighted by those times another output of each unit on that day, or their total.
enum class TStAcross { Weighted, WeightedByItem, Total };

struct TStTotalsRule {
  TStAnnual Annual = TStAnnual::Sum;
  TStAcross Across = TStAcross::Weighted;
};

// The days of calendar year y that lie inside the dates (0 when none), from day of the year first.
Integer DaysInRun(const TStorage_dates& d, Integer y, Integer& first);

constexpr int StDaysPerYear = 367;  // day 0 holds the annual total, days 1..366 the days of the year
constexpr int StMinStatYears = 10;  // statistics need this many complete years

class TSt_data {
 public:
  TSt_data() = default;
  explicit TSt_data(const TStorage_dates& dates) : FDates(dates) {}

  const TStorage_dates& Dates() const { return FDates; }
  Integer Units() const { return FUnits; }
  Integer Subs() const { return FSubs; }
  Integer Years() const { return FYears; }

  // Sizes the values [0..ItemNo][0..SubItemNo][the years of the dates][0..366], all 0, in one
  // block; false (and empty) when the memory cannot be had.
  bool Initx(Integer ItemNo, Integer SubItemNo);
  void Clear();

  // yr is the calendar year; callers stay inside the sizes.
  void Setx(Integer ItemNo, Integer SubItemNo, Integer yr, Integer doy, Single value) {
    Fx[Index(ItemNo, SubItemNo, yr - FDates.yr_start, doy)] = value;
  }
  Single Getx(Integer ItemNo, Integer SubItemNo, Integer yr, Integer doy) const {
    return Fx[Index(ItemNo, SubItemNo, yr - FDates.yr_start, doy)];
  }
  // The position of a value, the same in every item of equal dates and sizes, and the value there.
  std::size_t Position(Integer ItemNo, Integer SubItemNo, Integer yr, Integer doy) const {
    return Index(ItemNo, SubItemNo, yr - FDates.yr_start, doy);
  }
  void SetAt(std::size_t position, Single value) { Fx[position] = value; }
  Single GetAt(std::size_t position) const { return Fx[position]; }

  const TStTotalsRule& Rule() const { return FRule; }
  void SetRule(const TStTotalsRule& rule) { FRule = rule; }

  // With units 1..Item_mx, unit 0 of every sub and day is formed from them by the rule (w indexed
  // by unit, w[0] unused; `by` the output whose values of the same unit and day weight them); then
  // the annual values (day 0) of sub 0 of every unit (unit 0 alone when Item_mx is 0) by the rule.
  // A weighted mean reads `by` of the same unit, so `by` is totalled first. Unit 0 is rebuilt from
  // zero, so repeating this changes nothing. The result is always false.
  bool CalcTotals(Integer Item_mx, Integer SubItem_mx, std::span<const Single> w, const TSt_data* by = nullptr);

  // Across the complete years: the month's sum (mn 1..12; the mean of its days for an output
  // whose annual value is not a sum) or the day's value (doy 1..366) of each year, then by i:
  // 0 mean, 1 maximum, 2..8 percentiles 95, 90, 75, 50, 25, 10, 5, 9 minimum.
  // 0 with fewer than ten complete years or another i.
  Single GetStats_mn(Integer ItemNo, Integer SubItemNo, Integer mn, Integer i) const;
  Single GetStats_doy(Integer ItemNo, Integer SubItemNo, Integer doy, Integer i) const;

 private:
  struct FreeDeleter {
    void operator()(Single* p) const { std::free(p); }
  };
  std::size_t Index(Integer unit, Integer sub, Integer yi, Integer doy) const {
    return ((static_cast<std::size_t>(unit) * FSubs + sub) * FYears + yi) * StDaysPerYear + doy;
  }
  template <typename ValueOfYear>
  Single Stats(Integer i, ValueOfYear valueOfYear) const;
  double Annual(Integer unit, Integer yi, Integer first, Integer last, const TSt_data* by) const;
  void WholeOfDay(Integer units, Integer s, Integer yi, Integer days, std::span<const Single> w, const TSt_data* by);

  TStorage_dates FDates{};
  TStTotalsRule FRule{};
  Integer FUnits = 0;
  Integer FSubs = 0;
  Integer FYears = 0;
  std::unique_ptr<Single[], FreeDeleter> Fx;
};

}  // namespace verda
