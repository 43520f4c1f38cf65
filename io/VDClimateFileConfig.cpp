/*
 * Reads and writes each worksheet climate field as one named value of the settings key already
 * opened, using the same names on both sides so that saving and then reading restores every field.
 */
#include "io/VDClimateFileConfig.h"

namespace verda {

void TVDClimateFileConfig::ReadFromReg(const TSettingsRegistry& reg) {
  const auto ws = reg.ReadString("Climate worksheet");
  // The worksheet name falls back to "Site" when missing or empty, so a read never leaves it
  // blank.
  FParams.ClimateWS = (ws && !ws->empty()) ? *ws : "Site";
  reg.Read("Column: date", FParams.col_dt);
  reg.Read("Column: rain", FParams.col_rain);
  reg.Read("Column: solar", FParams.col_RS);
  reg.Read("Column: Tmn", FParams.col_Tmn);
  reg.Read("Column: Tmx", FParams.col_Tmx);
  reg.Read("Column: VP", FParams.col_VP);
  reg.Read("Column: windspeed", FParams.col_WS);
  reg.Read("Column: CO2", FParams.col_CO2);
  reg.Read("Column: FAO56", FParams.col_FAO56);
  reg.Read("VP kPa", FParams.vp_kPa);
  reg.Read("Auto read", FParams.AutoRead);
}

void TVDClimateFileConfig::SaveToReg(TSettingsRegistry& reg) const {
  reg.WriteString("Climate worksheet", FParams.ClimateWS);
  reg.WriteInteger("Column: date", FParams.col_dt);
  reg.WriteInteger("Column: rain", FParams.col_rain);
  reg.WriteInteger("Column: solar", FParams.col_RS);
  reg.WriteInteger("Column: Tmn", FParams.col_Tmn);
  reg.WriteInteger("Column: Tmx", FParams.col_Tmx);
  reg.WriteInteger("Column: VP", FParams.col_VP);
  reg.WriteInteger("Column: windspeed", FParams.col_WS);
  reg.WriteInteger("Column: CO2", FParams.col_CO2);
  reg.WriteInteger("Column: FAO56", FParams.col_FAO56);
  // Both switches are written as booleans and read back through the same Read call as the column
  // numbers.
  reg.WriteBool("VP kPa", FParams.vp_kPa);
  reg.WriteBool("Auto read", FParams.AutoRead);
}

}  // namespace verda
