/*
 * Finds or creates the one "soil" parent command, which needs exactly one child, so component
 * files can share it.
 */
#include "app/cli/SoilCommand.h"

namespace verda::cli {

CLI::App& SoilCommand(CLI::App& app) {
  for (CLI::App* sub : app.get_subcommands({}))
    if (sub->get_name() == "soil") return *sub;
  CLI::App* soil = app.add_subcommand("soil", "Run a soil component on its own");
  soil->require_subcommand(1);
  return *soil;
}

}  // namespace verda::cli
