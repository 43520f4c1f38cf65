// The date range of a climate worksheet, its columns as numbers, and their transfer into the
// climate store in the store's units.
#include "io/ExcelClimate.h"

#include <algorithm>
#include <cmath>

#include "io/WorkbookValues.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// A date the store can hold: a whole day of 1901 or later.
bool ClimateDate(const TCell& cell, TDateTime& date) {
  // The cell must hold a date whose year is FirstClimateYear or later.
  return CellDate(cell, date) && YearOfDate(date) >= FirstClimateYear;
}

std::string CellName(Integer column, Integer row) {
  const std::vector<std::string> letters = ExcelColumnLetters();
  // Example: column 3, row 7 gives "C7"; a column beyond the letter table gives "column 20000, row
  // 7".
  const std::string col = column >= 1 && column <= ExcelColumnCount ? letters[static_cast<std::size_t>(column - 1)]
                                                                     : "column " + std::to_string(column) + ", row ";
  return col + std::to_string(row);
}

struct TClimateColumn {
  Integer Column;
  double Factor;  // from the worksheet's unit to the store's
  void (TClimate::*Set)(Single);
};

}  // namespace

TExcelDateRange FindExcelDateRange(const TWorksheet& worksheet, Integer dateColumn) {
  TExcelDateRange range;
  Integer r0 = 0;
  TDateTime d0 = 0;
  // The first climate date in the first ExcelFirstDateRows rows starts the range.
  for (Integer row = 1; row <= ExcelFirstDateRows && r0 == 0; ++row)
    if (ClimateDate(worksheet.Cell(row, dateColumn), d0)) r0 = row;
  if (r0 == 0) return range;

  // The last date allowed is the day before ExcelMaxYears years after the first date, or 31
  // December of ExcelLastYear, whichever is earlier.
  const TDateTime latest = std::min(ShiftYears(ExcelMaxYears, d0) - 1, EncodeDate(ExcelLastYear, 12, 31));
  Integer n = 1;
  TDateTime d1 = d0;
  for (Integer row = r0 + 1; row <= r0 + MaxClimateDays; ++row) {
    TDateTime d = 0;
    // The range ends at the first row with no climate date or with a date past the limit, and it
    // covers at most MaxClimateDays rows after the first.
    if (!ClimateDate(worksheet.Cell(row, dateColumn), d) || d > latest) break;
    // A repeated, missing or misplaced day would put weather on the wrong dates.
    if (d != d0 + n) return range;
    d1 = d;
    ++n;
  }
  // A single date is not a range. Example: dates on rows 3, 4 and 5 for 1, 2 and 3 January, with
  // row 6 empty, give rows 3 to 5; if row 5 held 4 January, the range would be empty.
  if (d1 <= d0) return range;
  range.FirstRow = r0;
  range.LastRow = r0 + n - 1;
  range.FirstDate = d0;
  range.LastDate = d1;
  return range;
}

bool ReadExcelColumn(std::vector<double>& values, const TWorksheet& worksheet, Integer column, Integer lastRow,
                     Integer firstRow, Integer& badRow) {
  // Rows run from firstRow to lastRow (note the argument order); on a cell without a number,
  // badRow names that row and values keep only the rows read before it.
  values.clear();
  values.reserve(static_cast<std::size_t>(std::max(0, lastRow - firstRow + 1)));
  for (Integer row = firstRow; row <= lastRow; ++row) {
    double v = 0;
    if (!CellNumber(worksheet.Cell(row, column), v)) {
      badRow = row;
      return false;
    }
    values.push_back(v);
  }
  return true;
}

namespace {

Integer ReadClimateWorksheet(TClimate& climate, const TWorkbook& workbook, const TClimateFileParamsExcel& params,
                             std::string& message) {
  TWorksheet worksheet;
  std::string error;
  if (!workbook.ReadSheet(params.ClimateWS, worksheet, error)) {
    // A failed read with no error text means the worksheet does not exist; with error text, the
    // reason is added to the message.
    if (error.empty()) {
      message = ExcelClimateMessage(ExcelReadNoWorksheet, params.ClimateWS);
      return ExcelReadNoWorksheet;
    }
    message = ExcelClimateMessage(ExcelReadFailed, params.ClimateWS) + "\n\r\n\r" + "The worksheet " +
              params.ClimateWS + " cannot be read: " + error + ".";
    return ExcelReadFailed;
  }

  const TExcelDateRange range = FindExcelDateRange(worksheet, params.col_dt);
  if (range.FirstRow == 0) {
    message = ExcelClimateMessage(ExcelReadNoDates, params.ClimateWS);
    return ExcelReadNoDates;
  }

  // Every column is read and checked before the store changes, so a failed read leaves it whole.
  const TClimateParams climateParams = climate.Params();
  // Factors convert to the store's units: 1.5 kPa of vapour pressure becomes 1500 Pa, and 1.5 hPa
  // becomes 150 Pa.
  std::vector<TClimateColumn> columns = {
      {params.col_rain, 1.0, &TClimate::SetRain},
      {params.col_RS, 1000000.0, &TClimate::SetRS},  // MJ to J
      {params.col_Tmn, 1.0, &TClimate::SetTmn},
      {params.col_Tmx, 1.0, &TClimate::SetTmx},
      {params.col_VP, params.vp_kPa ? 1000.0 : 1000.0 / 10.0, &TClimate::SetVP},  // kPa or hPa to Pa
  };
  // Wind speed and CO2 columns are read only when the store does not hold them as constants.
  if (!climateParams.WS_const) columns.push_back({params.col_WS, 1.0, &TClimate::SetWS});
  if (!climateParams.CO2_const) columns.push_back({params.col_CO2, 1.0, &TClimate::SetCO2});
  columns.push_back({params.col_FAO56, 1.0, &TClimate::SetFAO56});

  std::vector<std::vector<Single>> data(columns.size());
  std::vector<double> values;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    Integer badRow = 0;
    if (!ReadExcelColumn(values, worksheet, columns[k].Column, range.LastRow, range.FirstRow, badRow)) {
      message = ExcelClimateMessage(ExcelReadFailed, params.ClimateWS) + "\n\r\n\rCell " +
                CellName(columns[k].Column, badRow) + " of the worksheet " + params.ClimateWS + " holds no number.";
      return ExcelReadFailed;
    }
    data[k].reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Single v = static_cast<Single>(values[i] * columns[k].Factor);
      // The test is made after the conversion to Single, so a number too large for a float is
      // caught here.
      if (!std::isfinite(v)) {
        message = ExcelClimateMessage(ExcelReadFailed, params.ClimateWS) + "\n\r\n\rCell " +
                  CellName(columns[k].Column, range.FirstRow + static_cast<Integer>(i)) + " of the worksheet " +
                  params.ClimateWS + " holds a number out of range.";
        return ExcelReadFailed;
      }
      data[k].push_back(v);
    }
  }

  // The period is set before the values are written, and each value is stored by moving the
  // current day to its date.
  TClimateDates dates = climate.Dates();
  dates.dt_start = range.FirstDate;
  dates.dt_end = range.LastDate;
  climate.SetDates(dates);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    for (std::size_t i = 0; i < data[k].size(); ++i) {
      climate.SetToday(range.FirstDate + static_cast<double>(i));
      (climate.*columns[k].Set)(data[k][i]);
    }
  }
  // Init and CalcSummary run on the new values; a summary that is not good still keeps the data
  // but returns ExcelReadNoSummary.
  climate.Init();
  climate.CalcSummary();
  return climate.Summary().GoodSummary ? ExcelReadGood : ExcelReadNoSummary;
}

}  // namespace

Integer ReadExcelClimate(TClimate& climate, const TWorkbook& workbook, const TClimateFileParamsExcel& params,
                         std::string& message) {
  // Cleared here, the message stays empty for ExcelReadGood and ExcelReadNoSummary.
  message.clear();
  // Anything a worksheet's content makes the reading throw is a failed read; the store is written
  // only after every value has been read and checked.
  try {
    return ReadClimateWorksheet(climate, workbook, params, message);
  } catch (const std::exception&) {
    // An exception loses the detail the other failures give, leaving only the worksheet's general
    // failure message.
    message = ExcelClimateMessage(ExcelReadFailed, params.ClimateWS);
    return ExcelReadFailed;
  }
}

}  // namespace verda
