/*
 * Tests the climate report writers on a TClimate store filled either with ten years of generated
 * daily values or from a small SILO fixture. The JSON summary is parsed back and compared value by
 * value with the store's summary arrays. Those arrays are indexed from 1, while the JSON arrays
 * start at 0. The daily CSV is split into rows and fields and sampled every 211th row. For each
 * sampled row, the store's current day is set to that row's date so the getters return the values
 * the row should hold. The text summary is only searched for fixed phrases.
 */
#include "io/ClimateReport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TestData.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

// Empty fields in the middle are kept, so "a,,b" gives three parts. A trailing separator adds no
// empty last part, because getline fails once nothing is left. This is why a CSV ending in a
// newline splits into exactly its rows.
std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  for (std::string p; std::getline(in, p, sep);) parts.push_back(p);
  return parts;
}

// The whole string must be consumed. Trailing text or a failed parse is reported as a test
// failure, but the value read so far (or 0) is still returned. Callers compare the result exactly
// with the store's floats, so the CSV must print values that read back to the same float.
float ReadFloat(const std::string& s) {
  float v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  EXPECT_TRUE(res.ec == std::errc() && res.ptr == s.data() + s.size()) << s;
  return v;
}

// Ten years of awkward values: thirds of a millimetre of rain, temperatures in odd hundredths.
std::unique_ptr<TClimate> TenYears() {
  auto c = std::make_unique<TClimate>();
  TClimateDates d;
  d.dt_start = EncodeDate(1901, 1, 1);
  d.dt_end = EncodeDate(1910, 12, 31);
  c->SetDates(d);
  int i = 0;
  // i counts days from 0. The loop covers 1901 to 1910, which is 3652 days including the two leap
  // days of 1904 and 1908. Rain falls only when i is a multiple of 7, and then as a third of i
  // modulo 23 millimetres.
  for (TDateTime t = d.dt_start; t <= d.dt_end; t += 1, ++i) {
    c->SetToday(t);
    c->SetRain(i % 7 == 0 ? static_cast<Single>(i % 23) / 3.0f : 0.0f);
    c->SetTmn(5.0f + static_cast<Single>(i % 97) / 13.0f);
    c->SetTmx(20.0f + static_cast<Single>(i % 89) / 7.0f);
    c->SetRS(1.5e7f + static_cast<Single>(i % 31) * 1.1e5f);
    c->SetVP(1100.0f + static_cast<Single>(i % 17) * 3.3f);
    c->SetFAO56(3.0f + static_cast<Single>(i % 11) / 9.0f);
  }
  // Init and CalcSummary run only after every day is set, so the summary sees all ten complete
  // years.
  c->Init();
  c->CalcSummary();
  return c;
}

TEST(ClimateReportTest, JsonHoldsTheSummaryExactly) {
  auto c = TenYears();
  ASSERT_TRUE(c->Summary().GoodSummary);
  const nlohmann::json j = nlohmann::json::parse(ClimateSummaryJson(*c));
  // Latitude and elevation are never set in TenYears, so these are the values a fresh TClimate
  // holds.
  EXPECT_EQ(j["lat"].get<double>(), -37.0);
  EXPECT_EQ(j["elevation"].get<double>(), 0.0);
  EXPECT_EQ(j["dt_start"], "1901-01-01");
  EXPECT_EQ(j["dt_end"], "1910-12-31");
  EXPECT_EQ(j["yr_start"], 1901);
  EXPECT_EQ(j["yr_end"], 1910);
  EXPECT_EQ(j["GoodSummary"], true);
  const TClimateSummary& s = c->Summary();
  ASSERT_EQ(j["yrRainStats"].size(), 10u);
  ASSERT_EQ(j["pcRain"].size(), 12u);
  // Index k of yrRainStats and m of pcRain start at 1 in the summary but at 0 in the JSON arrays,
  // hence the k - 1 and m - 1.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(j["yrRainStats"][k - 1].get<int>(), s.yrRainStats[k]);
  for (int m = 1; m <= 12; ++m) {
    ASSERT_EQ(j["pcRain"][m - 1].size(), 10u);
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(static_cast<float>(j["pcRain"][m - 1][k - 1].get<double>()), s.pcRain[m][k]) << m << " " << k;
    EXPECT_EQ(static_cast<float>(j["mn_avFAO56"][m - 1].get<double>()), s.mn_avFAO56[m]);
    EXPECT_EQ(static_cast<float>(j["mn_avTsum"][m - 1].get<double>()), s.mn_avTsum[m]);
  }
  // Month and day are padded to two digits.
  EXPECT_EQ(IsoDate(EncodeDate(2004, 2, 9)), "2004-02-09");
}

TEST(ClimateReportTest, DailyCsvReadsBackToTheSameValues) {
  auto c = TenYears();
  const TDateTime today = EncodeDate(1905, 6, 1);
  c->SetToday(today);
  const std::vector<std::string> rows = Split(ClimateDailyCsv(*c), '\n');
  // Writing the CSV walks every day, yet the store's current day must be back where it was
  // afterwards.
  EXPECT_EQ(c->Today(), today);
  // One header row plus one row for each of the 3652 days.
  ASSERT_EQ(rows.size(), 1u + 3652u);
  const std::vector<std::string> header = Split(rows[0], ',');
  // 27 daily columns (date first, SinSolarElevation last at index 26) followed by 24 hourly rain
  // columns at indices 27 to 50.
  ASSERT_EQ(header.size(), 27u + 24u);
  EXPECT_EQ(header[1], "Rain (mm)");
  EXPECT_EQ(header[26], "SinSolarElevation (-)");
  EXPECT_EQ(header[50], "RainH24 (mm)");
  // Sampling every 211th row checks rows 1, 212, 423 and so on up to row 3587.
  for (std::size_t r = 1; r < rows.size(); r += 211) {
    const std::vector<std::string> f = Split(rows[r], ',');
    ASSERT_EQ(f.size(), header.size()) << r;
    // Row r holds day r - 1 counted from 1 January 1901.
    const TDateTime date = EncodeDate(1901, 1, 1) + static_cast<double>(r) - 1;
    EXPECT_EQ(f[0], IsoDate(date));
    c->SetToday(date);
    EXPECT_EQ(ReadFloat(f[1]), c->GetRain());
    EXPECT_EQ(ReadFloat(f[2]), c->GetRS());
    EXPECT_EQ(ReadFloat(f[12]), c->Getdvp_day());
    EXPECT_EQ(ReadFloat(f[17]), c->GetTranspC3());
    EXPECT_EQ(std::stoi(f[19]), c->GetSunSecs());
    EXPECT_EQ(std::stoi(f[22]), c->GetDayLength());
    EXPECT_EQ(ReadFloat(f[26]), c->GetSinSolarElevation());
    // GetRainSubDay is indexed by hour 1 to 24, which maps to fields 27 to 50.
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(ReadFloat(f[26 + static_cast<std::size_t>(h)]), c->GetRainSubDay()[h]);
  }
}

TEST(ClimateReportTest, TextShowsSiteYearsAndStatistics) {
  auto c = std::make_unique<TClimate>();
  // Five days of data make no complete year, so the read succeeds without a summary.
  ASSERT_EQ(ReadSILOFile(*c, test::FixtureDir() / "silo_small.txt"), SILOReadNoSummary);
  std::string t = ClimateSummaryText(*c);
  EXPECT_NE(t.find("latitude -27.5, elevation 45 m"), std::string::npos) << t;
  EXPECT_NE(t.find("1901-01-01 to 1901-01-05 (5 days)"), std::string::npos) << t;
  EXPECT_NE(t.find("Complete years: none"), std::string::npos) << t;
  EXPECT_NE(t.find("No summary"), std::string::npos) << t;

  c = TenYears();
  t = ClimateSummaryText(*c);
  EXPECT_NE(t.find("Complete years: 1901 to 1910"), std::string::npos) << t;
  EXPECT_NE(t.find("Annual rainfall (mm)"), std::string::npos) << t;
  EXPECT_NE(t.find("\nDec "), std::string::npos) << t;
}

}  // namespace
}  // namespace verda
