// Sizing, annual totals, whole-farm aggregates and the statistics across years of one output.
#include "results/KWSimStorageData.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/KWUtils.h"

namespace verda {

// A start or end year counts as complete only when the run starts on 1 January or ends on 31
// December. For example, 15 March 2001 to 31 December 2010 gives 2002..2010 and NoYrs_full 9. A
// run inside one part-year gives 0 or less, and the statistics then return 0.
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

// Part years count as whole calendar years, so values are addressed by calendar year and day.
// Three paddocks over 2001..2010 with no subs give 4 x 1 x 10 x 367 = 14680 values. Negative
// sizes, or an end year before the start year, fail with the output cleared.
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

// Only the run's first and last years are cut: a run from day 74 of 2001 gives first 74 and 292
// days in 2001, and each year after it but the last gives 1..365 or 1..366.
Integer DaysInRun(const TStorage_dates& d, Integer y, Integer& first) {
  first = y == d.yr_start ? DayOfYear(d.dt_start) : 1;
  const Integer last = y == d.yr_end ? DayOfYear(d.dt_end) : (IsLeapYear(y) ? 366 : 365);
  if (y < d.yr_start || y > d.yr_end || last < first) return 0;
  return last - first + 1;
}

namespace {

// x[first] + ... + x[last] in double, added day by day in order, four days to a round.
double SumOfDays(const Single* x, Integer first, Integer last) {
  double sum = 0;
  Integer d = first;
  // The four adds of a round go in day order, so the sum equals that of a plain loop.
  for (; d + 3 <= last; d += 4) {
    sum += x[d];
    sum += x[d + 1];
    sum += x[d + 2];
    sum += x[d + 3];
  }
  for (; d <= last; ++d) sum += x[d];
  return sum;
}

}  // namespace

// The annual value of one unit from its days first..last of year index yi.
double TSt_data::Annual(Integer unit, Integer yi, Integer first, Integer last, const TSt_data* by) const {
  // x[d] is day d of the unit's sub 0 in that year. A mean divides by the run's days in the year,
  // not the calendar year's. A weighted mean whose weights sum to 0 (no harvest, no animals) gives
  // 0.
  const Single* x = &Fx[Index(unit, 0, yi, 0)];
  double sum = 0;
  switch (FRule.Annual) {
    case TStAnnual::Sum:
      return SumOfDays(x, first, last);
    case TStAnnual::Mean:
      sum = SumOfDays(x, first, last);
      return last >= first ? sum / (last - first + 1) : 0.0;
    case TStAnnual::WeightedMean: {
      if (by == nullptr) return 0;
      const Single* g = &by->Fx[by->Index(unit, 0, yi, 0)];
      double weight = 0;
      for (Integer d = first; d <= last; ++d) {
        sum += static_cast<double>(g[d]) * x[d];
        weight += g[d];
      }
      return weight > 0 ? sum / weight : 0.0;
    }
    case TStAnnual::Last:
      return last >= first ? x[last] : 0.0;
    case TStAnnual::None:
      break;
  }
  return 0;
}

// Unit 0 of sub s on days 1..days of year index yi from units 1..units.
void TSt_data::WholeOfDay(Integer units, Integer s, Integer yi, Integer days, std::span<const Single> w,
                          const TSt_data* by) {
  // A unit's weight on a day is w[k] times `by` of that unit (its sub 0) on that day. Units of 2
  // and 3 ha with grain yields 4 and 0 give unit 1's value alone. Day 0 is left for CalcTotals.
  Single* total = &Fx[Index(0, s, yi, 0)];
  if (FRule.Across == TStAcross::WeightedByItem && by != nullptr) {
    for (Integer d = 1; d <= days; ++d) {
      double sum = 0, weight = 0;
      for (Integer k = 1; k <= units; ++k) {
        const double g = static_cast<double>(w[static_cast<std::size_t>(k)]) * by->Fx[by->Index(k, 0, yi, d)];
        sum += g * Fx[Index(k, s, yi, d)];
        weight += g;
      }
      total[d] = weight > 0 ? static_cast<Single>(sum / weight) : 0.0f;
    }
    return;
  }
  // Here the day sums start at day 0, so unit 0's annual value becomes the same weighted sum of
  // the units' annual values. The sum is not divided by the weights' sum, so it is a mean only for
  // weights that sum to 1.
  const bool plain = FRule.Across == TStAcross::Total;
  std::array<double, StDaysPerYear> sums{};
  for (Integer k = 1; k <= units; ++k) {
    const double wk = plain ? 1.0 : static_cast<double>(w[static_cast<std::size_t>(k)]);
    const Single* x = &Fx[Index(k, s, yi, 0)];
    for (Integer d = 0; d <= days; ++d) sums[static_cast<std::size_t>(d)] += wk * x[d];
  }
  for (Integer d = 0; d <= days; ++d) total[d] = static_cast<Single>(sums[static_cast<std::size_t>(d)]);
}

bool TSt_data::CalcTotals(Integer Item_mx, Integer SubItem_mx, std::span<const Single> w, const TSt_data* by) {
  if (!Fx) return false;
  const Integer units = std::min(Item_mx, FUnits - 1);
  const Integer subs = std::min(SubItem_mx, FSubs - 1);
  // Without `by`, a weighted mean gives 0, and unit 0 falls back to the plain weighted sum.
  if (by != nullptr && (!by->Fx || by->FUnits != FUnits || by->FYears != FYears)) by = nullptr;
  // Sums and plain means of the units weight into the whole farm's annual value as their days do,
  // so unit 0's annual value is then formed from theirs; weighted means need unit 0's own days.
  const bool linear = FRule.Annual != TStAnnual::WeightedMean && FRule.Across != TStAcross::WeightedByItem;
  for (Integer yi = 0; yi < FYears; ++yi) {
    // Unit 0 is formed over every day of the calendar year, but the annual values only over the
    // run's days.
    const Integer days = IsLeapYear(FDates.yr_start + yi) ? 366 : 365;
    Integer first = 1;
    const Integer inRun = DaysInRun(FDates, FDates.yr_start + yi, first);
    const Integer last = first + inRun - 1;
    for (Integer k = 0; k <= units; ++k)
      for (Integer s = 0; s <= subs; ++s) Fx[Index(k, s, yi, 0)] = 0;
    if (FRule.Annual != TStAnnual::None)
      for (Integer k = units == 0 ? 0 : 1; k <= units; ++k)
        Fx[Index(k, 0, yi, 0)] = static_cast<Single>(Annual(k, yi, first, last, by));
    // With no units, as for climate, unit 0's annual value is its own, formed just above.
    if (units < 1) continue;
    for (Integer s = 0; s <= subs; ++s) WholeOfDay(units, s, yi, days, w, by);
    if (FRule.Annual != TStAnnual::None && !linear)
      Fx[Index(0, 0, yi, 0)] = static_cast<Single>(Annual(0, yi, first, last, by));
  }
  return false;
}

template <typename ValueOfYear>
Single TSt_data::Stats(Integer i, ValueOfYear valueOfYear) const {
  // The year values are taken once per complete year, in year order. Percent[0] and Percent[1] are
  // never read, since i 0 and 1 return earlier.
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
  // Every output whose annual value is not a sum, even one with none, gets the mean of the month's
  // days. February 2004 covers days 32..60, so its sum is divided by 29.
  const bool mean = FRule.Annual != TStAnnual::Sum;
  return Stats(i, [&](Integer y) {
    const Integer first = DayOfYear(EncodeDate(y, mn, 1));
    const Integer last = first + DaysOfMonth(y, mn) - 1;
    double sum = 0;
    for (Integer d = first; d <= last; ++d) sum += Getx(ItemNo, SubItemNo, y, d);
    return mean ? sum / (last - first + 1) : sum;
  });
}

Single TSt_data::GetStats_doy(Integer ItemNo, Integer SubItemNo, Integer doy, Integer i) const {
  if (doy < 1 || doy > 366) return 0;
  return Stats(i, [&](Integer y) { return static_cast<double>(Getx(ItemNo, SubItemNo, y, doy)); });
}

}  // namespace verda
