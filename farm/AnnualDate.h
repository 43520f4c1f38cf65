// Dates of the animal calendars that recur every year, given as a day and a month (calving, mating,
// weaning, import and sale): 29 February falls on 28 February in common years.
#pragma once

#include "model/KWStuff.h"

namespace verda {

// The day and month exist in some year (1..12, and 1..29 in February).
bool IsAnnualDate(Integer dy, Integer mn);

// Today is the day and month of the year, 29 February counting as 28 February in a common year.
bool IsAnnualDateToday(Integer dy, Integer mn, TDateTime today);

// The day and month in the given year (29 February as 28 February in a common year); 0 when they
// are no date.
TDateTime AnnualDateIn(Integer year, Integer dy, Integer mn);

}  // namespace verda
