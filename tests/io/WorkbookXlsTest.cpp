// Legacy xls workbooks are read by the reader program in a process of its own: the same cells as
// the library gives, and a reader that crashes, hangs up part way or sends garbage leaves the file
// refused as damaged while the program goes on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "TestData.h"
#include "WorkbookWriter.h"
#include "io/WorkbookSources.h"
#include "io/XlsMessage.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

constexpr const char* Damaged = "the file is damaged or is not a workbook";

class WorkbookXlsTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::MakeTempFolder("verda-xls"); }
  void TearDown() override { fs::remove_all(dir_); }

  // A stand-in for the reader program: a shell script with the given body.
  fs::path FakeReader(const std::string& name, const std::string& body) {
    const fs::path file = dir_ / name;
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
    return file;
  }

  fs::path dir_;
};

TEST_F(WorkbookXlsTest, ReaderProgramShipsWithTheBuild) {
  const fs::path reader = XlsReaderProgram();
  ASSERT_FALSE(reader.empty());
  EXPECT_EQ(reader.filename(), "verda-xls-reader");
}

TEST_F(WorkbookXlsTest, WorkbookIsReadInTheReaderProgram) {
  std::string error;
  const auto source = OpenXlsSource(test::FixtureDir() / "climate_biff8.xls", error);
  ASSERT_NE(source, nullptr) << error;
  ASSERT_EQ(source->SheetNames(), std::vector<std::string>{"Site"});
  TWorksheet sheet;
  ASSERT_TRUE(source->ReadSheet(0, sheet, error)) << error;
  EXPECT_EQ(sheet.Name(), "Site");
  EXPECT_EQ(sheet.Cell(1, 1).Kind, TCellKind::Text);
  ASSERT_EQ(sheet.Cell(3, 1).Kind, TCellKind::Date);
  EXPECT_EQ(sheet.Cell(3, 1).Number, EncodeDate(2001, 1, 1));
  EXPECT_EQ(sheet.Cell(42, 1).Number, EncodeDate(2001, 2, 9));
  EXPECT_DOUBLE_EQ(sheet.Cell(4, 2).Number, 1.5);
  EXPECT_FALSE(source->ReadSheet(1, sheet, error));
}

// The input that once overran the library's buffers is refused, and the next file still reads.
TEST_F(WorkbookXlsTest, KeptCrashInputIsRefusedWithoutHarm) {
  TWorkbook book;
  std::string error;
  EXPECT_FALSE(book.Open(test::FixtureDir() / "fuzz" / "workbook" / "crash-library-overrun.xls", error));
  EXPECT_EQ(error, Damaged);
  EXPECT_TRUE(book.Open(test::FixtureDir() / "climate_biff8.xls", error)) << error;
}

TEST_F(WorkbookXlsTest, ReaderThatFailsLeavesTheFileRefused) {
  const fs::path file = test::FixtureDir() / "climate_biff8.xls";
  // A whole, well-formed message: the workbook's refusal.
  const std::string refusal = "printf 'E\\005\\000\\000\\000fault'";
  const struct {
    const char* Name;
    std::string Body;
    std::string Error;
  } cases[] = {
      {"crashes", "kill -SEGV $$", Damaged},
      {"aborts-after-writing", refusal + "; kill -ABRT $$", Damaged},
      {"exits-with-failure", refusal + "; exit 1", Damaged},
      {"garbage", "head -c 5000 /dev/urandom", Damaged},
      {"nothing", "exit 0", Damaged},
      {"half-a-message", "printf 'S\\001\\000\\000\\000\\004\\000\\000\\000Si'", Damaged},
      {"message-and-more", refusal + "; printf x", Damaged},
      {"refusal", refusal, "fault"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(OpenXlsSource(file, error, FakeReader(c.Name, c.Body)), nullptr) << c.Name;
    EXPECT_EQ(error, c.Error) << c.Name;
  }
}

TEST_F(WorkbookXlsTest, MissingReaderProgramIsSaid) {
  const fs::path notProgram = dir_ / "not-a-program";
  std::ofstream(notProgram) << "text";
  for (const fs::path& reader : {fs::path(), dir_ / "absent", notProgram}) {
    std::string error;
    EXPECT_EQ(OpenXlsSource(test::FixtureDir() / "climate_biff8.xls", error, reader), nullptr) << reader;
    EXPECT_EQ(error, "the reader of legacy workbooks (verda-xls-reader) cannot be started") << reader;
  }
}

// Every message cut short is refused; the whole one gives its sheets, one of them unreadable.
TEST_F(WorkbookXlsTest, MessageCutAnywhereIsRefused) {
  TXlsMessageWriter out;
  out.Byte('S');
  out.U32(2);
  out.Text("Site");
  out.Byte('S');
  out.U32(2);
  TCell text;
  text.Kind = TCellKind::Text;
  text.Text = "Rain";
  out.Cell(1, 2, text);
  TCell date;
  date.Kind = TCellKind::Date;
  date.Number = EncodeDate(2001, 1, 1);
  out.Cell(3, 1, date);
  out.Text("Notes");
  out.Byte('E');
  out.Text("the worksheet is damaged");
  const std::string message = out.Bytes();

  for (std::size_t n = 0; n < message.size(); ++n) {
    TXlsBook book;
    std::string error;
    EXPECT_FALSE(DecodeXlsMessage(message.substr(0, n), book, error)) << n;
    EXPECT_EQ(error, Damaged) << n;
  }
  TXlsBook book;
  std::string error;
  ASSERT_TRUE(DecodeXlsMessage(message, book, error)) << error;
  ASSERT_EQ(book.Sheets.size(), 2u);
  EXPECT_EQ(book.Sheets[0].Cell(1, 2).Text, "Rain");
  EXPECT_EQ(book.Sheets[0].Cell(3, 1).Number, EncodeDate(2001, 1, 1));
  EXPECT_EQ(book.Errors[0], "");
  EXPECT_EQ(book.Sheets[1].Name(), "Notes");
  EXPECT_EQ(book.Errors[1], "the worksheet is damaged");
}

// The reader program is started, not forked from the program: threads reading at once all succeed.
TEST_F(WorkbookXlsTest, ThreadsReadWorkbooksAtOnce) {
  std::vector<int> read(6, 0);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < read.size(); ++i) {
    threads.emplace_back([&read, i] {
      for (int k = 0; k < 3; ++k) {
        TWorkbook book;
        std::string error;
        TWorksheet sheet;
        if (book.Open(test::FixtureDir() / "climate_biff8.xls", error) && book.ReadSheet("Site", sheet, error) &&
            sheet.Cell(42, 1).Number == EncodeDate(2001, 2, 9))
          ++read[i];
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(read, std::vector<int>(read.size(), 3));
}

}  // namespace
}  // namespace verda
