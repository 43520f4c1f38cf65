// A spreadsheet workbook read from its file (xlsx/xlsm, ods, legacy xls, csv): its worksheet names
// and the cells of a worksheet as numbers, texts, Booleans or date serial numbers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verda {

enum class TCellKind { Empty, Number, Date, Text, Boolean, Error };

// One cell. A Date is a number shown as a date: Number holds its serial (days since 30 December
// 1899, the fraction the time of day). Booleans hold 1 or 0 in Number; Text and Error hold Text.
struct TCell {
  TCellKind Kind = TCellKind::Empty;
  double Number = 0;
  std::string Text;
  std::string Format;  // the number format code of the cell, where the file gives one
};

// The cells of one worksheet; rows and columns are numbered from 1 up to the limits of the format.
constexpr int32_t MaxSheetRows = 1048576;
constexpr int32_t MaxSheetColumns = 16384;

class TWorksheet {
 public:
  TWorksheet() = default;
  explicit TWorksheet(std::string name) : FName(std::move(name)) {}

  const std::string& Name() const { return FName; }
  // The cell at (row, column); an empty cell wherever nothing was written.
  const TCell& Cell(int32_t row, int32_t column) const;
  // Ignores a cell outside the limits and an empty cell.
  void SetCell(int32_t row, int32_t column, TCell cell);
  int32_t LastRow() const { return static_cast<int32_t>(FRows.size()); }
  int32_t LastColumn() const { return FLastColumn; }

 private:
  std::string FName;
  std::vector<std::vector<TCell>> FRows;  // row r at r - 1, its column c at c - 1
  int32_t FLastColumn = 0;
};

// The reading side of one file format; Open chooses it from the file's content.
class TWorkbookSource {
 public:
  virtual ~TWorkbookSource() = default;
  virtual const std::vector<std::string>& SheetNames() const = 0;
  // Reads the sheet at the index of SheetNames; false with a reason when its part is unreadable.
  virtual bool ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const = 0;
};

class TWorkbook {
 public:
  TWorkbook();
  TWorkbook(TWorkbook&&) noexcept;
  TWorkbook& operator=(TWorkbook&&) noexcept;
  ~TWorkbook();

  // Opens the file and reads its list of worksheets; false with a reason when the file is missing,
  // is no workbook of a known kind, is protected or is damaged.
  bool Open(const std::filesystem::path& fileName, std::string& error);
  bool IsOpen() const { return FSource != nullptr; }
  const std::filesystem::path& FileName() const { return FFileName; }

  const std::vector<std::string>& SheetNames() const;
  // The position of the worksheet in SheetNames, names compared ignoring case; -1 when absent.
  int32_t FindSheet(std::string_view name) const;
  // Reads the named worksheet; false when it is absent (error empty) or unreadable (error set).
  bool ReadSheet(std::string_view name, TWorksheet& sheet, std::string& error) const;

 private:
  // Chooses the reader of FFileName from its content; FSource stays null with a reason when none reads it.
  void OpenSource(std::string& error);

  std::filesystem::path FFileName;
  std::unique_ptr<TWorkbookSource> FSource;
};

}  // namespace verda
