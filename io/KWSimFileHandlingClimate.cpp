// The climate source section of the simulation file: a SILO file, or a workbook with the worksheet
// and columns that hold the daily climate.
#include "io/KWSimFileHandling.h"

namespace verda {

bool SaveClimateFileToXML(pugi::xml_node parent, const TClimateSource& source) {
  XMLWriteBoolean(parent, "UseSILO", source.UseSILO);
  XMLWriteBoolean(parent, "FileLoaded", source.FileLoaded);
  if (!source.FileLoaded) return true;
  if (source.UseSILO) {
    XMLWriteString(parent, "SILO_ClimateFileName", source.FileName);
    return true;
  }
  const TClimateFileParamsExcel& x = source.Excel;
  XMLWriteString(parent, "Excel_ClimateFileName", source.FileName);
  XMLWriteString(parent, "Excel_ClimateWS", x.ClimateWS);
  XMLWriteInteger(parent, "col_dt", x.col_dt);
  XMLWriteInteger(parent, "col_rain", x.col_rain);
  XMLWriteInteger(parent, "col_RS", x.col_RS);
  XMLWriteInteger(parent, "col_Tmn", x.col_Tmn);
  XMLWriteInteger(parent, "col_Tmx", x.col_Tmx);
  XMLWriteInteger(parent, "col_VP", x.col_VP);
  XMLWriteInteger(parent, "col_WS", x.col_WS);
  XMLWriteInteger(parent, "col_CO2", x.col_CO2);
  XMLWriteInteger(parent, "col_FAO56", x.col_FAO56);
  XMLWriteBoolean(parent, "vp_kPa", x.vp_kPa);
  XMLWriteBoolean(parent, "AutoRead", x.AutoRead);
  return true;
}

bool LoadClimateFileFromXML(pugi::xml_node parent, TClimateSource& source) {
  source.UseSILO = true;
  source.FileLoaded = false;
  XMLReadBoolean(parent, "UseSILO", source.UseSILO);
  XMLReadBoolean(parent, "FileLoaded", source.FileLoaded);
  if (!source.FileLoaded) return true;
  if (source.UseSILO) {
    XMLReadString(parent, "SILO_ClimateFileName", source.FileName);
    return true;
  }
  TClimateFileParamsExcel& x = source.Excel;
  XMLReadString(parent, "Excel_ClimateFileName", source.FileName);
  XMLReadString(parent, "Excel_ClimateWS", x.ClimateWS);
  XMLReadInteger(parent, "col_dt", x.col_dt);
  XMLReadInteger(parent, "col_rain", x.col_rain);
  XMLReadInteger(parent, "col_RS", x.col_RS);
  XMLReadInteger(parent, "col_Tmn", x.col_Tmn);
  XMLReadInteger(parent, "col_Tmx", x.col_Tmx);
  XMLReadInteger(parent, "col_VP", x.col_VP);
  XMLReadInteger(parent, "col_WS", x.col_WS);
  XMLReadInteger(parent, "col_CO2", x.col_CO2);
  XMLReadInteger(parent, "col_FAO56", x.col_FAO56);
  XMLReadBoolean(parent, "vp_kPa", x.vp_kPa);
  XMLReadBoolean(parent, "AutoRead", x.AutoRead);
  return true;
}

}  // namespace verda
