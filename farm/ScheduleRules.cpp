#include "farm/ScheduleRules.h"

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

bool IsDayAndMonth(Integer dy, Integer mn, TDateTime today) {
  const TDateParts p = DecodeDate(today);
  return p.Day == dy && p.Month == mn;
}

Integer FindDatedEntry(const TScheduleDateArray& dates, Integer count, TDateTime today) {
  const Integer n = count < MaxDatedEntries ? count : MaxDatedEntries;
  const auto day = Trunc(today);
  for (Integer i = 1; i <= n; ++i)
    if (Trunc(dates[i]) == day) return i;
  return 0;
}

bool LimitDatedCount(Integer& count) {
  if (count < 0) count = 0;
  if (count <= MaxDatedEntries) return false;
  count = MaxDatedEntries;
  return true;
}

}  // namespace verda
