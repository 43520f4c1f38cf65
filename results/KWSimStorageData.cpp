// Sizing, annual totals, whole-farm aggregates and the statistics across years of one output.
#include "results/KWSimStorageData.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/KWUtils.h"

namespace verda {

TStorage_dates MakeStorageDates(TDateTime dt_start, TDateTime dt_end) {
  TStorage_dates d;
  d.dt_start = dt_start;
  d.dt_end = dt_end;
  const TDateParts s = DecodeDate(dt_start);
  const TDateParts e = DecodeDate(dt_end);
  d.yr_start = static_cast<Word>(s.Year);
  d.yr_end = static_cast<Word>(e.Year);
  d.yr_start_full = static_cast<Word>(s.Month == 1 && s.Day == 1 ? s.Year : s.Year + 1);
  d.yr_end_full = static_cast<Word>(e.Month == 12 && e.Day == 31 ? e.Year : e.Year - 1);
  d.NoYrs_full = static_cast<Integer>(d.yr_end_full) - static_cast<Integer>(d.yr_start_full) + 1;
  return d;
}

void TSt_data::Clear() {
  Fx.reset();
  FUnits = FSubs = FYears = 0;
}

bool TSt_data::Initx(Integer ItemNo, Integer SubItemNo) {
  Clear();
  const Integer years = static_cast<Integer>(FDates.yr_end) - static_cast<Integer>(FDates.yr_start) + 1;
  if (ItemNo < 0 || SubItemNo < 0 || years < 1) return false;
  const std::size_t n = static_cast<std::size_t>(ItemNo + 1) * static_cast<std::size_t>(SubItemNo + 1) *
                        static_cast<std::size_t>(years) * StDaysPerYear;
  // calloc hands out zeroed pages without touching them, so layers a soil never uses cost nothing.
  Fx.reset(static_cast<Single*>(std::calloc(n, sizeof(Single))));
  if (!Fx) return false;
  FUnits = ItemNo + 1;
  FSubs = SubItemNo + 1;
  FYears = years;
  return true;
}

bool TSt_data::CalcTotals(Integer Item_mx, Integer SubItem_mx, std::span<const Single> w) {
  if (!Fx) return false;
  const Integer units = std::min(Item_mx, FUnits - 1);
  const Integer subs = std::min(SubItem_mx, FSubs - 1);
  std::array<double, StDaysPerYear> sums{};
  for (Integer yi = 0; yi < FYears; ++yi) {
    const Integer days = IsLeapYear(FDates.yr_start + yi) ? 366 : 365;
    for (Integer k = 0; k <= units; ++k)
      for (Integer s = 0; s <= subs; ++s) Fx[Index(k, s, yi, 0)] = 0;
    for (Integer k = units == 0 ? 0 : 1; k <= units; ++k) {
      Single* x = &Fx[Index(k, 0, yi, 0)];
      double sum = 0;
      for (Integer d = 1; d <= days; ++d) sum += x[d];
      x[0] = static_cast<Single>(sum);
    }
    if (units < 1) continue;
    // Unit 0 of each day as the weighted sum of the units, the units taken in order.
    const double w1 = w[1];
    for (Integer s = 0; s <= subs; ++s) {
      Single* total = &Fx[Index(0, s, yi, 0)];
      const Single* x1 = &Fx[Index(1, s, yi, 0)];
      if (units == 1) {
        for (Integer d = 0; d <= days; ++d) total[d] = static_cast<Single>(0.0 + w1 * x1[d]);
        continue;
      }
      for (Integer d = 0; d <= days; ++d) sums[static_cast<std::size_t>(d)] = 0.0 + w1 * x1[d];
      for (Integer k = 2; k <= units; ++k) {
        const double wk = w[static_cast<std::size_t>(k)];
        const Single* x = &Fx[Index(k, s, yi, 0)];
        for (Integer d = 0; d <= days; ++d) sums[static_cast<std::size_t>(d)] += wk * x[d];
      }
      for (Integer d = 0; d <= days; ++d) total[d] = static_cast<Single>(sums[static_cast<std::size_t>(d)]);
    }
  }
  return false;
}

template <typename ValueOfYear>
Single TSt_data::Stats(Integer i, ValueOfYear valueOfYear) const {
  if (!Fx || FDates.NoYrs_full < StMinStatYears || i < 0 || i > 9) return 0;
  std::vector<double> v;
  v.reserve(static_cast<std::size_t>(FDates.NoYrs_full));
  for (Integer y = FDates.yr_start_full; y <= FDates.yr_end_full; ++y) v.push_back(valueOfYear(y));
  const int last = static_cast<int>(v.size()) - 1;
  static constexpr double Percent[9] = {0, 0, 95, 90, 75, 50, 25, 10, 5};
  switch (i) {
    case 0: {
      double sum = 0;
      for (const double x : v) sum += x;
      return static_cast<Single>(sum / static_cast<double>(v.size()));
    }
    case 1:
      return static_cast<Single>(*std::max_element(v.begin(), v.end()));
    case 9:
      return static_cast<Single>(*std::min_element(v.begin(), v.end()));
    default:
      return static_cast<Single>(Percentile(v, last, Percent[i]));
  }
}

Single TSt_data::GetStats_mn(Integer ItemNo, Integer SubItemNo, Integer mn, Integer i) const {
  if (mn < 1 || mn > 12) return 0;
  return Stats(i, [&](Integer y) {
    const Integer first = DayOfYear(EncodeDate(y, mn, 1));
    const Integer last = first + DaysOfMonth(y, mn) - 1;
    double sum = 0;
    for (Integer d = first; d <= last; ++d) sum += Getx(ItemNo, SubItemNo, y, d);
    return sum;
  });
}

Single TSt_data::GetStats_doy(Integer ItemNo, Integer SubItemNo, Integer doy, Integer i) const {
  if (doy < 1 || doy > 366) return 0;
  return Stats(i, [&](Integer y) { return static_cast<double>(Getx(ItemNo, SubItemNo, y, doy)); });
}

}  // namespace verda
