// Opening a climate workbook for a simulation, the column letters of the worksheet configuration
// and the messages of a worksheet read.
#include <cctype>
#include <system_error>

#include "io/ExcelClimate.h"

namespace verda {

namespace {

// The error_code overloads keep a missing or unreadable path from throwing; an empty path or a
// directory counts as no file.
bool FileExists(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::exists(p, ec) && !std::filesystem::is_directory(p, ec);
}

// A reason as a sentence of its own.
std::string Sentence(std::string reason) {
  // Only the first character is raised, through unsigned char so a negative char never reaches
  // toupper; an empty reason gives just ".".
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  return reason + ".";
}

}  // namespace

// Only results 2 to 4 have text; ExcelReadGood, ExcelReadNoSummary and any other value give an
// empty string.
std::string ExcelClimateMessage(Integer result, const std::string& worksheet) {
  switch (result) {
    case ExcelReadNoWorksheet:
      return "Can't find Worksheet:  " + worksheet +
             "\n\r\n\rMake sure that the file has been opened from this program and that the Worksheet is "
             "specified correctly";
    case ExcelReadNoDates:
      return "There is a problem with the Excel climate file.\n\r\n\rIt must have at least 10 years of continuous "
             "data.\n\r\n\rDates prior to 1901 are ignored.";
    case ExcelReadFailed:
      return "There is a problem with the Excel climate file.";
    default:
      return {};
  }
}

std::vector<std::string> ExcelColumnLetters() {
  std::vector<std::string> letters;
  letters.reserve(ExcelColumnCount);
  for (Integer i = 0; i < ExcelColumnCount; ++i) {
    std::string s;
    // From index 26 on a second letter leads: 26 gives "AA", and 255 gives 255 / 26 = 9, so "I",
    // then 255 % 26 = 21, so "V", making "IV".
    if (i >= 26) s += static_cast<char>('A' + i / 26 - 1);
    s += static_cast<char>('A' + i % 26);
    letters.push_back(s);
  }
  return letters;
}

Integer ExcelColumnOfLetters(const std::string& letters) {
  std::string upper;
  // The text is upper-cased before a linear search of the 256 names, so "iv" finds 256, while an
  // empty or unknown text gives 0.
  for (char c : letters) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::vector<std::string> all = ExcelColumnLetters();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i] == upper) return static_cast<Integer>(i + 1);
  return 0;
}

TExcelLoadResult LoadExcelClimate(TClimate& climate, const std::filesystem::path& fileName,
                                  const TClimateFileParamsExcel& params, const std::filesystem::path& fallbackFolder) {
  TExcelLoadResult r;
  r.FileName = fileName;
  // A missing file is looked for under its own file name in the fallback folder; with no folder,
  // or no copy there, FileFound stays false and only Message is set.
  if (!FileExists(fileName)) {
    const std::filesystem::path moved = fallbackFolder / fileName.filename();
    if (fallbackFolder.empty() || !FileExists(moved)) {
      r.Message = "Unable to locate the file:\n\r\n\r" + fileName.string();
      return r;
    }
    r.FileName = moved;
  }
  r.FileFound = true;
  TWorkbook workbook;
  std::string error;
  if (!workbook.Open(r.FileName, error)) {
    r.Message = "Unable to open: " + r.FileName.string() + "\n\r\n\r" + Sentence(error);
    return r;
  }
  r.Opened = true;
  // ReadExcelClimate writes its own message into Message, and its result is kept even when the
  // read failed.
  r.ReadResult = ReadExcelClimate(climate, workbook, params, r.Message);
  r.Loaded = r.ReadResult == ExcelReadGood || r.ReadResult == ExcelReadNoSummary;
  return r;
}

}  // namespace verda
