/*
 * Checks TProgressText in both modes: a log stream (false) gets plain lines, and a terminal stream
 * (true) gets one bar redrawn in place.
 */
#include "io/ProgressText.h"

#include <sstream>

#include <gtest/gtest.h>

namespace verda {
namespace {

// A run reports every day's percent; a log must not fill with a bar frame per report.
TEST(ProgressTextTest, LogGetsOneLinePerTenthAndNoCarriageReturns) {
  std::ostringstream log;
  TProgressText progress(log, false);
  for (Integer p = 0; p <= 100; ++p)
    for (int day = 0; day < 3; ++day) progress.Show(p);
  progress.Finish();
  const std::string text = log.str();
  EXPECT_EQ(text.find('\r'), std::string::npos);
  // 101 percents shown three times each make 303 reports, but only 0, 10, …, 100 produce a line:
  // eleven in all.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
  EXPECT_EQ(text.substr(0, 12), "Progress 0%\n");
  EXPECT_NE(text.find("Progress 100%\n"), std::string::npos);
}

TEST(ProgressTextTest, TerminalBarIsRedrawnInPlaceAndEndedOnce) {
  std::ostringstream tty;
  TProgressText progress(tty, true);
  progress.Show(50);
  progress.Show(100);
  progress.Finish();
  // A second Finish must add no further newline.
  progress.Finish();
  const std::string text = tty.str();
  // One carriage return per Show redraws the bar on the same line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  EXPECT_NE(text.find("] 100%"), std::string::npos);
}

}  // namespace
}  // namespace verda
