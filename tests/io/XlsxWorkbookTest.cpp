/*
 * Tests the XLSX writer and the number and text helpers it relies on. The number tests compare
 * NumberText with printf's %.16G, both on a fixed table and on 20000 seeded random values. The
 * workbook tests build books with TXlsxWorkbook and read single package parts back through orcus's
 * zip reader, comparing the XML text exactly or by substring. One test also reopens the file with
 * TWorkbook to check the cells. Other tests cover sheet names, cell positions and text lengths
 * that are refused, and show that one failure makes later AddSheet calls and Close fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <random>
#include <sstream>

#include "TestData.h"
#include "WorkbookWriter.h"
#include "io/Workbook.h"
#include "io/XlsxWorkbook.h"
#include "io/XlsxXml.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder, which is removed with everything in it after the test.
class XlsxWorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::MakeTempFolder("verda-xlsxworkbook"); }
  void TearDown() override { fs::remove_all(dir_); }

  // The text of one part of the package.
  static std::string Part(const fs::path& file, const std::string& name) {
    // Loads the whole package into memory and opens it as a zip through orcus. An absent part
    // yields "(missing)", so a failed comparison shows which part was not found.
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> buffer;
    if (!archive.read_file_entry(name, buffer)) return "(missing)";
    // The reader ends the text with a zero.
    if (!buffer.empty() && buffer.back() == 0) buffer.pop_back();
    return std::string(buffer.begin(), buffer.end());
  }

  fs::path dir_;
};

// The reference text: printf with %.16G, giving at most 16 significant digits and an upper-case
// exponent.
std::string Printed(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.16G", v);
  return text;
}

// NumberText fills the buffer and returns the number of characters written; the buffer is not
// zero-terminated.
std::string Written(double v) {
  char text[NumberTextSize];
  return std::string(text, NumberText(text, v));
}

// Numbers are written as the C library prints them with 16 significant digits, the text the
// workbooks of earlier versions held.
TEST(XlsxNumberTest, NumbersAsPrintfWithSixteenDigits) {
  // The table covers signed zero, both sides of 1e15 and 1e16 (where %.16G changes from plain
  // digits to exponent form), a float widened to double, denormals, infinities, NaN and the
  // largest double.
  const double table[] = {0,
                          -0.0,
                          1,
                          -5,
                          1e15,
                          1e15 - 1,
                          1e16,
                          999999999999999.5,
                          0.1f,
                          0.1,
                          1e-300,
                          1e20,
                          1.5e-5,
                          -2.5e-5,
                          123456789012345678.0,
                          4018,
                          519.6273922920227,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max()};
  for (const double v : table) EXPECT_EQ(Written(v), Printed(v)) << v;
  // Seed 7 makes the 20000 rounds repeat exactly. The wide values span 1e-30 to 1e30 with
  // alternating sign. The stored values are rounded through float and then scaled, which leaves
  // long digit tails. The integers and their quarters are exact in binary.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-30, 30);
  std::uniform_int_distribution<int> whole(-100000, 100000);
  for (int i = 0; i < 20000; ++i) {
    const double wide = std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1);
    const double stored = static_cast<double>(static_cast<float>(wide)) * 0.001;
    const double integral = whole(random);
    for (const double v : {wide, stored, integral, integral / 4}) ASSERT_EQ(Written(v), Printed(v)) << v;
  }
}

TEST(XlsxNumberTest, ColumnNamesAndEscapedText) {
  // Column names count in base 26 with no zero digit: 27 is AA, and 78 = 2*26 + 26 is BZ.
  EXPECT_EQ(ColumnName(1), "A");
  EXPECT_EQ(ColumnName(26), "Z");
  EXPECT_EQ(ColumnName(27), "AA");
  EXPECT_EQ(ColumnName(78), "BZ");
  EXPECT_EQ(ColumnName(16384), "XFD");
  // Only &, < and > are escaped; both quote characters stay as they are.
  EXPECT_EQ(EscapedText("a\"b'c&d<e>f"), "a\"b'c&amp;d&lt;e&gt;f");
  // The control bytes 0x01 and 0x1F and the carriage return become _xHHHH_ escapes, while newline
  // and tab pass through.
  EXPECT_EQ(EscapedText(std::string("ctl\x01\x1f", 5) + "x\ny\rz\t"), "ctl_x0001__x001F_x\ny_x000D_z\t");
  // Multi-byte UTF-8 sequences pass through unchanged.
  EXPECT_EQ(EscapedText("\xC2\xB5 g"), "\xC2\xB5 g");
}

// A small sheet, written part by part as the spreadsheet reads it: the range in use, the column
// widths, rows without their empty cells, later blocks covering earlier ones, dates in the date style.
TEST_F(XlsxWorkbookTest, SheetPartOfOverlappingBlocks) {
  const fs::path file = dir_ / "book.xlsx";
  TXlsxWorkbook book;
  ASSERT_TRUE(book.Create(file));
  TXlsxSheet* first = book.AddSheet("Info & <more>");
  ASSERT_NE(first, nullptr);
  first->PutText(1, 1, "Title");
  TXlsxSheet* sheet = book.AddSheet("Data");
  ASSERT_NE(sheet, nullptr);
  TexBlock a;
  a.Resize(3, 3);
  a.SetText(0, 0, " lead");
  a.SetNumber(0, 1, 0.1f);
  a.SetNumber(0, 2, 7);
  a.SetDate(1, 0, 4018);
  a.SetText(1, 1, "");
  a.SetNumber(2, 2, -2.5e-5);
  // Block a is placed at row 2, column 2, so its 3x3 cells cover B2:D4.
  sheet->PutBlock(2, 2, std::move(a));
  TexBlock b;  // covers C2:C3, its empty cells included
  b.Resize(2, 1);
  b.SetText(1, 0, "x&y");
  // Placed at row 2, column 4, block b covers D2:D3. Its empty top cell removes a's 7 from D2, and
  // x&y lands in D3.
  sheet->PutBlock(2, 4, std::move(b));
  // The expected part shows width 20 written as 20.7109375 with customWidth, and 8.43 written as
  // 9.140625 without it.
  sheet->SetColumnWidth(1, 4, 20);
  sheet->SetColumnWidth(6, 6, 8.43);
  EXPECT_EQ(book.AddSheet("data"), nullptr);  // the names differ in case only
  ASSERT_TRUE(book.Close());

  // The empty text in C3 and the covered D2 produce no cells. The date in B3 carries style 1, the
  // leading space needs xml:space, and -2.5e-5 appears in %G form.
  EXPECT_EQ(Part(file, "xl/worksheets/sheet2.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<dimension ref=\"B2:D4\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
            "<sheetFormatPr defaultRowHeight=\"15\"/><cols><col min=\"1\" max=\"4\" width=\"20.7109375\" "
            "customWidth=\"1\"/><col min=\"6\" max=\"6\" width=\"9.140625\"/></cols><sheetData>"
            "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> lead</t></is></c>"
            "<c r=\"C2\"><v>0.1000000014901161</v></c></row>"
            "<row r=\"3\"><c r=\"B3\" s=\"1\"><v>4018</v></c>"
            "<c r=\"D3\" t=\"inlineStr\"><is><t>x&amp;y</t></is></c></row>"
            "<row r=\"4\"><c r=\"D4\"><v>-2.5E-05</v></c></row></sheetData>"
            "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
            "</worksheet>");
  const std::string info = Part(file, "xl/worksheets/sheet1.xml");
  // Only the first sheet is marked tabSelected; its single cell gives the range A1.
  EXPECT_NE(info.find("<dimension ref=\"A1\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/>"),
            std::string::npos);
  // The sheet name is escaped in both workbook.xml and app.xml.
  EXPECT_NE(Part(file, "xl/workbook.xml")
                .find("<sheets><sheet name=\"Info &amp; &lt;more&gt;\" sheetId=\"1\" r:id=\"rId1\"/><sheet "
                      "name=\"Data\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"),
            std::string::npos);
  EXPECT_NE(
      Part(file, "docProps/app.xml").find("<vt:lpstr>Info &amp; &lt;more&gt;</vt:lpstr><vt:lpstr>Data</vt:lpstr>"),
      std::string::npos);
  // The styles relationship follows the two sheet relationships and takes id rId4.
  EXPECT_NE(
      Part(file, "xl/_rels/workbook.xml.rels")
          .find("Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\""),
      std::string::npos);

  // The program's own reader sees the same cells.
  TWorkbook read;
  std::string error;
  ASSERT_TRUE(read.Open(file, error)) << error;
  TWorksheet data;
  ASSERT_TRUE(read.ReadSheet("Data", data, error)) << error;
  EXPECT_EQ(data.Cell(2, 2).Text, " lead");
  EXPECT_FLOAT_EQ(static_cast<float>(data.Cell(2, 3).Number), 0.1f);
  EXPECT_EQ(data.Cell(3, 2).Kind, TCellKind::Date);
  EXPECT_EQ(data.Cell(3, 2).Number, 4018);
  // D2 reads back empty, which confirms that block b's empty cell replaced a's number.
  EXPECT_EQ(data.Cell(2, 4).Kind, TCellKind::Empty);
  EXPECT_EQ(data.Cell(3, 4).Text, "x&y");
}

TEST_F(XlsxWorkbookTest, RefusedNamesAndCells) {
  TXlsxWorkbook book;
  ASSERT_TRUE(book.Create(dir_ / "names.xlsx"));
  // Refused names are empty, 32 characters long, contain : [ ] ? or /, or are wrapped in quotes.
  for (const char* bad : {"", "01234567890123456789012345678901", "a:b", "a[1]", "what?", "a/b", "'quoted'"})
    EXPECT_EQ(book.AddSheet(bad), nullptr) << bad;
  // 31 ASCII characters are accepted.
  EXPECT_NE(book.AddSheet("0123456789012345678901234567890"), nullptr);
  // Forty bytes are accepted here while 32 ASCII characters are refused above, so the length limit
  // counts characters.
  EXPECT_NE(book.AddSheet("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                          "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"),
            nullptr);  // twenty two-byte characters
  EXPECT_TRUE(book.Close());

  struct TCase {
    const char* Name;
    Integer Row, Col;
    std::size_t TextBytes;
  };
  // Each case uses a fresh workbook. One out-of-range cell makes the next AddSheet return null and
  // makes Close report failure.
  for (const TCase c : {TCase{"past the last row", 1048577, 1, 1}, TCase{"past the last column", 1, 16385, 1},
                        TCase{"text too long", 1, 1, 32768}}) {
    TXlsxWorkbook big;
    ASSERT_TRUE(big.Create(dir_ / "big.xlsx"));
    TXlsxSheet* sheet = big.AddSheet("Sheet");
    ASSERT_NE(sheet, nullptr);
    sheet->PutText(c.Row, c.Col, std::string(c.TextBytes, 'a'));
    EXPECT_EQ(big.AddSheet("Next"), nullptr) << c.Name;
    EXPECT_FALSE(big.Close()) << c.Name;
  }
  TXlsxWorkbook longest;
  ASSERT_TRUE(longest.Create(dir_ / "longest.xlsx"));
  // Row 1048576, column 16384 and 32767 bytes of text are the largest values accepted.
  longest.AddSheet("Sheet")->PutText(1048576, 16384, std::string(32767, 'a'));
  EXPECT_TRUE(longest.Close());
}

TEST_F(XlsxWorkbookTest, AFileThatCannotBeWrittenFails) {
  TXlsxWorkbook book;
  // Create fails because the parent folder does not exist.
  EXPECT_FALSE(book.Create(dir_ / "missing folder" / "book.xlsx"));
  // After a failed Create, the book refuses sheets and Close also fails.
  EXPECT_EQ(book.AddSheet("Sheet"), nullptr);
  EXPECT_FALSE(book.Close());
}

}  // namespace
}  // namespace verda
