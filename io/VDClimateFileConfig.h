// The worksheet climate configuration: which worksheet and which columns of a workbook hold the
// daily climate, kept in the settings store under the program's key and "\Climate file".
#pragma once

#include <string>

#include "io/SettingsRegistry.h"
#include "model/KWStuff.h"

namespace verda {

struct TClimateFileParamsExcel {
  std::string ClimateWS = "Site";
  Integer col_dt = 1;
  Integer col_rain = 2;
  Integer col_RS = 5;
  Integer col_Tmn = 3;
  Integer col_Tmx = 4;
  Integer col_VP = 6;
  Integer col_WS = 7;
  Integer col_CO2 = 8;
  Integer col_FAO56 = 9;
  bool vp_kPa = false;
  bool AutoRead = false;

  friend bool operator==(const TClimateFileParamsExcel&, const TClimateFileParamsExcel&) = default;
};

class TVDClimateFileConfig {
 public:
  static constexpr const char* RegSubKey = "\\Climate file";

  const TClimateFileParamsExcel& Params() const { return FParams; }
  void SetParams(const TClimateFileParamsExcel& value) { FParams = value; }

  // Both work on the already opened "\Climate file" key. A missing or unreadable value leaves its
  // field unchanged, except the worksheet name, which becomes "Site" when empty or unreadable.
  void ReadFromReg(const TSettingsRegistry& reg);
  void SaveToReg(TSettingsRegistry& reg) const;

 private:
  TClimateFileParamsExcel FParams;
};

}  // namespace verda
