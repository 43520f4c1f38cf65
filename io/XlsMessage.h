// The message in which the legacy workbook reader program sends a whole workbook back through a
// pipe: 'E' and the reason, or 'S', the sheet count and, per sheet, its name, then either 'E' and
// the reason or 'S', the cell count and the cells (row, column, kind, number, text).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/Workbook.h"

namespace verda {

// The reason given for a file that the reader program could not read or that ended its run.
inline constexpr const char* XlsDamagedReason = "the file is damaged or is not a workbook";

// Numbers go in the machine's own byte order: both ends of the pipe run on the same machine.
class TXlsMessageWriter {
 public:
  void Byte(char c) { FBytes.push_back(c); }
  void U32(std::uint32_t v) { FBytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void F64(double v) { FBytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void Text(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    FBytes.append(s);
  }
  // One cell of the sheet being written; the cell count precedes the cells.
  void Cell(std::uint32_t row, std::uint32_t column, const TCell& cell);
  std::string& Bytes() { return FBytes; }

 private:
  std::string FBytes;
};

// The workbook a message holds: per sheet its cells, or the reason it could not be read.
struct TXlsBook {
  std::vector<TWorksheet> Sheets;
  std::vector<std::string> Errors;  // per sheet: empty when it was read
};

// False with the message's reason, or with XlsDamagedReason when the message is incomplete or
// malformed (a reader that ended part way, or bytes that are no message).
bool DecodeXlsMessage(const std::string& message, TXlsBook& book, std::string& error);

}  // namespace verda
