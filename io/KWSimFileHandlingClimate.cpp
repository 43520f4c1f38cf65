// The climate source section of the simulation file: a SILO file, or a workbook with the worksheet
// and columns that hold the daily climate.
#include "io/KWSimFileRecords.h"

namespace verda {

bool SaveClimateFileToXML(pugi::xml_node parent, const TClimateSource& source) {
  XMLWriteBoolean(parent, "UseSILO", source.UseSILO);
  XMLWriteBoolean(parent, "FileLoaded", source.FileLoaded);
  if (!source.FileLoaded) return true;
  if (source.UseSILO) {
    XMLWriteString(parent, "SILO_ClimateFileName", source.FileName);
    return true;
  }
  XMLWriteString(parent, "Excel_ClimateFileName", source.FileName);
  simfile::TSimFieldWriter w(parent);
  simfile::ExcelClimateFields(w, source.Excel);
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
  XMLReadString(parent, "Excel_ClimateFileName", source.FileName);
  simfile::TSimFieldReader r(parent, 0);
  simfile::ExcelClimateFields(r, source.Excel);
  return true;
}

}  // namespace verda
