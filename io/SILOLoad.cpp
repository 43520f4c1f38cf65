// Loading a SILO file as a simulation's climate: locating the file, reading it and the user's
// message when that fails.
#include <system_error>

#include "io/InputLimits.h"
#include "io/SILOReader.h"
#include "model/ClimateChecks.h"

namespace verda {

namespace {

bool FileExists(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::exists(p, ec) && !std::filesystem::is_directory(p, ec);
}

}  // namespace

TSILOLoadResult LoadSILOClimate(TClimate& climate, const std::filesystem::path& fileName,
                                const std::filesystem::path& fallbackFolder) {
  // Parameters already constant are left alone: writing them would clear the store's mark and
  // make the reader parse and derive an unchanged file again.
  if (!climate.Params().WS_const || !climate.Params().CO2_const) {
    TClimateParams params = climate.Params();
    params.WS_const = true;
    params.CO2_const = true;
    climate.SetParams(params);
  }

  TSILOLoadResult r;
  r.FileName = fileName;
  if (!FileExists(fileName)) {
    const std::filesystem::path moved = fallbackFolder / fileName.filename();
    if (fallbackFolder.empty() || !FileExists(moved)) {
      r.Message = "Unable to locate the file:\n\r\n\r" + fileName.string();
      return r;
    }
    r.FileName = moved;
  }
  r.FileFound = true;
  if (std::string tooLarge = InputTooLarge(r.FileName, TInputKind::SILOClimate); !tooLarge.empty()) {
    r.Message = std::move(tooLarge);
    return r;
  }
  r.ReadResult = ReadSILOFile(climate, r.FileName, &r.Problem);
  r.Loaded = r.ReadResult == SILOReadGood || r.ReadResult == SILOReadNoSummary;
  if (r.Loaded)
    if (std::string impossible = ImpossibleClimateRecord(climate); !impossible.empty()) {
      r.Loaded = false;
      r.Message = std::move(impossible);
      return r;
    }
  // The message names the line and the field after the usual words.
  if (!r.Loaded) r.Message = std::string(ClimateFileProblemMessage) + (r.Problem.empty() ? "" : ":\n" + r.Problem);
  return r;
}

}  // namespace verda
