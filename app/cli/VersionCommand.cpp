// "verda-cli version": the program's four version numbers.
#include <iostream>

#include "app/cli/Commands.h"
#include "io/ProgramVersion.h"

namespace verda::cli {
namespace {

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  app.add_subcommand("version", "Print the program version");
  return [] {
    std::cout << ProgramVersion().Text << '\n';
    return 0;
  };
});

}  // namespace
}  // namespace verda::cli
