/*
 * Dated-list lookup, count limit and the day-and-month test for the schedules. FindDatedEntry
 * compares whole days only, so an entry dated 10.75 matches a today of 10.2.
 */
#include "farm/ScheduleRules.h"

#include <cstdint>

namespace verda {

bool IsDayAndMonth(Integer dy, Integer mn, TDateTime today) {
  const TDateParts p = DecodeDate(today);
  return p.Day == dy && p.Month == mn;
}

Integer FindDatedEntry(const TScheduleDateArray& dates, Integer count, TDateTime today) {
  // A count above 4000 is searched only up to entry 4000; a count of 0 or less finds nothing.
  const Integer n = count < MaxDatedEntries ? count : MaxDatedEntries;
  // Whole-day parts, truncated towards zero.
  const auto day = static_cast<std::int64_t>(today);
  for (Integer i = 1; i <= n; ++i)
    if (static_cast<std::int64_t>(dates[i]) == day) return i;
  return 0;
}

bool LimitDatedCount(Integer& count) {
  if (count < 0) count = 0;
  if (count <= MaxDatedEntries) return false;
  count = MaxDatedEntries;
  return true;
}

}  // namespace verda
