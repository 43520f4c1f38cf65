// verda-cli info: prints what a simulation file holds: program and version, dates, switches,
// management option, the paddocks taking part with their sets, the stock set and the climate.
#include <iostream>
#include <memory>

#include "app/cli/Commands.h"
#include "io/KWSimFileHandling.h"
#include "model/KWUtils.h"

namespace verda::cli {

namespace {

constexpr const char* ManOptionNames[4] = {"single paddock cut", "single paddock grazed", "multi-paddock rotation",
                                           "single paddock crop"};

std::string NameOf(const std::vector<std::string>& names, Integer i) {
  return i >= 0 && i < static_cast<Integer>(names.size()) ? names[static_cast<std::size_t>(i)] : "?";
}

int RunInfo(const std::string& file, int variant) {
  TVDFrmOptions options(variant);
  auto sim = std::make_unique<TKWsim>(variant);
  TClimateSource source;
  const TSimFileResult opened = OpenSimulation(file, *sim, options, source, false);
  if (!opened.Ok) return Fail(opened.Messages.empty() ? "Unable to read " + file : opened.Messages.front());
  for (std::size_t i = 0; i < opened.Messages.size(); ++i) std::cerr << opened.Messages[i] << "\n";

  pugi::xml_document doc;
  doc.load_file(file.c_str());
  pugi::xml_node root = doc.document_element();
  pugi::xml_node simElement = root.child("KWsim") ? root.child("KWsim") : root.child("VDSim");
  std::cout << "Program: " << root.attribute("Program").value() << "\n";
  std::cout << "Version: " << simElement.child("Properties").child("Version").text().get() << "\n";
  std::cout << "Dates: " << DateToText(sim->Dates().dt_start) << " to " << DateToText(sim->Dates().dt_end) << "\n";
  const TVDOptions& v = sim->VDOptions();
  std::cout << "Switches: nutrients " << (v.IncludeNutrient ? "on" : "off") << ", urine patches "
            << (v.IncludePatches ? "on" : "off") << ", passes " << v.SimLoops << "\n";
  const Integer m = sim->ManOption();
  std::cout << "Management option: " << m << " (" << (m >= 0 && m <= 3 ? ManOptionNames[m] : "?") << ")\n";
  for (Integer p = 1; p <= MaxPaddocks; ++p) {
    if (!sim->ImplementPaddock(p)) continue;
    TKWPaddock& paddock = sim->Paddock(p);
    std::cout << "Paddock " << p << ": area " << SingleToText(paddock.Params().area) << " ha; species";
    for (Integer k = 1; k <= MaxSpecies; ++k)
      if (paddock.Implement_ps(k)) std::cout << " [" << k << "] " << NameOf(paddock.Plant(k).Names(), paddock.Plant(k).PlantType());
    const TKWwater& w = paddock.Water();
    std::cout << "; soil water " << (w.WaterType() == 0 ? w.UserSetName() : std::string(w.Name()));
    const TKWnutrient& n = paddock.Nutrient();
    const Integer nt = n.NutrientType();
    std::cout << "; soil nutrients " << (nt == 0 ? n.UserSetName() : std::string(TKWnutrient::Names[nt])) << "\n";
  }
  const TKWanimal& a = sim->Animal(1);
  std::cout << "Stock set: " << NameOf(a.Names(), a.AnimalType() < 0 ? 0 : a.AnimalType()) << " (category "
            << a.CoreAnimalType() << ")\n";
  std::cout << "Climate: ";
  if (!source.FileLoaded)
    std::cout << "none loaded\n";
  else if (source.UseSILO)
    std::cout << "SILO file " << source.FileName << "\n";
  else
    std::cout << "workbook " << source.FileName << ", worksheet " << source.Excel.ClimateWS << "\n";
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto file = std::make_shared<std::string>();
  auto variant = std::make_shared<int>(1);
  CLI::App* sub = app.add_subcommand("info", "Print what a simulation file holds");
  sub->add_option("FILE", *file, "Simulation file")->required()->check(CLI::ExistingFile);
  sub->add_option("--variant", *variant, "Model variant reading the file: 0, 1 or 2")->check(CLI::Range(0, 2));
  return [file, variant] { return RunInfo(*file, *variant); };
});

}  // namespace

}  // namespace verda::cli
