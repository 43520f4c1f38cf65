// verda-cli climate: reads a SILO climate file (the built-in Dalby record when none is named) or the
// climate worksheet of a workbook, and prints its site, period and summary, as a table or JSON,
// optionally with every day as CSV.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "io/AtomicFile.h"
#include "io/ClimateReport.h"
#include "io/ExcelClimate.h"
#include "io/SILOReader.h"
#include "model/ClimateChecks.h"

namespace verda::cli {

namespace {


// The values bound to the climate options below. sheet, columns, vpKPa, readWS and readCO2 apply
// only to workbooks, and RunClimate refuses them for a SILO file.
struct ClimateOptions {
  std::string file;
  bool json = false;
  std::string daily;
  std::string sheet;
  std::string columns;
  bool vpKPa = false;
  bool readWS = false;
  bool readCO2 = false;
};

// Lowercases the extension, dot included, byte by byte ("Site.XLSX" gives ".xlsx"). The unsigned
// char cast keeps bytes above 127 valid input for std::tolower.
std::string LowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// The loader is chosen by the extension alone; any other extension, or none, is read as a SILO
// file.
bool IsWorkbookFile(const std::filesystem::path& file) {
  const std::string ext = LowerExtension(file);
  return ext == ".xlsx" || ext == ".xlsm" || ext == ".ods" || ext == ".xls" || ext == ".csv";
}

// The column list: letters in the order date, rain, solar, tmn, tmx, vp, ws, co2, fao56 (an empty
// item keeps its column), or name=letter items. Returns an error text, empty when all is well.
std::string ApplyColumns(const std::string& list, TClimateFileParamsExcel& p) {
  // names and fields are in the same order, so the index of a name also picks its field.
  static const char* const names[] = {"date", "rain", "solar", "tmn", "tmx", "vp", "ws", "co2", "fao56"};
  Integer* const fields[] = {&p.col_dt, &p.col_rain, &p.col_RS,  &p.col_Tmn,  &p.col_Tmx,
                             &p.col_VP, &p.col_WS,   &p.col_CO2, &p.col_FAO56};
  std::vector<std::string> items;
  std::size_t start = 0;
  // Splits on every comma. An empty list gives one empty item, which keeps every default, and
  // "B,,E" gives B, an empty item that keeps the rain column, and E.
  while (true) {
    const std::size_t comma = list.find(',', start);
    items.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The count is checked before any field is set.
  if (items.size() > 9) return "--columns names at most nine columns";
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string item = items[i];
    std::size_t slot = i;
    const std::size_t eq = item.find('=');
    if (eq != std::string::npos) {
      const std::string name = item.substr(0, eq);
      // std::find returns the end when no name matches, which gives slot 9 and the error below.
      // Names must match exactly, so "VP=K" is unknown.
      slot = std::find(std::begin(names), std::end(names), name) - std::begin(names);
      if (slot >= 9) return "Unknown climate column: " + name;
      // After name= only the letters remain: "vp=K" sets col_VP to the column of K. Items without
      // = keep their place in the order.
      item = item.substr(eq + 1);
    }
    // "vp=" with no letters also leaves its column as it is.
    if (item.empty()) continue;
    const Integer column = ExcelColumnOfLetters(item);
    // A result of 0 means the letters name no column.
    if (column == 0) return "Not a column from A to IV: " + item;
    *fields[slot] = column;
  }
  return {};
}

// The daily output is checked against the input before anything is read. The summary is printed
// before the daily file is written, so a failed write still returns an error after the summary has
// appeared.
int RunClimate(const ClimateOptions& o) {
  const std::filesystem::path file = o.file.empty() ? DefaultClimatePath() : std::filesystem::path(o.file);
  if (const std::string refused = OutputOverInput(o.daily, {file.string()}); !refused.empty()) return Fail(refused);
  auto climate = std::make_unique<TClimate>();
  std::filesystem::path fileRead;
  if (IsWorkbookFile(file)) {
    TClimateFileParamsExcel params;
    if (!o.sheet.empty()) params.ClimateWS = o.sheet;
    // A csv file holds one worksheet, named after the file.
    if (o.sheet.empty() && LowerExtension(file) == ".csv") params.ClimateWS = file.stem().string();
    if (const std::string error = ApplyColumns(o.columns, params); !error.empty())
      return Fail(error);
    params.vp_kPa = o.vpKPa;
    // The climate's current parameters are changed and written back, so every setting other than
    // the two constant switches keeps its value.
    TClimateParams climateParams = climate->Params();
    climateParams.WS_const = !o.readWS;
    climateParams.CO2_const = !o.readCO2;
    climate->SetParams(climateParams);
    const TExcelLoadResult r = LoadExcelClimate(*climate, file, params);
    if (!r.Loaded) return Fail(PlainLines(r.Message));
    // A loaded worksheet can still hold values the model cannot use; this check runs only in the
    // workbook branch.
    if (std::string impossible = ImpossibleClimateRecord(*climate); !impossible.empty()) return Fail(impossible);
    fileRead = r.FileName;
    const TClimateParams& site = climate->Params();
    // This note is printed for every worksheet, with the latitude and elevation the climate holds
    // after loading.
    std::cerr << fmt::format("A worksheet names no site: latitude {} and elevation {} m are assumed\n", site.lat,
                             site.elevation);
  } else {
    // Workbook options given with a SILO file are refused rather than ignored.
    if (!o.sheet.empty() || !o.columns.empty() || o.vpKPa || o.readWS || o.readCO2)
      return Fail("--sheet, --columns, --vp-kpa, --read-ws and --read-co2 apply to workbooks only");
    const TSILOLoadResult r = LoadSILOClimate(*climate, file);
    if (!r.Loaded) return Fail(PlainLines(r.Message));
    fileRead = r.FileName;
  }
  // The warning goes to standard error, so JSON on standard output stays parseable, and the
  // summary is printed anyway.
  if (!climate->Summary().GoodSummary)
    std::cerr << "Warning: fewer than ten complete years of data give no climate summary\n";
  if (o.json) {
    std::cout << ClimateSummaryJson(*climate);
  } else {
    // The name printed is the one the loader reports, which can differ from the path given.
    std::cout << "Climate file: " << fileRead.string() << "\n" << ClimateSummaryText(*climate);
  }
  if (!o.daily.empty() && !WriteFileAtomically(o.daily, ClimateDailyCsv(*climate)))
    return Fail("Unable to write the file: " + o.daily);
  return 0;
}

// The static registrar adds this factory to the list before main runs. The options live in a
// shared_ptr because CLI11 fills them during parsing, after this lambda has returned, and the
// returned closure reads them afterwards.
const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto options = std::make_shared<ClimateOptions>();
  CLI::App* sub = app.add_subcommand("climate", "Read a SILO climate file or a climate worksheet and summarise it");
  sub->add_option("FILE", options->file,
                  "SILO daily climate file, or a workbook (.xlsx, .xlsm, .ods, .xls, .csv) with a daily climate "
                  "worksheet (default: the built-in Dalby record)");
  sub->add_flag("--json", options->json, "Write the site, period and summary as one JSON object");
  sub->add_option("--daily", options->daily, "Write every day's inputs and derived drivers to this CSV file (its header names each column's unit)");
  sub->add_option("--sheet", options->sheet, "Worksheet of the climate in a workbook (default: Site; a csv file's one worksheet is named after the file)");
  sub->add_option("--columns", options->columns,
                  "Column letters of date,rain,solar,tmn,tmx,vp,ws,co2,fao56 in that order (default: "
                  "A,B,E,C,D,F,G,H,I; an empty item keeps its column), or name=letter items such as vp=K");
  sub->add_flag("--vp-kpa", options->vpKPa, "The worksheet's vapour pressure is in kPa (default: hPa)");
  sub->add_flag("--read-ws", options->readWS, "Read wind speed from its column instead of the constant value");
  sub->add_flag("--read-co2", options->readCO2, "Read CO2 from its column instead of the constant value");
  return [options] { return RunClimate(*options); };
});

}  // namespace

}  // namespace verda::cli
