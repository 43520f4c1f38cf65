// Reads comma-, semicolon- or tab-separated text as a one-worksheet workbook, as a spreadsheet
// application opens it: the worksheet is named after the file, numbers become numbers and every
// other field stays text.
#include <array>

#include "io/WorkbookSources.h"
#include "io/WorkbookValues.h"

namespace verda {

namespace {

// The separator that occurs most often outside quotes in the first lines.
char DetectSeparator(std::string_view text) {
  // Counting stops after 20 newlines outside quotes. Ties keep the earlier candidate, so text with
  // no separators, or a line "a;b,c", gives a comma.
  constexpr std::array<char, 3> candidates{',', ';', '\t'};
  std::array<std::size_t, 3> counts{};
  bool quoted = false;
  int lines = 0;
  for (std::size_t i = 0; i < text.size() && lines < 20; ++i) {
    const char c = text[i];
    // A doubled quote toggles twice and so leaves the state unchanged.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') ++lines;
    for (std::size_t k = 0; k < candidates.size(); ++k)
      if (c == candidates[k]) ++counts[k];
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < candidates.size(); ++k)
    if (counts[k] > counts[best]) best = k;
  return candidates[best];
}

TCell FieldCell(std::string field, bool wasQuoted) {
  TCell cell;
  // An empty field gives an empty cell, which SetCell ignores.
  if (field.empty()) return cell;
  double number = 0;
  // A quoted field stays text even when it reads as a number, so a quoted 007 keeps its zeros.
  // Unquoted fields become numbers wherever ParseNumberText accepts them.
  if (!wasQuoted && ParseNumberText(field, number)) {
    cell.Kind = TCellKind::Number;
    cell.Number = number;
  } else {
    cell.Kind = TCellKind::Text;
    cell.Text = std::move(field);
  }
  return cell;
}

class TCsvSource final : public TWorkbookSource {
 public:
  // FNames is built from FSheet, which works because FSheet is declared before FNames.
  explicit TCsvSource(TWorksheet sheet) : FSheet(std::move(sheet)), FNames{FSheet.Name()} {}
  const std::vector<std::string>& SheetNames() const override { return FNames; }
  // The one sheet was parsed at open, so any index returns a copy of it.
  bool ReadSheet(std::size_t, TWorksheet& sheet, std::string&) const override {
    sheet = FSheet;
    return true;
  }

 private:
  TWorksheet FSheet;
  std::vector<std::string> FNames;
};

}  // namespace

std::unique_ptr<TWorkbookSource> OpenCsvSource(const std::filesystem::path& fileName, std::string bytes,
                                               std::string& error) {
  std::string_view text(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // A NUL byte marks the content as binary rather than text.
  if (text.find('\0') != std::string_view::npos) {
    error = "the file is not a text file";
    return nullptr;
  }
  const char separator = DetectSeparator(text);
  TWorksheet sheet(fileName.stem().string());
  int32_t row = 1, column = 1;
  std::string field;
  bool quoted = false, wasQuoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote gives one literal quote. Separators, newlines and carriage
      // returns inside quotes stay part of the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      // A quote anywhere outside quotes opens a quoted section and marks the whole field as
      // quoted.
      quoted = wasQuoted = true;
    } else if (c == separator || c == '\n') {
      sheet.SetCell(row, column, FieldCell(std::move(field), wasQuoted));
      field.clear();
      wasQuoted = false;
      if (c == separator) {
        ++column;
      } else {
        ++row;
        column = 1;
      }
    } else if (c != '\r') {
      field += c;
    }
  }
  // The last field still has to be stored when the text has no final newline. When it does end
  // with one, this field is empty and ignored.
  sheet.SetCell(row, column, FieldCell(std::move(field), wasQuoted));
  return std::make_unique<TCsvSource>(std::move(sheet));
}

}  // namespace verda
