// The simulation file: the simulation, paddock and climate-source sections, the species index
// conversion of older files, and the whole-file save and open, each returning its messages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "farm/KWSim.h"
#include "io/VDClimateFileConfig.h"
#include "io/VDFrmOptions.h"
#include "io/XmlValues.h"

namespace verda {

// Properties of the embedded user-defined sets of one paddock (plant slots 1..8).
using TPlantPropsArray = TBoundArray<TFileProps, 1, MaxSpecies>;

// Where the climate of a simulation comes from.
struct TClimateSource {
  bool UseSILO = true;
  bool FileLoaded = false;
  std::string FileName;  // the SILO file or the workbook
  TClimateFileParamsExcel Excel{};
};

bool SaveSimToXML(pugi::xml_node simElement, const TFileProps& props, TKWsim& sim);
// Reads into the existing simulation; a value that does not parse, or a count its record cannot
// hold, throws EConvertError part way through.
void LoadSimFromXML(pugi::xml_node simElement, TFileProps& props, TKWsim& sim);

bool SavePaddockToXML(pugi::xml_node paddockElement, const TFileProps& props, const TPlantPropsArray& plantProps,
                      const TKWPaddock& paddock, const TFileProps& waterProps, const TFileProps& nutrientProps);
// 0 when read, 3 when Properties, Parameters, Plants or SoilWater is missing (nothing read).
Integer LoadPaddockFromXML(pugi::xml_node paddockElement, TFileProps& props, TPlantPropsArray& plantProps,
                           TKWPaddock& paddock, TFileProps& nutrientProps, TFileProps& waterProps);

bool SaveClimateFileToXML(pugi::xml_node parent, const TClimateSource& source);
bool LoadClimateFileFromXML(pugi::xml_node parent, TClimateSource& source);

// Converts a species index stored by an older build (the fourth number of versionText).
void UpdatePlantType(Integer& plantType, const std::string& versionText);

// Feed order of one month as one decimal code (entries 3, 1, 2, 0, 0, 0 give 312000) and back.
Integer EncodeFeedOrder(const TFeedOrderArrayI& order);
TFeedOrderArrayI DecodeFeedOrder(Integer code);

struct TSimFileResult {
  bool Ok = false;
  std::vector<std::string> Messages;  // errors when not Ok; information otherwise
};

// Writes the simulation with its user-defined sets refreshed from the library, through a temporary
// file; on success the file joins the recent files.
TSimFileResult SaveSimulation(const std::filesystem::path& fileName, TKWsim& sim, TVDFrmOptions& options,
                              const TClimateSource& climate);

// Reads a simulation file into a copy of sim and hands it over only when the whole file was read;
// the embedded user sets go through the library import. The climate source named by the file
// (a relative name taken from the file's folder) is read into the simulation's climate store when
// loadClimate is set; climate receives the source as resolved.
TSimFileResult OpenSimulation(const std::filesystem::path& fileName, TKWsim& sim, TVDFrmOptions& options,
                              TClimateSource& climate, bool loadClimate = true);

}  // namespace verda
