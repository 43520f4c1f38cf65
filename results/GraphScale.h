// Axis scaling of the graph control: numeric axes with round increments and decimals, date axes
// with month or year ticks, and the texts of axis numbers and dates.
#pragma once

#include <string>
#include <vector>

#include "model/KWStuff.h"

namespace verda {

struct TAxisScale {
  double Mn = 0;
  double Mx = 0;
  double Incr = 1;
  bool ShowAll = true;  // a number at every tick, else at every other tick
  int Prec = 0;         // decimals of the numbers
};

// Round limits and increment for data from mn to mx, at least rangeMn wide, from 0 when
// zeroOrigin; the range is brought to between 10 and 100 by a power of ten to choose the increment.
TAxisScale ScaleAxis(double mn, double mx, double rangeMn, bool zeroOrigin);

struct TDateAxis {
  bool Ok = false;        // false when the dates cannot be placed
  TDateTime Mn = 0;       // first day of the first month (or 1 January of the first year)
  TDateTime Mx = 0;
  bool MonthInc = true;   // ticks are months, else years
  int Incr = 1;           // months or years between ticks
  bool ShowAll = true;
  std::vector<TDateTime> Ticks;
};

// The date axis covering the days mn to mx (each day drawn up to the start of the next).
TDateAxis ScaleDateAxis(TDateTime mn, TDateTime mx);

// First day of the month n months after the month of d.
TDateTime AddMonths(TDateTime firstOfMonth, int n);

// An axis number with the given decimals; a value within 0.0001 of zero prints as 0.
std::string FormatAxisNumber(double v, int prec);
// A date in the short format d/mm/yyyy, leaving out the day, the year or its century as asked.
std::string FormatDateLabel(TDateTime d, bool showDay, bool showYear, bool showCentury);

}  // namespace verda
