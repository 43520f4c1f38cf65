// The workbook container and the choice of a reader from the file's content.
#include "io/Workbook.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "io/InputLimits.h"
#include "io/WorkbookSources.h"

namespace verda {

namespace {

const std::vector<std::string> NoSheets;

// Compares lengths first, then byte by byte through tolower. The cast to unsigned char keeps bytes
// above 127 valid arguments for tolower.
bool SameNameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Lower-cased so that ".CSV" and ".csv" both match.
std::string LowerExtension(const std::filesystem::path& fileName) {
  std::string ext = fileName.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

constexpr std::string_view ZipSignature("PK\x03\x04", 4);
constexpr std::string_view CompoundSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

constexpr const char* MsgDamaged = "the file is damaged or is not a workbook";

// The bytes from pos on, at most n of them; none when the file ends before pos.
std::string_view Slice(std::string_view bytes, std::size_t pos, std::size_t n) {
  // substr would throw when pos lies past the end; the empty view instead makes a short file
  // simply fail the comparison.
  return pos <= bytes.size() ? bytes.substr(pos, n) : std::string_view();
}

// An OpenDocument package names its kind in a first, stored entry "mimetype": the entry's name
// follows its 30-byte local header, and its content the name.
bool LooksLikeOds(std::string_view bytes) {
  return Slice(bytes, 30, 8) == "mimetype" &&
         Slice(bytes, 38, 46).find("opendocument.spreadsheet") != std::string_view::npos;
}

}  // namespace

// Reads the whole file into memory in one pass. An empty file gives an empty string and true.
bool ReadFileBytes(const std::filesystem::path& fileName, std::string& bytes) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Only a hard read failure counts; reaching the end of the file is expected.
  if (in.bad()) return false;
  bytes = std::move(buffer).str();
  return true;
}

TWorkbook::TWorkbook() = default;
TWorkbook::TWorkbook(TWorkbook&&) noexcept = default;
TWorkbook& TWorkbook::operator=(TWorkbook&&) noexcept = default;
TWorkbook::~TWorkbook() = default;

bool TWorkbook::Open(const std::filesystem::path& fileName, std::string& error) {
  // Dropping the previous source first means a failed reopen leaves IsOpen false rather than
  // keeping the old file open.
  FSource.reset();
  FFileName = fileName;
  error.clear();
  // Whatever a damaged file makes a reader or its library throw is a refusal of the file.
  try {
    OpenSource(error);
  } catch (...) {
    FSource.reset();
    error = MsgDamaged;
  }
  return FSource != nullptr;
}

void TWorkbook::OpenSource(std::string& error) {
  const std::filesystem::path& fileName = FFileName;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) {
    error = "the file does not exist";
    return;
  }
  if (!InputTooLarge(fileName, TInputKind::Workbook).empty()) {
    error = "the file is larger than any climate workbook";
    return;
  }
  std::string bytes;
  if (!ReadFileBytes(fileName, bytes)) {
    error = "the file cannot be read";
    return;
  }
  const std::string_view head(bytes);
  // Content decides before the name. A zip package is first checked for plausible sizes, then for
  // a declared inflated total within ZipInflatedLimit, and only then told apart as ods or xlsx.
  if (head.substr(0, 4) == ZipSignature && !PackageSizesPossible(head)) {
    error = MsgDamaged;
  } else if (head.substr(0, 4) == ZipSignature && ZipDeclaredSize(head) > ZipInflatedLimit) {
    error = "the file's parts inflate to more than any climate workbook holds";
  } else if (head.substr(0, 4) == ZipSignature) {
    FSource = LooksLikeOds(head) ? OpenOdsSource(std::move(bytes), error) : OpenXlsxSource(std::move(bytes), error);
  } else if (head.substr(0, 8) == CompoundSignature) {
    // The compound-file reader is opened by path; the bytes read here are not passed on.
    FSource = OpenXlsSource(fileName, error);
  } else if (LowerExtension(fileName) == ".csv") {
    FSource = OpenCsvSource(fileName, std::move(bytes), error);
  } else {
    error = "the file is not a workbook";
  }
}

const std::vector<std::string>& TWorkbook::SheetNames() const {
  // With no open source the names are a shared empty list, so callers need not check IsOpen first.
  return FSource ? FSource->SheetNames() : NoSheets;
}

int32_t TWorkbook::FindSheet(std::string_view name) const {
  const std::vector<std::string>& names = SheetNames();
  // When names differ only by case, the first one wins.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameNameNoCase(names[i], name)) return static_cast<int32_t>(i);
  return -1;
}

bool TWorkbook::ReadSheet(std::string_view name, TWorksheet& sheet, std::string& error) const {
  error.clear();
  const int32_t index = FindSheet(name);
  // An absent sheet leaves error empty, which is how callers tell it from a damaged one.
  if (index < 0) return false;
  try {
    return FSource->ReadSheet(static_cast<std::size_t>(index), sheet, error);
  } catch (...) {
    error = "the worksheet is damaged";
    return false;
  }
}

}  // namespace verda
