// verda-xls-reader FILE: reads a legacy binary workbook (xls) with libfreexl and writes the whole
// workbook to standard output as the message of io/XlsMessage.h. The program starts it for every
// such file, so a damaged file that upsets the library ends this process, never the program.
#include <freexl.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "io/WorkbookValues.h"
#include "io/XlsMessage.h"

namespace verda {

namespace {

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

// The library gives date-formatted numbers as date texts.
TCell CellOf(const FreeXL_CellValue& value) {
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
  return cell;
}

// One sheet's cells into the message, or 'E' and the reason.
void WriteSheet(const void* handle, unsigned short index, TXlsMessageWriter& out) {
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_select_active_worksheet(handle, index) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
    out.Byte('E');
    out.Text("the worksheet is damaged");
    return;
  }
  TXlsMessageWriter cells;
  std::uint32_t count = 0;
  for (unsigned int r = 0; r < rows && r < static_cast<unsigned int>(MaxSheetRows); ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue value;
      if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK) {
        out.Byte('E');
        out.Text("the worksheet is damaged");
        return;
      }
      const TCell cell = CellOf(value);
      if (cell.Kind == TCellKind::Empty) continue;
      cells.Cell(r + 1, c + 1u, cell);
      ++count;
    }
  }
  out.Byte('S');
  out.U32(count);
  out.Bytes().append(cells.Bytes());
}

// The whole workbook read with the library, or why it cannot be read.
std::string ReadWithLibrary(const char* fileName) {
  TXlsMessageWriter out;
  const void* handle = nullptr;
  const int rc = freexl_open(fileName, &handle);
  unsigned int info = 0, count = 0;
  if (rc != FREEXL_OK) {
    out.Byte('E');
    // A compound file without a workbook stream is, most often, a password-protected package.
    out.Text(rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? "the workbook is protected by a password or is not a workbook"
                                                  : XlsDamagedReason);
  } else if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
    out.Byte('E');
    out.Text("the workbook is protected by a password");
  } else if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count > 0xFFFF) {
    out.Byte('E');
    out.Text(XlsDamagedReason);
  } else {
    TXlsMessageWriter sheets;
    bool ok = true;
    for (unsigned int i = 0; i < count && ok; ++i) {
      const char* name = nullptr;
      ok = freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name;
      if (!ok) break;
      sheets.Text(name);
      WriteSheet(handle, static_cast<unsigned short>(i), sheets);
    }
    if (ok) {
      out.Byte('S');
      out.U32(count);
      out.Bytes().append(sheets.Bytes());
    } else {
      out.Byte('E');
      out.Text(XlsDamagedReason);
    }
  }
  if (handle) freexl_close(handle);
  return std::move(out.Bytes());
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

}  // namespace verda

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: verda-xls-reader FILE\n", stderr);
    return 2;
  }
  return verda::WriteAll(STDOUT_FILENO, verda::ReadWithLibrary(argv[1])) ? 0 : 1;
}
