// verda-cli new: writes the default simulation of a model variant, naming a SILO climate file
// (kept relative to the simulation file's folder) whose complete years become the run's dates.
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "io/KWSimFileHandling.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda::cli {

namespace {

// Without --variant the simulation is written for variant 1.
struct NewOptions {
  std::string out;
  int variant = 1;
  std::string climate;
  bool force = false;
};

// The variant's extension when the name has none; a message when it has another variant's.
std::string ChooseFileName(NewOptions& o, const TVDFrmOptions& options) {
  std::filesystem::path out(o.out);
  if (!out.has_extension()) {
    o.out = out.replace_extension(options.DlgExt()).string();
    return {};
  }
  std::string ext = out.extension().string().substr(1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int v = 0; v <= 2; ++v)
    if (v != o.variant && ext == TVDFrmOptions(v).DlgExt() && !o.force)
      return "." + ext + " is the extension of " + TVDFrmOptions(v).ProgNameFull() + " files; variant " +
             std::to_string(o.variant) + " writes ." + options.DlgExt() + " (give --force to keep the name)";
  return {};
}

int RunNew(NewOptions o) {
  namespace fs = std::filesystem;
  // The name is settled first, so the overwrite and existing-file checks below see the name that
  // will be written.
  if (const std::string refused = ChooseFileName(o, TVDFrmOptions(o.variant)); !refused.empty()) return Fail(refused);
  if (const std::string refused = OutputOverInput(o.out, {o.climate}); !refused.empty()) return Fail(refused);
  if (const std::string refused = ExistingWithoutForce(o.out, o.force); !refused.empty()) return Fail(refused);
  TVDFrmOptions options(o.variant);
  auto sim = std::make_unique<TKWsim>(o.variant);
  TClimateSource source;
  if (!o.climate.empty()) {
    const TSILOLoadResult loaded = LoadSILOClimate(sim->Climate(), o.climate);
    if (!loaded.Loaded) return Fail(loaded.Message.empty() ? "Unable to read the climate file: " + o.climate : loaded.Message);
    const TClimateDates& c = sim->Climate().Dates();
    // The dates run from 1 January of the first complete year to 31 December of the last.
    sim->SetDates({EncodeDate(c.yr_start, 1, 1), EncodeDate(c.yr_end, 12, 31)});
    std::error_code ec;
    // The climate path is stored relative to the simulation's folder, so the two can be moved
    // together. When no relative path can be made, the absolute one is kept.
    const fs::path folder = fs::absolute(fs::path(o.out), ec).parent_path();
    const fs::path climate = fs::absolute(loaded.FileName, ec);
    fs::path relative = fs::relative(climate, folder, ec);
    // generic_string writes the path with forward slashes.
    source.FileName = (ec || relative.empty() ? climate : relative).generic_string();
    source.UseSILO = true;
    source.FileLoaded = true;
  } else {
    // Without a climate of its own the simulation runs on the built-in one: its complete years.
    auto builtIn = std::make_unique<TClimate>();
    // If the built-in climate does not load, the variant's default dates stay. The source is left
    // unloaded, so the file names no climate.
    if (LoadSILOClimate(*builtIn, DefaultClimatePath()).Loaded) {
      const TClimateDates& c = builtIn->Dates();
      sim->SetDates({EncodeDate(c.yr_start, 1, 1), EncodeDate(c.yr_end, 12, 31)});
    }
  }
  const TSimFileResult saved = SaveSimulation(o.out, *sim, options, source);
  if (!saved.Ok) return Fail(saved.Messages.empty() ? "Error saving file" : saved.Messages.front());
  // The final name is printed because an extension may have been added to it.
  std::cout << o.out << "\n";
  return 0;
}

// Registers "new" in the same way as the other commands. The shared options outlive this lambda,
// for CLI11 to fill and for the returned closure to read.
const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto o = std::make_shared<NewOptions>();
  CLI::App* sub = app.add_subcommand("new", "Write the default simulation of a model variant to a file");
  sub->add_option("OUT", o->out, "Simulation file to write")->required();
  sub->add_option("--variant", o->variant, "0 Verda, 1 RVS Vavezed Izuvu, 2 Milvera")
      ->check(CLI::Range(0, 2))
      ->capture_default_str();
  sub->add_option("--climate", o->climate,
                  "SILO climate file the simulation reads; its complete years become the dates (default: none named, "
                  "the dates are the built-in climate's complete years)");
  sub->add_flag("--force", o->force, "Replace an existing file");
  return [o] { return RunNew(*o); };
});

}  // namespace

}  // namespace verda::cli
