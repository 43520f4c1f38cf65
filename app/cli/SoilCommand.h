// The "soil" command of verda-cli, under which each soil component adds its own subcommand.
#pragma once

#include <CLI/CLI.hpp>

namespace verda::cli {

// Returns the "soil" subcommand of app, creating it on first use.
CLI::App& SoilCommand(CLI::App& app);

}  // namespace verda::cli
