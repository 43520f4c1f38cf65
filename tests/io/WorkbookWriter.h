// Writes small climate workbooks with libxlsxwriter for the workbook and worksheet climate tests:
// a heading row and a units row, then one row per day in the worksheet's default column layout.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace verda::test {

struct TClimateSheetSpec {
  std::string Name = "Site";
  int FirstDataRow = 3;       // row of the first date, from 1
  int Year = 2001, Month = 1, Day = 1;
  int Days = 3652;
  int SkipDay = -1;           // index of a day left out, -1 for none
  bool DatesAsText = false;   // yyyy-mm-dd texts instead of date cells
  bool VpInKPa = false;
};

// The values of day i in the store's order: rain, Tmn, Tmx, solar (MJ), vapour pressure (hPa),
// wind speed, CO2, FAO56.
std::vector<double> DayValues(int i);

// Writes the sheets into a new workbook file; false when libxlsxwriter fails.
bool WriteClimateWorkbook(const std::filesystem::path& file, const std::vector<TClimateSheetSpec>& sheets);

// A fresh folder below the system's temporary folder, removed by the caller.
std::filesystem::path MakeTempFolder(const std::string& stem);

}  // namespace verda::test
