/*
 * Tests the SILO climate reader: ReadSILOFile fills a TClimate store from a text record and
 * returns a result code, with an optional string naming the problem; ParseSILOText parses text
 * alone into TSILOData; LoadSILOClimate wraps a read with a search for the file and a message for
 * the user. The fixture gives each test its own temporary folder, where edited copies of the
 * fixture records are written. Tests split a record into lines, damage one line or the layout, and
 * join it back. They check the refusal text, that a failed read leaves the store as it was, that
 * reading again restores the file's values, and that the store's capacity bounds the period.
 */
#include "io/SILOReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "TestData.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps any carriage returns, so Windows line ends reach the parser unchanged.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// getline splits on '\n' only, so a '\r' stays at the end of its line; a final newline adds no
// empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every line, the last included, gets a '\n'; an empty vector gives an empty string.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

class SILOReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the random seed and the test's name, so each test writes into a
    // folder of its own, and TearDown removes it with everything written there.
    dir_ = fs::temp_directory_path() / ("verda_silo_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The ofstream is a temporary that is closed at the end of the statement, so the file is
  // complete before its path is returned; writing the same name again replaces it.
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  fs::path dir_;
};

// A damaged line is refused with its line number and what is wrong with it, after the usual
// words; a line with one field more than the heading (a typing slip) no longer shifts its values.
TEST_F(SILOReaderTest, ProblemsSayTheLineAndTheField) {
  const std::string text = ReadText(test::FixtureDir() / "silo_small.txt");
  struct Case {
    const char* Line;  // replaces the line of 3 January 1901, line 22 of the file
    const char* Problem;
  };
  const Case cases[] = {
      {"19010103    3  3-01-1901  2x.1  0  17.6  0   30.2  0   8.2  0   9.5  0  22.4  0   80.0   40.0    2.1",
       "line 22: field 4 (T.Max) \"2x.1\" is not a number"},
      {"19010103    3  3-01-1901  25.1  0  17.6  0   30.2  0   8.2  0   9.5  0  22.4  0   80.0   40.0    ?",
       "line 22: field 18 (FAO56) \"?\" is not a number"},
      {"19010103    3  3-01-1901  1 1  0  17.6  0   30.2  0   8.2  0   9.5  0  22.4  0   80.0   40.0    2.1",
       "line 22: 19 fields where the heading has 18"},
      {"19010103    3  3-01-1901  25.1  0  17.6  0   30.2  0   8.2  0   9.5  0  22.4  0   80.0   40.0",
       "line 22: 17 fields where the heading has 18"},
      {"19010104    4  4-01-1901  25.1  0  17.6  0   30.2  0   8.2  0   9.5  0  22.4  0   80.0   40.0    2.1",
       "line 22: the date is not the day after the line before"},
      {"19010103    3  3-01-1901  25.1  0  17.6  0   30.2  0   8.2  0   9.5  0  1e40  0   80.0   40.0    2.1",
       "line 22: field 14 (VP) is out of range"},
  };
  for (const Case& c : cases) {
    // The lines are made again from the untouched text for each case, so edits never pile up.
    std::vector<std::string> lines = Lines(text);
    for (std::string& line : lines)
      if (line.rfind("19010103", 0) == 0) line = c.Line;
    const fs::path file = Write("bad.txt", Join(lines));
    auto climate = std::make_unique<TClimate>();
    std::string problem;
    EXPECT_EQ(ReadSILOFile(*climate, file, &problem), SILOReadFailed) << c.Line;
    EXPECT_EQ(problem, c.Problem);
    // The load reports the same problem text after ClimateFileProblemMessage and ":\n".
    const TSILOLoadResult load = LoadSILOClimate(*climate, file);
    EXPECT_FALSE(load.Loaded);
    EXPECT_EQ(load.Message, std::string(ClimateFileProblemMessage) + ":\n" + c.Problem);
    // The store is fresh for each case, so a refused read leaves it not set.
    EXPECT_FALSE(climate->ClimateSet());
  }
}

TEST_F(SILOReaderTest, ReadsSiteDaysAndUnits) {
  auto c = std::make_unique<TClimate>();
  // The fixture holds only five days, too few for a summary, so the read returns SILOReadNoSummary
  // while the store is still set.
  ASSERT_EQ(ReadSILOFile(*c, test::FixtureDir() / "silo_small.txt"), SILOReadNoSummary);
  EXPECT_EQ(c->Params().lat, -27.5f);
  EXPECT_EQ(c->Params().elevation, 45);
  // The 1900 line before the first day of 1901 is passed over.
  EXPECT_EQ(c->Dates().dt_start, EncodeDate(1901, 1, 1));
  EXPECT_EQ(c->Dates().dt_end, EncodeDate(1901, 1, 5));
  EXPECT_TRUE(c->ClimateSet());
  EXPECT_FALSE(c->Summary().GoodSummary);

  c->SetToday(EncodeDate(1901, 1, 1));
  EXPECT_EQ(c->GetTmx(), 31.5f);
  EXPECT_EQ(c->GetTmn(), 18.2f);
  EXPECT_EQ(c->GetRain(), 0);
  EXPECT_EQ(c->GetRS(), 20500000);
  EXPECT_EQ(c->GetVP(), 1520);
  EXPECT_EQ(c->GetFAO56(), 5.9f);
  EXPECT_EQ(c->GetWS(), 2);
  EXPECT_GT(c->GetEvapDay(), 0);
  c->SetToday(EncodeDate(1901, 1, 3));
  EXPECT_EQ(c->GetRain(), 30.2f);
  double hourly = 0;
  // The hourly rain is indexed 1 to 24, and the hours add up to the day's 30.2 mm.
  for (int h = 1; h <= 24; ++h) hourly += c->GetRainSubDay()[h];
  EXPECT_NEAR(hourly, 30.2, 1e-5);
}

TEST_F(SILOReaderTest, TrailingBlankLinesAndWindowsLineEndsAreTheNormalEndOfAFile) {
  auto a = std::make_unique<TClimate>();
  auto b = std::make_unique<TClimate>();
  ASSERT_EQ(ReadSILOFile(*a, test::FixtureDir() / "silo_small.txt"), SILOReadNoSummary);
  ASSERT_EQ(ReadSILOFile(*b, test::FixtureDir() / "silo_trailing_blank.txt"), SILOReadNoSummary);
  EXPECT_EQ(a->Params(), b->Params());
  EXPECT_EQ(a->Dates(), b->Dates());
  // Each day's values, the drawn hourly rain among them, must match those of the plain file.
  for (TDateTime t = a->Dates().dt_start; t <= a->Dates().dt_end; t += 1) {
    a->SetToday(t);
    b->SetToday(t);
    EXPECT_EQ(a->GetRS(), b->GetRS());
    EXPECT_EQ(a->GetFAO56(), b->GetFAO56());
    EXPECT_EQ(a->GetRainSubDay(), b->GetRainSubDay());
  }
}

TEST_F(SILOReaderTest, BadFilesAreRefusedAndLeaveTheStoreAsItWas) {
  const std::vector<std::string> good = Lines(ReadText(test::FixtureDir() / "silo_small.txt"));
  const std::size_t firstDay = 19;  // the line of 1 January 1901
  ASSERT_EQ(good[firstDay].substr(0, 8), "19010101");
  using Edit = std::function<void(std::vector<std::string>&)>;
  // The edit captures its arguments by value, so it stays usable after replace returns; it
  // rewrites the first occurrence of from in the given line.
  auto replace = [](std::size_t line, std::string from, std::string to) -> Edit {
    return [=](std::vector<std::string>& l) { l[line].replace(l[line].find(from), from.size(), to); };
  };
  struct Case {
    const char* name;
    Edit edit;
  } cases[] = {
      {"empty", [](auto& l) { l.clear(); }},
      {"too short for the site lines", [](auto& l) { l.resize(14); }},
      {"positive latitude", replace(13, "-27.50", "27.50")},
      {"latitude not after a space", replace(13, "Lat: -27.50", "Lat:-27.50")},
      {"latitude not a number", replace(13, "-27.50", "-27.5x")},
      {"elevation with a space before m", replace(14, "45m", "45 m")},
      {"elevation without a colon", replace(14, "Elevation:", "Elevation")},
      {"no data lines", [&](auto& l) { l.resize(firstDay - 1); }},
      {"data line with 17 fields", [&](auto& l) { l[firstDay + 2].resize(l[firstDay + 2].rfind(' ')); }},
      {"field not a number", replace(firstDay + 2, "30.2", "3O.2")},
      {"radiation beyond a float", replace(firstDay + 2, " 9.5 ", " 9.5e40 ")},
      {"skipped field missing", replace(firstDay + 2, "  0 ", " ")},
      {"impossible date", [&](auto& l) { l.resize(firstDay + 1); l[firstDay].replace(0, 8, "19010229"); }},
      {"month 13", [&](auto& l) { l.resize(firstDay + 1); l[firstDay].replace(0, 8, "19011301"); }},
      {"date after 2100", [&](auto& l) { l.resize(firstDay + 1); l[firstDay].replace(0, 8, "21010101"); }},
      {"date before 1901 inside the data", [&](auto& l) { l.push_back(l[firstDay - 1]); }},
      {"day out of order", [&](auto& l) { std::swap(l[firstDay + 1], l[firstDay + 2]); }},
      {"blank line inside the data", [&](auto& l) { l.insert(l.begin() + firstDay + 2, ""); }},
      {"text after the data", [&](auto& l) { l.push_back("end of record"); }},
  };

  // One good read fills the store; every bad read below goes into this same store, so each must
  // leave it as this read left it.
  auto c = std::make_unique<TClimate>();
  ASSERT_EQ(ReadSILOFile(*c, test::FixtureDir() / "silo_small.txt"), SILOReadNoSummary);
  const TClimateParams params = c->Params();
  const TClimateDates dates = c->Dates();
  c->SetToday(EncodeDate(1901, 1, 3));
  const TSubDayArrayS hourly = c->GetRainSubDay();

  auto expectUntouched = [&](const std::string& what) {
    EXPECT_EQ(c->Params(), params) << what;
    EXPECT_EQ(c->Dates(), dates) << what;
    EXPECT_TRUE(c->ClimateSet()) << what;
    c->SetToday(EncodeDate(1901, 1, 3));
    EXPECT_EQ(c->GetRain(), 30.2f) << what;
    EXPECT_EQ(c->GetRainSubDay(), hourly) << what;
  };
  // Each case starts again from the good lines, so only that case's edit is in the file.
  for (const auto& k : cases) {
    std::vector<std::string> lines = good;
    k.edit(lines);
    EXPECT_EQ(ReadSILOFile(*c, Write("bad.txt", Join(lines))), SILOReadFailed) << k.name;
    expectUntouched(k.name);
  }
  for (const char* name : {"silo_gap.txt", "silo_repeated.txt", "missing.txt"}) {
    EXPECT_EQ(ReadSILOFile(*c, test::FixtureDir() / name), SILOReadFailed) << name;
    expectUntouched(name);
  }
  // A folder in place of a file is also refused.
  EXPECT_EQ(ReadSILOFile(*c, dir_), SILOReadFailed) << "a folder";
}

TEST_F(SILOReaderTest, DamagedTextIsRefusedOrReadWhole) {
  const std::string good = ReadText(test::FixtureDir() / "silo_small.txt");
  const std::string alphabet = "0123456789 -.:m\n\rx";
  // A fixed seed makes the 3000 damaged texts the same on every run.
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    // A linear congruential step; dropping the low 8 bits before the modulo avoids the weakest low
    // bits.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    // Each text gets 1 to 4 edits: a character replaced, up to 40 characters erased, or one
    // character inserted, with characters drawn from those the file uses plus 'x'.
    for (std::uint32_t k = 0, edits = 1 + next(4); k < edits; ++k) {
      const std::size_t at = next(static_cast<std::uint32_t>(text.size()));
      switch (next(3)) {
        case 0: text[at] = alphabet[next(static_cast<std::uint32_t>(alphabet.size()))]; break;
        case 1: text.erase(at, 1 + next(40)); break;
        default: text.insert(at, 1, alphabet[next(static_cast<std::uint32_t>(alphabet.size()))]);
      }
    }
    TSILOData data;
    // Refusal is the expected result for most damage; only accepted texts are checked.
    if (!ParseSILOText(text, data)) continue;
    // Whatever is accepted is a whole run of days from 1901 on, with finite values.
    ASSERT_FALSE(data.Days.empty());
    ASSERT_GE(data.dt_start, EncodeDate(1901, 1, 1));
    ASSERT_LE(data.lat, 0);
    for (const TSILODay& d : data.Days)
      ASSERT_TRUE(std::isfinite(d.Tmx) && std::isfinite(d.Rain) && std::isfinite(d.RS) && std::isfinite(d.VP)) << text;
  }
}

TEST_F(SILOReaderTest, StoreCapacityBoundsThePeriod) {
  const std::vector<std::string> good = Lines(ReadText(test::FixtureDir() / "silo_small.txt"));
  // The first 19 lines run up to the 1900 line, so the written days start at 1 January 1901.
  std::vector<std::string> head(good.begin(), good.begin() + 19);
  // The 8-character date stamp is cut off 2 January's line; every appended day repeats the rest
  // verbatim, so each day has the same values.
  const std::string rest = good[20].substr(8);
  std::string text = Join(head);
  TDateTime t = EncodeDate(1901, 1, 1);
  auto append = [&] {
    const TDateParts p = DecodeDate(t);
    char stamp[9];
    // Nine bytes hold the eight digits and the terminator.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d", p.Year, p.Month, p.Day);
    text += stamp + rest + "\n";
    t += 1;
  };
  // Exactly MaxClimateDays days fill the store, which the test expects to end in 2050.
  for (int i = 0; i < MaxClimateDays; ++i) append();
  auto c = std::make_unique<TClimate>();
  EXPECT_EQ(ReadSILOFile(*c, Write("full.txt", text)), SILOReadGood);
  EXPECT_EQ(c->Dates().dt_end - c->Dates().dt_start + 1, MaxClimateDays);
  EXPECT_EQ(c->Dates().yr_end, 2050);
  EXPECT_EQ(c->Summary().yrRainStats[2], 4599);  // 365 days of 12.6 mm
  // 366 days of 12.6 mm make 4611.6, shown as 4612.
  EXPECT_EQ(c->Summary().yrRainStats[10], 4612);
  // One day past capacity makes the file too long, and the read is refused.
  append();
  EXPECT_EQ(ReadSILOFile(*c, Write("over.txt", text)), SILOReadFailed);
}

TEST_F(SILOReaderTest, LoadFindsAMovedFileAndNamesTheProblem) {
  auto c = std::make_unique<TClimate>();
  TClimateParams p = c->Params();
  p.WS_const = false;
  p.CO2_const = false;
  c->SetParams(p);

  // The folder does not exist; the third argument of the next call is another folder, where the
  // file is looked for by its name.
  const fs::path elsewhere = fs::path("/nonexistent/folder") / "silo_small.txt";
  TSILOLoadResult r = LoadSILOClimate(*c, elsewhere, test::FixtureDir());
  EXPECT_TRUE(r.FileFound);
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.ReadResult, SILOReadNoSummary);
  EXPECT_EQ(r.FileName, test::FixtureDir() / "silo_small.txt");
  EXPECT_TRUE(r.Message.empty());
  // Both flags were cleared before the load, and a successful load sets them again.
  EXPECT_TRUE(c->Params().WS_const);
  EXPECT_TRUE(c->Params().CO2_const);

  r = LoadSILOClimate(*c, elsewhere);
  EXPECT_FALSE(r.FileFound);
  EXPECT_FALSE(r.Loaded);
  // Without a folder to search, the message names the path it could not find.
  EXPECT_EQ(r.Message, "Unable to locate the file:\n\r\n\r/nonexistent/folder/silo_small.txt");

  r = LoadSILOClimate(*c, test::FixtureDir() / "silo_gap.txt");
  EXPECT_TRUE(r.FileFound);
  EXPECT_FALSE(r.Loaded);
  EXPECT_EQ(r.ReadResult, SILOReadFailed);
  EXPECT_EQ(r.Message, "There is a problem with the climate file:\nline 22: the date is not the day after the line before");
}

// The drivers of every day and the state a read leaves behind: the current day and the generator.
void ExpectSameRead(TClimate& a, TClimate& b) {
  EXPECT_EQ(a.Generator().Seed(), b.Generator().Seed());
  EXPECT_EQ(a.Today(), b.Today());
  EXPECT_EQ(a.Params(), b.Params());
  EXPECT_EQ(a.Dates(), b.Dates());
  for (TDateTime t = a.Dates().dt_start; t <= a.Dates().dt_end; t += 1) {
    a.SetToday(t);
    b.SetToday(t);
    ASSERT_EQ(a.GetRain(), b.GetRain()) << t;
    ASSERT_EQ(a.GetRainSubDay(), b.GetRainSubDay()) << t;
    ASSERT_EQ(a.GetEvapDay(), b.GetEvapDay()) << t;
    ASSERT_EQ(a.GetTmx(), b.GetTmx()) << t;
  }
}

TEST_F(SILOReaderTest, ReadingAgainGivesWhatAFirstReadGives) {
  const std::string text = ReadText(test::FixtureDir() / "silo_small.txt");
  const fs::path file = Write("climate.txt", text);
  auto once = std::make_unique<TClimate>();
  ASSERT_EQ(ReadSILOFile(*once, file), SILOReadNoSummary);

  // Unchanged text into an unchanged store, after the day has moved on.
  auto twice = std::make_unique<TClimate>();
  ASSERT_EQ(ReadSILOFile(*twice, file), SILOReadNoSummary);
  // The day is moved before reading again; ExpectSameRead then requires the same current day as
  // after a first read.
  twice->SetToday(twice->Dates().dt_start);
  ASSERT_EQ(ReadSILOFile(*twice, file), SILOReadNoSummary);
  ExpectSameRead(*once, *twice);

  // A store changed since the read gets the file's values back.
  const TDateTime day = twice->Dates().dt_start + 3;
  twice->SetToday(day);
  const Single rain = twice->GetRain();
  // The changed rain must be replaced by the file's value on the next read.
  twice->SetRain(rain + 50);
  ASSERT_EQ(ReadSILOFile(*twice, file), SILOReadNoSummary);
  ExpectSameRead(*once, *twice);

  // So does a store whose parameters changed, and a store another file was read into since.
  TClimateParams params = twice->Params();
  // A parameter changed with SetParams survives a read of the same file, as checked below.
  params.RainHours[0] = 3;
  twice->SetParams(params);
  ASSERT_EQ(ReadSILOFile(*twice, file), SILOReadNoSummary);
  auto other = std::make_unique<TClimate>();
  // Another file goes into a separate store between the two reads of twice.
  ASSERT_EQ(ReadSILOFile(*other, test::FixtureDir() / "silo_trailing_blank.txt"), SILOReadNoSummary);
  ASSERT_EQ(ReadSILOFile(*twice, file), SILOReadNoSummary);
  twice->SetToday(day);
  EXPECT_EQ(twice->GetRain(), rain);
  EXPECT_EQ(twice->Params().RainHours[0], 3);

  // Changed text is read again.
  std::vector<std::string> lines = Lines(text);
  for (std::string& line : lines)
    if (line.rfind("19010104", 0) == 0) line.replace(line.find("33.0"), 4, "35.5");
  ASSERT_EQ(ReadSILOFile(*twice, Write("climate.txt", Join(lines))), SILOReadNoSummary);
  twice->SetToday(EncodeDate(1901, 1, 4));
  once->SetToday(EncodeDate(1901, 1, 4));
  EXPECT_EQ(once->GetTmx(), 33.0f);
  EXPECT_EQ(twice->GetTmx(), 35.5f);
}

TEST_F(SILOReaderTest, AFileThatGrewOrShrankSinceTheLastReadIsReadAgain) {
  const std::string text = ReadText(test::FixtureDir() / "silo_small.txt");
  std::vector<std::string> fewer = Lines(text);
  while (!fewer.empty() && fewer.back().rfind("19010105", 0) != 0) fewer.pop_back();
  ASSERT_FALSE(fewer.empty());
  std::string sixth = fewer.back();
  fewer.pop_back();
  std::vector<std::string> more = fewer;
  // more ends with 5 January and then a copy restamped as 6 January, with both the leading stamp
  // and the written date changed.
  more.push_back(sixth);
  sixth.replace(0, 8, "19010106");
  sixth.replace(sixth.find(" 5-01-1901"), 10, " 6-01-1901");
  more.push_back(sixth);
  const struct {
    const char* what;
    std::string text;
    TDateTime lastDay;
  } cases[] = {{"a day fewer", Join(fewer), EncodeDate(1901, 1, 4)},
               {"a day more", Join(more), EncodeDate(1901, 1, 6)}};
  for (const auto& c : cases) {
    // The original is written first and read, then the same name is overwritten with the changed
    // text, so the second read must notice the new end date.
    const fs::path file = Write("climate.txt", text);
    auto climate = std::make_unique<TClimate>();
    ASSERT_EQ(ReadSILOFile(*climate, file), SILOReadNoSummary) << c.what;
    ASSERT_EQ(climate->Dates().dt_end, EncodeDate(1901, 1, 5)) << c.what;
    ASSERT_EQ(ReadSILOFile(*climate, Write("climate.txt", c.text)), SILOReadNoSummary) << c.what;
    EXPECT_EQ(climate->Dates().dt_end, c.lastDay) << c.what;
  }
}

TEST_F(SILOReaderTest, RealRecord) {
  // The shared records are optional; without them the test is skipped, not failed.
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "shared climate records absent";
  auto c = std::make_unique<TClimate>();
  ASSERT_EQ(ReadSILOFile(*c, test::SharedDataDir() / "AU_Dalby_fao56.txt"), SILOReadGood);
  EXPECT_EQ(c->Params().lat, -27.18f);
  EXPECT_EQ(c->Params().elevation, 344);
  EXPECT_EQ(c->Dates().dt_start, EncodeDate(1901, 1, 1));
  EXPECT_EQ(c->Dates().dt_end, EncodeDate(1951, 12, 31));
  EXPECT_EQ(c->Dates().yr_start, 1901);
  EXPECT_EQ(c->Dates().yr_end, 1951);

  const TClimateSummary& s = c->Summary();
  ASSERT_TRUE(s.GoodSummary);
  EXPECT_GT(s.yrRainStats[1], 450);  // a semi-arid summer-rain site
  EXPECT_LT(s.yrRainStats[1], 900);
  // Indices 2 to 10 of yrRainStats must not decrease, and index 2 lies at or below index 1.
  for (int j = 3; j <= 10; ++j) EXPECT_LE(s.yrRainStats[j - 1], s.yrRainStats[j]) << j;
  EXPECT_LE(s.yrRainStats[2], s.yrRainStats[1]);
  EXPECT_GT(s.pcRain[1][1], s.pcRain[8][1]);      // January wetter than August
  EXPECT_GT(s.mn_avTsum[1], s.mn_avTsum[7]);      // and warmer
  EXPECT_GT(s.mn_avFAO56[12], s.mn_avFAO56[6]);

  for (TDateTime t = c->Dates().dt_start; t <= c->Dates().dt_end; t += 1) {
    c->SetToday(t);
    double hourly = 0;
    for (int h = 1; h <= 24; ++h) hourly += c->GetRainSubDay()[h];
    // The tolerance grows with the day's rain: 50 mm allows a difference of 0.0051.
    ASSERT_NEAR(hourly, c->GetRain(), 1e-4 * (1 + c->GetRain())) << t;
    ASSERT_LE(c->GetSunSecs(), c->GetDayLength()) << t;
    ASSERT_GE(c->GetEvapDay(), 0) << t;
    ASSERT_GE(c->GetTranspC3(), c->GetTranspC4()) << t;
    ASSERT_TRUE(c->GetRHmn() > 0 && c->GetRHmn() <= c->GetRHmx() && c->GetRHmx() <= 1) << t;
    ASSERT_TRUE(std::isfinite(c->GetEvapDay()) && std::isfinite(c->GetJdPPF())) << t;
  }

  // Reading again draws the same hours of rain.
  auto again = std::make_unique<TClimate>();
  ASSERT_EQ(ReadSILOFile(*again, test::SharedDataDir() / "AU_Dalby_fao56.txt"), SILOReadGood);
  // A 97-day step samples the record across all its years and seasons.
  for (TDateTime t = c->Dates().dt_start; t <= c->Dates().dt_end; t += 97) {
    c->SetToday(t);
    again->SetToday(t);
    ASSERT_EQ(c->GetRainSubDay(), again->GetRainSubDay()) << t;
  }
}

}  // namespace
}  // namespace verda
