// The "soil" command of verda-cli: the shared parent of the soil components' own subcommands.
#include <CLI/CLI.hpp>

namespace verda::cli {

// The existing "soil" subcommand, or a new one.
CLI::App& SoilCommand(CLI::App& app) {
  const auto found = app.get_subcommands([](CLI::App* sub) { return sub->get_name() == "soil"; });
  if (!found.empty()) return *found.front();
  CLI::App* soil = app.add_subcommand("soil", "Run a soil component on its own");
  soil->require_subcommand(1);
  return *soil;
}

}  // namespace verda::cli
