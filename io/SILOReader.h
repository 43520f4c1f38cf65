// Reads daily climate records in the SILO text layout into the climate store, and loads such a
// file for a simulation with the messages its user sees.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Climate.h"

namespace verda {

constexpr Integer SILOReadGood = 0;       // read, with a good summary
constexpr Integer SILOReadNoSummary = 1;  // read, but fewer than ten complete years: no summary
constexpr Integer SILOReadFailed = 100;   // the file cannot be read or parsed

inline constexpr const char* ClimateFileProblemMessage = "There is a problem with the climate file";

// One day of a SILO file, already in the store's units (J m-2 for radiation, Pa for vapour pressure).
using TSILODay = TClimateInputs;

struct TSILOData {
  Single lat = 0;
  Single elevation = 0;
  TDateTime dt_start = 0;
  std::vector<TSILODay> Days;  // consecutive days from dt_start
};

// Parses the whole text of a SILO file; false when its layout or any value it needs is unusable,
// when a data line has a field more or less than the heading, when a date is impossible, outside
// 1901..2100 or not the day after the one before, or when the store could not hold all its days.
// Blank lines at the end are the normal end of the text. problem, when given, receives where and
// what failed ("line 40: field 4 (T.Max) "x" is not a number").
bool ParseSILOText(std::string_view text, TSILOData& data, std::string* problem = nullptr);

// Reads the file into the store (site, period, daily inputs), then derives the drivers and the
// summary. Returns SILOReadGood, SILOReadNoSummary or SILOReadFailed; a failed read leaves the
// store as it was and says why in problem (when given).
Integer ReadSILOFile(TClimate& climate, const std::filesystem::path& fileName, std::string* problem = nullptr);

struct TSILOLoadResult {
  bool FileFound = false;
  bool Loaded = false;                  // read with SILOReadGood or SILOReadNoSummary
  Integer ReadResult = SILOReadFailed;  // the result of ReadSILOFile when the file was found
  std::filesystem::path FileName;       // the file read: the fallback folder's copy when it was used
  std::string Message;                  // for the user when not loaded; information when not found
  std::string Problem;                  // where and what failed when the file was found but not read
};

// Loads a SILO file as the simulation's climate: wind speed and CO2 become the constant values of
// the climate parameters; a file that is missing where it is named is looked for by its name in
// the fallback folder (when one is given).
TSILOLoadResult LoadSILOClimate(TClimate& climate, const std::filesystem::path& fileName,
                                const std::filesystem::path& fallbackFolder = {});

}  // namespace verda
