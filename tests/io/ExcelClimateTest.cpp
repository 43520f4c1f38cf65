/*
 * Tests reading daily climate from a worksheet into a TClimate store. It covers the date-range
 * search FindExcelDateRange, ReadExcelClimate with its sheet, column and vapour-pressure unit
 * parameters, the column-letter helpers, and LoadExcelClimate, which locates and opens the file
 * first. Workbooks come from fixtures in several formats or are written by WriteClimateWorkbook
 * into a temporary folder made for each test. Day values are checked against test::DayValues.
 * StateOf snapshots the store so that failed reads can be shown to leave it exactly as it was.
 */
#include "io/ExcelClimate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "TestData.h"
#include "WorkbookWriter.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

// The exact message expected for every ExcelReadNoDates case. Its paragraphs are separated by
// "\n\r\n\r".
const std::string GapMessage =
    "There is a problem with the Excel climate file.\n\r\n\rIt must have at least 10 years of continuous "
    "data.\n\r\n\rDates prior to 1901 are ignored.";

// What a read may change in the store: the period and the inputs of its days.
struct TStoreState {
  TClimateDates Dates;
  // For each day of the period, in order: rain, RS, Tmn, Tmx, VP, WS, CO2 and FAO56. The defaulted
  // operator== compares the dates and every one of these values.
  std::vector<std::vector<Single>> Days;
  friend bool operator==(const TStoreState&, const TStoreState&) = default;
};

// Walks the period by calling SetToday on each day. This moves the store's current day, leaving it
// on dt_end.
TStoreState StateOf(TClimate& climate) {
  TStoreState s{climate.Dates(), {}};
  for (TDateTime d = s.Dates.dt_start; d <= s.Dates.dt_end; d += 1) {
    climate.SetToday(d);
    s.Days.push_back({climate.GetRain(), climate.GetRS(), climate.GetTmn(), climate.GetTmx(), climate.GetVP(),
                      climate.GetWS(), climate.GetCO2(), climate.GetFAO56()});
  }
  return s;
}

class ExcelClimateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempFolder("verda-excel-climate");
    climate_ = std::make_unique<TClimate>();
  }
  void TearDown() override { fs::remove_all(dir_); }

  TWorkbook Open(const fs::path& file) {
    TWorkbook book;
    std::string error;
    // A workbook that fails to open is reported as a test failure but is still returned, unopened.
    EXPECT_TRUE(book.Open(file, error)) << file << ": " << error;
    return book;
  }

  Integer Read(const fs::path& file, const TClimateFileParamsExcel& params) {
    // message_ is overwritten by each read. Tests read it right after the call they check.
    return ReadExcelClimate(*climate_, Open(file), params, message_);
  }

  TClimateFileParamsExcel Params(const std::string& sheet, bool kPa = false) {
    TClimateFileParamsExcel p;
    p.ClimateWS = sheet;
    p.vp_kPa = kPa;
    return p;
  }

  // Expected values come from test::DayValues(i). RS is that value times 1000000, and VP is its
  // value times 100, so 12.5 becomes 1250. Indices 5 and 6 are not checked here.
  void ExpectDay(TDateTime date, int i) {
    climate_->SetToday(date);
    const std::vector<double> v = test::DayValues(i);
    EXPECT_FLOAT_EQ(climate_->GetRain(), static_cast<Single>(v[0])) << i;
    EXPECT_FLOAT_EQ(climate_->GetTmn(), static_cast<Single>(v[1])) << i;
    EXPECT_FLOAT_EQ(climate_->GetTmx(), static_cast<Single>(v[2])) << i;
    EXPECT_FLOAT_EQ(climate_->GetRS(), static_cast<Single>(v[3] * 1000000.0)) << i;
    EXPECT_FLOAT_EQ(climate_->GetVP(), static_cast<Single>(v[4] * 100.0)) << i;
    EXPECT_FLOAT_EQ(climate_->GetFAO56(), static_cast<Single>(v[7])) << i;
  }

  fs::path dir_;
  std::unique_ptr<TClimate> climate_;
  std::string message_;
};

TEST_F(ExcelClimateTest, DatesFromRowThreeGiveTheRangeAndTheDailyValues) {
  struct Case {
    int days;
    Integer lastRow;
    Integer result;
  };
  // 3650 days fill rows 3 to 3652 but only nine complete years; 3652 days are ten.
  for (const Case c : {Case{3650, 3652, ExcelReadNoSummary}, Case{3652, 3654, ExcelReadGood}}) {
    const fs::path file = dir_ / ("days" + std::to_string(c.days) + ".xlsx");
    test::TClimateSheetSpec sheetDef;
    sheetDef.Days = c.days;
    ASSERT_TRUE(test::WriteClimateWorkbook(file, {sheetDef}));
    TWorksheet sheet;
    std::string error;
    ASSERT_TRUE(Open(file).ReadSheet("Site", sheet, error));
    const TExcelDateRange range = FindExcelDateRange(sheet, 1);
    EXPECT_EQ(range.FirstRow, 3);
    EXPECT_EQ(range.LastRow, c.lastRow);
    EXPECT_EQ(range.FirstDate, EncodeDate(2001, 1, 1));
    EXPECT_EQ(range.LastDate, EncodeDate(2001, 1, 1) + c.days - 1);

    EXPECT_EQ(Read(file, Params("Site")), c.result) << message_;
    // Neither successful result leaves a message.
    EXPECT_TRUE(message_.empty());
    EXPECT_EQ(climate_->Dates().dt_start, EncodeDate(2001, 1, 1));
    EXPECT_EQ(climate_->Dates().dt_end, EncodeDate(2001, 1, 1) + c.days - 1);
    EXPECT_EQ(climate_->Summary().GoodSummary, c.result == ExcelReadGood);
    // Checks the first, second, 1001st and last day.
    for (int i : {0, 1, 1000, c.days - 1}) ExpectDay(EncodeDate(2001, 1, 1) + i, i);
  }
}

TEST_F(ExcelClimateTest, EveryKindOfWorkbookAndDateCellReadsTheSameClimate) {
  struct Case {
    fs::path file;
    std::string sheet;
    bool kPa;
  };
  const fs::path fixtures = test::FixtureDir();
  const std::vector<Case> cases = {
      {fixtures / "climate_openpyxl.xlsx", "Site", false},
      {fixtures / "climate_openpyxl.xlsx", "custom DATE", false},
      {fixtures / "climate_openpyxl.xlsx", "Text dates kPa", true},
      {fixtures / "climate_1904.xlsx", "Site", false},
      {fixtures / "climate_hand.xlsx", "Site", false},
      {fixtures / "climate_hand.ods", "Site", false},
      {fixtures / "climate_hand.ods", "Formulas", false},
      {fixtures / "Site.csv", "Site", false},
      {fixtures / "climate_biff8.xls", "Site", false},
  };
  for (const Case& c : cases) {
    // A fresh store for each case, so no earlier read can supply the values checked.
    climate_ = std::make_unique<TClimate>();
    // Each source holds 40 days, 1 January to 9 February 2001, which is too short for a summary.
    EXPECT_EQ(Read(c.file, Params(c.sheet, c.kPa)), ExcelReadNoSummary) << c.file << " " << c.sheet << message_;
    EXPECT_EQ(climate_->Dates().dt_start, EncodeDate(2001, 1, 1)) << c.file;
    EXPECT_EQ(climate_->Dates().dt_end, EncodeDate(2001, 2, 9)) << c.file;
    climate_->SetToday(EncodeDate(2001, 1, 4));
    EXPECT_FLOAT_EQ(climate_->GetRain(), 4.5f) << c.file;
    EXPECT_FLOAT_EQ(climate_->GetRS(), 13.5e6f) << c.file;
    EXPECT_FLOAT_EQ(climate_->GetTmx(), 23) << c.file;
    // The kPa sheet holds 1.55 and is read with vp_kPa set, giving the same 1550 as 15.5 hPa.
    EXPECT_FLOAT_EQ(climate_->GetVP(), 1550) << c.file;  // 15.5 hPa or 1.55 kPa
  }
}

TEST_F(ExcelClimateTest, VapourPressureInHPaOrKPa) {
  const fs::path file = dir_ / "vp.xlsx";
  test::TClimateSheetSpec hPa;
  hPa.Days = 30;
  test::TClimateSheetSpec kPa = hPa;
  kPa.Name = "kPa";
  kPa.VpInKPa = true;
  ASSERT_TRUE(test::WriteClimateWorkbook(file, {hPa, kPa}));
  struct Case {
    std::string sheet;
    bool kPa;
    Single vp;  // day 0 holds 12.5 hPa
  };
  // The third case reads the kPa sheet as if it were hPa. Its 1.25 becomes 125, so the flag alone
  // decides the unit.
  for (const Case& c : {Case{"Site", false, 1250}, Case{"kPa", true, 1250}, Case{"kPa", false, 125}}) {
    ASSERT_EQ(Read(file, Params(c.sheet, c.kPa)), ExcelReadNoSummary) << message_;
    climate_->SetToday(EncodeDate(2001, 1, 1));
    EXPECT_FLOAT_EQ(climate_->GetVP(), c.vp) << c.sheet << " " << c.kPa;
  }
}

TEST_F(ExcelClimateTest, ConstantWindSpeedAndCO2LeaveTheirColumnsUnread) {
  const fs::path file = test::FixtureDir() / "climate_openpyxl.xlsx";
  TClimateFileParamsExcel p = Params("Site");
  // Columns 100 and 101 are CV and CW, which is why the failure messages below name CV3 and CW3,
  // row 3 being the first data row.
  p.col_WS = 100;  // empty columns: reading them would fail
  p.col_CO2 = 101;
  // A fresh store treats wind speed and CO2 as constants, so neither column is read yet.
  ASSERT_TRUE(climate_->Params().WS_const && climate_->Params().CO2_const);
  EXPECT_EQ(Read(file, p), ExcelReadNoSummary) << message_;

  // With WS_const cleared, the empty column 100 is read and the read fails.
  TClimateParams cp = climate_->Params();
  cp.WS_const = false;
  climate_->SetParams(cp);
  EXPECT_EQ(Read(file, p), ExcelReadFailed);
  EXPECT_NE(message_.find("Cell CV3 of the worksheet Site holds no number."), std::string::npos) << message_;

  // Column 7 (G) holds the wind speed, which is 4 on 2 January.
  p.col_WS = 7;
  EXPECT_EQ(Read(file, p), ExcelReadNoSummary) << message_;
  climate_->SetToday(EncodeDate(2001, 1, 2));
  EXPECT_FLOAT_EQ(climate_->GetWS(), 4);

  // cp still has WS_const cleared. Now CO2 is read from a column as well, first from the empty
  // column 101 and then from column 8.
  cp.CO2_const = false;
  climate_->SetParams(cp);
  EXPECT_EQ(Read(file, p), ExcelReadFailed);
  EXPECT_NE(message_.find("Cell CW3 "), std::string::npos) << message_;
  p.col_CO2 = 8;
  EXPECT_EQ(Read(file, p), ExcelReadNoSummary) << message_;
  climate_->SetToday(EncodeDate(2001, 1, 2));
  EXPECT_FLOAT_EQ(climate_->GetCO2(), 401);
}

TEST_F(ExcelClimateTest, DatesBefore1901ArePassedOver) {
  const fs::path file = test::FixtureDir() / "climate_openpyxl.xlsx";
  TWorksheet sheet;
  std::string error;
  ASSERT_TRUE(Open(file).ReadSheet("Old", sheet, error));
  const TExcelDateRange range = FindExcelDateRange(sheet, 1);
  EXPECT_EQ(range.FirstRow, 5);  // rows 3 and 4 hold 30 and 31 December 1900
  EXPECT_EQ(range.FirstDate, EncodeDate(1901, 1, 1));
  EXPECT_EQ(range.LastRow, 44);

  ASSERT_EQ(Read(file, Params("Old")), ExcelReadNoSummary) << message_;
  EXPECT_EQ(climate_->Dates().dt_start, EncodeDate(1901, 1, 1));
  climate_->SetToday(EncodeDate(1901, 1, 1));
  // Rain of 3.0 on 1 January 1901 comes from row 5, the first row the date range keeps.
  EXPECT_FLOAT_EQ(climate_->GetRain(), 3.0f);  // the third row of data
}

// Failed reads: the result, the message, and the store exactly as before.
TEST_F(ExcelClimateTest, FailedReadsGiveTheirResultAndMessageAndLeaveTheStoreAlone) {
  const fs::path file = test::FixtureDir() / "climate_openpyxl.xlsx";
  // Both written sheets hold 3652 days with day 2000 left out. One has real date cells; the other
  // has the dates as text.
  const fs::path written = dir_ / "gap.xlsx";
  test::TClimateSheetSpec gap;
  gap.Days = 3652;
  gap.SkipDay = 2000;
  test::TClimateSheetSpec textGap = gap;
  textGap.Name = "Text gap";
  textGap.DatesAsText = true;
  ASSERT_TRUE(test::WriteClimateWorkbook(written, {gap, textGap}));

  // A good read first fills the store, so each failure below can be compared against a known,
  // non-empty state.
  ASSERT_EQ(Read(test::FixtureDir() / "climate_hand.ods", Params("Site")), ExcelReadNoSummary);
  const TStoreState before = StateOf(*climate_);

  struct Case {
    fs::path file;
    std::string sheet;
    Integer result;
    std::string message;  // the whole message, or a part of it for result 4
  };
  const std::vector<Case> cases = {
      {file, "Gap", ExcelReadNoDates, GapMessage},
      {written, "Site", ExcelReadNoDates, GapMessage},
      {written, "Text gap", ExcelReadNoDates, GapMessage},
      {file, "Notes", ExcelReadNoDates, GapMessage},
      {file, "Climate", ExcelReadNoWorksheet,
       "Can't find Worksheet:  Climate\n\r\n\rMake sure that the file has been opened from this program and "
       "that the Worksheet is specified correctly"},
      {file, "Bad Tmx", ExcelReadFailed, "Cell D13 of the worksheet Bad Tmx holds no number."},
      {file, "Blank rain", ExcelReadFailed, "Cell B15 of the worksheet Blank rain holds no number."},
  };
  for (const Case& c : cases) {
    // ExcelReadFailed messages start with the common heading and then name the cell. For the other
    // results the whole message is compared.
    EXPECT_EQ(Read(c.file, Params(c.sheet)), c.result) << c.sheet;
    if (c.result == ExcelReadFailed) {
      EXPECT_TRUE(message_.starts_with("There is a problem with the Excel climate file.\n\r\n\r")) << message_;
      EXPECT_NE(message_.find(c.message), std::string::npos) << message_;
    } else {
      EXPECT_EQ(message_, c.message);
    }
    // Each failure must leave the period and every day's inputs exactly as they were, so nothing
    // may be written to the store before the read is known to succeed.
    EXPECT_TRUE(StateOf(*climate_) == before) << c.sheet;
  }
}

TEST_F(ExcelClimateTest, DateRangeRules) {
  const TDateTime d1901 = EncodeDate(1901, 1, 1);
  // A sheet of consecutive dates in column A from a row, with optional changes by row.
  auto sheetOf = [](TDateTime first, Integer firstRow, int days) {
    TWorksheet s("Site");
    for (int i = 0; i < days; ++i) {
      TCell c;
      c.Kind = TCellKind::Date;
      c.Number = first + i;
      s.SetCell(firstRow + i, 1, c);
    }
    return s;
  };
  auto text = [](const std::string& t) {
    TCell c;
    c.Kind = TCellKind::Text;
    c.Text = t;
    return c;
  };
  struct Case {
    std::string name;
    TWorksheet sheet;
    Integer firstRow, lastRow;
    TDateTime lastDate;
  };
  std::vector<Case> cases;
  // From 1 June 2095 to 31 December 2099 is 214 + 366 + 3 × 365 = 1675 days, so the range ends at
  // row 2 + 1674 and later dates are dropped.
  cases.push_back({"ends at 2099", sheetOf(EncodeDate(2095, 6, 1), 2, 2000), 2, 2 + 1674, EncodeDate(2099, 12, 31)});
  // 1901 to 2050 is 150 years: 150 × 365 + 37 leap days = 54787 days, ending at row 54787. The 213
  // dates after that are not taken.
  cases.push_back({"150 years", sheetOf(d1901, 1, 55000), 1, 54787, EncodeDate(2050, 12, 31)});
  // Starting on 29 February, the 150-year range ends on 28 February 2054, 54788 days later.
  cases.push_back({"29 February", sheetOf(EncodeDate(1904, 2, 29), 1, 55000), 1, 54788, EncodeDate(2054, 2, 28)});
  cases.push_back({"first date in row 1000", sheetOf(d1901, 1000, 10), 1000, 1009, d1901 + 9});
  // The first date must lie within the first 1000 rows. Starting at row 1001 finds no range,
  // reported as rows 0.
  cases.push_back({"first date in row 1001", sheetOf(d1901, 1001, 10), 0, 0, 0});
  // One date alone gives no range.
  cases.push_back({"a single date", sheetOf(d1901, 3, 1), 0, 0, 0});
  {
    TWorksheet s = sheetOf(d1901, 3, 20);
    // The text cell in row 10 ends the range at row 9, which holds the seventh day.
    s.SetCell(10, 1, text("end"));
    cases.push_back({"stops at a text", std::move(s), 3, 9, d1901 + 6});
  }
  {
    TWorksheet s = sheetOf(d1901, 3, 20);
    TCell repeated;
    repeated.Kind = TCellKind::Date;
    repeated.Number = d1901 + 6;
    // A date out of sequence rejects the whole sheet rather than ending the range before it.
    s.SetCell(10, 1, repeated);  // a repeated day where day 7 belongs
    cases.push_back({"a repeated day", std::move(s), 0, 0, 0});
  }
  {
    TWorksheet s = sheetOf(d1901, 3, 20);
    TCell noon;
    noon.Kind = TCellKind::Date;
    // 4.5 in row 7 is read as day 4, the day that row should hold, so the range runs on to row 22.
    noon.Number = d1901 + 4.5;  // a time of day counts as its day
    s.SetCell(7, 1, noon);
    cases.push_back({"a time of day", std::move(s), 3, 22, d1901 + 19});
  }
  {
    TWorksheet s("Site");
    for (int i = 0; i < 20; ++i) {
      TCell c;
      // Plain number cells are not taken as dates, so no range is found.
      c.Kind = TCellKind::Number;  // serials without a date format are numbers
      c.Number = d1901 + i;
      s.SetCell(1 + i, 1, c);
    }
    cases.push_back({"plain numbers", std::move(s), 0, 0, 0});
  }
  for (const Case& c : cases) {
    const TExcelDateRange r = FindExcelDateRange(c.sheet, 1);
    EXPECT_EQ(r.FirstRow, c.firstRow) << c.name;
    EXPECT_EQ(r.LastRow, c.lastRow) << c.name;
    // LastDate is only meaningful when a range was found.
    if (c.firstRow != 0) {
      EXPECT_EQ(r.LastDate, c.lastDate) << c.name;
    }
  }
}

TEST_F(ExcelClimateTest, ColumnLetters) {
  const std::vector<std::string> letters = ExcelColumnLetters();
  // Columns run from A to IV, 256 in all.
  ASSERT_EQ(letters.size(), 256u);
  EXPECT_EQ(letters[0], "A");
  EXPECT_EQ(letters[25], "Z");
  EXPECT_EQ(letters[26], "AA");
  EXPECT_EQ(letters[51], "AZ");
  EXPECT_EQ(letters[52], "BA");
  EXPECT_EQ(letters[255], "IV");
  // Letters are matched in any case. Letters beyond IV, or none at all, give column 0.
  EXPECT_EQ(ExcelColumnOfLetters("iv"), 256);
  EXPECT_EQ(ExcelColumnOfLetters("E"), 5);
  EXPECT_EQ(ExcelColumnOfLetters("IW"), 0);
  EXPECT_EQ(ExcelColumnOfLetters(""), 0);
}

TEST_F(ExcelClimateTest, LoadingLocatesAndOpensTheWorkbook) {
  const fs::path source = test::FixtureDir() / "climate_hand.ods";
  // Without a folder to search, a missing file is reported with its full path.
  TExcelLoadResult r = LoadExcelClimate(*climate_, dir_ / "elsewhere" / "climate.ods", Params("Site"));
  EXPECT_FALSE(r.FileFound);
  EXPECT_EQ(r.Message, "Unable to locate the file:\n\r\n\r" + (dir_ / "elsewhere" / "climate.ods").string());

  fs::copy_file(source, dir_ / "climate.ods");
  // Given dir_ as a folder to look in, the file is found there by its name, and FileName reports
  // where it was found.
  r = LoadExcelClimate(*climate_, dir_ / "elsewhere" / "climate.ods", Params("Site"), dir_);
  EXPECT_TRUE(r.Loaded) << r.Message;
  EXPECT_EQ(r.FileName, dir_ / "climate.ods");
  EXPECT_EQ(r.ReadResult, ExcelReadNoSummary);

  {
    // A file with a workbook extension but plain text content. It is found but cannot be opened,
    // and the store must stay unchanged.
    std::ofstream out(dir_ / "notes.xlsx");
    out << "not a workbook";
  }
  const TStoreState before = StateOf(*climate_);
  r = LoadExcelClimate(*climate_, dir_ / "notes.xlsx", Params("Site"));
  EXPECT_TRUE(r.FileFound);
  EXPECT_FALSE(r.Opened);
  EXPECT_FALSE(r.Loaded);
  EXPECT_EQ(r.Message, "Unable to open: " + (dir_ / "notes.xlsx").string() + "\n\r\n\rThe file is not a workbook.");
  EXPECT_TRUE(StateOf(*climate_) == before);
}

}  // namespace
}  // namespace verda
