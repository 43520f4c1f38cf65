// Reads cells of a workbook file with an independent reader (Python's openpyxl) for the export
// tests; unavailable when /usr/bin/python3 or openpyxl is missing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace verda::test {

struct TWorkbookCells {
  std::vector<std::string> sheets;  // sheet names in order
  nlohmann::json dims;              // sheet name -> [max_row, max_column]
  nlohmann::json widths;            // sheet name -> [[first column, last column, width], ...] (full reads)
  nlohmann::json cells;             // "sheet!A1" -> number, text, "date:yyyy-mm-dd"; empty cells absent

  const nlohmann::json& Cell(const std::string& sheet, const std::string& ref) const;
};

bool WorkbookReaderAvailable();
// ranges are "sheet!A1:D20"; full also reads the column widths (slow on big sheets).
bool ReadWorkbook(const std::filesystem::path& book, const std::vector<std::string>& ranges, TWorkbookCells& out,
                  bool full = false);

}  // namespace verda::test
