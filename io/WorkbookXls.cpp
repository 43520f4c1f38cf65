// Reads a legacy binary workbook (xls) through libfreexl, which gives date-formatted numbers as
// date texts.
#include <freexl.h>

#include <cstdio>

#include "io/WorkbookSources.h"
#include "io/WorkbookValues.h"

namespace verda {

namespace {

class TXlsSource final : public TWorkbookSource {
 public:
  explicit TXlsSource(const void* handle) : FHandle(handle) {}
  ~TXlsSource() override { freexl_close(FHandle); }
  TXlsSource(const TXlsSource&) = delete;
  TXlsSource& operator=(const TXlsSource&) = delete;

  bool Load(std::string& error);
  const std::vector<std::string>& SheetNames() const override { return FNames; }
  bool ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const override;

 private:
  const void* FHandle;
  std::vector<std::string> FNames;
};

bool TXlsSource::Load(std::string& error) {
  unsigned int info = 0;
  if (freexl_get_info(FHandle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
    error = "the workbook is protected by a password";
    return false;
  }
  unsigned int count = 0;
  if (freexl_get_info(FHandle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
    error = "the file is damaged or is not a workbook";
    return false;
  }
  for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(FHandle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) {
      error = "the file is damaged or is not a workbook";
      return false;
    }
    FNames.emplace_back(name);
  }
  return true;
}

// A date text of the form yyyy-mm-dd, yyyy-mm-dd hh:mm:ss or hh:mm:ss as a date serial number.
bool XlsDateSerial(const char* text, double& serial) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) >= 3)
    return DateTimeSerial(y, mo, d, h, mi, s, serial);
  if (std::sscanf(text, "%d:%d:%d", &h, &mi, &s) == 3) {
    serial = (h * 3600.0 + mi * 60.0 + s) / 86400.0;
    return true;
  }
  return false;
}

bool TXlsSource::ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const {
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (index >= FNames.size() || freexl_select_active_worksheet(FHandle, static_cast<unsigned short>(index)) != FREEXL_OK ||
      freexl_worksheet_dimensions(FHandle, &rows, &columns) != FREEXL_OK) {
    error = "the worksheet is damaged";
    return false;
  }
  TWorksheet result(FNames[index]);
  for (unsigned int r = 0; r < rows && r < static_cast<unsigned int>(MaxSheetRows); ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue value;
      if (freexl_get_cell_value(FHandle, r, c, &value) != FREEXL_OK) {
        error = "the worksheet is damaged";
        return false;
      }
      TCell cell;
      switch (value.type) {
        case FREEXL_CELL_INT:
          cell.Kind = TCellKind::Number;
          cell.Number = value.value.int_value;
          break;
        case FREEXL_CELL_DOUBLE:
          cell.Kind = TCellKind::Number;
          cell.Number = value.value.double_value;
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          cell.Kind = TCellKind::Text;
          cell.Text = value.value.text_value ? value.value.text_value : "";
          break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          if (value.value.text_value && XlsDateSerial(value.value.text_value, cell.Number)) {
            cell.Kind = TCellKind::Date;
          } else {
            cell.Kind = TCellKind::Error;
            cell.Text = "#VALUE!";
          }
          break;
        default:
          break;
      }
      result.SetCell(static_cast<int32_t>(r + 1), c + 1, std::move(cell));
    }
  }
  sheet = std::move(result);
  return true;
}

}  // namespace

std::unique_ptr<TWorkbookSource> OpenXlsSource(const std::filesystem::path& fileName, std::string& error) {
  const void* handle = nullptr;
  const int rc = freexl_open(fileName.string().c_str(), &handle);
  if (rc != FREEXL_OK) {
    if (handle) freexl_close(handle);
    // A compound file without a workbook stream is, most often, a password-protected package.
    error = rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? "the workbook is protected by a password or is not a workbook"
                                                 : "the file is damaged or is not a workbook";
    return nullptr;
  }
  auto source = std::make_unique<TXlsSource>(handle);
  if (!source->Load(error)) return nullptr;
  return source;
}

}  // namespace verda
