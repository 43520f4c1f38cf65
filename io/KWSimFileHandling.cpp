// Saving and opening a whole simulation file: the document around the sections, the user-defined
// sets refreshed from the library on save and brought into it on open, and the climate source.
#include "io/KWSimFileHandling.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

#include "io/AtomicFile.h"
#include "io/ExcelClimate.h"
#include "io/ParamSetFilesLibrary.h"
#include "io/SILOReader.h"
#include "io/XmlFile.h"

namespace verda {

namespace {

// Species slots from this number on are crops and those below are pastures; the options' plant
// kind is switched to match before a plant's library file is named or imported.
constexpr Integer FirstCropSlot = 6;
constexpr const char* ProblemWithFile = "There is a problem with file:";

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// A result holding only the message; Ok is not set, so it keeps the value TSimFileResult starts
// with.
TSimFileResult Failed(std::string message) {
  TSimFileResult r;
  r.Messages.push_back(std::move(message));
  return r;
}

// Reads a user-defined set back from its library file before it is embedded.
template <typename C>
bool RefreshFromLibrary(const std::string& file, C& set, TFileProps& props, bool (*load)(const std::string&,
                        const std::string&, TFileProps&, C&, std::string*), const char* element, std::string& error) {
  // The loader fills error when it fails, and the set's props come back in props for the embedding
  // that follows.
  return load(file, element, props, set, &error);
}

// The first of the sections a paddock element must hold that it lacks.
std::string MissingPaddockSection(pugi::xml_node paddockElement) {
  // Checked in this order, so the first missing one is named; when all four are present the load
  // failed for another reason and only the general text is given.
  for (const char* section : {"Properties", "Parameters", "Plants", "SoilWater"})
    if (!paddockElement.child(section)) return std::string("the ") + section + " section is missing";
  return "a section is missing";
}

bool CanReadStock(const std::string& program, const TVDFrmOptions& options) {
  // Program names match regardless of case; a running program whose full name is exactly "Verda"
  // reads the stock of any program's file.
  return Upper(program) == Upper(options.ProgNameFull()) || options.ProgNameFull() == "Verda";
}

}  // namespace

// Nothing is written until the whole document is built: every failure returns before the file is
// touched, and the recently used list is updated only after the atomic write succeeds.
TSimFileResult SaveSimulation(const std::filesystem::path& fileName, TKWsim& sim, TVDFrmOptions& options,
                              const TClimateSource& climate) {
  const TFileProps props = NewFileProps(options);
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("Verda");
  root.append_attribute("Program") = options.ProgNameFull().c_str();
  bool ok = SaveClimateFileToXML(root.append_child("ClimateFile").append_child("ClimateFile"), climate);
  ok = ok && SaveSimToXML(root.append_child("KWsim"), props, sim);

  TSimPdkArray<pugi::xml_node> paddocks;
  for (Integer i = 1; i <= MaxPaddocks; ++i) paddocks[i] = root.append_child(("kwPaddock" + std::to_string(i)).c_str());
  const Integer plantKind = options.PlantKind();
  std::string error;
  for (Integer i = 1; i <= MaxPaddocks && ok; ++i) {
    TKWPaddock& paddock = sim.Paddock(i);
    TPlantPropsArray plantProps;
    for (Integer k = 1; k <= MaxSpecies; ++k) {
      // The kind is switched per slot so GetFullPlantFileName names the library file of the right
      // kind; a failed refresh breaks out with error set.
      options.SetPlantKind(k >= FirstCropSlot ? pkCrop : pkPasture);
      TKWPlant& plant = paddock.Plant(k);
      if (plant.PlantType() == 0 &&
          !RefreshFromLibrary(options.GetFullPlantFileName(plant.Names().at(0)), plant, plantProps[k], &LoadPlantFile,
                              kwPlantElement, error))
        break;
    }
    // Restored before the error check so that a failed save does not leave the options on the last
    // slot's kind.
    options.SetPlantKind(plantKind);
    if (!error.empty()) return Failed(error);
    TFileProps waterProps, nutrientProps;
    // Water and nutrient sets of type 0 are refreshed from the library too, and a failure stops
    // the save with the loader's message.
    if (paddock.Water().WaterType() == 0 &&
        !RefreshFromLibrary(options.GetFullWaterFileName(paddock.Water().UserSetName()), paddock.Water(), waterProps,
                            &LoadWaterFile, kwWaterElement, error))
      return Failed(error);
    if (paddock.Nutrient().NutrientType() == 0 &&
        !RefreshFromLibrary(options.GetFullNutrientFileName(paddock.Nutrient().UserSetName()), paddock.Nutrient(),
                            nutrientProps, &LoadNutrientFile, kwNutrientElement, error))
      return Failed(error);
    ok = SavePaddockToXML(paddocks[i], props, plantProps, paddock, waterProps, nutrientProps);
  }

  pugi::xml_node animal = root.append_child(kwAnimalElement);
  TFileProps animalProps = props;
  // Only the first animal system is saved, refreshed from the library when its type is 0 or less;
  // its props start from the file's props.
  if (ok && sim.Animal(1).AnimalType() <= 0) {
    if (!RefreshFromLibrary(options.GetFullAnimalFileName(sim.Animal(1).Names().at(0)), sim.Animal(1), animalProps,
                            &LoadAnimalFile, kwAnimalElement, error))
      return Failed(error);
  }
  ok = ok && SaveAnimalToXML(animal, animalProps, sim.Animal(1));
  if (!ok) return Failed("Error saving file");

  std::ostringstream text;
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  std::string why;
  if (!WriteFileAtomically(fileName, text.str(), &why))
    return Failed("Unable to write the file: " + fileName.string() + " (" + why + ")");
  options.Update_mru(fileName.string());
  TSimFileResult r;
  r.Ok = true;
  return r;
}

// Everything goes into a fresh copy and a local climate source first, so sim and climate change
// only after the whole document has been read; a parse problem becomes a failed result naming the
// file.
static TSimFileResult ReadSimulationFile(const std::filesystem::path& fileName, TKWsim& sim, TVDFrmOptions& options,
                                         TClimateSource& climate, bool loadClimate) {
  const std::string problem = std::string(ProblemWithFile) + MsgBreak + fileName.string() + MsgBreak;
  pugi::xml_document doc;
  const TXmlFileLoad loaded = LoadXmlFile(fileName, doc);
  if (!loaded.Ok) return Failed(problem + loaded.Problem);
  pugi::xml_node root = doc.document_element();
  pugi::xml_node simElement = root.child("KWsim");
  if (!simElement) simElement = root.child("VDSim");
  if (std::string(root.name()) != "Verda" || !simElement)
    return Failed(problem + "It holds no simulation.");

  TSimFileResult result;
  const std::string program = root.attribute("Program").value();
  // When the file belongs to another program its animal element is skipped and a message says so,
  // but the rest is still read.
  const bool readStock = CanReadStock(program, options);
  if (!readStock)
    result.Messages.push_back("This is a simulation file for " + program + "." + MsgBreak +
                              "Animal selection will not be read.");

  // Everything is read into a copy first, so that a file that fails part way changes nothing. The
  // copy takes each paddock from the file (a slot the file leaves out gets a new paddock), so the
  // simulation's own paddocks are not copied into it.
  const std::unique_ptr<TKWsim> fresh = TKWsim::ReadCopyOf(sim);
  fresh->Climate().SetParams(sim.Climate().Params());
  TClimateSource source = climate;
  struct TSlotProps {
    TPlantPropsArray Plants;
    TFileProps Water, Nutrient;
  };
  TSimPdkArray<TSlotProps> setProps;
  TFileProps animalProps;
  bool animalRead = false;
  try {
    TFileProps props;
    LoadSimFromXML(simElement, props, *fresh);
    if (pugi::xml_node outer = root.child("ClimateFile")) {
      // source.Excel starts from the configured worksheet settings before the file's climate
      // element is read into source.
      source.Excel = options.ClimateFileConfig().Params();
      LoadClimateFileFromXML(outer.child("ClimateFile"), source);
    }
    for (Integer i = 1; i <= MaxPaddocks; ++i) {
      auto paddock = std::make_unique<TKWPaddock>();
      // Each paddock is tied to the copy's climate, not to sim's, before it is filled.
      paddock->SetClimate(&fresh->Climate());
      if (pugi::xml_node e = root.child(("kwPaddock" + std::to_string(i)).c_str())) {
        TFileProps paddockProps = props;
        TSlotProps& sp = setProps[i];
        // A paddock without one of its sections is refused: keeping the paddock the program held
        // before would mix two files.
        if (LoadPaddockFromXML(e, paddockProps, sp.Plants, *paddock, sp.Nutrient, sp.Water) != psOK)
          throw EConvertError(e.path() + ": " + MissingPaddockSection(e));
      }
      // Every slot is replaced, so a slot the file lacks ends with a paddock as newly made.
      fresh->ReplacePaddock(i, std::move(paddock));
    }
    if (pugi::xml_node e = root.child(kwAnimalElement); readStock && e) {
      TKWanimal animal;
      // One animal is read and assigned to every system; if it does not read as psOK the copy's
      // animals are left untouched and nothing is imported.
      if (LoadAnimalFromXML(e, animalProps, animal) == psOK) {
        for (Integer n = 1; n <= MaxAnimalSystems; ++n) fresh->Animal(n).Assign(&animal);
        animalRead = true;
      }
    }
  } catch (const EConvertError& e) {
    return Failed(problem + e.what());
  }
  fresh->SetVDOptions(fresh->VDOptions());

  // The embedded user-defined sets join the library.
  TImportReport report;
  const Integer plantKind = options.PlantKind();
  for (Integer i = 1; i <= MaxPaddocks; ++i) {
    TKWPaddock& paddock = fresh->Paddock(i);
    for (Integer k = 1; k <= MaxSpecies; ++k) {
      // Only user-defined sets (type 0) are imported, each with the props read for its paddock
      // slot; the report gathers one entry per set and its messages are passed on.
      if (paddock.Plant(k).PlantType() != 0) continue;
      options.SetPlantKind(k >= FirstCropSlot ? pkCrop : pkPasture);
      report.Add(skPlant, ImportUserSet(options, paddock.Plant(k), setProps[i].Plants[k]), paddock.Plant(k).Names().at(0));
    }
    if (paddock.Water().WaterType() == 0)
      report.Add(skWater, ImportUserSet(options, paddock.Water(), setProps[i].Water), paddock.Water().UserSetName());
    if (paddock.Nutrient().NutrientType() == 0)
      report.Add(skNutrient, ImportUserSet(options, paddock.Nutrient(), setProps[i].Nutrient),
                 paddock.Nutrient().UserSetName());
  }
  options.SetPlantKind(plantKind);
  if (animalRead && fresh->Animal(1).AnimalType() <= 0) {
    report.Add(skAnimal, ImportUserSet(options, fresh->Animal(1), animalProps), fresh->Animal(1).Names().at(0));
    // Only the first system is imported; systems 2 on take its imported set by assignment, so all
    // of them match.
    for (Integer n = 2; n <= MaxAnimalSystems; ++n) fresh->Animal(n).Assign(&fresh->Animal(1));
  }
  for (const std::string& m : report.Messages()) result.Messages.push_back(m);

  // The read copy's paddocks and schedules move into place instead of being copied back.
  sim.TakeFrom(*fresh);
  sim.Climate().SetParams(fresh->Climate().Params());
  sim.SetVDOptions(fresh->VDOptions());

  // The climate source: a relative name is taken from the simulation file's folder, and a file
  // no longer where it was named is looked for there too.
  const std::filesystem::path folder = fileName.parent_path();
  // The worksheet settings read from the file become the configured ones whenever the source is a
  // workbook, even when loadClimate is false and nothing is read.
  if (!source.UseSILO) options.ClimateFileConfig().SetParams(source.Excel);
  if (source.FileLoaded && !source.FileName.empty()) {
    std::filesystem::path file(source.FileName);
    // A name of clim.xlsx in a simulation at data/farm.sim becomes data/clim.xlsx; the same folder
    // is where a file missing from its named place is searched for.
    if (file.is_relative()) file = folder / file;
    if (loadClimate && source.UseSILO) {
      const TSILOLoadResult loaded = LoadSILOClimate(sim.Climate(), file, folder);
      source.FileLoaded = loaded.Loaded;
      // The name kept is the file actually loaded, so the source then names a copy found in the
      // folder.
      if (loaded.Loaded) file = loaded.FileName;
      if (!loaded.Message.empty()) result.Messages.push_back(loaded.Message);
    } else if (loadClimate && source.Excel.AutoRead) {
      const TExcelLoadResult loaded = LoadExcelClimate(sim.Climate(), file, source.Excel, folder);
      source.FileLoaded = loaded.Loaded;
      if (loaded.Loaded) file = loaded.FileName;
      if (!loaded.Message.empty()) result.Messages.push_back(loaded.Message);
    } else if (loadClimate) {
      // A workbook not set to read automatically keeps FileLoaded as it was and only gets a
      // reminder.
      result.Messages.push_back("The climate worksheet still has to be read.");
    }
    source.FileName = file.string();
  }
  // The caller's climate source changes only here, after the paddocks are in place.
  climate = source;

  // The current folder follows the opened file unless it is the program's default file or its name
  // has no folder part.
  if (fileName.filename().string() != options.DefaultFileName() && !folder.empty())
    options.SetCurrentDir(folder.string());
  options.Update_mru(fileName.string());
  result.Ok = true;
  return result;
}

TSimFileResult OpenSimulation(const std::filesystem::path& fileName, TKWsim& sim, TVDFrmOptions& options,
                              TClimateSource& climate, bool loadClimate) {
  // Whatever else a damaged file makes the reading throw is the refusal of the file.
  try {
    return ReadSimulationFile(fileName, sim, options, climate, loadClimate);
  } catch (const std::exception&) {
    return Failed(std::string(ProblemWithFile) + MsgBreak + fileName.string() + MsgBreak + "It cannot be read.");
  }
}

}  // namespace verda
