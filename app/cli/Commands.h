// Subcommands of verda-cli: each command file registers itself with a static CommandRegistrar, so
// a model component's command lives in its own file beside the others.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace verda::cli {

// Adds a subcommand to the application and returns the function that runs it (its exit code).
using CommandFactory = std::function<std::function<int()>(CLI::App& app)>;

std::vector<CommandFactory>& CommandFactories();

struct CommandRegistrar {
  explicit CommandRegistrar(CommandFactory factory) { CommandFactories().push_back(std::move(factory)); }
};

// Prints a message of the system to standard error; returns the non-zero exit code for failures.
int Fail(const std::string& message);

}  // namespace verda::cli
