// Rules shared by the fertilizer, irrigation and inhibitor schedules: the application season, the
// fixed day of the year, the least interval between applications and the dated application lists.
#pragma once

#include "model/KWStuff.h"
#include "model/KWUtils.h"

namespace verda {

// A dated list keeps its dates in an array of 54900 days but holds at most 4000 entries, the
// capacity of the amounts that go with the dates.
constexpr Integer MaxDatedDays = 54900;
constexpr Integer MaxDatedEntries = 4000;
using TScheduleDateArray = TBoundArray<TDateTime, 1, MaxDatedDays>;

inline constexpr const char* DatedEntriesLimitMessage =
    "A maximum of 4,000 data input dates are permitted.  Values beyond this number have been "
    "ignored";

// Today lies in the season from the start day and month to the end day and month, both included. A
// season whose end comes before its start runs over the new year; one that starts and ends on the
// same day covers the whole year. A limit of 29 February counts as 1 March in a common year.
template <typename TParams>
bool InSeason(const TParams& p, TDateTime today) {
  return InDateRange(p.dy_start, p.mn_start, p.dy_end, p.mn_end, today);
}

// Today falls on the given day and month (of any year).
bool IsDayAndMonth(Integer dy, Integer mn, TDateTime today);

// Fewer days have passed since the paddock's last application than the least interval allows.
inline bool TooSoon(Integer days_since_app, Integer min_days) { return days_since_app < min_days; }

// The first entry 1..count whose date has today's whole-day part, 0 when there is none. Entries
// beyond the list's capacity are never looked at.
Integer FindDatedEntry(const TScheduleDateArray& dates, Integer count, TDateTime today);

// Cuts a list's entry count to 0..4000; true when entries beyond the capacity were dropped.
bool LimitDatedCount(Integer& count);

// The per-paddock counters of a schedule shared by several paddocks: each paddock's counter
// advances once a day however many paddocks the schedule serves.
template <typename T>
using TScheduleCounters = TBoundArray<T, 1, MaxPaddocks>;

// The paddock number when it lies in 1..30, else the current one kept.
inline Integer SelectPdk(Integer pdk_no, Integer current) {
  return pdk_no >= 1 && pdk_no <= MaxPaddocks ? pdk_no : current;
}

}  // namespace verda
