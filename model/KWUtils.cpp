/*
 * Converts between calendar dates and TDateTime day numbers by counting days relative to 1 January
 * 1970 and adding UnixToDelphi. Decoding keeps the last decoded day per thread, so a run that
 * steps forward one whole day at a time moves day, month and year on by counting rather than
 * dividing again, and the day of year is worked out only when asked for. The rest sorts and takes
 * percentiles, formats numbers with std::to_chars so the locale never matters, and writes and
 * reads the ";"-separated text form of Boolean lists.
 */
#include "model/KWUtils.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/KWMath.h"

namespace verda {

namespace {

// Days from 1 January of year 1 (proleptic Gregorian) to the given date, 1 January 1 being 0.
long DaysFromCivil(int y, int m, int d) {
  // January and February count as months 11 and 12 of the year before, so a leap day is the last
  // day of the counted year. Era is the 400-year block, floored for negative years.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // Day of the year counted from 1 March: March gives index 0 and (153*0+2)/5 = 0 days before it,
  // April gives index 1 and (153+2)/5 = 31.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The result is relative to 1970-01-01: for 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306,
  // doe 135080, and 4*146097 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;  // days since 1970-01-01
}

constexpr long UnixToDelphi = 25569;  // 1 January 1970 as a day number from 30 December 1899

}  // namespace

const char* const MonthNames[12] = {"Jan", "Feb", "March", "April", "May", "June",
                                    "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

Integer DaysOfMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  // Years outside 1..9999 and days past the month's length fail. For example, 29 February 2023
  // returns false and leaves result untouched.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysOfMonth(year, month))
    return false;
  result = static_cast<double>(DaysFromCivil(year, month, day) + UnixToDelphi);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  // An invalid date leaves r at 0, so EncodeDate returns day 0 rather than failing.
  TDateTime r = 0;
  TryEncodeDate(year, month, day, r);
  return r;
}

namespace {

TDateParts DecodeDays(TDateTime d) {
  // floor puts a fraction before day 0 on the day before, so -0.5 decodes as day -1. The sum turns
  // the day number into days since 1 March of year 0.
  long z = static_cast<long>(std::floor(d)) - UnixToDelphi + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Year within the 400-year era, with the era's leap days taken out before dividing by 365.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  TDateParts p;
  p.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  p.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Months 1 and 2 were counted in the March-based year before, hence the extra year.
  p.Year = static_cast<int>(yoe + era * 400 + (p.Month <= 2));
  return p;
}

// The last date decoded on this thread: the simulated day is asked for many times over, and
// runs through the days in order, so the next whole day follows from the last by counting.
struct TDecodedDay {
  // The cache is compared by bit pattern, so only a value with exactly the same bits returns it
  // unchanged.
  TDateTime d = std::numeric_limits<double>::quiet_NaN();
  long whole = std::numeric_limits<long>::min();  // d when a whole day, else the minimum
  TDateParts parts{};
  Integer doy = 0;  // 0 until asked for
};
thread_local TDecodedDay LastDecoded;

TDecodedDay& Decoded(TDateTime d) {
  TDecodedDay& last = LastDecoded;
  if (std::bit_cast<std::uint64_t>(d) == std::bit_cast<std::uint64_t>(last.d)) return last;
  // The range check keeps the cast to long defined; a fractional d is not whole and never takes
  // the counting path.
  const bool isWhole = d >= -1e15 && d <= 1e15 && static_cast<double>(static_cast<long>(d)) == d;
  const long whole = isWhole ? static_cast<long>(d) : std::numeric_limits<long>::min();
  TDateParts& p = last.parts;
  // Counting applies only to the whole day straight after a whole cached day with its year in
  // 1..9998. For example, 31 December 2023 becomes 1 January 2024 with doy 1.
  if (isWhole && last.whole != std::numeric_limits<long>::min() && whole == last.whole + 1 && p.Year >= 1 &&
      p.Year < 9999) {
    if (p.Day < DaysOfMonth(p.Year, p.Month)) {
      ++p.Day;
      // A doy of 0 means it was never computed, and it stays 0 rather than being counted on.
      last.doy = last.doy == 0 ? 0 : last.doy + 1;
    } else {
      p.Day = 1;
      if (p.Month == 12) {
        p.Month = 1;
        ++p.Year;
        last.doy = 1;
      } else {
        ++p.Month;
        last.doy = last.doy == 0 ? 0 : last.doy + 1;
      }
    }
  } else {
    p = DecodeDays(d);
    // A full decode drops the cached day of year.
    last.doy = 0;
  }
  last.d = d;
  // A fractional d stores the minimum, so the next whole day decodes in full.
  last.whole = whole;
  return last;
}

}  // namespace

// Returns a copy, so later decodes on this thread do not change what the caller holds.
TDateParts DecodeDate(TDateTime d) { return Decoded(d).parts; }

Integer DayOfYear(TDateTime d) {
  static constexpr int DaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  TDecodedDay& day = Decoded(d);
  if (day.doy != 0) return day.doy;
  const TDateParts& p = day.parts;
  // Counted from 1 January where the day number truncates to the decoded day; else (a fraction
  // before day 0, a year outside 1..9999) from the day numbers themselves.
  if ((d >= 0 || day.whole != std::numeric_limits<long>::min()) && p.Year >= 1 && p.Year <= 9999)
    day.doy = DaysBefore[p.Month - 1] + p.Day + (p.Month > 2 && IsLeapYear(p.Year) ? 1 : 0);
  else
    day.doy = static_cast<Integer>(Trunc(d) - Trunc(EncodeDate(p.Year, 1, 1)) + 1);
  return day.doy;
}

bool IsMonthEnd(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  return p.Day == DaysOfMonth(p.Year, p.Month);
}

Integer YearOfDate(TDateTime d) { return DecodeDate(d).Year; }

// n past the year's length runs on into the next year; n = 1 gives 1 January.
TDateTime DateOfDayOfYear(int n, int year) { return EncodeDate(year, 1, 1) + n - 1; }

TDateTime ShiftYears(int k, TDateTime d) {
  const TDateParts p = DecodeDate(d);
  const int y = p.Year + k;
  // For example, moving 29 February 2024 by one year gives 1 March 2025.
  if (p.Month == 2 && p.Day == 29 && !IsLeapYear(y)) return EncodeDate(y, 3, 1);
  return EncodeDate(y, p.Month, p.Day);
}

bool InDateRange(int dy_start, int mn_start, int dy_end, int mn_end, TDateTime d) {
  const int year = YearOfDate(d);
  // A limit that does not exist in this year (29 February of a common year) counts as 1 March.
  auto dayOf = [year](int dy, int mn) {
    const int last = DaysOfMonth(year, mn);
    if (mn == 2 && dy > last) return DayOfYear(EncodeDate(year, 3, 1));
    // Days are clamped to the month, so 31 April counts as 30 April and day 0 as day 1.
    return DayOfYear(EncodeDate(year, mn, dy < 1 ? 1 : (dy > last ? last : dy)));
  };
  const int A = dayOf(dy_start, mn_start);
  const int B = dayOf(dy_end, mn_end);
  const int x = DayOfYear(d);
  // When A is not below B the window wraps over the year end: 1 November to 31 January accepts x
  // >= 305 or x <= 31. Equal limits accept every day.
  if (A < B) return A <= x && x <= B;
  return x >= A || x <= B;
}

void SortValues(double* values, int last) {
  // Two values (last = 1) would give a first gap of 0 and stay unsorted: the gap starts at 1 then.
  int gap = last >= 1 && last / 2 < 1 ? 1 : last / 2;
  while (gap > 0) {
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (int i = 0; i + gap <= last; ++i) {
        if (values[i] > values[i + gap]) {
          const double t = values[i];
          values[i] = static_cast<float>(values[i + gap]);
          values[i + gap] = static_cast<float>(t);
          swapped = true;
        }
      }
    }
    gap /= 2;
  }
}

double Percentile(double* values, int last, double q) {
  SortValues(values, last);
  // q runs 1..100 onto positions 0..last. For example, last = 9 and q = 50 give 9*49/99 = 4.45,
  // which is position 4.
  return values[Round(last * (q - 1) / 99)];
}

std::string FormatShortest(Single value) {
  char buffer[32];
  // The 32-byte buffer holds the longest shortest-form float text.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

std::string FormatFixed(double value, int width, int precision) {
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
  const auto n = static_cast<int>(res.ptr - buf);
  // Width only pads with leading spaces and never cuts: FormatFixed(3.14159, 6, 2) gives "  3.14",
  // and longer text is returned whole.
  std::string s(static_cast<std::size_t>(width > n ? width - n : 0), ' ');
  s.append(buf, res.ptr);
  return s;
}

std::string FormatValue(double value, double f) {
  const double a = value * f;
  const double m = std::fabs(a);
  // Each later test overrides an earlier one, so the last matching band wins. For example, 0.005
  // gives width 6 and precision 4 ("0.0050"), and 250 gives " 250".
  int w = 3, p = 1;
  if (m < 1e-6) { w = 3; p = 1; }
  if (m > 1e-6 && m < 0.01) { w = 6; p = 4; }
  if (m >= 0.01 && a < 0.1) { w = 5; p = 3; }
  if (m >= 0.1 && a < 1) { w = 4; p = 2; }
  if (m >= 1 && a < 10) { w = 4; p = 2; }
  if (m >= 10 && a < 100) { w = 4; p = 1; }
  if (m >= 100) { w = 4; p = 0; }
  return FormatFixed(a, w, p);
}

std::string FormatWhole(double value, double f) { return FormatFixed(value * f, 1, 0); }

// Fixed width of 6 for table cells.
std::string FormatCell(double value, double f, int decimals) { return FormatFixed(value * f, 6, decimals); }

std::string BoolListToText(const std::vector<bool>& list) {
  // For example, {true, false} gives "2;1;0;".
  std::string s = std::to_string(list.size()) + ";";
  for (bool b : list) s += b ? "1;" : "0;";
  return s;
}

std::vector<bool> TextToBoolList(const std::string& text) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (c == ';') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // A last entry with no closing ";" is still kept.
  if (!cur.empty()) parts.push_back(cur);
  std::vector<bool> list;
  // The leading count is skipped, not checked. Any entry other than "1" reads as false, and empty
  // text gives an empty list.
  for (std::size_t i = 1; i < parts.size(); ++i) list.push_back(parts[i] == "1");
  return list;
}

}  // namespace verda

