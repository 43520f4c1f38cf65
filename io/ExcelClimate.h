// Reads the daily climate of a worksheet into the climate store: the date range of the date
// column, the configured columns with their unit conversions, and the results and messages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "io/VDClimateFileConfig.h"
#include "io/Workbook.h"
#include "model/Climate.h"

namespace verda {

constexpr Integer ExcelReadGood = 0;         // read, with a good summary
constexpr Integer ExcelReadNoSummary = 1;    // read, but fewer than ten complete years: no summary
constexpr Integer ExcelReadNoWorksheet = 2;  // the worksheet cannot be reached
constexpr Integer ExcelReadNoDates = 3;      // no usable date range
constexpr Integer ExcelReadFailed = 4;       // any other failure while reading

constexpr Integer ExcelFirstDateRows = 1000;  // rows searched for the first date
constexpr Integer ExcelMaxYears = 150;        // the longest period read
constexpr int ExcelLastYear = 2099;           // the latest year read
constexpr Integer ExcelColumnCount = 256;     // columns "A" to "IV"

// The message of a read result for the worksheet named; empty for results 0 and 1.
std::string ExcelClimateMessage(Integer result, const std::string& worksheet);

// The rows of consecutive daily dates in a date column. FirstRow stays 0 when the column holds no
// date of 1901 or later in its first 1000 rows, or when its dates are not consecutive days.
struct TExcelDateRange {
  Integer FirstRow = 0;
  Integer LastRow = 0;
  TDateTime FirstDate = 0;
  TDateTime LastDate = 0;
};
TExcelDateRange FindExcelDateRange(const TWorksheet& worksheet, Integer dateColumn);

// The numbers of a column from the first to the last row; false at the first cell that holds no
// number (badRow then names it).
bool ReadExcelColumn(std::vector<double>& values, const TWorksheet& worksheet, Integer column, Integer lastRow,
                     Integer firstRow, Integer& badRow);

// Reads the configured worksheet of the workbook into the store and derives its drivers and summary.
// Wind speed and CO2 are read only when the climate parameters do not hold them constant. Results
// 2 to 4 leave the store as it was; message then tells the user why.
Integer ReadExcelClimate(TClimate& climate, const TWorkbook& workbook, const TClimateFileParamsExcel& params,
                         std::string& message);

// The column letters "A" to "IV" of columns 1 to 256, and the column of a letter text (0 when it
// names none of them).
std::vector<std::string> ExcelColumnLetters();
Integer ExcelColumnOfLetters(const std::string& letters);

struct TExcelLoadResult {
  bool FileFound = false;
  bool Opened = false;                   // the workbook was opened
  bool Loaded = false;                   // read with ExcelReadGood or ExcelReadNoSummary
  Integer ReadResult = ExcelReadFailed;  // the result of ReadExcelClimate when the workbook opened
  std::filesystem::path FileName;        // the file opened: the fallback folder's copy when it was used
  std::string Message;                   // for the user when not loaded
};

// Opens the workbook (looked for by its name in the fallback folder when it is missing where it is
// named) and reads its configured worksheet into the store.
TExcelLoadResult LoadExcelClimate(TClimate& climate, const std::filesystem::path& fileName,
                                  const TClimateFileParamsExcel& params,
                                  const std::filesystem::path& fallbackFolder = {});

}  // namespace verda
