// verda-cli info: prints what a simulation file holds: program and version, dates, switches,
// management option, the paddocks taking part with their sets, the stock set and the climate.
#include <stdlib.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "io/KWSimFileHandling.h"
#include "model/KWUtils.h"

namespace verda::cli {

namespace {

// Indexed by the management option 0 to 3; any other value is printed as "?".
constexpr const char* ManOptionNames[4] = {"single paddock cut", "single paddock grazed", "multi-paddock rotation",
                                           "single paddock crop"};

// An index out of range gives "?". Names come from the file, so they are made printable.
std::string NameOf(const std::vector<std::string>& names, Integer i) {
  return i >= 0 && i < static_cast<Integer>(names.size()) ? Printable(names[static_cast<std::size_t>(i)]) : "?";
}

// Opening a simulation brings its user-defined sets into a parameter set library. Info only reads:
// the sets go into a private library of its own, removed afterwards, and the user's is untouched.
class TScratchLibrary {
 public:
  // mkdtemp replaces the XXXXXX in place, which needs the writable buffer of the string. If it
  // fails, FFolder stays empty, Ready is false and the environment is left unchanged.
  TScratchLibrary() {
    std::string folder = (std::filesystem::temp_directory_path(FError) / "verda-info-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return;
    FFolder = folder;
    // The old value is saved so the destructor can restore it, and FHadData tells an unset
    // variable apart from an empty one.
    if (const char* data = std::getenv("XDG_DATA_HOME")) FSaved = data;
    FHadData = std::getenv("XDG_DATA_HOME") != nullptr;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  // The variable is restored before the folder is removed. Errors from the removal are collected
  // in FError and not reported.
  ~TScratchLibrary() {
    if (FFolder.empty()) return;
    if (FHadData) ::setenv("XDG_DATA_HOME", FSaved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(FFolder, FError);
  }
  // Copying is deleted so that only one object restores the environment and removes the folder.
  TScratchLibrary(const TScratchLibrary&) = delete;
  TScratchLibrary& operator=(const TScratchLibrary&) = delete;
  bool Ready() const { return !FFolder.empty(); }

 private:
  std::error_code FError;
  std::filesystem::path FFolder;
  std::string FSaved;
  bool FHadData = false;
};

// rfind from position 0 tests whether the message starts with this text.
bool IsImportReport(const std::string& message) { return message.rfind("The following module", 0) == 0; }

int RunInfo(const std::string& file, int variant) {
  // Declared first, so it is destroyed last, after the simulation that uses the sets in its
  // folder.
  const TScratchLibrary library;
  if (!library.Ready()) return Fail("Unable to make a temporary folder for the parameter sets of " + file);
  TVDFrmOptions options(variant);
  auto sim = std::make_unique<TKWsim>(variant);
  TClimateSource source;
  const TSimFileResult opened = OpenSimulation(file, *sim, options, source, false);
  if (!opened.Ok)
    return Fail(opened.Messages.empty() ? "Unable to read " + file : Printable(PlainLines(opened.Messages.front()), true));
  // Reports of imported modules are left out. Other messages go to standard error as warnings, and
  // the listing continues.
  for (const std::string& m : opened.Messages)
    if (!IsImportReport(m)) std::cerr << Printable(PlainLines(m), true) << "\n";

  // The file is read again as XML for the Program attribute and the version. The root's KWsim
  // child is used, else its VDSim child.
  pugi::xml_document doc;
  doc.load_file(file.c_str());
  pugi::xml_node root = doc.document_element();
  pugi::xml_node simElement = root.child("KWsim") ? root.child("KWsim") : root.child("VDSim");
  std::cout << "Program: " << Printable(root.attribute("Program").value()) << "\n";
  std::cout << "Version: " << Printable(simElement.child("Properties").child("Version").text().get()) << "\n";
  std::cout << "Dates: " << DateToText(sim->Dates().dt_start) << " to " << DateToText(sim->Dates().dt_end) << "\n";
  const TVDOptions& v = sim->VDOptions();
  std::cout << "Switches: nutrients " << (v.IncludeNutrient ? "on" : "off") << ", urine patches "
            << (v.IncludePatches ? "on" : "off") << ", passes " << v.SimLoops << "\n";
  const Integer m = sim->ManOption();
  std::cout << "Management option: " << m << " (" << (m >= 0 && m <= 3 ? ManOptionNames[m] : "?") << ")\n";
  // Paddocks are numbered from 1, and only those taking part are listed.
  for (Integer p = 1; p <= MaxPaddocks; ++p) {
    if (!sim->ImplementPaddock(p)) continue;
    TKWPaddock& paddock = sim->Paddock(p);
    std::cout << "Paddock " << p << ": area " << SingleToText(paddock.Params().area) << " ha; species";
    for (Integer k = 1; k <= MaxSpecies; ++k)
      if (paddock.Implement_ps(k)) std::cout << " [" << k << "] " << NameOf(paddock.Plant(k).Names(), paddock.Plant(k).PlantType());
    const TKWwater& w = paddock.Water();
    // Type 0 is a set of the user's, shown by the name it was saved under; other types show their
    // built-in name.
    std::cout << "; soil water " << Printable(w.WaterType() == 0 ? w.UserSetName() : std::string(w.Name()));
    const TKWnutrient& n = paddock.Nutrient();
    const Integer nt = n.NutrientType();
    std::cout << "; soil nutrients " << Printable(nt == 0 ? n.UserSetName() : std::string(TKWnutrient::Names[nt])) << "\n";
  }
  const TKWanimal& a = sim->Animal(1);
  // A negative stock type is shown as set 0.
  std::cout << "Stock set: " << NameOf(a.Names(), a.AnimalType() < 0 ? 0 : a.AnimalType()) << " (category "
            << a.CoreAnimalType() << ")\n";
  std::cout << "Climate: ";
  if (!source.FileLoaded)
    std::cout << "none loaded\n";
  else if (source.UseSILO)
    std::cout << "SILO file " << Printable(source.FileName) << "\n";
  else
    std::cout << "workbook " << Printable(source.FileName) << ", worksheet " << Printable(source.Excel.ClimateWS) << "\n";
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto file = std::make_shared<std::string>();
  auto variant = std::make_shared<int>(-1);
  CLI::App* sub = app.add_subcommand("info", "Print what a simulation file holds");
  sub->add_option("FILE", *file, "Simulation file")->required()->check(CLI::ExistingFile);
  sub->add_option("--variant", *variant, VariantHelp("the variant that wrote FILE, else 1"))
      ->check(CLI::Range(0, 2));
  return [file, variant] { return RunInfo(*file, *variant >= 0 ? *variant : VariantOfFile(*file, 1)); };
});

}  // namespace

}  // namespace verda::cli
