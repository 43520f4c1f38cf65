/*
 * Checks the date and text helpers: serial day numbers, their encoding and decoding, day of year,
 * month lengths, year shifts, and calendar ranges that may wrap the year end. It also covers
 * percentiles and sorting, value formatting chosen by size, and a semicolon text format for lists
 * of flags. Decoding is exercised across whole centuries, with half days, and with jumps back and
 * forth. The calls are repeated because results must not depend on the order of earlier calls.
 */
#include "model/KWUtils.h"

#include <gtest/gtest.h>

namespace verda {
namespace {

TEST(KWUtilsTest, DateArithmetic) {
  // Serial day 0 is 30 December 1899, and 1 January 2000 is day 36526.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  const TDateParts p = DecodeDate(36526);
  EXPECT_EQ(p.Year, 2000);
  EXPECT_EQ(p.Month, 1);
  EXPECT_EQ(p.Day, 1);
  EXPECT_EQ(DayOfYear(EncodeDate(2000, 12, 31)), 366);
  EXPECT_EQ(DayOfYear(EncodeDate(2001, 12, 31)), 365);
  EXPECT_EQ(DaysOfMonth(1900, 2), 28);
  EXPECT_EQ(DaysOfMonth(2000, 2), 29);
  EXPECT_EQ(DaysOfMonth(2000, 13), 0);
  // Shifting 29 February into a common year lands on 1 March. Shifting it four years, into a leap
  // year, keeps 29 February.
  EXPECT_EQ(ShiftYears(1, EncodeDate(2000, 2, 29)), EncodeDate(2001, 3, 1));
  EXPECT_EQ(ShiftYears(4, EncodeDate(2000, 2, 29)), EncodeDate(2004, 2, 29));
  EXPECT_TRUE(IsMonthEnd(EncodeDate(2001, 2, 28)));
  // 28 February 2000 is not the end of its month because 2000 is a leap year.
  EXPECT_FALSE(IsMonthEnd(EncodeDate(2000, 2, 28)));
  // Day 60 of 2000 is 31 + 29, which is 29 February.
  EXPECT_EQ(DateOfDayOfYear(60, 2000), EncodeDate(2000, 2, 29));
  EXPECT_EQ(YearOfDate(EncodeDate(1901, 7, 4)), 1901);
}

// Dates decoded day after day, with fractions of a day (from day 0 on), and with jumps back and
// forth in between, agree with the dates they were encoded from.
TEST(KWUtilsTest, DecodingInAnyOrderAgreesWithEncoding) {
  const auto check = [](int y, int m, int d, double fraction) {
    const TDateTime x = EncodeDate(y, m, d) + fraction;
    const TDateParts p = DecodeDate(x);
    ASSERT_EQ(p.Year, y);
    ASSERT_EQ(p.Month, m);
    ASSERT_EQ(p.Day, d);
    // The day of the year must equal the offset from 1 January plus one.
    ASSERT_EQ(DayOfYear(x), static_cast<Integer>(EncodeDate(y, m, d) - EncodeDate(y, 1, 1)) + 1);
  };
  for (const double fraction : {0.0, 0.5}) {
    // Half-day values are tried only from 1900 on, where every serial is positive.
    for (int y = fraction > 0 ? 1900 : 1899; y <= 2101; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= DaysOfMonth(y, m); ++d) check(y, m, d, fraction);
  }
  // These single checks jump back and forth after the sweep, out to the year 9999.
  check(2000, 3, 1, 0);
  check(1950, 6, 30, 0);
  check(1950, 7, 1, 0);
  check(9998, 12, 31, 0);
  check(9999, 1, 1, 0);
  // The day of the year asked for only after the date was decoded, then the next days.
  DecodeDate(EncodeDate(2004, 2, 27));
  EXPECT_EQ(DayOfYear(EncodeDate(2004, 2, 27)), 58);
  EXPECT_EQ(DayOfYear(EncodeDate(2004, 2, 28)), 59);
  EXPECT_EQ(DayOfYear(EncodeDate(2004, 2, 29)), 60);
  EXPECT_EQ(DecodeDate(EncodeDate(2004, 3, 1)).Month, 3);
  EXPECT_EQ(DayOfYear(EncodeDate(2004, 3, 1)), 61);
}

TEST(KWUtilsTest, DateRanges) {
  // A range from 1 November to 30 April wraps the year end, so 15 January falls inside it.
  EXPECT_TRUE(InDateRange(1, 11, 30, 4, EncodeDate(2001, 1, 15)));
  EXPECT_FALSE(InDateRange(1, 11, 30, 4, EncodeDate(2001, 6, 15)));
  EXPECT_TRUE(InDateRange(1, 3, 31, 5, EncodeDate(2001, 3, 1)));
  EXPECT_FALSE(InDateRange(1, 3, 31, 5, EncodeDate(2001, 6, 1)));
  // A range whose start and end are the same day covers the whole year.
  EXPECT_TRUE(InDateRange(5, 5, 5, 5, EncodeDate(2001, 9, 9)));  // whole year
  // 29 February as a limit in a common year counts as 1 March.
  EXPECT_TRUE(InDateRange(29, 2, 30, 4, EncodeDate(2001, 3, 1)));
  EXPECT_FALSE(InDateRange(29, 2, 30, 4, EncodeDate(2001, 2, 28)));
}

TEST(KWUtilsTest, SortingAndPercentiles) {
  std::vector<double> v{5, 3, 9, 1, 7, 10, 2, 8, 4, 6, 0};
  EXPECT_EQ(Percentile(v, 10, 50), 5);
  EXPECT_EQ(Percentile(v, 10, 95), 9);
  EXPECT_EQ(Percentile(v, 10, 1), 0);
  EXPECT_EQ(Percentile(v, 10, 100), 10);
  std::vector<double> two{2, 1};
  SortValues(two, 1);
  EXPECT_EQ(two[0], 1);
  std::vector<double> precise{0.1, 0.05};
  SortValues(precise, 1);
  // A value moved by SortValues comes back at single precision, so the expected value is 0.05f
  // widened to double.
  EXPECT_EQ(precise[0], static_cast<double>(0.05f));  // moved values are kept in single precision
}

TEST(KWUtilsTest, FormatValueChoosesFormatBySize) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{0.05, "0.050"}, {250, " 250"}, {0, "0.0"}, {0.005, "0.0050"},
               {0.5, "0.50"},   {5, "5.00"},   {50, "50.0"}, {-3, "-3.00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatValue(c.v, 1), c.text) << c.v;
  // The second argument scales the value first, so 0.25 × 100 is formatted as 25.
  EXPECT_EQ(FormatValue(0.25, 100), "25.0");
  EXPECT_EQ(FormatWhole(2.6, 1), "3");
  EXPECT_EQ(FormatCell(1.5, 1, 2), "  1.50");
}

TEST(KWUtilsTest, BoolListText) {
  // The text starts with the count of flags, then gives each flag as 1 or 0. Every item is
  // followed by a semicolon.
  EXPECT_EQ(BoolListToText({true, false, true}), "3;1;0;1;");
  EXPECT_EQ(TextToBoolList("3;1;0;1;"), (std::vector<bool>{true, false, true}));
  // The count limits the list to two flags, and an unreadable item such as "x" is read as false.
  EXPECT_EQ(TextToBoolList("2;1;x;"), (std::vector<bool>{true, false}));
  EXPECT_TRUE(TextToBoolList("").empty());
}

}  // namespace
}  // namespace verda
