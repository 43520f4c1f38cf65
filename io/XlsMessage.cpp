// Writing and checking the legacy workbook reader's message.
#include "io/XlsMessage.h"

#include <cstring>

namespace verda {

namespace {

// Each read takes bytes only when the message still holds them all.
class TMessageReader {
 public:
  explicit TMessageReader(const std::string& bytes) : FBytes(bytes) {}
  bool Byte(char& c) { return Take(&c, 1); }
  bool U32(std::uint32_t& v) { return Take(&v, sizeof v); }
  bool F64(double& v) { return Take(&v, sizeof v); }
  bool Text(std::string& s) {
    std::uint32_t n = 0;
    // The length is compared with the bytes still left, rather than by adding n to FAt, so a huge
    // length cannot wrap round. For example, a length of 10 with 6 bytes left fails.
    if (!U32(n) || n > FBytes.size() - FAt) return false;
    s.assign(FBytes, FAt, n);
    FAt += n;
    return true;
  }
  // Callers use this to treat trailing bytes after the last expected field as a damaged message.
  bool AtEnd() const { return FAt == FBytes.size(); }

 private:
  // On a short read nothing is copied and FAt stays where it was. Each shown caller then gives up
  // on the whole message.
  bool Take(void* to, std::size_t n) {
    if (n > FBytes.size() - FAt) return false;
    std::memcpy(to, FBytes.data() + FAt, n);
    FAt += n;
    return true;
  }
  const std::string& FBytes;
  std::size_t FAt = 0;
};

// The cells of one sheet; a cell beyond the limits of a worksheet is passed over, as a worksheet does.
bool ReadCells(TMessageReader& in, TWorksheet& sheet) {
  std::uint32_t cells = 0;
  if (!in.U32(cells)) return false;
  for (std::uint32_t k = 0; k < cells; ++k) {
    std::uint32_t row = 0, column = 0;
    char kind = 0;
    TCell cell;
    if (!in.U32(row) || !in.U32(column) || !in.Byte(kind) || !in.F64(cell.Number) || !in.Text(cell.Text))
      return false;
    // An unknown kind rejects the whole message, whereas a position beyond the limits only skips
    // that one cell. A row or column of 0 passes here, and SetCell then drops it.
    if (kind < static_cast<char>(TCellKind::Number) || kind > static_cast<char>(TCellKind::Error)) return false;
    // Because this check runs first, the row and column fit int32_t when they are cast for
    // SetCell.
    if (row > static_cast<std::uint32_t>(MaxSheetRows) || column > static_cast<std::uint32_t>(MaxSheetColumns))
      continue;
    cell.Kind = static_cast<TCellKind>(kind);
    sheet.SetCell(static_cast<int32_t>(row), static_cast<int32_t>(column), std::move(cell));
  }
  return true;
}

bool ReadSheets(TMessageReader& in, TXlsBook& book) {
  std::uint32_t count = 0;
  if (!in.U32(count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name, sheetError;
    char kind = 0;
    if (!in.Text(name) || !in.Byte(kind)) return false;
    TWorksheet sheet(name);
    // A sheet that failed still needs a non-empty reason. Its empty sheet is pushed along with
    // that reason, so Sheets and Errors always have the same length and an empty entry in Errors
    // marks a read sheet.
    if (kind == 'E') {
      if (!in.Text(sheetError) || sheetError.empty()) return false;
    } else if (kind != 'S' || !ReadCells(in, sheet)) {
      return false;
    }
    book.Sheets.push_back(std::move(sheet));
    book.Errors.push_back(std::move(sheetError));
  }
  // Bytes left after the last sheet make the message count as damaged.
  return in.AtEnd();
}

}  // namespace

// Writes the fields in exactly the order in which ReadCells reads them back.
void TXlsMessageWriter::Cell(std::uint32_t row, std::uint32_t column, const TCell& cell) {
  U32(row);
  U32(column);
  Byte(static_cast<char>(cell.Kind));
  F64(cell.Number);
  Text(cell.Text);
}

bool DecodeXlsMessage(const std::string& message, TXlsBook& book, std::string& error) {
  TMessageReader in(message);
  char kind = 0;
  if (!in.Byte(kind) || (kind != 'E' && kind != 'S')) {
    error = XlsDamagedReason;
    return false;
  }
  if (kind == 'E') {
    std::string reason;
    // A reason that is missing, empty or followed by extra bytes is reported as XlsDamagedReason
    // instead.
    error = in.Text(reason) && in.AtEnd() && !reason.empty() ? reason : XlsDamagedReason;
    return false;
  }
  // The message is decoded into a local book, so the caller's book is left untouched when decoding
  // fails.
  TXlsBook read;
  if (!ReadSheets(in, read)) {
    error = XlsDamagedReason;
    return false;
  }
  book = std::move(read);
  return true;
}

}  // namespace verda
