// Run by CTest twice: as usual and under a decimal-comma locale (LC_ALL=de_DE.UTF-8), where the
// application has switched the C library's number locale. Files written and read by the window's
// process must hold the same numbers either way.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "io/KWSimFileHandling.h"
#include "ui/widgets/SSpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

// The file without the line that holds the time it was saved.
std::string WithoutSaveTime(const std::string& text) {
  return std::regex_replace(text, std::regex("<DateAndTime[^\n]*\n"), "");
}

TEST(DecimalCommaTest, TheLocaleOfTheRunIsInForce) {
  const char* all = std::getenv("LC_ALL");
  if (all == nullptr || std::string(all).rfind("de_DE", 0) != 0) GTEST_SKIP() << "not the decimal-comma run";
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST(DecimalCommaTest, SpinEditNumbersDoNotFollowTheLocale) {
  TSSpinEdit se;
  se.SetIncrement(0.01f);
  Single v = 0.0125f;
  TranFloat(v, &se, true, 100);
  EXPECT_EQ(se.text(), QString("1.250"));
  TranFloat(v, &se, false, 100);
  EXPECT_FLOAT_EQ(v, 0.0125f);
}

TEST(DecimalCommaTest, SimulationFileKeepsItsNumbersThroughSaveAndOpen) {
  const fs::path dir = fs::temp_directory_path() / ("verda_locale_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  TVDFrmOptions options(1);
  TKWsim sim(1);
  ASSERT_TRUE(SaveSimulation(dir / "a.rvsx", sim, options, {}).Ok);
  const std::string first = ReadText(dir / "a.rvsx");
  // Every real number is written with a full stop.
  const std::regex real("Type=\"(Single|Double)\">([^<]*)<");
  int reals = 0;
  for (auto it = std::sregex_iterator(first.begin(), first.end(), real); it != std::sregex_iterator(); ++it, ++reals)
    EXPECT_EQ((*it)[2].str().find(','), std::string::npos) << (*it)[0].str();
  EXPECT_GT(reals, 100);

  TKWsim opened(1);
  TClimateSource climate;
  const TSimFileResult r = OpenSimulation(dir / "a.rvsx", opened, options, climate, false);
  ASSERT_TRUE(r.Ok) << (r.Messages.empty() ? "" : r.Messages.front());
  ASSERT_TRUE(SaveSimulation(dir / "b.rvsx", opened, options, {}).Ok);
  EXPECT_EQ(WithoutSaveTime(ReadText(dir / "b.rvsx")), WithoutSaveTime(first));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace verda::ui
