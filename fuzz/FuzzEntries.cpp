// Feeds bytes to the readers the way a user's files reach them: in memory where the reader takes
// text, through a file in a private temporary folder where it takes a file name.
#include "fuzz/FuzzEntries.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "io/ExcelClimate.h"
#include "io/KWSimFileHandling.h"
#include "io/ParamSetFiles.h"
#include "io/SILOReader.h"
#include "io/SettingsRegistry.h"
#include "io/Workbook.h"

namespace verda::fuzz {

namespace {

namespace fs = std::filesystem;

// One folder per process, so parallel runs never share a file; removed when the process ends.
struct TScratchFolder {
  fs::path Path = fs::temp_directory_path() / ("verda-fuzz-" + std::to_string(::getpid()));
  TScratchFolder() { fs::create_directories(Path); }
  ~TScratchFolder() {
    std::error_code ec;
    fs::remove_all(Path, ec);
  }
};

const fs::path& ScratchFolder() {
  static const TScratchFolder folder;
  return folder.Path;
}

fs::path WriteScratch(const std::string& name, std::string_view bytes) {
  const fs::path p = ScratchFolder() / name;
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

// Points an environment variable at a folder for the life of the guard.
class TScopedEnv {
 public:
  TScopedEnv(const char* name, const fs::path& value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~TScopedEnv() {
    if (FOld)
      ::setenv(FName, FOld->c_str(), 1);
    else
      ::unsetenv(FName);
  }
  TScopedEnv(const TScopedEnv&) = delete;
  TScopedEnv& operator=(const TScopedEnv&) = delete;

 private:
  const char* FName;
  std::optional<std::string> FOld;
};

// The set element of the given name: the document element itself or one of its children.
pugi::xml_node SetElement(const pugi::xml_document& doc, const char* name) {
  const pugi::xml_node root = doc.document_element();
  return std::string_view(root.name()) == name ? root : root.child(name);
}

// The target holds its defaults first, as every set the program reads into does.
template <typename TSet, typename TLoad>
void ReadSet(const pugi::xml_document& doc, const char* name, TSet&& target, TLoad load) {
  target.SetDefs();
  TFileProps props;
  try {
    load(SetElement(doc, name), props, target);
  } catch (const EConvertError&) {
    // A value that does not parse is the reader's documented refusal.
  }
}

}  // namespace

void ReadSILOBytes(std::string_view bytes) {
  TSILOData data;
  ParseSILOText(bytes, data);
  auto climate = std::make_unique<TClimate>();
  ReadSILOFile(*climate, WriteScratch("climate.txt", bytes));
}

void ReadParamSetBytes(std::string_view bytes) {
  pugi::xml_document doc;
  if (doc.load_buffer(bytes.data(), bytes.size())) {
    ReadSet(doc, kwPlantElement, TKWPlant(1, pkPasture), LoadPlantFromXML);
    ReadSet(doc, kwWaterElement, TKWwater(), LoadWaterFromXML);
    ReadSet(doc, kwNutrientElement, TKWnutrient(1), LoadNutrientFromXML);
    ReadSet(doc, kwAnimalElement, TKWanimal(1), LoadAnimalFromXML);
  }
  // The same bytes as a parameter set file, read the way a simulation's sets are refreshed from
  // the library: into sets that hold their defaults.
  const std::string file = WriteScratch("set.xml", bytes).string();
  TFileProps props;
  std::string error;
  TKWPlant plant(1, pkPasture);
  plant.SetDefs();
  LoadPlantFile(file, kwPlantElement, props, plant, &error);
  TKWwater water;
  water.SetDefs();
  LoadWaterFile(file, kwWaterElement, props, water, &error);
  TKWnutrient nutrient(1);
  nutrient.SetDefs();
  LoadNutrientFile(file, kwNutrientElement, props, nutrient, &error);
  TKWanimal animal(1);
  animal.SetDefs();
  LoadAnimalFile(file, kwAnimalElement, props, animal, &error);
}

void ReadWorkbookBytes(std::string_view bytes) {
  // The content chooses the reader of a package; other bytes are read as text. Legacy compound
  // files are left out: the reader program reads them in a process of its own, and the message it
  // sends back is checked by the workbook tests.
  if (bytes.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return;
  TWorkbook book;
  std::string error;
  if (!book.Open(WriteScratch("climate.csv", bytes), error)) return;
  for (const std::string& name : book.SheetNames()) {
    TWorksheet sheet;
    book.ReadSheet(name, sheet, error);
  }
  if (book.SheetNames().empty()) return;
  TClimateFileParamsExcel params;
  params.ClimateWS = book.SheetNames().front();
  auto climate = std::make_unique<TClimate>();
  std::string message;
  ReadExcelClimate(*climate, book, params, message);
}

void ReadSimFileBytes(std::string_view bytes) {
  const TScopedEnv data("XDG_DATA_HOME", ScratchFolder() / "data");
  const TScopedEnv config("XDG_CONFIG_HOME", ScratchFolder() / "config");
  TVDFrmOptions options(1);
  auto sim = std::make_unique<TKWsim>(1);
  TClimateSource climate;
  OpenSimulation(WriteScratch("simulation.rvsx", bytes), *sim, options, climate, false);
}

void ReadSettingsBytes(std::string_view bytes) {
  const fs::path file = WriteScratch("registry.json", bytes);
  TSettingsRegistry reg(file);
  for (const char* key : {"\\Software\\Corvane\\rvs5", "\\Software\\Corvane\\rvs5\\Climate file", "\\"}) {
    if (!reg.OpenKeyReadOnly(key)) continue;
    for (const char* name : {"Name", "Count", "Flag", "Value", ""}) {
      reg.ReadString(name);
      reg.ReadInteger(name);
      reg.ReadBool(name);
      reg.ReadFloat(name);
    }
    reg.CloseKey();
  }
  reg.KeyExists("\\Software\\Corvane");
  if (reg.OpenKey("\\Software\\Corvane\\rvs5\\New", true)) {
    reg.WriteFloat("Value", 1.5);
    reg.CloseKey();
  }
  if (reg.OpenKey("\\Software\\Corvane\\rvs5", false)) {
    reg.DeleteValue("Name");
    reg.CloseKey();
  }
  reg.MoveKey("\\Software\\Corvane\\rvs5", "\\Software\\Corvane\\moved");
  reg.DeleteKey("\\Software\\Corvane\\moved\\New");
  reg.Flush();
}

}  // namespace verda::fuzz
