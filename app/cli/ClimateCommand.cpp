// verda-cli climate: reads a SILO climate file (the built-in Dalby record when none is named) and
// prints its site, period and summary, as a table or JSON, optionally with every day as CSV.
#include <iostream>
#include <memory>
#include <system_error>

#include "app/cli/Commands.h"
#include "io/AtomicFile.h"
#include "io/ClimateReport.h"
#include "io/SILOReader.h"

namespace verda::cli {

namespace {

constexpr const char* DefaultClimateFile = "AU_Dalby_fao56.txt";

// The built-in climate: the project's examples folder, else ./examples.
std::filesystem::path DefaultClimatePath() {
  std::error_code ec;
  const std::filesystem::path source = std::filesystem::path(VERDA_EXAMPLES_DIR) / DefaultClimateFile;
  if (std::filesystem::exists(source, ec)) return source;
  return std::filesystem::path("examples") / DefaultClimateFile;
}

// Message line breaks (line feed, carriage return) as plain line ends on a terminal.
std::string PlainLines(std::string text) {
  for (std::size_t at = text.find("\n\r"); at != std::string::npos; at = text.find("\n\r", at + 1))
    text.erase(at + 1, 1);
  return text;
}

struct ClimateOptions {
  std::string file;
  bool json = false;
  std::string daily;
};

int RunClimate(const ClimateOptions& o) {
  const std::filesystem::path file = o.file.empty() ? DefaultClimatePath() : std::filesystem::path(o.file);
  auto climate = std::make_unique<TClimate>();
  const TSILOLoadResult r = LoadSILOClimate(*climate, file);
  if (!r.Loaded) return Fail(PlainLines(r.Message));
  if (!climate->Summary().GoodSummary)
    std::cerr << "Warning: fewer than ten complete years of data give no climate summary\n";
  if (o.json) {
    std::cout << ClimateSummaryJson(*climate);
  } else {
    std::cout << "Climate file: " << r.FileName.string() << "\n" << ClimateSummaryText(*climate);
  }
  if (!o.daily.empty() && !WriteFileAtomically(o.daily, ClimateDailyCsv(*climate)))
    return Fail("Unable to write the file: " + o.daily);
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto options = std::make_shared<ClimateOptions>();
  CLI::App* sub = app.add_subcommand("climate", "Read a SILO climate file and summarise it");
  sub->add_option("FILE", options->file, "SILO daily climate file (default: the built-in Dalby record)");
  sub->add_flag("--json", options->json, "Write the site, period and summary as one JSON object");
  sub->add_option("--daily", options->daily, "Write every day's inputs and derived drivers to this CSV file");
  return [options] { return RunClimate(*options); };
});

}  // namespace

}  // namespace verda::cli
