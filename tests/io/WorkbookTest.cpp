/*
 * Tests TWorkbook against fixture workbooks in xlsx, ods, legacy xls and csv form, and against
 * workbooks written by the test helpers. It checks the cell kinds, dates, formats and last rows it
 * reads, and the date, number and format-code parsers it relies on. It also checks that damaged,
 * truncated or impossible packages are refused with a reason and never crash. Each test gets its
 * own temporary folder from the fixture, which holds any files it writes.
 */
#include "io/Workbook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "TestData.h"
#include "WorkbookWriter.h"
#include "io/WorkbookSources.h"
#include "io/WorkbookValues.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

class WorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::MakeTempFolder("verda-workbook"); }
  void TearDown() override { fs::remove_all(dir_); }

  // Opens the file anew on each call. It uses EXPECT rather than ASSERT so a failure still returns
  // an empty sheet and the test goes on.
  TWorksheet Sheet(const fs::path& file, const std::string& name) {
    TWorkbook book;
    std::string error;
    EXPECT_TRUE(book.Open(file, error)) << error;
    TWorksheet sheet;
    EXPECT_TRUE(book.ReadSheet(name, sheet, error)) << error;
    return sheet;
  }

  void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, with no newline translation, which the byte-level
    // cases need.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  fs::path dir_;
};

TEST_F(WorkbookTest, OpenpyxlWorkbookListsItsWorksheetsAndReadsDatesByTheirFormat) {
  TWorkbook book;
  std::string error;
  ASSERT_TRUE(book.Open(test::FixtureDir() / "climate_openpyxl.xlsx", error)) << error;
  const std::vector<std::string> expected = {"Notes", "Site", "Custom date", "Text dates kPa",
                                             "Gap", "Old", "Bad Tmx", "Blank rain"};
  EXPECT_EQ(book.SheetNames(), expected);
  // Sheet lookup ignores case ("SITE" finds "Site" at index 1) and gives -1 when no sheet matches.
  EXPECT_EQ(book.FindSheet("SITE"), 1);
  EXPECT_EQ(book.FindSheet("Nowhere"), -1);

  for (const char* name : {"Site", "Custom date"}) {
    const TWorksheet sheet = Sheet(test::FixtureDir() / "climate_openpyxl.xlsx", name);
    EXPECT_EQ(sheet.Cell(1, 1).Kind, TCellKind::Text);
    EXPECT_EQ(sheet.Cell(1, 1).Text, "Date");
    const TCell& date = sheet.Cell(3, 1);
    ASSERT_EQ(date.Kind, TCellKind::Date) << name;
    EXPECT_EQ(date.Number, EncodeDate(2001, 1, 1));
    EXPECT_FALSE(date.Format.empty());
    EXPECT_EQ(sheet.Cell(4, 2).Kind, TCellKind::Number);
    EXPECT_DOUBLE_EQ(sheet.Cell(4, 2).Number, 1.5);
    // Rows count from 1, and LastRow is the last row holding a cell; the row after it reads as
    // Empty.
    EXPECT_EQ(sheet.LastRow(), 42);
    EXPECT_EQ(sheet.Cell(43, 1).Kind, TCellKind::Empty);
  }
  const TWorksheet text = Sheet(test::FixtureDir() / "climate_openpyxl.xlsx", "Text dates kPa");
  EXPECT_EQ(text.Cell(3, 1).Kind, TCellKind::Text);
  // Dates stored as text stay Text with their text kept as written.
  EXPECT_EQ(text.Cell(3, 1).Text, "1/01/2001");
}

TEST_F(WorkbookTest, LibxlsxwriterWorkbookReadsDateCellsTextsAndNumbers) {
  const fs::path file = dir_ / "written.xlsx";
  test::TClimateSheetSpec cells;
  // With five days from row 3, the dates fill rows 3 to 7, so row 7 holds day index 4, which is
  // 2001-01-05.
  cells.Days = 5;
  test::TClimateSheetSpec texts = cells;
  texts.Name = "Texts";
  texts.DatesAsText = true;
  ASSERT_TRUE(test::WriteClimateWorkbook(file, {cells, texts}));

  const TWorksheet sheet = Sheet(file, "Site");
  EXPECT_EQ(sheet.Cell(3, 1).Kind, TCellKind::Date);
  EXPECT_EQ(sheet.Cell(3, 1).Format, "d/mm/yyyy");
  EXPECT_EQ(sheet.Cell(7, 1).Number, EncodeDate(2001, 1, 5));
  EXPECT_EQ(sheet.Cell(2, 2).Text, "mm");
  // Row 4 is day index 1, and column 5 is solar: 10.5 + 1 % 10 = 11.5 from DayValues.
  EXPECT_DOUBLE_EQ(sheet.Cell(4, 5).Number, 11.5);

  // The lower-case "texts" finds "Texts", and its row 4 holds the text "2001-01-02", which
  // CellDate turns into a date.
  const TWorksheet textSheet = Sheet(file, "texts");
  EXPECT_EQ(textSheet.Cell(4, 1).Kind, TCellKind::Text);
  TDateTime d = 0;
  ASSERT_TRUE(CellDate(textSheet.Cell(4, 1), d));
  EXPECT_EQ(d, EncodeDate(2001, 1, 2));
}

TEST_F(WorkbookTest, HandWrittenXlsxWithPrefixesAndWithoutCellReferencesReads) {
  const TWorksheet sheet = Sheet(test::FixtureDir() / "climate_hand.xlsx", "Site");
  EXPECT_EQ(sheet.Cell(1, 1).Text, "Date");  // an inline string
  EXPECT_EQ(sheet.Cell(1, 2).Text, "Rain");  // a shared string of two runs and a phonetic run
  ASSERT_EQ(sheet.Cell(3, 1).Kind, TCellKind::Date);  // an ISO date cell
  EXPECT_EQ(sheet.Cell(3, 1).Number, EncodeDate(2001, 1, 1));
  ASSERT_EQ(sheet.Cell(4, 1).Kind, TCellKind::Date);  // a formula's result in a custom date format
  EXPECT_EQ(sheet.Cell(4, 1).Format, "dd/mm/yyyy");
  EXPECT_EQ(sheet.Cell(4, 1).Number, EncodeDate(2001, 1, 2));
  EXPECT_DOUBLE_EQ(sheet.Cell(4, 2).Number, 1.5);
  EXPECT_DOUBLE_EQ(sheet.Cell(42, 9).Number, 4.0);
}

TEST_F(WorkbookTest, HandWrittenOdsReadsDateCellsFormulaResultsAndRepeatedRows) {
  TWorkbook book;
  std::string error;
  ASSERT_TRUE(book.Open(test::FixtureDir() / "climate_hand.ods", error)) << error;
  EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Site", "Formulas"}));
  const TWorksheet sheet = Sheet(test::FixtureDir() / "climate_hand.ods", "Site");
  EXPECT_EQ(sheet.Cell(1, 9).Text, "FAO56");
  EXPECT_EQ(sheet.Cell(3, 1).Kind, TCellKind::Empty);
  ASSERT_EQ(sheet.Cell(4, 1).Kind, TCellKind::Date);  // two repeated empty rows come first
  EXPECT_EQ(sheet.Cell(4, 1).Number, EncodeDate(2001, 1, 1));
  EXPECT_EQ(sheet.Cell(5, 2).Kind, TCellKind::Number);  // a formula's kept result
  EXPECT_DOUBLE_EQ(sheet.Cell(5, 2).Number, 1.5);
  // The last row is 43 and the first date is on row 4, because the repeated empty rows push every
  // later row down by one.
  EXPECT_EQ(sheet.LastRow(), 43);

  // Formulas keep their date and text results too.
  const TWorksheet formulas = Sheet(test::FixtureDir() / "climate_hand.ods", "Formulas");
  ASSERT_EQ(formulas.Cell(43, 1).Kind, TCellKind::Date);
  EXPECT_EQ(formulas.Cell(43, 1).Number, EncodeDate(2001, 2, 9));
  EXPECT_EQ(formulas.Cell(1, 10).Kind, TCellKind::Text);
  EXPECT_EQ(formulas.Cell(1, 10).Text, "Date days");
  EXPECT_DOUBLE_EQ(formulas.Cell(6, 2).Number, 3.0);
}

TEST_F(WorkbookTest, LegacyXlsReadsDateCellsAndNumbers) {
  TWorkbook book;
  std::string error;
  ASSERT_TRUE(book.Open(test::FixtureDir() / "climate_biff8.xls", error)) << error;
  EXPECT_EQ(book.SheetNames(), std::vector<std::string>{"Site"});
  const TWorksheet sheet = Sheet(test::FixtureDir() / "climate_biff8.xls", "Site");
  EXPECT_EQ(sheet.Cell(1, 9).Text, "FAO56");
  EXPECT_EQ(sheet.Cell(2, 1).Kind, TCellKind::Empty);
  ASSERT_EQ(sheet.Cell(3, 1).Kind, TCellKind::Date);
  EXPECT_EQ(sheet.Cell(3, 1).Number, EncodeDate(2001, 1, 1));
  EXPECT_DOUBLE_EQ(sheet.Cell(4, 2).Number, 1.5);
  EXPECT_EQ(sheet.LastRow(), 42);
}

TEST_F(WorkbookTest, PasswordProtectedPackageIsRefusedWithItsReason) {
  TWorkbook book;
  std::string error;
  EXPECT_FALSE(book.Open(test::FixtureDir() / "protected.xlsx", error));
  // A password-protected package is refused with this exact message, distinct from the message for
  // a damaged file.
  EXPECT_EQ(error, "the workbook is protected by a password or is not a workbook");
}

TEST_F(WorkbookTest, CsvIsOneWorksheetNamedAfterTheFile) {
  TWorkbook book;
  std::string error;
  ASSERT_TRUE(book.Open(test::FixtureDir() / "Site.csv", error)) << error;
  // A csv file holds one sheet, named after the file name without its extension.
  EXPECT_EQ(book.SheetNames(), std::vector<std::string>{"Site"});
  const TWorksheet sheet = Sheet(test::FixtureDir() / "Site.csv", "Site");
  EXPECT_EQ(sheet.Cell(1, 2).Text, "Rain");
  EXPECT_EQ(sheet.Cell(2, 1).Kind, TCellKind::Empty);
  EXPECT_EQ(sheet.Cell(3, 1).Text, "1/01/2001");
  EXPECT_EQ(sheet.Cell(4, 2).Kind, TCellKind::Number);
  EXPECT_DOUBLE_EQ(sheet.Cell(4, 2).Number, 1.5);

  const fs::path semicolons = dir_ / "semi.csv";
  // Semicolon separators, decimal commas, quoted fields, CRLF line ends and three leading bytes
  // before the header. The quoted "1,5" is read through CellNumber, while the unquoted 2,25 is
  // expected already as a Number.
  WriteBytes(semicolons, "\xEF\xBB\xBF" "Date;Rain\r\n\"2001-01-01\";\"1,5\"\r\n2001-01-02;2,25\r\n");
  const TWorksheet semi = Sheet(semicolons, "semi");
  EXPECT_EQ(semi.Cell(1, 1).Text, "Date");
  double v = 0;
  ASSERT_TRUE(CellNumber(semi.Cell(2, 2), v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_DOUBLE_EQ(semi.Cell(3, 2).Number, 2.25);
}

TEST_F(WorkbookTest, DateFormatCodesAreRecognised) {
  // Day, month, year and time tokens make a date code. Quoted literals, backslash-escaped letters
  // such as \d, and bracketed colour tags do not. A bracketed locale or elapsed-hour part is still
  // a date.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"yyyy-mm-dd", true},     {"d/mm/yyyy", true},        {"mm-dd-yy", true},
      {"[$-409]d-mmm-yy", true}, {"h:mm AM/PM", true},       {"[h]:mm:ss", true},
      {"General", false},       {"0.00", false},            {"0.00E+00", false},
      {"[Red]#,##0.0", false},  {"#,##0.0 \"mm\"", false},  {"0.0\\d", false},
      {"@", false},             {"0;[Red]-0;\"day\"", false}};
  for (const auto& [code, isDate] : cases) EXPECT_EQ(IsDateFormatCode(code), isDate) << code;
}

TEST_F(WorkbookTest, DateAndNumberTexts) {
  const std::vector<std::pair<std::string, TDateTime>> dates = {
      {"2001-01-31", EncodeDate(2001, 1, 31)}, {"2001/1/31", EncodeDate(2001, 1, 31)},
      {" 31/01/2001 ", EncodeDate(2001, 1, 31)}, {"31.1.2001", EncodeDate(2001, 1, 31)},
      {"2001-01-31T00:00:00", EncodeDate(2001, 1, 31)}, {"2001-01-31 12:30", EncodeDate(2001, 1, 31)},
      {"31/01/01", -1}, {"2001-02-30", -1}, {"29/02/2001", -1}, {"2001-01", -1}, {"Date", -1}, {"36892", -1}};
  for (const auto& [text, expected] : dates) {
    TDateTime d = -1;
    const bool ok = ParseDateText(text, d);
    // The expected value decides the outcome: any value of 0 or more means the text must parse to
    // exactly that date.
    EXPECT_EQ(ok, expected >= 0) << text;
    if (ok) {
      EXPECT_EQ(d, expected) << text;
    }
  }
  const std::vector<std::pair<std::string, double>> numbers = {
      {"12.5", 12.5}, {" -3 ", -3}, {"+4", 4}, {"1,5", 1.5}, {"1e3", 1000}};
  for (const auto& [text, expected] : numbers) {
    double v = 0;
    EXPECT_TRUE(ParseNumberText(text, v)) << text;
    EXPECT_DOUBLE_EQ(v, expected) << text;
  }
  // One decimal comma is taken as a point, but more than one separator, units, nan, inf and an
  // overflowing exponent are all refused.
  for (const char* text : {"", "n/a", "1.2.3", "1,2,3", "12 mm", "nan", "inf", "1e999"}) {
    double v = 0;
    EXPECT_FALSE(ParseNumberText(text, v)) << text;
  }
}

TEST_F(WorkbookTest, FilesThatAreNoWorkbookGiveAReasonAndNoCrash) {
  std::string xlsx;
  ASSERT_TRUE(ReadFileBytes(test::FixtureDir() / "climate_openpyxl.xlsx", xlsx));
  std::string ods;
  ASSERT_TRUE(ReadFileBytes(test::FixtureDir() / "climate_hand.ods", ods));
  // Each case carries the extension of a real workbook kind, so the refusal must come from the
  // content, not the name. Lengths are given explicitly wherever a case holds NUL bytes.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"text.xlsx", "Date,Rain\n2001-01-01,1\n"},
      {"empty.xlsx", ""},
      {"empty.xls", ""},
      {"zip-of-nothing.xlsx", std::string("PK\x05\x06", 4) + std::string(18, '\0')},
      {"truncated.xlsx", xlsx.substr(0, xlsx.size() / 2)},
      {"head.xlsx", xlsx.substr(0, 40)},
      {"truncated.ods", ods.substr(0, ods.size() / 2)},
      {"compound.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, 'x')},
      {"binary.csv", std::string("Date,Rain\n\0\1\2", 13)},
  };
  for (const auto& [name, bytes] : cases) {
    WriteBytes(dir_ / name, bytes);
    TWorkbook book;
    std::string error;
    EXPECT_FALSE(book.Open(dir_ / name, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    // A failed Open must leave the book closed and listing no sheets, rather than half-filled.
    EXPECT_FALSE(book.IsOpen()) << name;
    EXPECT_TRUE(book.SheetNames().empty()) << name;
  }
  TWorkbook missing;
  std::string error;
  EXPECT_FALSE(missing.Open(dir_ / "missing.xlsx", error));
  EXPECT_EQ(error, "the file does not exist");
}

// A package that ends before its first entry's name (16 bytes of a zip package) is refused, under
// either name a workbook package carries.
TEST_F(WorkbookTest, PackageEndingInItsFirstHeaderIsRefused) {
  std::string head;
  ASSERT_TRUE(ReadFileBytes(test::FixtureDir() / "fuzz" / "workbook" / "crash-short-package-head.xlsx", head));
  // A 16-byte fixture ends before the first entry's name. The same bytes are tried under both
  // package extensions.
  ASSERT_EQ(head.size(), 16u);
  for (const char* name : {"head.xlsx", "head.ods"}) {
    WriteBytes(dir_ / name, head);
    TWorkbook book;
    std::string error;
    EXPECT_FALSE(book.Open(dir_ / name, error)) << name;
    EXPECT_EQ(error, "the file is damaged or is not a workbook") << name;
  }
}

// An entry whose directory record claims more than deflate can give from its packed bytes (1.5 GB
// from a few kB) is refused before any of it is read, whichever end record names the directory.
TEST_F(WorkbookTest, PackageClaimingImpossibleEntrySizesIsRefused) {
  for (const char* fixture : {"climate_hand.xlsx", "climate_hand.ods"}) {
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(test::FixtureDir() / fixture, bytes));
    // The last end record is taken, and offset 16 within it holds where the central directory
    // begins.
    const std::size_t end = bytes.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(end, std::string::npos);
    // The directory record of the first deflated entry.
    uint32_t entry = 0;
    std::memcpy(&entry, bytes.data() + end + 16, 4);
    // Walks the directory records until the first deflated entry (method 8). Each record is 46
    // fixed bytes plus its name, extra and comment lengths, read from offsets 28, 30 and 32.
    for (;;) {
      ASSERT_EQ(bytes.compare(entry, 4, std::string("PK\x01\x02", 4)), 0);
      uint16_t method = 0, name = 0, extra = 0, comment = 0;
      std::memcpy(&method, bytes.data() + entry + 10, 2);
      if (method == 8) break;
      std::memcpy(&name, bytes.data() + entry + 28, 2);
      std::memcpy(&extra, bytes.data() + entry + 30, 2);
      std::memcpy(&comment, bytes.data() + entry + 32, 2);
      entry += 46u + name + extra + comment;
    }
    const uint32_t claimed = 0x60000000;
    std::string damaged = bytes;
    // Offset 24 of a directory record is the unpacked size. Writing 0x60000000 there claims about
    // 1.5 GB for an entry of a few kB.
    std::memcpy(damaged.data() + entry + 24, &claimed, 4);
    const std::string ext = fs::path(fixture).extension().string();
    // The same end record once more after the real one: the directory is named twice.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"claims" + ext, damaged}, {"claims-twice" + ext, damaged + bytes.substr(end)}};
    // The undamaged fixture must pass the size check, so each refusal below comes from the claimed
    // size alone.
    EXPECT_TRUE(PackageSizesPossible(bytes)) << fixture;
    for (const auto& [name, content] : cases) {
      EXPECT_FALSE(PackageSizesPossible(content)) << name;
      WriteBytes(dir_ / name, content);
      TWorkbook book;
      std::string error;
      EXPECT_FALSE(book.Open(dir_ / name, error)) << name;
      EXPECT_EQ(error, "the file is damaged or is not a workbook") << name;
    }
  }
}

// Damage anywhere in a package must end in a refusal or a read, never in a crash.
TEST_F(WorkbookTest, DamagedPackagesAreRefusedOrReadWithoutCrashing) {
  for (const char* fixture : {"climate_openpyxl.xlsx", "climate_hand.ods"}) {
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(test::FixtureDir() / fixture, bytes));
    const fs::path ext = fs::path(fixture).extension();
    // The step of size / 37 + 1 gives about 38 damage points spread over the file; the + 1 keeps
    // the step above zero for tiny files.
    for (std::size_t at = 0; at < bytes.size(); at += bytes.size() / 37 + 1) {
      std::string damaged = bytes;
      // XORs up to 64 bytes at each point with 0x5A, stopping at the end of the file.
      for (std::size_t k = at; k < std::min(at + 64, damaged.size()); ++k) damaged[k] = static_cast<char>(damaged[k] ^ 0x5A);
      const fs::path file = dir_ / ("damaged" + std::to_string(at) + ext.string());
      WriteBytes(file, damaged);
      TWorkbook book;
      std::string error;
      if (!book.Open(file, error)) {
        EXPECT_FALSE(error.empty()) << fixture << " at " << at;
        continue;
      }
      TWorksheet sheet;
      // A failed read must give a reason only while "Site" still exists, since the damage may
      // remove or rename the sheet.
      if (!book.ReadSheet("Site", sheet, error) && book.FindSheet("Site") >= 0) {
        EXPECT_FALSE(error.empty()) << fixture << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace verda
