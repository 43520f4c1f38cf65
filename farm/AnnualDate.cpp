/*
 * Checks and places day-and-month dates that recur each year. Validity uses 2000, a leap year, so
 * 29 February is accepted, and in common years it falls on 28 February.
 */
#include "farm/AnnualDate.h"

#include "model/KWUtils.h"

namespace verda {

bool IsAnnualDate(Integer dy, Integer mn) { return mn >= 1 && mn <= 12 && dy >= 1 && dy <= DaysOfMonth(2000, mn); }

bool IsAnnualDateToday(Integer dy, Integer mn, TDateTime today) {
  const TDateParts p = DecodeDate(today);
  if (p.Month != mn) return false;
  // In 2001 a 29 February date matches 28 February, while in 2004 it matches only 29 February.
  return p.Day == dy || (mn == 2 && dy == 29 && p.Day == 28 && !IsLeapYear(p.Year));
}

TDateTime AnnualDateIn(Integer year, Integer dy, Integer mn) {
  if (!IsAnnualDate(dy, mn)) return 0;
  return EncodeDate(year, mn, mn == 2 && dy == 29 && !IsLeapYear(year) ? 28 : dy);
}

}  // namespace verda
