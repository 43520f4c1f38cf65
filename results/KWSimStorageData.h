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

  // Annual totals (day 0) of sub 0 for units 1..Item_mx (unit 0 when Item_mx is 0); with units,
  // unit 0 becomes Σ w[k] × unit k for every sub and day. w is indexed by unit (w[0] unused).
  // Unit 0 is rebuilt from zero, so repeating this changes nothing. The result is always false.
  bool CalcTotals(Integer Item_mx, Integer SubItem_mx, std::span<const Single> w);

  // Across the complete years: the month's sum (mn 1..12) or the day's value (doy 1..366) of each
  // year, then by i: 0 mean, 1 maximum, 2..8 percentiles 95, 90, 75, 50, 25, 10, 5, 9 minimum.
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

  TStorage_dates FDates{};
  Integer FUnits = 0;
  Integer FSubs = 0;
  Integer FYears = 0;
  std::unique_ptr<Single[], FreeDeleter> Fx;
};

}  // namespace verda
