// Date arithmetic on whole-day TDateTime values, sorting and percentiles, display formatting of
// numbers and the text form of Boolean lists kept in the settings.
#pragma once

#include <string>
#include <vector>

#include "model/KWStuff.h"

namespace verda {

struct TDateParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

bool IsLeapYear(int year);
TDateTime EncodeDate(int year, int month, int day);
// Whole-day date only; false when the parts do not form a valid date.
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
TDateParts DecodeDate(TDateTime d);

Integer DayOfYear(TDateTime d);
bool IsMonthEnd(TDateTime d);
Integer YearOfDate(TDateTime d);
Integer DaysOfMonth(int year, int month);
TDateTime DateOfDayOfYear(int n, int year);
TDateTime ShiftYears(int k, TDateTime d);
bool InDateRange(int dy_start, int mn_start, int dy_end, int mn_end, TDateTime d);

// Shell sort of positions 0..last ascending; a moved value is stored rounded to single precision.
void SortValues(double* values, int last);
// Sorts positions 0..last and returns the value at position Round(last * (q - 1) / 99).
double Percentile(double* values, int last, double q);
inline void SortValues(std::vector<double>& values, int last) { SortValues(values.data(), last); }
inline double Percentile(std::vector<double>& values, int last, double q) {
  return Percentile(values.data(), last, q);
}

// Text of value * f with a format chosen by the size of the product.
std::string FormatValue(double value, double f);
std::string FormatWhole(double value, double f);
std::string FormatCell(double value, double f, int decimals);
// C-style "%W.Pf" formatting that never depends on the locale.
std::string FormatFixed(double value, int width, int precision);
// The shortest text that reads back as the same single-precision value, with a full stop.
std::string FormatShortest(Single value);

extern const char* const MonthNames[12];

// Boolean lists as settings text: the count, then 1 or 0 for each entry, each followed by ";".
std::string BoolListToText(const std::vector<bool>& list);
std::vector<bool> TextToBoolList(const std::string& text);

}  // namespace verda
