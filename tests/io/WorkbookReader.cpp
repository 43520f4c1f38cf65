/*
 * Reads a workbook through openpyxl, as a second reader against which the export tests check their
 * files. ReadWorkbook writes the embedded Python script to the temporary folder and runs it with
 * the workbook, a result path, the full flag and each range as arguments. The script writes its
 * findings as JSON, which is parsed into TWorkbookCells. Both temporary files are named after the
 * process id and removed after use. WorkbookReaderAvailable should be asked first, since
 * ReadWorkbook only fails and gives no reason when Python or openpyxl is absent.
 */
#include "WorkbookReader.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace verda::test {

namespace {

constexpr const char* Python = "/usr/bin/python3";

// The script opens read-only unless full, because column widths need the normal mode. It keeps
// only custom widths, drops empty (None) cells, and turns datetimes into "date:yyyy-mm-dd". Each
// range is split at its last "!", so a sheet name may itself hold "!". The enumerate starts at r0
// and c0, so keys carry the sheet's real coordinates.
constexpr const char* Script = R"PY(
import datetime, json, sys
import openpyxl
from openpyxl.utils import range_boundaries, get_column_letter
book, out, full = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
wb = openpyxl.load_workbook(book, read_only=not full)
res = {"sheets": wb.sheetnames, "dims": {}, "widths": {}, "cells": {}}
for ws in wb.worksheets:
    res["dims"][ws.title] = [ws.max_row, ws.max_column]
    if full:
        res["widths"][ws.title] = [[d.min, d.max, d.width] for d in ws.column_dimensions.values() if d.customWidth]
def put(sheet, r, c, v):
    if v is None:
        return
    if isinstance(v, datetime.datetime):
        v = "date:" + v.strftime("%Y-%m-%d")
    res["cells"][sheet + "!" + get_column_letter(c) + str(r)] = v
for arg in sys.argv[4:]:
    sheet, rng = arg.rsplit("!", 1)
    c0, r0, c1, r1 = range_boundaries(rng)
    ws = wb[sheet]
    for r, row in enumerate(ws.iter_rows(min_row=r0, max_row=r1, min_col=c0, max_col=c1, values_only=True), r0):
        for c, v in enumerate(row, c0):
            put(sheet, r, c, v)
json.dump(res, open(out, "w"))
)PY";

// Wraps s in single quotes for the shell, and turns each inner quote into '\'' (close, escaped
// quote, reopen). For example, a'b becomes 'a'\''b'.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

const nlohmann::json& TWorkbookCells::Cell(const std::string& sheet, const std::string& ref) const {
  // A missing cell yields this shared null value rather than an error, so callers can compare
  // against it.
  static const nlohmann::json empty;
  const auto it = cells.find(sheet + "!" + ref);
  return it == cells.end() ? empty : *it;
}

bool WorkbookReaderAvailable() {
  if (::access(Python, X_OK) != 0) return false;
  // The import runs only after the interpreter is known to be executable; a zero exit status means
  // openpyxl loaded.
  return std::system((std::string(Python) + " -c 'import openpyxl' 2>/dev/null").c_str()) == 0;
}

bool ReadWorkbook(const std::filesystem::path& book, const std::vector<std::string>& ranges, TWorkbookCells& out,
                  bool full) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto script = dir / ("verda_read_book_" + std::to_string(::getpid()) + ".py");
  const auto result = dir / ("verda_read_book_" + std::to_string(::getpid()) + ".json");
  std::ofstream(script) << Script;
  std::string cmd = std::string(Python) + " " + Quoted(script.string()) + " " + Quoted(book.string()) + " " +
                    Quoted(result.string()) + (full ? " 1" : " 0");
  for (const auto& r : ranges) cmd.append(" ").append(Quoted(r));
  const bool ran = std::system(cmd.c_str()) == 0;
  // The script is removed whether or not the run succeeded; the result file is left only when the
  // run failed.
  std::filesystem::remove(script);
  if (!ran) return false;
  std::ifstream in(result);
  // Parsing without exceptions marks bad JSON as discarded, so a broken result file gives false
  // instead of throwing.
  const auto j = nlohmann::json::parse(in, nullptr, false);
  std::filesystem::remove(result);
  if (j.is_discarded()) return false;
  out.sheets = j["sheets"].get<std::vector<std::string>>();
  out.dims = j["dims"];
  out.widths = j["widths"];
  out.cells = j["cells"];
  return true;
}

}  // namespace verda::test
