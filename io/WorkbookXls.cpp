// Reads a legacy binary workbook (xls) through libfreexl, which gives date-formatted numbers as
// date texts. The library reads the file in a child process that sends every sheet back through a
// pipe: a damaged file that upsets the library ends the child, never the program.
#include <freexl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/WorkbookSources.h"
#include "io/WorkbookValues.h"

namespace verda {

namespace {

constexpr const char* MsgDamaged = "the file is damaged or is not a workbook";

// The child's message: 'E' and the reason, or 'S', the sheet count and, per sheet, its name, then
// either 'E' and the reason or 'S', the cell count and the cells (row, column, kind, number, text).
class TMessageWriter {
 public:
  void Byte(char c) { FBytes.push_back(c); }
  void U32(uint32_t v) { FBytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void F64(double v) { FBytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void Text(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    FBytes.append(s);
  }
  std::string& Bytes() { return FBytes; }

 private:
  std::string FBytes;
};

class TMessageReader {
 public:
  explicit TMessageReader(const std::string& bytes) : FBytes(bytes) {}
  bool Byte(char& c) { return Take(&c, 1); }
  bool U32(uint32_t& v) { return Take(&v, sizeof v); }
  bool F64(double& v) { return Take(&v, sizeof v); }
  bool Text(std::string& s) {
    uint32_t n = 0;
    if (!U32(n) || n > FBytes.size() - FAt) return false;
    s.assign(FBytes, FAt, n);
    FAt += n;
    return true;
  }

 private:
  bool Take(void* to, std::size_t n) {
    if (n > FBytes.size() - FAt) return false;
    std::memcpy(to, FBytes.data() + FAt, n);
    FAt += n;
    return true;
  }
  const std::string& FBytes;
  std::size_t FAt = 0;
};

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
void WriteSheet(const void* handle, unsigned short index, TMessageWriter& out) {
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_select_active_worksheet(handle, index) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
    out.Byte('E');
    out.Text("the worksheet is damaged");
    return;
  }
  TMessageWriter cells;
  uint32_t count = 0;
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
      cells.U32(r + 1);
      cells.U32(c + 1u);
      cells.Byte(static_cast<char>(cell.Kind));
      cells.F64(cell.Number);
      cells.Text(cell.Text);
      ++count;
    }
  }
  out.Byte('S');
  out.U32(count);
  out.Bytes().append(cells.Bytes());
}

// What the child sends: the whole workbook read with the library, or why it cannot be read.
std::string ReadWithLibrary(const std::filesystem::path& fileName) {
  TMessageWriter out;
  const void* handle = nullptr;
  const int rc = freexl_open(fileName.string().c_str(), &handle);
  unsigned int info = 0, count = 0;
  if (rc != FREEXL_OK) {
    out.Byte('E');
    // A compound file without a workbook stream is, most often, a password-protected package.
    out.Text(rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? "the workbook is protected by a password or is not a workbook"
                                                  : MsgDamaged);
  } else if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
    out.Byte('E');
    out.Text("the workbook is protected by a password");
  } else if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count > 0xFFFF) {
    out.Byte('E');
    out.Text(MsgDamaged);
  } else {
    TMessageWriter sheets;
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
      out.Text(MsgDamaged);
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

// Runs the library in a child process; false when the child could not run or did not finish.
bool ReadInChild(const std::filesystem::path& fileName, std::string& message) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) {
    ::close(fds[0]);
    const bool sent = WriteAll(fds[1], ReadWithLibrary(fileName));
    ::_exit(sent ? 0 : 1);
  }
  ::close(fds[1]);
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    message.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The workbook as the child read it: every sheet already in memory.
class TXlsSource final : public TWorkbookSource {
 public:
  bool Decode(const std::string& message, std::string& error);
  const std::vector<std::string>& SheetNames() const override { return FNames; }
  bool ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const override;

 private:
  std::vector<std::string> FNames;
  std::vector<TWorksheet> FSheets;
  std::vector<std::string> FErrors;  // per sheet: empty when it was read
};

bool TXlsSource::Decode(const std::string& message, std::string& error) {
  TMessageReader in(message);
  char kind = 0;
  uint32_t count = 0;
  if (!in.Byte(kind) || (kind == 'E' && !in.Text(error)) || (kind == 'S' && !in.U32(count)) ||
      (kind != 'E' && kind != 'S')) {
    error = MsgDamaged;
    return false;
  }
  if (kind == 'E') return false;
  for (uint32_t i = 0; i < count; ++i) {
    std::string name, sheetError;
    char sheetKind = 0;
    uint32_t cells = 0;
    if (!in.Text(name) || !in.Byte(sheetKind) || (sheetKind == 'E' && !in.Text(sheetError)) ||
        (sheetKind == 'S' && !in.U32(cells))) {
      error = MsgDamaged;
      return false;
    }
    TWorksheet sheet(name);
    for (uint32_t k = 0; k < cells; ++k) {
      uint32_t row = 0, column = 0;
      char cellKind = 0;
      TCell cell;
      if (!in.U32(row) || !in.U32(column) || !in.Byte(cellKind) || !in.F64(cell.Number) || !in.Text(cell.Text)) {
        error = MsgDamaged;
        return false;
      }
      if (cellKind < static_cast<char>(TCellKind::Number) || cellKind > static_cast<char>(TCellKind::Error)) {
        error = MsgDamaged;
        return false;
      }
      cell.Kind = static_cast<TCellKind>(cellKind);
      sheet.SetCell(static_cast<int32_t>(row), static_cast<int32_t>(column), std::move(cell));
    }
    FNames.push_back(std::move(name));
    FSheets.push_back(std::move(sheet));
    FErrors.push_back(std::move(sheetError));
  }
  return true;
}

bool TXlsSource::ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const {
  if (index >= FSheets.size() || !FErrors[index].empty()) {
    error = index < FErrors.size() ? FErrors[index] : "the worksheet is damaged";
    return false;
  }
  sheet = FSheets[index];
  return true;
}

}  // namespace

std::unique_ptr<TWorkbookSource> OpenXlsSource(const std::filesystem::path& fileName, std::string& error) {
  std::string message;
  if (!ReadInChild(fileName, message)) {
    error = MsgDamaged;
    return nullptr;
  }
  auto source = std::make_unique<TXlsSource>();
  if (!source->Decode(message, error)) return nullptr;
  return source;
}

}  // namespace verda
