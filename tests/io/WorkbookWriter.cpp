// Climate workbooks written with libxlsxwriter for the tests.
#include "WorkbookWriter.h"

#include <xlsxwriter.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace verda::test {

// Each value cycles with a short period in i, so a test can recompute any day's row. For example,
// i = 1 gives 1.5, 6, 21, 11.5, 13.5, 4, 401 and 4.25.
std::vector<double> DayValues(int i) {
  return {i % 7 * 1.5, 5.0 + i % 3, 20.0 + i % 5, 10.5 + i % 10, 12.5 + i % 4, 3.0 + i % 2, 400.0 + i % 50,
          4.0 + i % 3 * 0.25};
}

bool WriteClimateWorkbook(const std::filesystem::path& file, const std::vector<TClimateSheetSpec>& sheets) {
  lxw_workbook* workbook = workbook_new(file.string().c_str());
  if (!workbook) return false;
  lxw_format* dateFormat = workbook_add_format(workbook);
  // One format serves every date cell, and its code is the one the reader is expected to report
  // back.
  format_set_num_format(dateFormat, "d/mm/yyyy");
  static const char* const heads[] = {"Date", "Rain", "Tmn", "Tmx", "Solar", "VP", "Wind", "CO2", "FAO56"};
  for (const TClimateSheetSpec& sheetDef : sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(workbook, sheetDef.Name.c_str());
    for (int c = 0; c < 9; ++c) worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), heads[c], nullptr);
    worksheet_write_string(ws, 1, 1, "mm", nullptr);
    const std::chrono::sys_days first{std::chrono::year(sheetDef.Year) / sheetDef.Month / sheetDef.Day};
    // FirstDataRow counts from 1, while libxlsxwriter rows count from 0.
    lxw_row_t row = static_cast<lxw_row_t>(sheetDef.FirstDataRow - 1);
    for (int i = 0; i < sheetDef.Days; ++i) {
      // A skipped day writes no row and leaves row where it is, so the dates jump while the rows
      // stay contiguous.
      if (i == sheetDef.SkipDay) continue;
      // Adding days to sys_days carries across month and year ends.
      const std::chrono::year_month_day ymd{first + std::chrono::days(i)};
      if (sheetDef.DatesAsText) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        worksheet_write_string(ws, row, 0, text, nullptr);
      } else {
        lxw_datetime dt{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                        static_cast<int>(static_cast<unsigned>(ymd.day())), 0, 0, 0};
        worksheet_write_datetime(ws, row, 0, &dt, dateFormat);
      }
      // Columns B..I: rain, Tmn, Tmx, solar, vapour pressure, wind, CO2, FAO56.
      std::vector<double> v = DayValues(i);
      // v[4] is vapour pressure, and dividing by 10 turns hPa into kPa.
      if (sheetDef.VpInKPa) v[4] /= 10;
      for (int c = 0; c < 8; ++c) worksheet_write_number(ws, row, static_cast<lxw_col_t>(c + 1), v[static_cast<std::size_t>(c)], nullptr);
      ++row;
    }
  }
  // Nothing reaches the file until workbook_close, so its status is the only sign that the write
  // succeeded.
  return workbook_close(workbook) == LXW_NO_ERROR;
}

std::filesystem::path MakeTempFolder(const std::string& stem) {
  std::random_device rd;
  const std::filesystem::path p =
      std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace verda::test
